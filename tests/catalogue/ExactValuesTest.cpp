// The exact doubles the catalogue must produce, through the public interface
// as a host meets it: factors of named units, conversions between units of
// one group and of groups that share a dimension, and the conversions that
// must fail because the dimensions differ.
#include <gtest/gtest.h>

#include <cmath>

#include <tivolen/units/Units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;
using support::G17;
using support::Hex;

// Tables of literal doubles pin down what the catalogue produces, to the last bit. Each table test
// builds a local array and passes it through a macro to one of three helpers, which check unit
// factors, conversions that must succeed, or pairs that must be refused. The tag and temperature
// tests walk their own tables, because they look at the converter itself. No test leaves state for
// another, so they can run in any order. An expected value that looks oddly rounded is the result
// of double arithmetic and must not be tidied.
struct FactorCase {
    int code;
    double factor;  // SI value of one unit
};

// A code without a readable factor ends the walk, because ASSERT_TRUE returns from this function;
// a wrong number is reported and the walk goes on.
void ExpectFactors(const FactorCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FactorCase& c = cases[i];
        // No row expects -1.0, so an output that ReadFactor left unwritten would show up as a
        // mismatch.
        double factor = -1.0, offset = -1.0;
        ASSERT_TRUE(support::ReadFactor(c.code, factor, offset)) << Hex(c.code);
        // This is plain equality. EXPECT_DOUBLE_EQ tolerates four steps in the last place and
        // would accept 0.0254 for 0.025400000000000002, the very difference these tables record.
        EXPECT_EQ(c.factor, factor)
            << Hex(c.code) << ": expected " << G17(c.factor) << ", got " << G17(factor);
        // Units with an offset cannot go into a factor table: eDegreeCelsius would fail here with
        // 273.15. They are checked in TemperaturesAreLinear.
        EXPECT_EQ(0.0, offset) << Hex(c.code);
    }
}

// The value is in units of from and the expected result in units of to. A row lists both codes
// side by side, whereas Convert takes its result argument between them.
struct ConvertCase {
    double value;
    int from;
    int to;
    double expected;
};

// Each conversion answers eOk with the exact double. Where one unit converts
// into another without offsets, the factor between them is the same double.
void ExpectConversions(const ConvertCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ConvertCase& c = cases[i];
        // A starting value that no row expects, so a call that reports success without storing a
        // result is caught.
        double r = -99.0;
        EXPECT_EQ(eOk, UnitsConverter::Convert(c.value, c.from, r, c.to))
            << c.value << " " << Hex(c.from) << " -> " << Hex(c.to);
        EXPECT_EQ(c.expected, r) << G17(c.value) << " " << Hex(c.from) << " -> " << Hex(c.to)
                                 << ": expected " << G17(c.expected) << ", got " << G17(r);
        const UnitConverter* from = support::Converter(c.from);
        const UnitConverter* to = support::Converter(c.to);
        // Converting 1.0 between two units without offsets gives the factor itself, so such rows
        // check Factor as well. Rows with another value, such as 12.0 feet, skip this, and so do
        // rows with a linear unit, where an offset enters the result. The null tests come first
        // because IsLinear needs a converter to look at.
        if (c.value == 1.0 && from != nullptr && to != nullptr && !support::IsLinear(*from) &&
            !support::IsLinear(*to)) {
            const double f = UnitsConverter::Factor(c.from, c.to);
            EXPECT_EQ(c.expected, f) << "Factor " << Hex(c.from) << " -> " << Hex(c.to)
                                     << ": expected " << G17(c.expected) << ", got " << G17(f);
        }
    }
}

// The order of the two codes does not matter, since ExpectIncompatible tries both directions.
struct Pair {
    int from;
    int to;
};

// Different dimensions never convert, either way round, and have no factor.
void ExpectIncompatible(const Pair* pairs, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // Turn 0 converts as written and turn 1 swaps the ends, so {eMeter, eSquareMeter} also
        // checks square metre to metre.
        for (int turn = 0; turn < 2; ++turn) {
            const int from = turn == 0 ? pairs[i].from : pairs[i].to;
            const int to = turn == 0 ? pairs[i].to : pairs[i].from;
            double r = -99.0;
            EXPECT_EQ(eIncompatibleUnits, UnitsConverter::Convert(1.0, from, r, to))
                << Hex(from) << " -> " << Hex(to);
            // A refusal has to overwrite the sentinel with 0.0; a caller that ignores the status
            // then reads zero and not an old value.
            EXPECT_EQ(0.0, r) << Hex(from) << " -> " << Hex(to);
            EXPECT_EQ(0.0, UnitsConverter::Factor(from, to)) << Hex(from) << " -> " << Hex(to);
        }
    }
}

// The argument of these macros must be the array itself. With a pointer the division gives a wrong
// count: on a 64-bit build 8 / 16 is 0 for FactorCase, and the test would pass without checking a
// row.
#define EXPECT_FACTORS(table) ExpectFactors(table, sizeof(table) / sizeof(table[0]))
#define EXPECT_CONVERSIONS(table) ExpectConversions(table, sizeof(table) / sizeof(table[0]))
#define EXPECT_INCOMPATIBLE(table) ExpectIncompatible(table, sizeof(table) / sizeof(table[0]))

// ---------------------------------------------------------------------------
// Dimension tags

