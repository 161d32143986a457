// Unit expressions through the public C++ interface: the language and its
// arithmetic, the refusals with their offsets, the exact catalogue matches,
// conversions and differences, and hostile input.
#include <gtest/gtest.h>

#include <locale.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <string>
#include <typeinfo>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
namespace codes = ksv::IDesignPropertyUnits;
typedef UnitExpression E;

using support::Bits;

// The registry's own converter of a named unit, as a generic one (a linear
// unit contributes its factor and tag, as in the catalogue's definitions).
GenericConverter U(const wchar_t* word) {
    // A full name is looked up first and a symbol only when that gives 0, so a word that is both
    // resolves as the name.
    int code = UnitsConfig::GetInstance()->GetGlobalNames().unit(word);
    if (code == 0)
        code = UnitsConfig::GetInstance()->GetGlobalNames().symbol(word);
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(code);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a converter.
    EXPECT_NE(nullptr, converter) << "no unit for the fixture's word";
    // The failure is already recorded; a zero factor lets the calling test run on to its own
    // comparisons instead of dereferencing null.
    if (converter == nullptr)
        return GenericConverter(0.0);
    // The exact dynamic type is compared, so the static_cast below it only sees a GenericConverter
    // itself. A class derived from it would take the factor-and-tag path instead.
    if (typeid(*converter) == typeid(GenericConverter))
        return static_cast<const GenericConverter&>(*converter);
    // The offset has to be received but is then dropped: the converter built here carries only
    // factor and tag, which is what a compound is made of.
    double factor = 0.0, offset = 0.0;
    EXPECT_TRUE(support::ReadFactor(code, factor, offset));
    return GenericConverter(factor, converter->GetDimTag());
}

// Reads the factor by converting 1.0 with the converter's own tag, so the dimensions agree and the
// result is the factor itself.
double FactorOf(const GenericConverter& converter) {
    double factor = 0.0;
    converter.ConvertFrom(1.0, factor, converter.GetDimTag());
    return factor;
}

// Asks twice: a null buffer returns the count, then the sized vector is filled. With no matches
// the vector is empty and so is the result.
std::vector<int> Matches(const E& e) {
    std::vector<int> units(e.GetMatches(nullptr));
    e.GetMatches(units.data());
    return units;
}

// ---------------------------------------------------------------------------
// The language: each text against the same arithmetic written out with the
// library's own operators, in the grouping the text means.

struct Spelling {
    const wchar_t* text;
    // Built with the library's operators in the order the text is expected to be evaluated, so it
    // goes through the same roundings as the parse.
    GenericConverter expected;
};

// Floating-point products are not associative, so the grouping shows in the last bits. W/m2/K must
// divide twice, while W/(m2*K) must form the product first; a parser that regrouped either could
// miss the expected bits.
TEST(Expression, ArithmeticFollowsTheGroupingWritten) {
    const GenericConverter one(1.0);
    const GenericConverter m = U(L"m"), s = U(L"s"), kN = U(L"kN"), W = U(L"W"), K = U(L"K");
    const GenericConverter ft = U(L"ft"), lbf = U(L"lbf"), m2 = U(L"m2"), h = U(L"h");
    // A blank between operands multiplies, as the dot and cross signs do. Here s2 is an exponent
    // because s2 is no word, while m2 is a word of its own. An exponent of 0 leaves the plain
    // number one, without dimension.
    const Spelling table[] = {
        {L"kN/m^2", kN / (m * m)},
        {L"kN/(m*m)", kN / (m * m)},
        {L"(kN/m)*m", (kN / m) * m},
        {L"W/m2/K", (W / m2) / K},
        {L"W/(m2\u00B7K)", W / (m2 * K)},
        {L"W/(m2\u22C5K)", W / (m2 * K)},
        {L"W/(m2\u00D7K)", W / (m2 * K)},
        {L"W / (m2 K)", W / (m2 * K)},
        {L"ft*lbf", ft * lbf},
        {L"ft*ft*ft", (ft * ft) * ft},
        {L"ft^3", (ft * ft) * ft},
        {L"ft**3", (ft * ft) * ft},
        {L"ft\u00B3", (ft * ft) * ft},
        {L"m^-2", one / (m * m)},
        {L"m^(-2)", one / (m * m)},
        {L"m^\u22122", one / (m * m)},
        {L"m^+2", m * m},
        {L"s\u207B\u00B9", one / s},
        {L"s2", s * s},
        {L"m/s2", m / (s * s)},
        {L"m^1", m},
        {L"m^0", one},
        {L"1000 m", GenericConverter(1000.0) * m},
        {L"1e-3*m", GenericConverter(1e-3) * m},
        {L"0.3048 m", GenericConverter(0.3048) * m},
        {L".5 m", GenericConverter(0.5) * m},
        {L"5E+2 m", GenericConverter(500.0) * m},
        {L"m 1000", m * GenericConverter(1000.0)},
        {L"(m/s)\u00B2", (m / s) * (m / s)},
        {L"((m))", m},
        {L"  m\t*\ts  ", m * s},
        {L"m\u00A0s", m * s},
        {L"kN*m/h", (kN * m) / h},
    };
    for (const Spelling& row : table) {
        const E e = E::Parse(row.text);
        // ASSERT stops at the first refused row, since factor and tag mean nothing for an invalid
        // expression; the message gives the row, the reason and where it was found.
        ASSERT_TRUE(e.IsValid()) << testing::PrintToString(std::wstring(row.text)) << ": "
                                 << E::DescribeProblem(e.GetProblem()) << " at "
                                 << e.GetErrorOffset();
        // Bit patterns are compared, not values within a tolerance, so a different order of
        // operations is not hidden by rounding.
        EXPECT_EQ(Bits(FactorOf(row.expected)), Bits(e.GetFactor()))
            << testing::PrintToString(std::wstring(row.text));
        EXPECT_TRUE(TagEqual(row.expected.GetDimTag(), e.GetDimTag()))
            << testing::PrintToString(std::wstring(row.text));
        EXPECT_FALSE(e.HasOffset());
    }
}

