// The registry's owning wrapper.
#include <gtest/gtest.h>

#include "core/ConverterHolder.h"

#include <tivolen/units/GenericConverter.h>

namespace {

using namespace tivolen::platform::core::units;

// Counts destructor runs of a derived converter to show that the holder deletes what it is given,
// exactly once, and accepts null.
int g_destroyed = 0;

class CountingConverter : public GenericConverter {
public:
    CountingConverter() : GenericConverter(2.0) {}
    ~CountingConverter() override { ++g_destroyed; }
};

TEST(ConverterHolder, DeletesItsConverterOnce) {
    // The counter is global, so it starts afresh here; the inner block ends the holder's life
    // before the count is read.
    g_destroyed = 0;
    {
        ConverterHolder holder(new CountingConverter);
        ASSERT_NE(nullptr, holder.Converter());
    }
    EXPECT_EQ(1, g_destroyed);
}

TEST(ConverterHolder, NullPointerIsHarmless) {
    ConverterHolder holder(nullptr);
    EXPECT_EQ(nullptr, holder.Converter());
}

}  // namespace