TEST(ExactTags, ConvertersCarryTheirDimension) {
    struct TagCase {
        int code;
        // Exponents of the base dimensions: length, mass, time, current and temperature in slots 0
        // to 4, luminous intensity in slot 6. A volt is kg m^2 / (s^3 A), hence {2, 1, -3, -1, 0,
        // 0, 0}.
        int tag[7];
        // A tag that several groups share has no single answer, so 0 is expected. The newton's
        // tag, for example, belongs to both Force and LinearMoment.
        int group;  // what FindUnitGroup answers for the tag
    };
    // Kelvin and Celsius carry one tag because an offset is no part of a dimension. In the heat
    // transfer row the length exponents cancel: a watt per square metre is kg / s^3, and dividing
    // by temperature adds the -1.
    const TagCase cases[] = {
        {eMeter, {1, 0, 0, 0, 0, 0, 0}, eLength},
        {eDegreeKelvin, {0, 0, 0, 0, 1, 0, 0}, eTemperature},
        {eDegreeCelsius, {0, 0, 0, 0, 1, 0, 0}, eTemperature},
        {eWeber, {2, 1, -2, -1, 0, 0, 0}, eMagneticFlux},
        {eHenry, {2, 1, -2, -2, 0, 0, 0}, eInductance},
        {eTesla, {0, 1, -2, -1, 0, 0, 0}, eMagneticFluxDensity},
        {eInvFahrenheit, {0, 0, 0, 0, -1, 0, 0}, eCoefficientOfThermalExpansion},
        {eInvCelsius, {0, 0, 0, 0, -1, 0, 0}, eCoefficientOfThermalExpansion},
        {eDegreeCelsiusPerMinute, {0, 0, -1, 0, 1, 0, 0}, eTemperatureRate},
        {eBritishThermalUnitPerHourSquareFootFahrenheit,
         {0, 1, -3, 0, -1, 0, 0},
         eHeatTransferCoefficient},
        {eUnitless, {0, 0, 0, 0, 0, 0, 0}, 0},  // five groups share it
        {eNewton, {1, 1, -2, 0, 0, 0, 0}, 0},
        {eLux_I, {-2, 0, 0, 0, 0, 0, 1}, 0},
        {eVolt, {2, 1, -3, -1, 0, 0, 0}, 0},
    };
    for (const TagCase& c : cases) {
        const UnitConverter* converter = support::Converter(c.code);
        // The checks below dereference the converter, so a missing one has to end the test here.
        ASSERT_NE(nullptr, converter) << Hex(c.code);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(c.tag[i], converter->GetDimTag()[i]) << Hex(c.code) << " exponent " << i;
        EXPECT_EQ(c.group, UnitsConfig::GetInstance()->FindUnitGroup(c.tag)) << Hex(c.code);
    }
    // Seconds squared is a tag that no group registers. The answer is 0 again, so 0 alone does not
    // tell an unknown tag from a shared one.
    const int unregistered[7] = {0, 0, 2, 0, 0, 0, 0};
    EXPECT_EQ(0, UnitsConfig::GetInstance()->FindUnitGroup(unregistered));
}

// ---------------------------------------------------------------------------
// Geometry