// GetUnit reports which catalogue word the text is, not which unit it equals. Parentheses, blanks
// and aliases keep that identity; an operator, a number or an exponent gives 0.
TEST(Expression, AWholeTokenThatIsAWordIsThatWord) {
    struct Row {
        const wchar_t* text;
        int unit;
    };
    const Row table[] = {
        {L"m2", codes::eSquareMeter},  // not m squared
        {L"cm3", codes::eCubicCentimeter},
        {L"kgPercm2", codes::eKilogramPerSquareCentimeter},
        {L"inH2O", codes::eInchOfWater},
        {L"Foot", codes::eFoot},
        {L"Gallon", codes::eGallon_US_fluid},  // an alias
        {L"(ft)", codes::eFoot},
        {L" ft ", codes::eFoot},
        // A global name that is no single token is still the whole text.
        {L"KipFootPerDegreePerFoot,   ", codes::eKipFootPerDegreePerFoot},
    };
    for (const Row& row : table) {
        const E e = E::Parse(row.text);
        ASSERT_TRUE(e.IsValid()) << testing::PrintToString(std::wstring(row.text));
        EXPECT_EQ(row.unit, e.GetUnit()) << testing::PrintToString(std::wstring(row.text));
    }
    // A trailing number is an exponent only when the word is no word itself.
    EXPECT_EQ(0, E::Parse(L"s2").GetUnit());
    EXPECT_EQ(0, E::Parse(L"m*s").GetUnit());
    // The factor and dimension equal those of the metre, yet the number makes it a compound, so no
    // unit is named.
    EXPECT_EQ(0, E::Parse(L"1 m").GetUnit());
}

