// A host that calls the library from its .preinit_array, before any shared
// library's static objects exist: every answer is then either the right one
// (conversions and lookups over the constant tables) or "not initialised",
// never a wrong "not found" or "incompatible"; and once loading has finished,
// the library answers as always.
#include <string.h>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

// The codes nest: kMeter and kFoot lie just above kLength's 0x2000, and kFootSymbol is 0x200000 +
// 0x2017, so it carries kFoot's code in its low bits.
const int kMeter = 0x2001;
const int kFoot = 0x2017;
const int kFootSymbol = 0x202017;  // "ft"
const int kLength = 0x2000;
const int kCelsius = 0x2A002;
const int kFahrenheit = 0x2A003;

// What the early calls answered: plain data, written before any constructor
// of this program runs and never initialised dynamically afterwards.
struct Answers {
    // Statuses of both interfaces are kept as plain int, and texts in fixed arrays, so the struct
    // needs no constructor that could run later and wipe what the early calls wrote.
    int convert;
    double converted;
    int convertSame;
    double convertedSame;
    int convertArray;
    double convertedArray[2];
    double factor;
    int unitCode;
    int groupCode;
    int symbolCode;
    int dimension;
    int name;
    char nameText[16];
    size_t units;
    int isSymbol;
    int groupOfUnit;
    int cppConvert;
    double cppConverted;
    int cppUnitType;
    int cppGroup;
    int cppSymbol;
    int cppFormat;
    int setUnit;
    size_t groupCount;
    size_t symbolCount;
    int toSi;
    double si;
    int unitFactor;
    int strict;
    int siUnit;
    int resolve;
    size_t resolveCount;
    int note;
    int preferred;
    int noteWithRoom;
    char noteText[512];
    int parseUnit;
    size_t parseOffset;
    int convertExpression;
    double convertedExpression;
    int convertDifference;
    double convertedDifference;
    int expressionArray;
    int differenceArray;
    double arrayResults[4];
    int cppDifference;
    double cppDifferenceResult;
    int cppParseProblem;
    int cppFromUnitProblem;
    int cppExpressionConvert;
    double cppExpressionResult;
    int format;
    char formatted[32];
    int parseValue;
    double parsedValue;
    int symbolText;
    char symbolTextUtf8[32];
    int groupOfLengthTag;
    // Set as the last step of CallEarly, so true means that every call before it returned.
    bool ran;
};
// Static storage starts as zeros without any code running, which is why CallEarly can write here
// before constructors run and the tests can still read it afterwards.
Answers g_early;

