// Conversions through the public UnitsConverter, as a host makes them.
#include <gtest/gtest.h>

#include <tivolen/units/Units.h>

namespace {

using namespace tivolen::platform::core::units;

TEST(Conversion, FootIntoMeter) {
    double r = -1.0;
    EXPECT_EQ(eOk, UnitsConverter::Convert(12.0, 0x2017, r, 0x2001));
    EXPECT_EQ(3.6576000000000004, r);
}

}  // namespace