TEST(Expression, NumbersIgnoreTheHostLocale) {
    const char* previous = setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the returned
    // pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    // The second locale is tried only if the first is not installed. A failed setlocale leaves the
    // locale as it was, so the skip has nothing to restore.
    if (setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const E point = E::Parse(L"0.3048 m");
    const E comma = E::Parse(L"0,3048 m");
    // Restored before the first assertion: the locale belongs to the whole process, and a failing
    // ASSERT would otherwise return with the decimal comma still in force for later tests.
    setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(point.IsValid());
    EXPECT_EQ(Bits(0.3048), Bits(point.GetFactor()));
    // A comma is no decimal sign even while the host's locale says it is.
    EXPECT_FALSE(comma.IsValid());
}

// ---------------------------------------------------------------------------
// Refusals: the reason, and the offending token's offset and length.

struct Refusal {
    const wchar_t* text;
    E::Problem problem;
    // Counted in wchar_t units from the start of the text. In kN/mm^2/xyz the word xyz begins
    // after eight of them, so its offset is 8 and its length 3.
    size_t offset;
    // Zero only for the empty and the blank text, where there is no token to point at.
    size_t length;
};

TEST(Expression, RefusalsNameTheOffendingToken) {
    // The limits meet in these rows: 65 is refused as an exponent, while the 64 of ly^64 passes
    // that check and fails on the factor. 1e300 m*1e300 is blamed on the operator at offset 7,
    // because each number fits a double and only their product overflows. 1e-400 underflows to
    // zero and is refused like a written 0.
    const Refusal table[] = {
        {L"", E::eEmptyText, 0, 0},
        {L"   ", E::eEmptyText, 0, 0},
        {L"fot", E::eUnknownWord, 0, 3},
        {L"kN/mm^2/xyz", E::eUnknownWord, 8, 3},
        {L"FOOTS", E::eUnknownWord, 0, 5},  // no name in any case
        {L"m/", E::eMissingOperand, 1, 1},
        {L"*m", E::eMissingOperand, 0, 1},
        {L"m*/s", E::eMissingOperand, 1, 1},
        {L"m^2*", E::eMissingOperand, 3, 1},
        {L"^2", E::eMissingOperand, 0, 2},
        {L"()", E::eMissingOperand, 1, 1},
        {L"2m", E::eMissingOperator, 1, 1},
        {L"m(s)", E::eMissingOperator, 1, 1},
        {L"(m", E::eUnbalancedParenthesis, 0, 1},
        {L"m)", E::eUnbalancedParenthesis, 1, 1},
        {L"(m*(s)", E::eUnbalancedParenthesis, 0, 1},
        {L"m^(2", E::eUnbalancedParenthesis, 2, 1},
        {L"m^", E::eBadExponent, 1, 1},
        {L"m^x", E::eBadExponent, 2, 1},
        {L"m^1.5", E::eBadExponent, 2, 3},
        {L"m^-", E::eBadExponent, 2, 1},
        {L"m\u207B", E::eUnknownWord, 0, 2},
        {L"m^65", E::eExponentOutOfRange, 2, 2},
        {L"m^-65", E::eExponentOutOfRange, 2, 3},
        {L"m^99999999999999999999", E::eExponentOutOfRange, 2, 20},
        {L"s65", E::eExponentOutOfRange, 1, 2},
        {L"m^2^3", E::eUnexpectedToken, 3, 2},
        {L"s2^2", E::eUnexpectedToken, 2, 2},
        {L"0 m", E::eZeroNumber, 0, 1},
        {L"1e-400 m", E::eZeroNumber, 0, 6},
        {L"1e999 m", E::eInfiniteNumber, 0, 5},
        {L"1.2.3 m", E::eBadNumber, 0, 5},
        {L"1e m", E::eBadNumber, 0, 2},
        {L". m", E::eBadNumber, 0, 1},
        {L"ly^64", E::eFactorOutOfRange, 2, 3},
        {L"1e300 m*1e300", E::eFactorOutOfRange, 7, 1},
        {L"m\x01", E::eMalformedText, 1, 1},
        {L"m*\xD800", E::eMalformedText, 2, 1},
    };
    for (const Refusal& row : table) {
        const E e = E::Parse(row.text);
        const std::string shown = testing::PrintToString(std::wstring(row.text));
        ASSERT_FALSE(e.IsValid()) << shown;
        EXPECT_EQ(row.problem, e.GetProblem())
            << shown << ": " << E::DescribeProblem(e.GetProblem());
        EXPECT_EQ(row.offset, e.GetErrorOffset()) << shown;
        EXPECT_EQ(row.length, e.GetErrorLength()) << shown;
        // A refused expression has neither a catalogue unit nor matches, so a caller that skips
        // the validity check still gets no unit from it.
        EXPECT_EQ(0, e.GetCatalogueUnit()) << shown;
        EXPECT_EQ(0u, e.GetMatches(nullptr)) << shown;
        EXPECT_STRNE("", E::DescribeProblem(e.GetProblem()));
    }
}

TEST(Expression, AnUnknownWordGetsUpToThreeSuggestions) {
    const E e = E::Parse(L"kN*fot");
    ASSERT_EQ(E::eUnknownWord, e.GetProblem());
    std::vector<std::wstring> suggestions;
    // The list ends at the first null, so callers can walk it without asking for a count.
    for (size_t i = 0; e.GetSuggestion(i) != nullptr; ++i)
        suggestions.push_back(e.GetSuggestion(i));
    EXPECT_GE(suggestions.size(), 1u);
    EXPECT_LE(suggestions.size(), E::kMaxSuggestions);
    // An index past the last possible suggestion returns null as well, rather than reading out of
    // bounds.
    EXPECT_EQ(nullptr, e.GetSuggestion(3));
    EXPECT_NE(suggestions.end(), std::find(suggestions.begin(), suggestions.end(), L"ft"));
    // Case slips come first.
    ASSERT_NE(nullptr, E::Parse(L"FOOTS").GetSuggestion(0));
    EXPECT_EQ(std::wstring(L"Foot"), E::Parse(L"FOOTS").GetSuggestion(0));
    // Nothing close, or too long to compare: no suggestion.
    EXPECT_EQ(nullptr, E::Parse(L"qqqqqqqqqqqqq").GetSuggestion(0));
    // The length is far beyond any unit name; the word is still refused normally, only without
    // suggestions.
    EXPECT_EQ(nullptr, E::Parse(std::wstring(5000, L'q').c_str()).GetSuggestion(0));
    // Other refusals have none.
    EXPECT_EQ(nullptr, E::Parse(L"m/").GetSuggestion(0));
}

// ---------------------------------------------------------------------------
// Matches and the catalogue unit.

TEST(Expression, MatchesAreEveryEqualUnitInCodeOrder) {
    // Torque and energy share the tag and the factor 1.
    const std::vector<int> nm = Matches(E::Parse(L"N*m"));
    EXPECT_NE(nm.end(), std::find(nm.begin(), nm.end(), codes::eJoule));
    EXPECT_NE(nm.end(), std::find(nm.begin(), nm.end(), codes::eNewtonMeter_Torque));
    EXPECT_TRUE(std::is_sorted(nm.begin(), nm.end()));
    // Every match must have exactly the factor of N*m, which is 1, and not merely the same
    // dimension.
    for (int unit : nm) {
        const E atom = E::FromUnit(unit);
        EXPECT_EQ(Bits(1.0), Bits(atom.GetFactor()));
    }
    // Energy or torque: the expression names neither (tvu_resolve lists
    // both); its value converts as either.
    EXPECT_EQ(0, E::Parse(L"N*m").GetCatalogueUnit());
    EXPECT_EQ(0, E::Parse(L"m/km").GetCatalogueUnit());  // no angle

    // Two codes describe the same pressure, and the match list must hold both rather than stop at
    // the first.
    const std::vector<int> pressure = Matches(E::Parse(L"kN/m^2"));
    EXPECT_NE(pressure.end(),
              std::find(pressure.begin(), pressure.end(), codes::eKilonewtonPerSquareMeter));
    EXPECT_NE(pressure.end(), std::find(pressure.begin(), pressure.end(), codes::eKilopascal));

    // A single word names itself even when a unit of lower code is equal.
    const E lbf = E::Parse(L"Lbforce");
    EXPECT_EQ(codes::eLbforce, lbf.GetUnit());
    EXPECT_EQ(codes::eLbforce, lbf.GetCatalogueUnit());
    // The first match has a lower code than the word itself, which shows that GetCatalogueUnit
    // does not simply take the front of the list.
    EXPECT_LT(Matches(lbf).front(), codes::eLbforce);

    // Nothing in the catalogue is a metre to the fifth.
    EXPECT_EQ(0u, E::Parse(L"m^5").GetMatches(nullptr));
    EXPECT_EQ(0, E::Parse(L"m^5").GetCatalogueUnit());

    // Offsets take part: degC matches only units with its zero.
    const std::vector<int> celsius = Matches(E::Parse(L"degC"));
    // Guards the front() below, which is undefined on an empty vector.
    ASSERT_FALSE(celsius.empty());
    EXPECT_EQ(codes::eDegreeCelsius, celsius.front());
    // The leading number drops the offset, leaving factor 1 and no zero shift. That is the kelvin,
    // so the match changes from Celsius to Kelvin.
    EXPECT_EQ(std::vector<int>{codes::eDegreeKelvin}, Matches(E::Parse(L"1 degC")));
}

TEST(Expression, OnlyASingleLinearAtomKeepsItsOffset) {
    const E celsius = E::Parse(L"degC");
    EXPECT_TRUE(celsius.HasOffset());
    EXPECT_EQ(Bits(273.15), Bits(celsius.GetOffset()));
    // Parentheses alone do not make a compound, so the offset survives them.
    EXPECT_TRUE(E::Parse(L"(degC)").HasOffset());
    const E rate = E::Parse(L"degC/min");
    ASSERT_TRUE(rate.IsValid());
    // A rate has no zero point: degC/min keeps the factor of the degree but must not add 273.15 to
    // a value.
    EXPECT_FALSE(rate.HasOffset());
    EXPECT_EQ(codes::eDegreeCelsiusPerMinute, rate.GetCatalogueUnit());
    // Even the exponent 1, which changes neither factor nor dimension, makes the atom a compound
    // and drops its offset.
    EXPECT_FALSE(E::Parse(L"degC^1").HasOffset());
}

// FindNotedAtoms returns how many noted words the text holds and fills at most the given capacity.
// Its offsets and lengths refer to the text passed in, so in kN*Pound/ft the word Pound is at
// offset 3 with length 5.
TEST(Expression, NotedAtomsAreTheWordsWhoseUnitsCarryANote) {
    ExpressionAtom atoms[4];
    // Pound, the 500 g pound ("lb" is typed ambiguous: the word service's decision).
    const wchar_t* text = L"kN*Pound/ft";
    ASSERT_EQ(1u, E::FindNotedAtoms(text, wcslen(text), atoms, 4));
    EXPECT_EQ(3u, atoms[0].offset);
    EXPECT_EQ(5u, atoms[0].length);
    EXPECT_EQ(codes::ePound, atoms[0].unit);
    ASSERT_NE(nullptr, atoms[0].note);
    EXPECT_NE(nullptr, strstr(atoms[0].note, "500 g"));
    // In text order; all counted even when fewer fit.
    const wchar_t* two = L"Pound/PoundPerGallon";
    // Capacity 1 limits what is written, not what is returned: the count is still 2, so a caller
    // can tell that its buffer was too small.
    EXPECT_EQ(2u, E::FindNotedAtoms(two, wcslen(two), atoms, 1));
    EXPECT_EQ(codes::ePound, atoms[0].unit);
    // A null buffer only counts, even when the capacity passed with it is not zero.
    EXPECT_EQ(2u, E::FindNotedAtoms(two, wcslen(two), nullptr, 4));
    ASSERT_EQ(2u, E::FindNotedAtoms(two, wcslen(two), atoms, 4));
    EXPECT_EQ(codes::ePoundPerGallon, atoms[1].unit);
    EXPECT_EQ(6u, atoms[1].offset);
    // Trailing exponents are not part of the word.
    ASSERT_EQ(1u, E::FindNotedAtoms(L"Pound2", 6, atoms, 4));
    EXPECT_EQ(5u, atoms[0].length);
    EXPECT_EQ(0u, E::FindNotedAtoms(L"kg*m", 4, atoms, 4));
    // Pound alone would be noted, but the text as a whole is refused for its dangling operator,
    // and a refused text yields no atoms.
    EXPECT_EQ(0u, E::FindNotedAtoms(L"Pound/", 6, atoms, 4));
    EXPECT_EQ(0u, E::FindNotedAtoms(L"kN*lb/ft", 8, atoms, 4));  // refused as ambiguous
    EXPECT_EQ(0u, E::FindNotedAtoms(nullptr, 3, atoms, 4));
}

// ---------------------------------------------------------------------------
// Conversions.

TEST(Expression, SingleWordsConvertBitForBitAsTheirCodes) {
    // Chosen to bring out differences: a negative value, one that binary cannot hold exactly, one
    // with many digits and one near the bottom of the double range.
    const double values[] = {1.0, -40.0, 0.1, 123456.789, 1e-300};
    // GetUnitGroups is given no capacity, so this array must have room for every group it writes.
    int groups[TVU_FACTS_GROUPS];
    UnitsUtilities::GetUnitGroups(groups);
    for (int group : groups) {
        std::vector<int> units(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, units.data());
        // Each unit against every unit of its group and against the group's first.
        for (int from : units) {
            const E source = E::FromUnit(from);
            ASSERT_TRUE(source.IsValid());
            for (int to : units) {
                const E target = E::FromUnit(to);
                for (double value : values) {
                    // The two start values differ on purpose: if neither call wrote its result,
                    // the comparison of bits would fail instead of passing on equal leftovers.
                    double expected = -1.0, actual = -2.0;
                    const ErrorCode code = UnitsConverter::Convert(value, from, expected, to);
                    // The returned codes must agree too, so a pair that the code-based conversion
                    // refuses has to be refused in the same way here.
                    EXPECT_EQ(code, E::Convert(value, source, actual, target));
                    EXPECT_EQ(Bits(expected), Bits(actual)) << from << " " << to;
                }
            }
        }
    }
    // Across groups, with the pass-through of Unitless and a mismatch.
    double result = -1.0;
    // Unitless is compatible with any target in this check: 5.0 comes out unchanged with eOk,
    // although a metre has a dimension and Unitless has none.
    EXPECT_EQ(eOk, E::Convert(5.0, E::Parse(L"Unitless"), result, E::Parse(L"m")));
    EXPECT_EQ(5.0, result);
    EXPECT_EQ(eIncompatibleUnits, E::Convert(5.0, E::Parse(L"s"), result, E::Parse(L"m")));
    EXPECT_EQ(0.0, result);
}

TEST(Expression, ExpressionsConvertWithTheConvertersArithmetic) {
    const E kNm2 = E::Parse(L"kN/m^2");
    double result = 0.0, expected = 0.0;
    ASSERT_EQ(eOk, E::Convert(1.0, kNm2, result, E::Parse(L"psi")));
    UnitsConverter::Convert(1.0, codes::eKilonewtonPerSquareMeter, expected,
                            codes::ePoundPerSquareInch);
    EXPECT_EQ(Bits(expected), Bits(result));

    // Source factor, then the target's, each rounded on its own.
    const E from = E::Parse(L"W/(m2\u00B7K)");
    const E to = E::Parse(L"BTUIT/(h\u00B7ft2\u00B7degreeR)");
    ASSERT_TRUE(to.IsValid());
    ASSERT_EQ(eOk, E::Convert(3.7, from, result, to));
    // Multiplying first and dividing second is part of the contract. Writing 3.7 * (from / to)
    // would round the quotient first and could differ in the last bit.
    EXPECT_EQ(Bits(3.7 * from.GetFactor() / to.GetFactor()), Bits(result));

    // A linear atom against a compound: offset in, none out.
    ASSERT_EQ(eOk, E::Convert(100.0, E::Parse(L"degC"), result, E::Parse(L"K*1")));
    EXPECT_EQ(Bits(100.0 * 1.0 + 273.15), Bits(result));
    ASSERT_EQ(eOk, E::Convert(300.0, E::Parse(L"1 K"), result, E::Parse(L"DegreeFahrenheit")));
    const E f = E::Parse(L"DegreeFahrenheit");
    // The other direction: the target's offset is subtracted before the division by its factor, so
    // 300 K becomes about 80.33 degrees Fahrenheit.
    EXPECT_EQ(Bits((300.0 - f.GetOffset()) / f.GetFactor()), Bits(result));

    // 100 degC in DegreeFahrenheit: what the codes give.
    UnitsConverter::Convert(100.0, codes::eDegreeCelsius, expected, codes::eDegreeFahrenheit);
    ASSERT_EQ(eOk, E::Convert(100.0, E::Parse(L"degC"), result, f));
    EXPECT_EQ(Bits(expected), Bits(result));

    // Set to 7.0 before each failing call, so that the 0.0 checked afterwards proves the call
    // wrote it.
    result = 7.0;
    EXPECT_EQ(eIncompatibleUnits, E::Convert(1.0, kNm2, result, E::Parse(L"kN/m")));
    EXPECT_EQ(0.0, result);
    result = 7.0;
    // An expression that did not parse gives eFailed, distinct from eIncompatibleUnits for two
    // valid ones whose dimensions differ.
    EXPECT_EQ(eFailed, E::Convert(1.0, kNm2, result, E::Parse(L"kN/")));
    EXPECT_EQ(0.0, result);
    result = 7.0;
    // A default-constructed expression counts as invalid and is refused as a source in the same
    // way.
    EXPECT_EQ(eFailed, E::Convert(1.0, E(), result, kNm2));
    EXPECT_EQ(0.0, result);
}

TEST(Expression, FactorsAreThoseOfTheCodesOrOfTheNumbers) {
    struct Row {
        const wchar_t* from;
        const wchar_t* to;
        int fromCode;
        int toCode;
    };
    // Single words: what the codes give, including the zero answers.
    const Row words[] = {
        {L"in", L"ft", codes::eInch, codes::eFoot},
        {L"degC", L"DegF", codes::eDegreeCelsius, codes::eDegreeFahrenheit},
        {L"degC", L"degreeC", codes::eDegreeCelsius, codes::eDegreeCelsius},
        {L"K", L"degC", codes::eDegreeKelvin, codes::eDegreeCelsius},
        {L"m", L"s", codes::eMeter, codes::eSecond},
    };
    // The code-based Factor is the reference, so whatever it answers for units with offsets or of
    // different dimensions, the expressions must repeat bit for bit.
    for (const Row& row : words)
        EXPECT_EQ(Bits(UnitsConverter::Factor(row.fromCode, row.toCode)),
                  Bits(E::Factor(E::Parse(row.from), E::Parse(row.to))));
    const E kNm2 = E::Parse(L"kN/m^2");
    const E psi = E::Parse(L"psi");
    EXPECT_EQ(Bits(kNm2.GetFactor() / psi.GetFactor()), Bits(E::Factor(kNm2, psi)));
    EXPECT_EQ(0.0, E::Factor(kNm2, E::Parse(L"kN/m")));
    // The target has an offset and the source has none, so no single factor relates the two
    // scales; 0 says so, as it does for mismatched dimensions and for invalid input.
    EXPECT_EQ(0.0, E::Factor(E::Parse(L"1 K"), E::Parse(L"degC")));
    EXPECT_EQ(0.0, E::Factor(kNm2, E::Parse(L"kN/")));
}

// A difference uses the factors alone. Ten degrees Fahrenheit of difference are about 5.56 K,
// whereas the temperature 10 degrees Fahrenheit would be about 260.93 K.
TEST(Expression, DifferencesLeaveOffsetsOut) {
    double result = 0.0;
    ASSERT_EQ(eOk, E::ConvertDifference(10.0, E::Parse(L"DegF"), result, E::Parse(L"K")));
    // 10 * 0.5555555555555556: the double nearest 50/9.
    EXPECT_EQ(Bits(5.555555555555555), Bits(result));
    // The overload that takes unit codes must agree with the one that takes expressions.
    ASSERT_EQ(eOk,
              E::ConvertDifference(10.0, codes::eDegreeFahrenheit, result, codes::eDegreeKelvin));
    EXPECT_EQ(Bits(5.555555555555555), Bits(result));
    ASSERT_EQ(eOk, E::ConvertDifference(1.0, E::Parse(L"degC"), result, E::Parse(L"K")));
    EXPECT_EQ(1.0, result);
    ASSERT_EQ(eOk, E::ConvertDifference(18.0, E::Parse(L"DegF"), result, E::Parse(L"degC")));
    EXPECT_EQ(Bits(18.0 * 0.5555555555555556 / 1.0), Bits(result));
    ASSERT_EQ(eOk, E::ConvertDifference(2.5, E::Parse(L"degC"), result, E::Parse(L"degC")));
    EXPECT_EQ(2.5, result);
    // Between units without offsets a difference converts as a value does.
    double value = 0.0;
    UnitsConverter::Convert(3.3, codes::eFoot, value, codes::eInch);
    ASSERT_EQ(eOk, E::ConvertDifference(3.3, codes::eFoot, result, codes::eInch));
    EXPECT_EQ(Bits(value), Bits(result));

    result = 7.0;
    EXPECT_EQ(eIncompatibleUnits,
              E::ConvertDifference(1.0, E::Parse(L"K"), result, E::Parse(L"m")));
    EXPECT_EQ(0.0, result);
    result = 7.0;
    // A code that names no unit is reported as incompatible, not as eFailed, which is what an
    // unparsed expression gets below. Callers that tell the two apart depend on this.
    EXPECT_EQ(eIncompatibleUnits, E::ConvertDifference(1.0, 0x7FFFF, result, codes::eMeter));
    EXPECT_EQ(0.0, result);
    result = 7.0;
    EXPECT_EQ(eFailed, E::ConvertDifference(1.0, E::Parse(L"K/"), result, E::Parse(L"K")));
    EXPECT_EQ(0.0, result);
}

TEST(Expression, FromUnitIsTheParseOfTheGlobalName) {
    // A symbol code is accepted as well and leads back to the unit's own code, so GetUnit returns
    // eFoot and not the code passed in.
    const E symbol = E::FromUnit(MakeSymbolCode(codes::eFoot, 2));
    EXPECT_EQ(codes::eFoot, symbol.GetUnit());
    EXPECT_EQ(Bits(0.3048), Bits(symbol.GetFactor()));
    // A code without a unit behind it is refused with the problem an unknown word would have, so
    // callers need only one check for both ways of building an expression.
    EXPECT_EQ(E::eUnknownWord, E::FromUnit(0).GetProblem());
    EXPECT_EQ(E::eUnknownWord, E::FromUnit(codes::eLength).GetProblem());
    EXPECT_EQ(E::eUnknownWord, E::FromUnit(0x2FFF).GetProblem());
}

// ---------------------------------------------------------------------------
// Hostile input: never a crash, and time and memory in proportion.

TEST(Expression, HostileInputIsRefusedOrParsedInProportion) {
    EXPECT_EQ(E::eEmptyText, E::Parse(nullptr).GetProblem());
    EXPECT_EQ(E::eEmptyText, E::Parse(nullptr, 10).GetProblem());
    const wchar_t withNul[] = {L'm', L'\0', L's'};
    // The explicit length matters: read as a terminated string, the text would end after the m and
    // parse as a metre. Here the NUL inside is part of the text and is refused at offset 1.
    const E nul = E::Parse(withNul, 3);
    EXPECT_EQ(E::eMalformedText, nul.GetProblem());
    EXPECT_EQ(1u, nul.GetErrorOffset());
    // Code units that are no Unicode: beyond U+10FFFF and negative where
    // wchar_t has 32 bits, lone surrogates where it has 16.
    const bool utf16 = sizeof(wchar_t) == 2;
    // The value depends on the width of wchar_t: 0xDC00 is a low surrogate with no high one before
    // it, and 0x110000 is the first number past the last code point.
    const wchar_t beyond[] = {L'm', L'*', static_cast<wchar_t>(utf16 ? 0xDC00 : 0x110000)};
    EXPECT_EQ(E::eMalformedText, E::Parse(beyond, 3).GetProblem());
    const wchar_t negative[] = {L'm', L'*', static_cast<wchar_t>(utf16 ? 0xD800 : -1)};
    EXPECT_EQ(E::eMalformedText, E::Parse(negative, 3).GetProblem());

    // Deep nesting stops at the bound, not at the stack's end.
    const std::wstring deep = std::wstring(1000000, L'(') + L"m" + std::wstring(1000000, L')');
    const E tooDeep = E::Parse(deep.c_str());
    EXPECT_EQ(E::eTooDeep, tooDeep.GetProblem());
    // Offsets count from 0, so kMaxDepth is the position of the first parenthesis beyond the
    // permitted ones; parsing stops there and does not go through the rest of the million.
    EXPECT_EQ(static_cast<size_t>(E::kMaxDepth), tooDeep.GetErrorOffset());
    // Nesting of exactly kMaxDepth still parses, which fixes the bound from the other side.
    const std::wstring allowed =
        std::wstring(E::kMaxDepth, L'(') + L"m" + std::wstring(E::kMaxDepth, L')');
    EXPECT_EQ(codes::eMeter, E::Parse(allowed.c_str()).GetUnit());

    // A long product parses; its tag is the sum of its atoms.
    std::wstring product = L"m";
    // Each of the 99,999 added groups is dimensionless, so the metre's exponent must still be 1 at
    // the end, however long the product grows.
    for (int i = 1; i < 100000; ++i)
        product += L"*(m/m)";
    const E longOne = E::Parse(product.c_str());
    ASSERT_TRUE(longOne.IsValid());
    EXPECT_EQ(1, longOne.GetDimTag()[0]);

    // A huge word or number is refused as a whole.
    const std::wstring word(1000000, L'x');
    EXPECT_EQ(E::eUnknownWord, E::Parse(word.c_str()).GetProblem());
    EXPECT_EQ(word.size(), E::Parse(word.c_str()).GetErrorLength());
    // A 1 followed by 100,000 zeros overflows a double, so the number is refused as infinite.
    const std::wstring digits = L"1" + std::wstring(100000, L'0') + L" m";
    EXPECT_EQ(E::eInfiniteNumber, E::Parse(digits.c_str()).GetProblem());
    // The nonzero digit stands so far behind the point that the value underflows to 0, and it is
    // refused like a written zero.
    const std::wstring tiny = L"0." + std::wstring(100000, L'0') + L"1 m";
    EXPECT_EQ(E::eZeroNumber, E::Parse(tiny.c_str()).GetProblem());

    // Past 4 MiB a text is no expression: refused at the bound, unread.
    const size_t longest = size_t(4) << 20;
    // Exactly as long as the bound allows, blanks included, and still parsed down to the metre at
    // its end.
    const std::wstring atTheBound = std::wstring(longest - 1, L' ') + L"m";
    EXPECT_EQ(codes::eMeter, E::Parse(atTheBound.c_str()).GetUnit());
    const std::wstring pastTheBound = atTheBound + L"*m";
    // Both overloads are checked, the one that finds the terminator itself and the one that is
    // told the length.
    for (const E& tooLong :
         {E::Parse(pastTheBound.c_str()), E::Parse(pastTheBound.c_str(), pastTheBound.size())}) {
        EXPECT_EQ(E::eTooLong, tooLong.GetProblem());
        // The offset is the bound itself, not the length of the text, which is two units longer.
        EXPECT_EQ(longest, tooLong.GetErrorOffset());
    }
    EXPECT_EQ(0u, E::FindNotedAtoms(pastTheBound.c_str(), pastTheBound.size(), nullptr, 0));
    // The newest-looking check is on wording: eTooLong must have a description of its own and not
    // fall back to the general one.
    EXPECT_STRNE("unknown problem", E::DescribeProblem(E::eTooLong));
}

}  // namespace