// Takes the argc, argv and envp that the loader hands to such functions. It only records answers:
// the test framework's own static objects do not exist yet either, so every check waits for the
// tests below.
void CallEarly(int, char**, char**) {
    Answers& a = g_early;
    // A starting value no right answer gives, so a result the call left untouched shows up. The
    // same -1.0 is used before the other results below.
    a.converted = -1.0;
    a.convert = tvu_convert(1.0, kFoot, kMeter, &a.converted);
    // A unit and one of its own symbols name the same unit, so 2.5 has to come back unchanged.
    a.convertSame = tvu_convert(2.5, kFoot, kFootSymbol, &a.convertedSame);
    const double values[2] = {0.0, 100.0};
    a.convertArray = tvu_convert_array(values, kCelsius, a.convertedArray, kFahrenheit, 2);
    a.factor = tvu_factor(kFoot, kMeter);
    // Scratch output shared by the lookups below; only their statuses are kept.
    int code = 0;
    a.unitCode = tvu_unit_code("Foot", &code);
    a.groupCode = tvu_group_code("Length", &code);
    a.symbolCode = tvu_symbol_code("ft", &code);
    int exponents[7];
    a.dimension = tvu_dimension(kFoot, exponents);
    a.name = tvu_name(kFoot, a.nameText, sizeof a.nameText, nullptr);
    // A null buffer with no room asks just for the number of units.
    a.units = tvu_units(kLength, nullptr, 0);
    a.isSymbol = tvu_is_symbol(kFootSymbol);
    // The status is dropped here; a failed call would show as a group other than kLength.
    tvu_group_of_unit(kFoot, &a.groupOfUnit);

    // The C++ call takes the result before the target unit, unlike tvu_convert, which takes it
    // last.
    a.cppConvert = UnitsConverter::Convert(1.0, kFoot, a.cppConverted, kMeter);
    teType type;
    a.cppUnitType = UnitsUtilities::GetUnitType(L"Foot", type);
    teGroup group;
    a.cppGroup = UnitsUtilities::GetUnitGroup(L"Length", group);
    UnitSymbol symbol;
    a.cppSymbol = UnitsUtilities::GetUnitSymbol(L"ft", symbol);
    NumberFormat format;
    a.cppFormat = UnitsUtilities::GetNumericFormat(L"General", format);
    // Being a local object, the converter is constructed right here and does not depend on static
    // construction.
    UnitsConverter converter;
    a.setUnit = converter.SetUnit(kFoot, kMeter);
    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    a.groupCount = names.GroupCount();
    a.symbolCount = names.symbolCount(static_cast<teType>(kFoot));

    a.si = -1.0;
    a.toSi = tvu_to_si(1.0, kFoot, &a.si);
    double factor = 0.0, offset = 0.0, strict = 0.0;
    a.unitFactor = tvu_unit_factor(kFoot, &factor, &offset);
    a.strict = tvu_convert_strict(1.0, kFoot, kMeter, &strict);
    int unit = 0;
    a.siUnit = tvu_si_unit(kLength, &unit);
    // Starts at 99 so the test can tell a count of 0 written by the refused call from one left
    // alone.
    a.resolveCount = 99;
    a.resolve = tvu_resolve("foot", TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &a.resolveCount);
    // Asked twice: with a null buffer here, and with 512 bytes of room below. The pair shows that
    // the failure comes from the buffer and not from a missing note.
    a.note = tvu_unit_note(0x5016, nullptr, 0, nullptr);
    a.preferred = tvu_preferred_symbol(kFoot, &code);
    a.noteWithRoom = tvu_unit_note(0x5016, a.noteText, sizeof a.noteText, nullptr);

    // Expressions read words against the registry; the text layer does not.
    tvu_unit_expression expression;
    // As with the resolver's count, 99 makes a written 0 visible.
    a.parseOffset = 99;
    a.parseUnit = tvu_parse_unit("ft", &expression, &a.parseOffset);
    a.convertedExpression = -1.0;
    a.convertExpression = tvu_convert_expression(1.0, "kN/m^2", "psi", &a.convertedExpression);
    a.convertedDifference = -1.0;
    a.convertDifference = tvu_convert_difference(10.0, "DegF", "K", &a.convertedDifference);
    // One array serves two calls: the expression array fills slots 0 and 1, the difference array
    // slots 2 and 3. All four start at -1.0 so that the reset to 0.0 can be seen in each.
    for (double& r : a.arrayResults)
        r = -1.0;
    a.expressionArray = tvu_convert_expression_array(values, "ft", a.arrayResults, "m", 2);
    a.differenceArray = tvu_convert_difference_array(values, "DegF", a.arrayResults + 2, "K", 2);
    a.cppDifferenceResult = -1.0;
    a.cppDifference =
        UnitExpression::ConvertDifference(10.0, kFahrenheit, a.cppDifferenceResult, kCelsius);
    const UnitExpression parsed = UnitExpression::Parse(L"ft");
    a.cppParseProblem = parsed.GetProblem();
    const UnitExpression meter = UnitExpression::FromUnit(kMeter);
    a.cppFromUnitProblem = meter.GetProblem();
    a.cppExpressionResult = -1.0;
    // Both operands were made too early and carry eNotLoaded. Converting them must report that
    // state, not a mismatch of units.
    a.cppExpressionConvert = UnitExpression::Convert(1.0, parsed, a.cppExpressionResult, meter);
    a.format = tvu_format(63.5, kFootSymbol, 5, 16, a.formatted, sizeof a.formatted, nullptr);
    a.parseValue = tvu_parse_value("63.5", kFootSymbol, &a.parsedValue, nullptr);
    a.symbolText =
        tvu_symbol_text(kFootSymbol, 0, a.symbolTextUtf8, sizeof a.symbolTextUtf8, nullptr);
    // Seven exponents with 1 in the first place and 0 elsewhere: the dimension of a plain length.
    const int lengthTag[7] = {1, 0, 0, 0, 0, 0, 0};
    a.groupOfLengthTag = UnitsConfig::GetInstance()->FindUnitGroup(lengthTag);
    a.ran = true;
}

