// Hosts built against the first headers read the registry's names member
// inline, at the offset those headers gave it (after a vector and a map).
// The registry keeps it there, so those hosts go on working.
#include <array>
#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>

namespace {

using tivolen::platform::core::units::UnitsConfig;

TEST(Layout, NamesStayWhereTheFirstHeadersPutThem) {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const size_t offset =
        static_cast<size_t>(reinterpret_cast<const char*>(&config->GetGlobalNames()) -
                            reinterpret_cast<const char*>(config));
    const size_t firstHeaders =
        sizeof(std::vector<std::vector<void*> >) + sizeof(std::map<std::array<int, 7>, int>);
    EXPECT_EQ(offset, firstHeaders);
}

}  // namespace