TEST(ExactGeometry, Factors) {
    // Similar names can rest on different miles. eSection is the square of 1609.344, the
    // international mile, while eTownship is 36 squares of the US survey mile: 1609.3472186944373
    // squared, times 36, is about 93239944.93. eBoard is an area here, a twelfth of a square foot,
    // and eCircularMil is pi / 4 of a square mil.
    const FactorCase cases[] = {
        {eFoot, 0.3048},
        {eFoot_Ben, 0.304799735},
        {eFoot_Clarke_Cape, 0.3047972654},
        {eFoot_Indian, 0.304799514},
        {eFoot_Sear, 0.30479947},
        {eFoot_US_Survey, 0.3048006096012192},
        {eInch, 0.025400000000000002},  // Foot / 12, not the double nearest 0.0254
        {eMil, 2.5400000000000004e-05},
        {eYard, 0.9144000000000001},
        {eChain, 20.1168},
        {eFurlong, 201.168},
        {eMile, 1609.344},
        {eFathom, 1.8288000000000029},  // a literal, not 6 Foot
        {eMile_US_Survey, 1609.3472186944373},
        {eMile_Statute, 1609.3472186944373},
        {eMile_Nautical_Int, 1852.0},
        {eCable, 185.2},
        {eAstronomicalUnit, 149597870691.0},
        {eLightYear, 9460730472580800.0},
        {eParsec, 3.0856775806011772e16},
        {eMil_SwedenNorway, 10000.0},
        {eLink_RamsdenEngineer, 0.3048},
        {eBolt, 36.576},
        {eMicron, 1e-6},
        {eSquareMeter, 1.0},
        {eSquareFoot, 0.09290304},
        {eSquareInch, 0.0006451600000000001},
        {eSquareYard, 0.8361273600000002},
        {eSquareMil, 6.451600000000002e-10},
        {eSquareSurveyFoot, 0.09290341161327482},
        {eHectare, 10000.0},
        {eAre, 100.0},
        {eCentare, 1.0},
        {eSquareDecimeter, 0.01},
        {eSquareCentimeter, 1e-4},
        {eSquareMillimeter, 1e-6},
        {eSquareKilometer, 1e6},
        {eSquareGigameter, 1e18},
        {eSquareMillimicron, 1e-18},
        {eBarn, 1e-28},
        {eSquareChain, 404.68564224000005},
        {eAcre, 4046.8564224000006},
        {eSurveyAcre, 4046.872609874252},
        {eSection, 2589988.110336},
        {eTownship, 93239944.93150276},  // the product of the two miles first
        {eCircularMil, 5.067074790974979e-10},
        {eBoard, 0.007741920000000001},
        {eCord, 1.4864486400000003},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactGeometry, Conversions) {
    // Rounding depends on the value converted: 12 inches give exactly 1.0 foot, but one inch gives
    // 0.08333333333333334, just above the double nearest 1 / 12. The fathom's literal shows
    // through as 6.000000000000009 feet. The 2.5 rows join two units of factor 1.0, so the value
    // must come back unchanged.
    const ConvertCase cases[] = {
        {1.0, eFoot, eMeter, 0.3048},
        {12.0, eFoot, eMeter, 3.6576000000000004},
        {1.0, eInch, eMeter, 0.025400000000000002},
        {12.0, eInch, eFoot, 1.0},
        {1.0, eMeter, eInch, 39.370078740157474},
        {1.0, eMeter, eFoot, 3.280839895013123},
        {1.0, eInch, eFoot, 0.08333333333333334},
        {1.0, eFathom, eFoot, 6.000000000000009},
        {1.0, eMile, eKiloMeter, 1.609344},
        {1.0, eMile_Nautical_Int, eMeter, 1852.0},
        {1.0, eMile_US_Survey, eMile_Statute, 1.0},  // two codes, one factor
        {1.0, eAcre, eSquareFoot, 43560.00000000001},
        {2.5, eSquareMeter, eCentare, 2.5},
        {2.5, eCentare, eSquareMeter, 2.5},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactGeometry, LengthAndAreaNeverMix) {
    // eBoard against eInch holds the board to its dimension of area, though its name may suggest a
    // length or a volume.
    const Pair pairs[] = {{eMeter, eSquareMeter}, {eFoot, eSquareFoot}, {eBoard, eInch}};
    EXPECT_INCOMPATIBLE(pairs);
}

// ---------------------------------------------------------------------------
// Volume and mass

TEST(ExactVolumeAndMass, Factors) {
    // Two pounds are in use and derived units differ in which one they take. ePoundPerFoot uses
    // the avoirdupois pound: 0.45359237 / 0.3048 is about 1.488. ePoundPerGallon,
    // ePoundPerCubicFoot and ePoundPerCubicInch use the 0.5 kg ePound: 0.5 / 0.028316846592 is
    // about 17.657. Exchanging the pounds would shift these rows by about a tenth.
    const FactorCase cases[] = {
        {eCubicMeter, 1.0},
        {eLiter, 0.001},
        {eMilliliter, 1e-6},
        {eCubicCentimeter, 1e-6},
        {eCubicDecimeter, 0.001},
        {eCubicHectometer, 1e6},
        {eCubicGigameter, 1e27},
        {eCubicMillimicron, 1e-27},
        {eCubicInch, 1.6387064000000003e-05},
        {eCubicFoot, 0.028316846592000004},
        {eCubicYard, 0.7645548579840002},
        {eGallon_US_fluid, 0.0037854117840000006},
        {eGallon_Imp, 0.004546090000000001},
        {eFluidDram, 3.6966911953125006e-06},
        {eDram, 3.6967e-6},  // a literal, another unit than FluidDram
        {eCordFirewood, 3.6245563637760005},
        {eAcreFoot, 1233.4818375475202},
        {eAcreInch, 102.79015312896003},
        {eKilogram, 1.0},
        {eGram, 0.001},
        {eYottaGram, 1e21},
        {eMilliGram, 1e-6},
        {eMicroGram, 1e-9},
        {eYoctoGram, 9.999999999999999e-28},  // not 1e-27
        {ePound, 0.5},
        {eGrain, 6.479891000000001e-05},
        {ePound_Avoirdupois, 0.4535923700000001},
        {ePound_Troy, 0.3732417216},
        {eDalton, 1.6609021e-27},
        {eKilogramPerMeter, 1.0},
        {ePoundPerFoot, 1.488163943569554},
        {eGramPerSquareMeter, 0.001},
        {eGramPerSquareInch, 1.5500031000061998},
        {eNanogramPerLiter, 1e-9},
        {eNanogramPerDeciliter, 1e-8},
        {eNanogramPerMilliliter, 1e-6},
        {eNanogramPerMicroliter, 0.001},
        {eKilogramPerCubicMeter, 1.0},
        {eKilogramPerLiter, 1000.0},
        {eGramPerLiter, 1.0},
        {eMicrogramPerMilliliter, 0.001},
        {eMilligramPerMilliliter, 1.0},
        {ePoundPerGallon, 132.0860261790742},  // the 500-gram Pound
        {ePoundPerCubicFoot, 17.657333360744293},
        {ePoundPerCubicInch, 30511.872047366138},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactVolumeAndMass, Conversions) {
    // A quotient of two rounded factors need not be round: 0.001 / 1e-6 gives 1000.0000000000001
    // millilitres to the litre, while a cubic metre gives exactly 1000.0 litres. ePound converts
    // to 0.5 kg and ePound_Avoirdupois to 0.4535923700000001, which keeps the two codes apart.
    const ConvertCase cases[] = {
        {1.0, eCubicMeter, eLiter, 1000.0},
        {1.0, eLiter, eMilliliter, 1000.0000000000001},
        {1.0, eGallon_US_fluid, eLiter, 3.7854117840000003},
        {1.0, eCubicFoot, eGallon_US_fluid, 7.48051948051948},
        {1.0, eBarrel_petroleum, eGallon_US_fluid, 42.0},
        {1.0, eCordFirewood, eCubicFoot, 128.0},
        {1.0, eGallon_Imp, eLiter, 4.54609},
        {1.0, eMilliliter, eCubicCentimeter, 1.0},
        {1.0, eGallon, eQuart, 4.0},  // aliases are the same codes
        {1.0, eStere, eCubicMeter, 1.0},
        {1.0, ePound, eKilogram, 0.5},
        {1.0, ePound_Avoirdupois, eKilogram, 0.4535923700000001},
        {1.0, eKilogram, ePound_Avoirdupois, 2.204622621848775},
        {1.0, eStone, ePound_Avoirdupois, 14.0},
        {1.0, eKilogramPerLiter, eKilogramPerCubicMeter, 1000.0},
        {1.0, ePoundPerFoot, eKilogramPerMeter, 1.488163943569554},
        // Concentration and Density share a tag.
        {1.0, eNanogramPerLiter, eKilogramPerCubicMeter, 1e-9},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactVolumeAndMass, VolumeAndMassNeverMix) {
    // The last pair shares the mass exponent and differs in length alone, 0 against -3, so
    // comparing part of a tag would not be enough to refuse it.
    const Pair pairs[] = {
        {eLiter, eKilogram}, {eCubicFoot, ePound}, {eKilogram, eKilogramPerLiter}};
    EXPECT_INCOMPATIBLE(pairs);
}

// ---------------------------------------------------------------------------
// Time, temperature and the other base quantities

TEST(ExactBaseQuantities, Factors) {
    // The plain decade, century and millennium count years of 365 days: 100 * 365 * 86400 is
    // 3153600000. The Julian ones use 365.25 days and the Gregorian one 365.2425. The angular mils
    // divide the full circle by 6400, 6300 and 6000. Data sizes step by 1024, but the bit rates
    // step by 1000 and the byte rates by 1024, all on a scale where one bit per second is 1.25;
    // the ratios still hold, as 10.0 / 1.25 is 8 bits to the byte.
    const FactorCase cases[] = {
        {eDay, 86400.0},
        {eAnnum, 31557600.0},  // 365.25 Day, the Julian year
        {eDecade, 315360000.0},
        {eCentury, 3153600000.0},
        {eCentury_Julian, 3155760000.0},
        {eMillenium, 31536000000.0},
        {eMillenium_Gregorian, 31556952000.0},
        {eMillenium_Julian, 31557600000.0},
        {eRankine, 0.5555555555555556},
        {eDegreeCelsiusPerMinute, 0.016666666666666666},  // no offset in a rate
        {eDegreeFahrenheitPerMinute, 0.00925925925925926},
        {eDegree, 0.017453292519943295},
        {eGrad, 0.015707963267948967},
        {eAngularMil_Nato, 0.0009817477042468104},
        {eAngularMil_Sweden, 0.0009973310011396168},
        {eAngularMil_Ussr, 0.0010471975511965976},
        {eAngleMinute, 0.0002908882086657216},
        {eAngleSecond, 4.84813681109536e-06},
        {eBit, 1.0},
        {eByte, 8.0},
        {eKilobyte, 8192.0},
        {eMegabyte, 8.0 * 1048576.0},
        {ePetabyte, 9007199254740992.0},  // 2^50 bytes of 8 bits
        {eExabyte, 9.223372036854776e18},
        {eYobibyte, 9.671406556917033e24},
        {eGigabit, 1073741824.0},
        {eBitPerSecond, 1.25},
        {eBytePerSecond, 10.0},
        {eKilobitsPerSecond, 1250.0},
        {eKilobytesPerSecond, 10240.0},
        {eMegabitPerSec, 1250000.0},
        {eMegabytePerSecond, 10485760.0},
        {eRevolutionPerMinute, 0.016666666666666666},
        {eFlashPerMinute, 0.016666666666666666},
        {eLumenPerSteradian, 1.0},
        {eCandlepower, 1.0},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactBaseQuantities, TemperaturesAreLinear) {
    // A linear unit reaches kelvin as value * factor + offset: 32 degrees Fahrenheit is 32 *
    // 0.5555555555555556 + 255.3722222222222, or 273.15.
    struct LinearCase {
        int code;
        double factor;
        double offset;
    };
    const LinearCase cases[] = {
        {eDegreeCelsius, 1.0, 273.15},
        {eDegreeFahrenheit, 0.5555555555555556, 255.3722222222222},  // both literals
    };
    for (const LinearCase& c : cases) {
        const UnitConverter* converter = support::Converter(c.code);
        ASSERT_NE(nullptr, converter);
        // The class is checked as well as the numbers, since the Factor comparison in
        // ExpectConversions relies on IsLinear to leave these units out.
        EXPECT_TRUE(support::IsLinear(*converter)) << Hex(c.code);
        double factor = -1.0, offset = -1.0;
        ASSERT_TRUE(support::ReadFactor(c.code, factor, offset)) << Hex(c.code);
        EXPECT_EQ(c.factor, factor) << Hex(c.code) << " factor " << G17(factor);
        EXPECT_EQ(c.offset, offset) << Hex(c.code) << " offset " << G17(offset);
    }
}

TEST(ExactBaseQuantities, Conversions) {
    // The way through kelvin leaves its mark on some results: 100 Celsius is 373.15 K, and (373.15
    // - 255.3722222222222) / 0.5555555555555556 ends just below 212, though 212 Fahrenheit comes
    // back as exactly 100.0. One kelvin is 1.7999999999999998 Rankine because 1 is divided by the
    // rounded 5 / 9. The per-minute rates convert by factor alone, with no offset added.
    const ConvertCase cases[] = {
        {1.0, eDay, eSecond, 86400.0},
        {1.0, eYear, eHour, 8760.0},
        {1.0, eYear_Julian, eSecond, 31557600.0},
        {1.0, eDecade, eYear, 10.0},
        {1.0, eMillenium_Gregorian, eYear_Gregorian, 1000.0},
        {0.0, eDegreeCelsius, eDegreeKelvin, 273.15},
        {0.0, eDegreeKelvin, eDegreeCelsius, -273.15},
        {32.0, eDegreeFahrenheit, eDegreeCelsius, 0.0},
        {212.0, eDegreeFahrenheit, eDegreeCelsius, 100.0},
        {100.0, eDegreeCelsius, eDegreeFahrenheit, 211.99999999999997},
        {-40.0, eDegreeCelsius, eDegreeFahrenheit, -40.00000000000001},
        {1.0, eDegreeKelvin, eRankine, 1.7999999999999998},
        {1.0, eDegreeCelsiusPerMinute, eDegreeFahrenheitPerMinute, 1.7999999999999998},
        {180.0, eDegree, eRadian, 3.141592653589793},
        {1.0, eRadian, eDegree, 57.29577951308232},
        {90.0, eDegree, eGrad, 99.99999999999999},
        {1.0, eDegree, eAngleMinute, 60.0},
        {1.0, eDegree, eArcminute, 60.0},
        {1.0, eDegree, eAngleSecond, 3600.0},
        {6400.0, eAngularMil_Nato, eDegree, 360.00000000000006},
        {1.0, eGigabyte, eMegabyte, 1024.0},
        {1.0, eKilobyte, eBit, 8192.0},
        {1.0, eKilobitsPerSecond, eBitPerSecond, 1000.0},
        {1.0, eBytePerSecond, eBitPerSecond, 8.0},
        {1.0, eMegabytePerSecond, eKilobytesPerSecond, 1024.0},
        {60.0, eRevolutionPerMinute, eHertz, 1.0},
        {1.0, ePartPerBillion, ePartPerMillion, 0.001},
        {1.0, eLumenPerSteradian, eCandela, 1.0},
    };
    EXPECT_CONVERSIONS(cases);
}

// Groups that register one tag convert into each other.
TEST(ExactBaseQuantities, SharedTags) {
    // The tag decides whether units convert, not the group or the meaning. A byte turns into 8.0
    // radians because both tags are all zeros and the factors are 8.0 and 1.0. eDegree into
    // ePartPerMillion gives the degree's own factor, so the part per million has factor 1.0 here
    // and not 1e-6.
    const ConvertCase cases[] = {
        {1.0, eHertz, eBaud, 1.0},
        {1.0, eKilohertz, eBaud, 1000.0},
        {1.0, eDegree, ePartPerMillion, 0.017453292519943295},  // the dimensionless groups
        {1.0, eByte, eRadian, 8.0},
        {1.0, eSteradian, eUnitless, 1.0},
        {1.0, eCandela, eLumen, 1.0},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactBaseQuantities, DifferentDimensionsNeverMix) {
    // Second and hertz differ just in the sign of the time exponent, so reciprocals must be
    // refused too. A temperature and its rate per minute differ by one power of time.
    const Pair pairs[] = {
        {eSecond, eHertz}, {eHour, eRevolutionPerMinute},
        {eSecond, eBaud},  {eDegreeKelvin, eRadian},
        {eAmpere, eMole},  {eDegreeCelsius, eDegreeCelsiusPerMinute},
    };
    EXPECT_INCOMPATIBLE(pairs);
}

// ---------------------------------------------------------------------------
// Mechanics

TEST(ExactMechanics, Factors) {
    // Units of nearly the same size keep their own doubles: eTorr is 101325 / 760, while
    // eMillimeterOfMercury is 133.3224. The pound-force is built on the avoirdupois pound,
    // 0.45359237 * 9.80665, but ePoundMassPerFootSecond takes the 0.5 kg pound, as 0.5 / 0.3048 is
    // about 1.6404.
    const FactorCase cases[] = {
        {eNewton, 1.0},
        {ePoundForce, 4.4482216152605005},  // not 4.4482216152605
        {eKilogramForce, 9.80665},
        {eTonForce, 8896.443230521001},
        {eOunceforce, 0.2780138509537813},
        {eKilopound, 4448.221615260501},
        {eKip, 4448.221615260501},
        {eLbforce, 4.4482216152605005},
        {ePascal, 1.0},
        {eAtmosphere_Metric, 98066.49999999999},  // one step below the next two
        {eKilogramPerSquareCentimeter, 98066.5},
        {eKilogramForcePerSquareCentimeter, 98066.5},
        {eTorr, 133.32236842105263},
        {eMillimeterOfMercury, 133.3224},
        {ePoundPerSquareInch, 6894.757293168361},
        {ePoundForcePerSquareInch, 6894.757293168361},
        {ePoundPerSquareFoot, 47.880258980335846},
        {ePoundForcePerSquareFoot, 47.880258980335846},
        {eKilopoundPerSquareFoot, 47880.25898033584},
        {eKipPerSquareFoot, 47880.25898033584},
        {eKilopoundPerSquareInch, 6894757.293168361},
        {eKipPerSquareInch, 6894757.293168361},  // not 6894757.29316836 of dividing twice
        {eInchOfWaterPer100Foot, 8.164042},
        {eInchOfMercuryPer100Foot, 111.10193},
        {eMillimeterOfMercuryPer100Foot, 4.374093},
        {eInchPerSecond, 0.025400000000000002},
        {eNewtonCentimeter_Torque, 0.01},
        {eNewtonDecameter_Torque, 10.0},
        {ePoundMassPerFootSecond, 1.6404199475065615},
        {ePoundsMassPerFootHour, 0.0004556722076407116},
        {eStokes, 0.0001},
        {eCentistokes, 1.0000000000000002e-6},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactMechanics, Conversions) {
    // The two directions of a pair are rounded separately, so one is not always the exact
    // reciprocal of the other: a newton is 99999.99999999999 dynes, yet a dyne is exactly 1e-5
    // newton. The gauge rows record that atmospheric pressure is not added, so 100 bar gauge stays
    // 100 bar absolute.
    const ConvertCase cases[] = {
        {1.0, eNewton, eDyne, 99999.99999999999},
        {1.0, eDyne, eNewton, 1e-5},
        {1.0, eKip, eKiloNewton, 4.4482216152605005},
        {1.0, ePoundForce, eNewton, 4.4482216152605005},
        {1.0, ePoundPerSquareInch, ePascal, 6894.757293168361},
        {1.0, ePoundPerSquareInch, eKilopascal, 6.894757293168361},
        {1.0, eAtmosphere_Standard, ePoundPerSquareInch, 14.69594877551345},
        {1.0, eAtmosphere_Standard, eTorr, 760.0},
        {1.0, eBar, ePoundPerSquareInch, 14.503773773020923},
        {1.0, eTorr, eMillimeterOfMercury, 0.9999997631384722},
        {1.0, eAtmosphere_Metric, eKilogramPerSquareCentimeter, 0.9999999999999999},
        {1.0, eKilogramPerSquareCentimeter, eAtmosphere_Metric, 1.0000000000000002},
        {1.0, ePoundPerSqInch_Gauge, ePoundPerSqInch_Atmosphere, 1.0},  // no offset
        {100.0, eBar_Gauge, eBar_Absolute, 100.0},
        {1.0, eFootOfWater, ePascal, 2988.984},
        {1.0, eFootOfWater, eInchOfWater, 12.0},
        {1.0, eFootOfWaterPer100Foot, eInchOfWaterPer100Foot, 12.0},
        {1.0, eMilePerHour, eKilometerPerHour, 1.6093439999999999},
        {1.0, eKnot, eKilometerPerHour, 1.852},
        {1.0, eMeterPerSecondSquared, eFootPerSecondSquared, 3.280839895013123},
        {1.0, eCentistokes, eStokes, 0.010000000000000002},
        {1.0, eCentipoise, ePascalSecond, 0.001},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactMechanics, SharedTags) {
    // The dimensions coincide once the units are multiplied out: a newton metre is a joule, a
    // newton metre per metre is a newton, and a pascal per metre is a newton per cubic metre. All
    // three rows give 1.0 because the units on both sides are of equal size.
    const ConvertCase cases[] = {
        {1.0, eKipFoot_Torque, eFootKilopound, 1.0},        // Torque and Energy
        {1.0, eNewtonMeterPerMeter, eNewton, 1.0},          // LinearMoment and Force
        {1.0, ePascalPerMeter, eNewtonPerCubicMeter, 1.0},  // Friction and UnitWeight
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactMechanics, DifferentDimensionsNeverMix) {
    // ePoundForce and ePound share a word but not a dimension, {1, 1, -2} against {0, 1, 0}.
    // Several other pairs lie a single power of length or time apart, the closest that two
    // different tags can be.
    const Pair pairs[] = {
        {eNewton, ePascal},         {eNewtonMeter_Torque, eNewton},
        {eMeterPerSecond, eMeter},  {ePoundForce, ePound},
        {ePascalSecond, eStokes},   {eMeterPerSecondSquared, eMeterPerSecond},
        {eNewtonPerMeter, eNewton},
    };
    EXPECT_INCOMPATIBLE(pairs);
}

// ---------------------------------------------------------------------------
// Flow, energy and electrical

TEST(ExactFlowEnergyElectrical, Factors) {
    // The British thermal units are separate codes with separate values, and derived units depend
    // on the choice: a ton of refrigeration is 12000 * 1055.05585262 / 3600, about 3516.85 watts,
    // from the INT one. eOersted is held to nine digits, 79.5774715, where 1000 / (4 pi) continues
    // 79.57747154. eKilopicoFarad is 1000 * 1e-12.
    const FactorCase cases[] = {
        {eCubicMeterPerSecond, 1.0},
        {eMilliliterPerMinute, 1.6666666666666667e-8},
        {eCubicCentimeterPerMin, 1.6666666666666667e-8},
        {ePoundPerSecond, 0.5},
        {ePintPerStroke, 0.00047317647300000007},
        {eJoule, 1.0},
        {eTherm_US, 105480400.00000001},
        {eTherm_EC, 105505585.262},
        {eBritishThermalUnit_INT, 1055.05585262},
        {eBritishThermalUnit_Mean, 1055.8700000000001},
        {eBritishThermalUnit_39F, 1059.6699999999998},
        {eBritishThermalUnit_Thermochemical, 1054.350264488889},
        {eElectronvolt, 1.602176487e-19},
        {eWatt, 1.0},
        {eHorsepower_Metric, 735.49875},
        {eHorsepower_European_Electrical, 736.0},  // the European electrical horsepower
        {eHorsepower_Imperial_Mechanical, 745.6998715822704},
        {eHorsepower_Imperial_Electrical, 746.0},
        {eTonOfRefrigeration, 3516.8528420666667},
        {eVolt, 1.0},
        {eOhm, 1.0},
        {eSiemens, 1.0},
        {eFarad, 1.0},
        {eKilopicoFarad, 1e-9},
        {eWeber, 1.0},
        {eHenry, 1.0},
        {eTesla, 1.0},
        {eGauss, 9.999999999999999e-5},  // 1e-8 / 1e-4 in doubles
        {eMilligauss, 1e-7},
        {eOersted, 79.5774715},
        {eAmperePerMeter, 1.0},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactFlowEnergyElectrical, Conversions) {
    // eTherm_US is 100000 of the 59F thermal unit, not of the INT one. The gauss shows its
    // rounding in one direction: to tesla it gives 9.999999999999999e-5, while a tesla is exactly
    // 10000.0 gauss. ePoundPerHour comes to 0.5 kg per hour, so mass flow follows the 0.5 kg pound
    // as well.
    const ConvertCase cases[] = {
        {1.0, eTonOfRefrigeration, eIntlBritishThermalUnitPerHour, 12000.0},
        {1.0, eTonOfRefrigeration, eIntlThousandBritishThermalUnitPerHour, 12.0},
        {1.0, eTonOfRefrigeration, eKilowatt, 3.5168528420666667},
        {1.0, eHorsepower_Imperial_Mechanical, eWatt, 745.6998715822704},
        {1.0, eHorsepower_Metric, eWatt, 735.49875},
        {1.0, eHorsepower_Imperial_Electrical, eKilowatt, 0.746},
        {1.0, eTherm_US, eBritishThermalUnit_59F, 100000.0},
        {1.0, eKilowattHour, eJoule, 3600000.0},
        {1.0, eJoule, eElectronvolt, 6.241509647120417e18},
        {1.0, eGauss, eTesla, 9.999999999999999e-5},
        {1.0, eTesla, eGauss, 10000.0},
        {1.0, eMilligauss, eGamma, 99.99999999999999},
        {1.0, eWeber, eMaxwell, 100000000.0},
        {1.0, eHenry, eMilliHenry, 1000.0},
        {1.0, eAmperePerMeter, eOersted, 0.012566370621614937},
        {1.0, eGallonPerMinute, eLiterPerSecond, 0.0630901964},
        {1.0, eCubicFootPerSecond, eCubicMeterPerHour, 101.94064773120002},
        {1.0, eUsMillionGallonPerDay, eCubicMeterPerDay, 3785.411784000001},
        {1.0, eUsGallonPerHour, eGallonPerHour, 1.0},  // copies convert like their originals
        {1.0, eUsGallonPerDay, eGallonPerDay, 1.0},
        {1.0, eKilowattPerSquareFoot, eWattPerSquareFoot, 999.9999999999999},
        {1.0, ePoundPerHour, eKilogramPerHour, 0.5},
        {1.0, eKilovoltAmpere, eKilowatt, 1.0},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactFlowEnergyElectrical, SharedTags) {
    // A stroke carries no dimension, so a quart per stroke has the tag of a plain volume and
    // converts to 2 pints.
    const ConvertCase cases[] = {
        {1.0, eQuartPerStroke, ePint_US_fluid, 2.0},  // FlowRatePerStroke and Volume
        {1.0, eJoule, eNewtonMeter_Torque, 1.0},      // Energy and Torque
        {1.0, eVolt, eVolt_ElectricPotential, 1.0},   // Voltage and ElectricPotential
        {1.0, eStatvolt, eVolt, 299.792458},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactFlowEnergyElectrical, DifferentDimensionsNeverMix) {
    // Some of these are near misses. Henry and ohm differ by one power of time, weber and tesla by
    // an area, and siemens and ohm have the same exponents with opposite signs.
    const Pair pairs[] = {
        {eJoule, eWatt},
        {eCubicMeterPerSecond, eKilogramPerSecond},
        {eVolt, eAmpere},
        {eWeber, eTesla},
        {eHenry, eOhm},
        {eCoulomb, eFarad},
        {eSiemens, eOhm},
        {eWattPerSquareMeter, eWatt},
        {eAmperePerMeter, eAmpere},
        {eLiterPerSecond, eLiter},
    };
    EXPECT_INCOMPATIBLE(pairs);
}

// ---------------------------------------------------------------------------
// Light, structural and building services

TEST(ExactLightStructuralServices, Factors) {
    // Compound units inherit the rounding of their parts. A newton metre per degree is 1 /
    // 0.017453292519943295, since the radian has factor 1.0. eKipFootPerDegree multiplies that by
    // a kip and a foot, and the per-foot form divides by 0.3048 again: 77682.646 / 0.3048 is about
    // 254864.32. eCandelaPerSquareFoot is 1 / 0.09290304, so it keeps more digits than the
    // eFootcandle constant, and eFootlambert is that value divided by pi.
    const FactorCase cases[] = {
        {eInvFahrenheit, 1.7999999999999998},  // 1 / 0.5555555555555556, no offset
        {eInvCelsius, 1.0},
        {eBritishThermalUnitPerHourSquareFootFahrenheit, 5.678263341113487},
        {eFootlambert, 3.4262590996353905},
        {eCandelaPerSquareFoot, 10.763910416709722},
        {eFootcandle, 10.7639104},  // a constant, not derived from SquareFoot
        {eLuminousPower, 1.0},
        {eTalbots, 1.0},
        {eLux_LE, 1.0},
        {eNewtonMeterPerDegree, 57.29577951308232},
        {eNewtonMeterPerDegreePerMeter, 57.29577951308232},
        {eKilonewtonMeterPerDegree, 57295.77951308232},
        {eKilonewtonMeterPerDegreePerMeter, 57295.77951308232},
        {eKipFootPerDegree, 77682.64622747558},
        {eKipFootPerDegreePerFoot, 254864.32489329256},
        {eInvKilonewton, 0.001},
        {eInvKip, 0.00022480894309971045},
    };
    EXPECT_FACTORS(cases);
}

TEST(ExactLightStructuralServices, Conversions) {
    // Several rows can be checked by hand. A footlambert is 1 / pi candela per square foot,
    // 0.3183098861837907. A cubic foot per minute over a square foot is 0.3048 / 60, or 0.00508
    // metres per second. eSquareSecondPerMeterKilogram is one per newton, hence 1000.0 per
    // kilonewton.
    const ConvertCase cases[] = {
        {1.0, eInvFahrenheit, eInvCelsius, 1.7999999999999998},
        {1.0, eInvCelsius, eInvFahrenheit, 0.5555555555555556},
        {1.0, eBritishThermalUnitPerHourSquareFootFahrenheit, eWattPerSquareMeterKelvin,
         5.678263341113487},
        {1.0, eWattPerSquareMeterKelvin, eBritishThermalUnitPerHourSquareFootFahrenheit,
         0.17611018368230585},
        {1.0, eFootcandle, eLux_I, 10.7639104},
        {1.0, eCandelaPerSquareFoot, eCandelasPerSquareMeter, 10.763910416709722},
        {1.0, eFootlambert, eCandelasPerSquareMeter, 3.4262590996353905},
        {1.0, eFootlambert, eCandelaPerSquareFoot, 0.3183098861837907},
        {1.0, eKipFootPerDegree, eKilonewtonMeterPerDegree, 1.3558179483314008},
        {1.0, eKipFootPerDegreePerFoot, eNewtonMeterPerDegreePerMeter, 4448.221615260501},
        {1.0, eFootPerKip, eMeterPerKilonewton, 0.06852176585679175},
        {1.0, eInvKip, eInvKilonewton, 0.22480894309971045},
        {1.0, eSquareSecondPerMeterKilogram, eInvKilonewton, 1000.0},
        {1.0, eSquareFootPerTonOfRefrigeration, eSquareMeterPerKilowatt, 0.02641652755234588},
        {1.0, eCubicFootPerMinuteTonOfRefrigeration, eLiterPerSecondKilowatt, 0.13419595996591707},
        {1.0, eCubicFootPerMinuteSquareFoot, eCubicMeterPerSecondSqureMeter, 0.00508},
        {1.0, eNit, eCandelasPerSquareMeter, 1.0},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactLightStructuralServices, SharedTags) {
    // Cancelling explains these matches: volume flow over an area is a velocity, and volume flow
    // over a volume is a frequency. The degree has no dimension, so a newton metre per degree
    // converts to 57.29577951308232 newton metres. Lumen and candela share a tag, which lets
    // illuminance and luminance convert as well.
    const ConvertCase cases[] = {
        {1.0, eCubicFootPerMinuteSquareFoot, eFootPerMinute, 1.0},  // AirflowDensity, Velocity
        {1.0, eNewtonMeterPerDegree, eNewtonMeter_Torque, 57.29577951308232},
        {1.0, eLux_I, eCandelasPerSquareMeter, 1.0},  // Illuminance, Luminance
        {1.0, eLux_I, eLux_LE, 1.0},
        {1.0, eLumen, eCandela, 1.0},  // LuminousFlux, LuminousIntensity
        {1.0, eCubicMeterPerSecondCubicMeter, eHertz, 1.0},
        {1.0, eCubicMeterPerSecondWatt, eSquareMeterPerNewton, 1.0},
    };
    EXPECT_CONVERSIONS(cases);
}

TEST(ExactLightStructuralServices, DifferentDimensionsNeverMix) {
    // eInvCelsius and eDegreeCelsius have temperature exponents -1 and 1. The rotational stiffness
    // pair at the end differs by one power of length, which is all that separates the stiffness
    // from its per-metre form.
    const Pair pairs[] = {
        {eInvCelsius, eDegreeCelsius},
        {eLumen, eLux_I},
        {eLumenSecond, eLumen},
        {eLumenPerWatt, eLumen},
        {eMeterPerNewton, eSquareMeterPerNewton},
        {eSquareMeterPerWatt, eCubicMeterPerSecondWatt},
        {eWattPerSquareMeterKelvin, eWattPerSquareMeter},
        {eNewtonMeterPerDegree, eNewtonMeterPerDegreePerMeter},
    };
    EXPECT_INCOMPATIBLE(pairs);
}

}  // namespace