// The loader runs the pointers in this section before the initialisers of the shared libraries,
// and the section is allowed only in an executable, so this cannot move into a library. Nothing
// refers to the pointer by name; without "used" the compiler could drop it and CallEarly would not
// run.
__attribute__((section(".preinit_array"), used)) void (*const kEarly)(int, char**,
                                                                      char**) = &CallEarly;

// Conversions by codes read only the constant direct table, so they answer
// right away; what needs the registry's converters says not initialised.
TEST(Preinit, ConversionsAnswerFromTheConstantTables) {
    // Without this, a hook that did not run would leave zeros to be judged as if they were
    // answers.
    ASSERT_TRUE(g_early.ran);
    EXPECT_EQ(g_early.convert, TVU_OK);
    EXPECT_EQ(g_early.converted, 0.3048);
    EXPECT_EQ(g_early.convertArray, TVU_OK);
    // Compared within four units in the last place, since the plain conversion is not exact here:
    // ExactConversionTest.cpp lists 31.999999999999986 for 0 degrees, exactly four steps below 32,
    // and 211.99999999999997 for 100.
    EXPECT_DOUBLE_EQ(g_early.convertedArray[0], 32.0);
    EXPECT_DOUBLE_EQ(g_early.convertedArray[1], 212.0);
    EXPECT_EQ(g_early.cppConvert, eOk);
    EXPECT_EQ(g_early.cppConverted, 0.3048);
    EXPECT_EQ(g_early.setUnit, eOk);
    EXPECT_EQ(g_early.factor, 0.3048);
    EXPECT_EQ(g_early.convertSame, TVU_OK);
    EXPECT_EQ(g_early.convertedSame, 2.5);
    // A unit's dimension needs the registry, although finding a group from its exponents, checked
    // further down, does not.
    EXPECT_EQ(g_early.dimension, TVU_NOT_INITIALIZED);
}

TEST(Preinit, NameLookupsSayNotInitialized) {
    // "Foot" is a real name, found by the same call in LaterCallsAnswerAsUsual, so "not found"
    // here would mislead the host.
    EXPECT_EQ(g_early.unitCode, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.groupCode, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.symbolCode, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.cppUnitType, eNotInitialized);
    EXPECT_EQ(g_early.cppGroup, eNotInitialized);
    EXPECT_EQ(g_early.cppSymbol, eNotInitialized);
    EXPECT_EQ(g_early.cppFormat, eNotInitialized);
}

TEST(Preinit, ConstantTablesAnswerRightAway) {
    EXPECT_EQ(g_early.groupOfLengthTag, kLength);  // each group's dimension is constant data
    EXPECT_EQ(g_early.name, TVU_OK);
    EXPECT_STREQ(g_early.nameText, "Foot");
    EXPECT_EQ(g_early.units, static_cast<size_t>(TVU_FACTS_LENGTH_UNITS));
    EXPECT_EQ(g_early.isSymbol, 1);
    EXPECT_EQ(g_early.groupOfUnit, kLength);
    EXPECT_EQ(g_early.groupCount, static_cast<size_t>(TVU_FACTS_GROUPS));
    EXPECT_EQ(g_early.symbolCount, 3u);
}

// The host layer: SI values, factors and strict conversion answer from the
// constant tables like the conversions; the resolver needs the name indexes.
TEST(Preinit, HostLayer) {
    EXPECT_EQ(g_early.toSi, TVU_OK);
    EXPECT_EQ(g_early.si, 0.3048);
    EXPECT_EQ(g_early.unitFactor, TVU_OK);
    EXPECT_EQ(g_early.strict, TVU_OK);
    EXPECT_EQ(g_early.siUnit, TVU_OK);
    EXPECT_EQ(g_early.resolve, TVU_NOT_INITIALIZED);
    // The refused call overwrote the 99 set before it.
    EXPECT_EQ(g_early.resolveCount, 0u);
    EXPECT_EQ(g_early.note, TVU_FAILED);  // a null buffer, but the note is there
    EXPECT_EQ(g_early.noteWithRoom, TVU_OK);
    EXPECT_NE(strstr(g_early.noteText, "500 g"), nullptr);
    EXPECT_EQ(g_early.preferred, TVU_OK);
}

// Expressions need the registry: not initialised, never "does not parse";
// every result is set to 0.0 as on any failure.
TEST(Preinit, ExpressionsSayNotInitialized) {
    EXPECT_EQ(g_early.parseUnit, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.parseOffset, 0u);
    EXPECT_EQ(g_early.convertExpression, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.convertedExpression, 0.0);
    EXPECT_EQ(g_early.convertDifference, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.convertedDifference, 0.0);
    EXPECT_EQ(g_early.expressionArray, TVU_NOT_INITIALIZED);
    EXPECT_EQ(g_early.differenceArray, TVU_NOT_INITIALIZED);
    // Covers the slots of both array calls, two values each.
    for (double r : g_early.arrayResults)
        EXPECT_EQ(r, 0.0);
    EXPECT_EQ(g_early.cppDifference, eNotInitialized);
    EXPECT_EQ(g_early.cppDifferenceResult, 0.0);
    // A problem of its own, so a host can tell "too early" from a text that does not parse, such
    // as a misspelt unit.
    EXPECT_EQ(g_early.cppParseProblem, UnitExpression::eNotLoaded);
    EXPECT_EQ(g_early.cppFromUnitProblem, UnitExpression::eNotLoaded);
    EXPECT_EQ(g_early.cppExpressionConvert, eNotInitialized);
    EXPECT_EQ(g_early.cppExpressionResult, 0.0);
}

// Symbols as text read only the constant tables: right from the start.
TEST(Preinit, TextLayerAnswersRightAway) {
    EXPECT_EQ(g_early.format, TVU_OK);
    EXPECT_STREQ(g_early.formatted, "63.5 ft");
    EXPECT_EQ(g_early.parseValue, TVU_OK);
    EXPECT_EQ(g_early.parsedValue, 63.5);
    EXPECT_EQ(g_early.symbolText, TVU_OK);
    EXPECT_STREQ(g_early.symbolTextUtf8, "ft");
}

// The early calls leave nothing behind: the same calls now answer as usual.
TEST(Preinit, LaterCallsAnswerAsUsual) {
    double meters = 0.0;
    EXPECT_EQ(tvu_convert(1.0, kFoot, kMeter, &meters), TVU_OK);
    EXPECT_EQ(meters, 0.3048);
    const double values[2] = {0.0, 100.0};
    double fahrenheit[2] = {0.0, 0.0};
    EXPECT_EQ(tvu_convert_array(values, kCelsius, fahrenheit, kFahrenheit, 2), TVU_OK);
    EXPECT_DOUBLE_EQ(fahrenheit[0], 32.0);
    EXPECT_DOUBLE_EQ(fahrenheit[1], 212.0);
    EXPECT_EQ(tvu_factor(kFoot, kMeter), 0.3048);
    int code = 0;
    EXPECT_EQ(tvu_unit_code("Foot", &code), TVU_OK);
    EXPECT_EQ(code, kFoot);
    int exponents[7];
    EXPECT_EQ(tvu_dimension(kFoot, exponents), TVU_OK);
    EXPECT_EQ(exponents[0], 1);
    teType type;
    EXPECT_EQ(UnitsUtilities::GetUnitType(L"Foot", type), eOk);
    EXPECT_EQ(type, kFoot);
    UnitsConverter converter;
    // SetUnit fixes the pair that the one-argument Convert then uses, so the order matters.
    EXPECT_EQ(converter.SetUnit(kFoot, kMeter), eOk);
    EXPECT_EQ(converter.Convert(1.0), 0.3048);
    double difference = 0.0;
    EXPECT_EQ(tvu_convert_difference(10.0, "DegF", "K", &difference), TVU_OK);
    // A difference ignores the offset between the scales: 10 * 5/9 = 5.55... K. Read as a
    // temperature, 10 DegF would be about 260.93 K.
    EXPECT_EQ(difference, 5.555555555555555);
    tvu_unit_expression expression;
    EXPECT_EQ(tvu_parse_unit("ft", &expression, nullptr), TVU_OK);
    EXPECT_EQ(expression.unit, kFoot);
    double converted = -1.0;
    // Parses and builds both expressions afresh; the early ones were made before the registry was
    // there.
    EXPECT_EQ(UnitExpression::Convert(1.0, UnitExpression::Parse(L"ft"), converted,
                                      UnitExpression::FromUnit(kMeter)),
              eOk);
    EXPECT_EQ(converted, 0.3048);
}

}  // namespace
