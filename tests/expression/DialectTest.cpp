// The expression language's dialects and its refusals, through the public
// C++ and C interfaces: every UCUM atom and prefix of ucum-essence.xml read
// as its own definition gives it (or refused with its reason), the CF
// canonical units in the UDUNITS and the default dialect, the traps refused
// as ambiguous, and exponents bounded at every step.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
namespace codes = ksv::IDesignPropertyUnits;
typedef UnitExpression E;

using support::Bits;

// UTF-8 (well formed, as the tests write it) into wide text.
std::wstring Wide(const std::string& text) {
    // Decodes one code point a turn: the lead byte tells how many bytes follow, and each of those
    // adds six bits.
    std::wstring wide;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. For C2 B5 the lead gives 2, and 2 * 64 + 0x35 is 0xB5, the micro sign.
        unsigned long cp = more == 0 ? lead : lead & (0x3F >> more);
        for (size_t k = 1; k <= more; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Each code point becomes one wchar_t. Where that type has 16 bits a value above U+FFFF
        // would be cut, so the texts have to stay below it.
        wide += static_cast<wchar_t>(cp);
        i += more + 1;
    }
    return wide;
}

// Since the text is widened first, the offsets and lengths of the resulting expression count wide
// characters and not the bytes of the argument.
E Parse(const std::string& text, E::Dialect dialect) {
    const std::wstring wide = Wide(text);
    return E::Parse(wide.c_str(), wide.size(), dialect);
}

std::string Describe(const std::string& text, const E& e) {
    return "'" + text + "': " + (e.IsValid() ? "valid" : E::DescribeProblem(e.GetProblem())) +
           " at " + std::to_string(e.GetErrorOffset());
}

bool SameTag(const E& a, const E& b) {
    return memcmp(a.GetDimTag(), b.GetDimTag(), sizeof(int) * 7) == 0;
}

// The tolerance scales with b, the expected value, so the order of arguments matters. If b is 0
// only an exact 0 passes, and a NaN on either side fails.
bool Near(double a, double b, double relative) {
    return fabs(a - b) <= relative * fabs(b);
}

// ---------------------------------------------------------------------------
// UCUM: the atoms and prefixes of the reference file.

struct UcumUnit {
    // One unit element of the file. Its meaning is value times definition, where the definition is
    // itself a UCUM expression; metric tells whether prefixes may join it.
    std::string code;
    bool metric = false;
    bool special = false;
    bool arbitrary = false;
    std::string definition;  // the Unit attribute of its value
    std::string value;       // the value attribute
};

// Values stay as the text of the file and are turned into doubles where a test needs them. Base
// units are kept apart because they have no definition to check against.
struct UcumFile {
    std::map<std::string, std::string> prefixes;  // code -> value
    std::vector<UcumUnit> units;
    std::vector<std::string> bases;
};

// The white space required before the name keeps it from matching the tail of a longer attribute
// name. The element text therefore has to begin with a space for its first attribute to be found.
// A missing attribute gives the same empty string as an empty one.
std::string Attribute(const std::string& element, const std::string& name) {
    const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(element, match, pattern) ? match[1].str() : std::string();
}

std::string Unescape(std::string text) {
    // The ampersand comes last: "&amp;lt;" must end as "&lt;", and decoding the ampersand first
    // would turn it into "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& entity : entities) {
        // The search resumes one place after the replacement, so an ampersand just written is not
        // taken for the start of another entity.
        for (size_t at = text.find(entity.first); at != std::string::npos;
             at = text.find(entity.first, at + 1))
            text.replace(at, strlen(entity.first), entity.second);
    }
    return text;
}

const UcumFile& Ucum() {
    // Read and parsed once, on the first call; later calls return the same object. A file that
    // cannot be opened leaves all the lists empty, which the first test below reports.
    static const UcumFile file = [] {
        UcumFile read;
        std::ifstream in(TIVOLEN_INTERCHANGE_DATA "/ucum-essence.xml");
        std::stringstream all;
        all << in.rdbuf();
        const std::string xml = all.str();
        // The back reference closes an element with its own tag, and the lazy body stops at the
        // first such tag. [\s\S] is used for the body because a dot does not match line ends in
        // this regex grammar.
        const std::regex element("<(prefix|base-unit|unit)\\s([^>]*)>([\\s\\S]*?)</\\1>");
        for (std::sregex_iterator it(xml.begin(), xml.end(), element), end; it != end; ++it) {
            const std::string kind = (*it)[1].str();
            // The leading space lets Attribute find the first attribute too, whose white space was
            // consumed by the pattern.
            const std::string head = " " + (*it)[2].str();
            const std::string body = (*it)[3].str();
            const std::string code = Unescape(Attribute(head, "Code"));
            std::smatch value;
            // Looks at the first value element only. Where there is none the match is empty, and
            // so are the attributes read from it.
            std::regex_search(body, value, std::regex("<value\\s([^>]*)>"));
            const std::string valueHead = value.empty() ? std::string() : " " + value[1].str();
            if (kind == "prefix") {
                read.prefixes[code] = Attribute(valueHead, "value");
            } else if (kind == "base-unit") {
                read.bases.push_back(code);
            } else {
                UcumUnit unit;
                unit.code = code;
                // An absent attribute reads as an empty string and so counts as no.
                unit.metric = Attribute(head, "isMetric") == "yes";
                unit.special = Attribute(head, "isSpecial") == "yes";
                unit.arbitrary = Attribute(head, "isArbitrary") == "yes";
                unit.definition = Unescape(Attribute(valueHead, "Unit"));
                unit.value = Attribute(valueHead, "value");
                read.units.push_back(unit);
            }
        }
        return read;
    }();
    return file;
}

TEST(UcumDialect, TheReferenceFileIsRead) {
    // Without these counts an empty or badly read file would let the loops of the next tests pass
    // over nothing.
    EXPECT_EQ(24u, Ucum().prefixes.size());
    EXPECT_EQ(7u, Ucum().bases.size());
    EXPECT_GT(Ucum().units.size(), 300u);
}

// Each atom reads as its definition does: the value times the definition's
// unit, read by the same dialect (which rests on other atoms and, at the
// bottom, the base units). Special and arbitrary ones are refused with their
// reason, and so is each defined by one; Cel and [degF] are the catalogue's.
TEST(UcumDialect, EveryAtomIsItsDefinitionOrRefusedWithItsReason) {
    // Keyed by code, so an atom counts once whichever way it came to be refused. The reasons are
    // tallied after the loop.
    std::map<std::string, E::Problem> refused;
    size_t read = 0;
    for (const UcumUnit& unit : Ucum().units) {
        const E atom = Parse(unit.code, E::eDialectUcum);
        // The mole is the base of amount of substance here, where UCUM counts
        // it as a number: 1 mol, not 6.02214076e23.
        if (unit.code == "mol") {
            ASSERT_TRUE(atom.IsValid());
            EXPECT_EQ(1.0, atom.GetFactor());
            EXPECT_EQ(1, atom.GetDimTag()[5]);
            ++read;
            continue;
        }
        if (unit.code == "Cel" || unit.code == "[degF]") {
            ASSERT_TRUE(atom.IsValid()) << Describe(unit.code, atom);
            EXPECT_TRUE(atom.HasOffset()) << unit.code;
            EXPECT_EQ(unit.code == "Cel" ? codes::eDegreeCelsius : codes::eDegreeFahrenheit,
                      atom.GetUnit());
            // The two temperatures are counted neither as read nor as refused, which is why the
            // last check takes 2 from the number of units.
            continue;
        }
        if (unit.special || unit.arbitrary) {
            // An atom marked both special and arbitrary is expected to be refused as arbitrary.
            EXPECT_EQ(unit.arbitrary ? E::eArbitraryUnit : E::eSpecialUnit, atom.GetProblem())
                << Describe(unit.code, atom);
            refused[unit.code] = atom.GetProblem();
            continue;
        }
        // Parsed in the same dialect, so a chain of definitions is checked link by link: each atom
        // is compared with the one directly beneath it.
        const E definition = Parse(unit.definition, E::eDialectUcum);
        if (!definition.IsValid()) {
            // Defined by a refused atom: refused for the same reason.
            ASSERT_FALSE(atom.IsValid()) << Describe(unit.code, atom);
            // A definition may fail for these two reasons only. Any other, such as an unknown
            // word, would mean that the dialect lacks an atom the file itself uses.
            EXPECT_TRUE(definition.GetProblem() == E::eSpecialUnit ||
                        definition.GetProblem() == E::eArbitraryUnit)
                << Describe(unit.definition, definition);
            EXPECT_EQ(definition.GetProblem(), atom.GetProblem()) << unit.code;
            refused[unit.code] = atom.GetProblem();
            continue;
        }
        ASSERT_TRUE(atom.IsValid()) << Describe(unit.code, atom);
        const double expected = strtod(unit.value.c_str(), nullptr) * definition.GetFactor();
        // The allowance is 3.2e-15, some fourteen times the spacing of doubles at 1, because the
        // expected side rounds the value, the definition's factor and their product.
        EXPECT_TRUE(Near(atom.GetFactor(), expected, 4e-16 * 8))
            << unit.code << ": " << atom.GetFactor() << " against " << expected;
        EXPECT_TRUE(SameTag(atom, definition)) << unit.code;
        ++read;
    }
    // The refused, each named: special units and those of arbitrary value.
    EXPECT_EQ(19u, std::count_if(refused.begin(), refused.end(),
                                 [](const auto& r) { return r.second == E::eSpecialUnit; }));
    EXPECT_EQ(41u, std::count_if(refused.begin(), refused.end(),
                                 [](const auto& r) { return r.second == E::eArbitraryUnit; }));
    // With the two temperatures set aside, each remaining unit must have been either read or
    // refused.
    EXPECT_EQ(Ucum().units.size() - 2 - refused.size(), read);
}

// Every prefix joins every metric atom (and no other), to the product of the
// two; a prefix alone is no atom.
TEST(UcumDialect, EveryPrefixJoinsEveryMetricAtom) {
    std::vector<std::pair<std::string, bool>> atoms;
    // Base units are not among the unit elements, so they are added here, and all of them take
    // prefixes.
    for (const std::string& base : Ucum().bases)
        atoms.push_back({base, true});
    for (const UcumUnit& unit : Ucum().units) {
        if (!unit.special && !unit.arbitrary)
            atoms.push_back({unit.code, unit.metric});
    }
    size_t joined = 0;
    size_t metric = 0;
    std::map<std::string, bool> isAtom;
    for (const auto& atom : atoms) {
        metric += atom.second ? 1 : 0;
        isAtom[atom.first] = true;
    }
    // Refused atoms enter this map as well: a prefix and an atom that together spell any atom of
    // the file must be skipped, whether or not that atom can be converted.
    for (const UcumUnit& unit : Ucum().units)
        isAtom[unit.code] = true;
    for (const auto& prefix : Ucum().prefixes) {
        const double factor = strtod(prefix.second.c_str(), nullptr);
        for (const auto& atom : atoms) {
            const std::string code = prefix.first + atom.first;
            // An atom of its own ("cd" is no centiday): whole atoms first.
            if (isAtom.count(code) != 0)
                continue;
            const E prefixed = Parse(code, E::eDialectUcum);
            const E plain = Parse(atom.first, E::eDialectUcum);
            // A prefix before a non-metric atom must be refused, and nothing is counted for it.
            if (!atom.second) {
                EXPECT_FALSE(prefixed.IsValid()) << code;
                continue;
            }
            ASSERT_TRUE(prefixed.IsValid()) << Describe(code, prefixed);
            // Two roundings' worth of room: the expected value is a product of two factors that
            // are already rounded.
            EXPECT_TRUE(Near(prefixed.GetFactor(), factor * plain.GetFactor(), 4e-16))
                << code << ": " << prefixed.GetFactor();
            EXPECT_TRUE(SameTag(prefixed, plain)) << code;
            ++joined;
        }
        // The customary foot is not metric, so with any prefix before it the whole text is an
        // unknown word.
        EXPECT_EQ(E::eUnknownWord, Parse(prefix.first + "[ft_i]", E::eDialectUcum).GetProblem());
    }
    // The skip above comes before the count, so a metric atom skipped there would leave the total
    // short. Equality therefore also shows that prefix and metric atom never spell another atom.
    EXPECT_EQ(Ucum().prefixes.size() * metric, joined);
}

struct Reading {
    const char* text;
    double factor;
    int tag[7];
};

// Factors are in coherent units, and the tag starts with length, mass and time, with temperature
// fifth and amount sixth. In the first row 10*3 is a thousand and uL is 1e-9 cubic metres, so 1000
// / 1e-9 gives 1e12 with length -3. W/m.K is (W/m) times K, which leaves length at 2 - 1 = 1 and
// puts temperature at +1.
const Reading kUcumReadings[] = {
    {"10*3/uL", 1e12, {-3, 0, 0, 0, 0, 0, 0}},
    {"10*9/L", 1e12, {-3, 0, 0, 0, 0, 0, 0}},
    {"10^3", 1000.0, {0, 0, 0, 0, 0, 0, 0}},
    {"10*-3", 0.001, {0, 0, 0, 0, 0, 0, 0}},
    {"mm[Hg]", 133.322, {-1, 1, -2, 0, 0, 0, 0}},
    {"[ft_i]", 0.3048, {1, 0, 0, 0, 0, 0, 0}},
    {"[lb_av]", 0.45359237, {0, 1, 0, 0, 0, 0, 0}},
    {"kg/m2", 1.0, {-2, 1, 0, 0, 0, 0, 0}},
    {"24.h", 86400.0, {0, 0, 1, 0, 0, 0, 0}},
    {"/min", 1.0 / 60.0, {0, 0, -1, 0, 0, 0, 0}},
    {"mg/dL", 0.01, {-3, 1, 0, 0, 0, 0, 0}},
    {"{count}", 1.0, {0, 0, 0, 0, 0, 0, 0}},
    {"kg{total}", 1.0, {0, 1, 0, 0, 0, 0, 0}},
    {"mL/min/{1.73_m2}", 1e-6 / 60.0, {3, 0, -1, 0, 0, 0, 0}},
    {"mmol/L", 1.0, {-3, 0, 0, 0, 0, 1, 0}},
    // UCUM reads left to right, as its own definitions do ("/[pi].A/m").
    {"W/m.K", 1.0, {1, 1, -3, 0, 1, 0, 0}},
    {"kg.m/s2", 1.0, {1, 1, -2, 0, 0, 0, 0}},
    {"s-1", 1.0, {0, 0, -1, 0, 0, 0, 0}},
    {"m+2", 1.0, {2, 0, 0, 0, 0, 0, 0}},
    {"ug/(kg.h)", 1e-9 / 3600.0, {0, 0, -1, 0, 0, 0, 0}},
    {"%", 0.01, {0, 0, 0, 0, 0, 0, 0}},
    {"[degR]", 5.0 / 9.0, {0, 0, 0, 0, 1, 0, 0}},
    {"kat", 1.0, {0, 0, -1, 0, 0, 1, 0}},
};

TEST(UcumDialect, TheCodesLabsWriteReadAsUcumMeansThem) {
    for (const Reading& row : kUcumReadings) {
        const E e = Parse(row.text, E::eDialectUcum);
        ASSERT_TRUE(e.IsValid()) << Describe(row.text, e);
        EXPECT_TRUE(Near(e.GetFactor(), row.factor, 2.3e-16)) << row.text << ": " << e.GetFactor();
        EXPECT_EQ(0, memcmp(row.tag, e.GetDimTag(), sizeof row.tag)) << row.text;
    }
    // Powers of ten stay exact: no rounding on the way to 1e12 or 0.01.
    EXPECT_EQ(Bits(1e12), Bits(Parse("10*3/uL", E::eDialectUcum).GetFactor()));
    // mg/dL is 1e-6 kg over 1e-4 cubic metres, and neither number is a double; the quotient must
    // still be the double nearest 0.01.
    EXPECT_EQ(Bits(0.01), Bits(Parse("mg/dL", E::eDialectUcum).GetFactor()));
    // A customary atom equal to a catalogue unit is found as that unit.
    EXPECT_EQ(codes::eFoot, Parse("[ft_i]", E::eDialectUcum).GetCatalogueUnit());
    // The temperatures keep their offsets, as the catalogue's units.
    const E fahrenheit = Parse("[degF]", E::eDialectUcum);
    // The catalogue's word in the default dialect supplies the figures that the UCUM code has to
    // match bit for bit.
    const E degF = E::Parse(L"DegF");
    EXPECT_EQ(Bits(degF.GetFactor()), Bits(fahrenheit.GetFactor()));
    EXPECT_EQ(Bits(degF.GetOffset()), Bits(fahrenheit.GetOffset()));
    EXPECT_EQ(Bits(273.15), Bits(Parse("Cel", E::eDialectUcum).GetOffset()));
}

// A text, the dialect it is read in, and the expected reason with the place of the offending part,
// counted in wide characters.
struct Refusal {
    const char* text;
    E::Dialect dialect;
    E::Problem problem;
    size_t offset;
    size_t length;
};

// An ambiguous product is placed at its sign, 3 in "W/m*K", or at the right operand where only a
// space stands, 4 in "W/m K". The multiplication sign in "m*10×3" is two bytes but one character,
// hence the length 4. The long chain of powers comes to 2^32, which wraps to 0 in 32 bits, so a
// check made only at the end could read it as plain kg; it must stop at the second 64, offset 11.
const Refusal kRefusals[] = {
    // UCUM: what the dialect has not, and what no factor converts.
    {"m s", E::eDialectUcum, E::eNotInDialect, 1, 1},
    {"\xC2\xB5g", E::eDialectUcum, E::eNotInDialect, 0, 1},
    {"[pH]", E::eDialectUcum, E::eSpecialUnit, 0, 4},
    {"dB[SPL]", E::eDialectUcum, E::eSpecialUnit, 0, 7},
    {"[IU]/L", E::eDialectUcum, E::eArbitraryUnit, 0, 4},
    {"kCel", E::eDialectUcum, E::eSpecialUnit, 0, 4},
    {"[degRe]", E::eDialectUcum, E::eSpecialUnit, 0, 7},
    {"m^2", E::eDialectUcum, E::eUnknownWord, 0, 3},
    {"kg{x", E::eDialectUcum, E::eUnbalancedParenthesis, 2, 1},
    {"[ft_i", E::eDialectUcum, E::eUnbalancedParenthesis, 0, 1},
    {"2.3", E::eDialectUcum, E::eAmbiguousNumbers, 0, 3},
    {"FT", E::eDialectUcum, E::eUnknownWord, 0, 2},
    // UDUNITS: offsets, reference times and logarithms; the words it reads
    // otherwise than people do.
    {"K @ 273.15", E::eDialectUdunits, E::eSpecialUnit, 2, 8},
    {"days since 1970-01-01", E::eDialectUdunits, E::eSpecialUnit, 5, 16},
    {"lg(re 1 mW)", E::eDialectUdunits, E::eSpecialUnit, 0, 11},
    {"gal", E::eDialectUdunits, E::eAmbiguousWord, 0, 3},
    {"kt", E::eDialectUdunits, E::eAmbiguousWord, 0, 2},
    {"mb", E::eDialectUdunits, E::eAmbiguousWord, 0, 2},
    {"W/m2 K", E::eDialectUdunits, E::eAmbiguousProduct, 5, 1},
    // The default dialect's traps.
    {"W/m*K", E::eDialectDefault, E::eAmbiguousProduct, 3, 1},
    {"W/m\xC2\xB7K", E::eDialectDefault, E::eAmbiguousProduct, 3, 1},
    {"W/m K", E::eDialectDefault, E::eAmbiguousProduct, 4, 1},
    {"W/m2 (K)", E::eDialectDefault, E::eAmbiguousProduct, 5, 1},
    {"1/s*m", E::eDialectDefault, E::eAmbiguousProduct, 3, 1},
    {"10*3", E::eDialectDefault, E::eAmbiguousNumbers, 0, 4},
    {"10 3", E::eDialectDefault, E::eAmbiguousNumbers, 0, 4},
    {"10*9/L", E::eDialectDefault, E::eAmbiguousNumbers, 0, 4},
    {"m*10\xC3\x97"
     "3",
     E::eDialectDefault, E::eAmbiguousNumbers, 2, 4},
    // Exponents beyond the bound, at whichever step they go beyond it.
    {"(((((m^64)^64)^64)^64)^64)^4*kg", E::eDialectDefault, E::eExponentOutOfRange, 11, 2},
    {"(m^8)^9", E::eDialectDefault, E::eExponentOutOfRange, 6, 1},
    {"m^64*m", E::eDialectDefault, E::eExponentOutOfRange, 4, 1},
    {"m^-64/m", E::eDialectDefault, E::eExponentOutOfRange, 5, 1},
    {"(m^2)^-33", E::eDialectDefault, E::eExponentOutOfRange, 6, 3},
    {"s64 s", E::eDialectDefault, E::eExponentOutOfRange, 4, 1},
    {"m", static_cast<E::Dialect>(3), E::eUnknownDialect, 0, 0},
};

TEST(Dialects, RefusalsNameTheirReasonAndPlace) {
    for (const Refusal& row : kRefusals) {
        const E e = Parse(row.text, row.dialect);
        ASSERT_FALSE(e.IsValid()) << Describe(row.text, e);
        EXPECT_EQ(row.problem, e.GetProblem()) << Describe(row.text, e);
        EXPECT_EQ(row.offset, e.GetErrorOffset()) << row.text;
        EXPECT_EQ(row.length, e.GetErrorLength()) << row.text;
        // The fallback text would mean that a reason in the table has no description of its own.
        EXPECT_STRNE("unknown problem", E::DescribeProblem(e.GetProblem()));
    }
}

// Which two readings: the refusal says them, and where they part.
TEST(Dialects, AmbiguousRefusalsSayBothReadings) {
    // The three offsets cut the text into a/b and c: begin is where a starts, divisor where b
    // starts, and end is one past c. In "(J/kg K)" they are 1, 3 and 7, so the parentheses stay
    // outside.
    const struct {
        const char* text;
        size_t begin, divisor, end;
    } rows[] = {
        {"W/m*K", 0, 2, 5},
        {"kg/m2 s", 0, 3, 7},
        {"(J/kg K)", 1, 3, 7},
        {"N*m/s^2 kg^2", 0, 4, 12},
    };
    for (const auto& row : rows) {
        const E e = Parse(row.text, E::eDialectDefault);
        ASSERT_EQ(E::eAmbiguousProduct, e.GetProblem()) << row.text;
        size_t begin = 99, divisor = 99, end = 99;
        ASSERT_TRUE(e.GetReadings(begin, divisor, end)) << row.text;
        EXPECT_EQ(row.begin, begin) << row.text;
        EXPECT_EQ(row.divisor, divisor) << row.text;
        EXPECT_EQ(row.end, end) << row.text;
    }
    size_t untouched = 7;
    // This refusal concerns numbers and has no divisor to report, so the call answers false. One
    // variable stands for all three outputs, and a write to any of them would show.
    EXPECT_FALSE(Parse("10*3", E::eDialectDefault).GetReadings(untouched, untouched, untouched));
    EXPECT_EQ(7u, untouched);
    EXPECT_NE(nullptr, strstr(E::DescribeProblem(E::eAmbiguousProduct), "(a/b)*c or a/(b*c)"));
    EXPECT_NE(nullptr, strstr(E::DescribeProblem(E::eAmbiguousNumbers), "10^3 or 30"));
    EXPECT_NE(nullptr, strstr(E::DescribeProblem(E::eAmbiguousNumbers), "2.3 or 6"));
}

TEST(Dialects, WhatIsNotATrapStillReads) {
    // Near neighbours of the refused texts: parentheses or a second slash settle the grouping, a
    // product ahead of the slash has one reading, and 60*60 or 2*2*2 are plain numbers. "(m^8)^8"
    // and "m^64" sit exactly at the bound of 64, which is allowed.
    const std::pair<const char*, double> rows[] = {
        {"W/(m*K)", 1.0},       {"(W/m)*K", 1.0},
        {"W/m2/K", 1.0},        {"W*K/m", 1.0},
        {"2 m*3", 6.0},         {"60*60 s", 3600.0},
        {"10*0.3048 m", 3.048}, {"2*2*2", 8.0},
        {"10^3 m", 1000.0},     {"1e3 m", 1e3},
        {"1/3", 1.0 / 3.0},     {"(m^8)^8", 1.0},
        {"m^64", 1.0},          {"deg", 0.017453292519943295},
    };
    for (const auto& row : rows) {
        const E e = Parse(row.first, E::eDialectDefault);
        ASSERT_TRUE(e.IsValid()) << Describe(row.first, e);
        EXPECT_EQ(Bits(row.second), Bits(e.GetFactor())) << row.first;
    }
}

// The ASCII forms of the temperature symbols read as those symbols, never
// as degree times coulomb or farad.
TEST(Dialects, DegreeAndALetterIsTheTemperature) {
    // All four texts have a space between the two words, so a parser that took them one at a time
    // would see an angle multiplied by a second unit.
    const std::pair<const char*, int> rows[] = {
        {"deg C", codes::eDegreeCelsius},
        {"deg F", codes::eDegreeFahrenheit},
        {"deg K", codes::eDegreeKelvin},
        {"deg R", codes::eRankine},
    };
    for (const auto& row : rows) {
        const E e = Parse(row.first, E::eDialectDefault);
        ASSERT_TRUE(e.IsValid()) << Describe(row.first, e);
        // GetUnit must name the temperature itself; a product of two words would not be that
        // single unit.
        EXPECT_EQ(row.second, e.GetUnit()) << row.first;
        // The expression built from the code gives the reference for factor and offset, so the
        // space changes nothing in the result.
        const E symbol = E::FromUnit(row.second);
        EXPECT_EQ(Bits(symbol.GetFactor()), Bits(e.GetFactor())) << row.first;
        EXPECT_EQ(symbol.HasOffset(), e.HasOffset()) << row.first;
        EXPECT_EQ(Bits(symbol.GetOffset()), Bits(e.GetOffset())) << row.first;
    }
    // The joining also works inside a longer expression: the quotient is found as the catalogue's
    // rate of temperature change.
    EXPECT_EQ(codes::eDegreeCelsiusPerMinute,
              Parse("deg C/min", E::eDialectDefault).GetCatalogueUnit());
    // Other letters stay a product.
    EXPECT_EQ(Bits(E::Parse(L"deg*m").GetFactor()),
              Bits(Parse("deg m", E::eDialectDefault).GetFactor()));
}

// ---------------------------------------------------------------------------
// CF canonical units.

struct CfUnit {
    std::string text;
    double factor;
    int tag[7];
    // True if the default dialect must read the text as well; otherwise it is tried in the UDUNITS
    // dialect alone.
    bool both;
};

// Reads four columns separated by tabs: the text, its factor, seven exponents separated by white
// space, and the dialects. Empty lines and those starting with # are skipped. A file that cannot
// be opened gives no rows, which the test's lower bound catches.
std::vector<CfUnit> CfUnits() {
    std::vector<CfUnit> rows;
    std::ifstream in(TIVOLEN_TEST_DATA "/cf-canonical-units.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        CfUnit row;
        std::string factor, tag, dialects;
        std::getline(fields, row.text, '\t');
        std::getline(fields, factor, '\t');
        std::getline(fields, tag, '\t');
        std::getline(fields, dialects, '\t');
        row.factor = strtod(factor.c_str(), nullptr);
        std::stringstream exponents(tag);
        // Each line has to give all seven exponents, since the array has no initial values.
        for (int& e : row.tag)
            exponents >> e;
        row.both = dialects == "both";
        rows.push_back(row);
    }
    return rows;
}

TEST(CfCanonicalUnits, ReadInTheUdunitsAndTheDefaultDialect) {
    const std::vector<CfUnit> rows = CfUnits();
    // Fatal, because with few or no rows the loop below would prove nothing.
    ASSERT_GT(rows.size(), 80u);
    for (const CfUnit& row : rows) {
        for (E::Dialect dialect : {E::eDialectUdunits, E::eDialectDefault}) {
            if (dialect == E::eDialectDefault && !row.both)
                continue;
            const E e = Parse(row.text, dialect);
            ASSERT_TRUE(e.IsValid()) << Describe(row.text, e) << " in dialect " << dialect;
            // The file's factor is compared by bits, without the tolerance used for UCUM, so it
            // must be written with enough digits to read back as the same double.
            EXPECT_EQ(Bits(row.factor), Bits(e.GetFactor())) << row.text << " in " << dialect;
            EXPECT_EQ(0, memcmp(row.tag, e.GetDimTag(), sizeof row.tag))
                << row.text << " in " << dialect;
        }
    }
}

TEST(UdunitsDialect, NamesPluralsPrefixesAndSymbols) {
    // The left text is read in the UDUNITS dialect and the right one in the default dialect. The
    // right side spells out the meaning in numbers and plain symbols, so it does not rest on the
    // names under test.
    const std::pair<const char*, const char*> same[] = {
        {"meters per second", "m/s"},
        {"kilometers", "km"},
        {"Kilometre", "km"},
        {"inches", "0.0254 m"},
        {"feet", "0.3048 m"},
        {"henries", "H"},
        {"hPa", "100 Pa"},
        {"\xC2\xB5m", "1e-6 m"},
        {"um", "1e-6 m"},
        {"m.s-1", "m/s"},
        {"kg m**-3", "kg/m^3"},
        {"m\xC2\xB2", "m^2"},
        {"lb", "0.45359237 kg"},
        {"degrees_north", "deg"},
        {"percent", "0.01"},
        {"mg", "1e-6 kg"},
        {"mmHg", "133.322387415 Pa"},
        // UDUNITS' own symbols, never a prefixed tonne (pico-, atto-, nano-).
        {"pt", "4.731765e-4 m^3"},
        {"pints", "4.731765e-4 m^3"},
        {"at", "98066.5 Pa"},
        {"nt", "cd/m^2"},
    };
    for (const auto& row : same) {
        const E e = Parse(row.first, E::eDialectUdunits);
        const E expected = Parse(row.second, E::eDialectDefault);
        ASSERT_TRUE(e.IsValid()) << Describe(row.first, e);
        ASSERT_TRUE(expected.IsValid()) << Describe(row.second, expected);
        // A tolerance is needed because the right side may multiply a rounded number by a unit
        // where the left side has the factor at once.
        EXPECT_TRUE(Near(e.GetFactor(), expected.GetFactor(), 2.3e-16))
            << row.first << ": " << e.GetFactor() << " against " << expected.GetFactor();
        EXPECT_TRUE(SameTag(e, expected)) << row.first;
    }
    const E celsius = Parse("degree_Celsius", E::eDialectUdunits);
    // GetUnit shows that the name is the catalogue's temperature and not merely something with the
    // same factor as a kelvin.
    EXPECT_EQ(codes::eDegreeCelsius, celsius.GetUnit());
    EXPECT_TRUE(celsius.HasOffset());
    // Symbols keep their case; names do not.
    EXPECT_FALSE(Parse("KG", E::eDialectUdunits).IsValid());
    EXPECT_TRUE(Parse("KILOGRAM", E::eDialectUdunits).IsValid());
    // No plural of a symbol, none of a name that has none.
    EXPECT_FALSE(Parse("kgs", E::eDialectUdunits).IsValid());
    EXPECT_FALSE(Parse("celsiuses", E::eDialectUdunits).IsValid());
    // Prefixes only on the metric units, never on customary ones.
    EXPECT_FALSE(Parse("kft", E::eDialectUdunits).IsValid());
    EXPECT_FALSE(Parse("kilofeet", E::eDialectUdunits).IsValid());
}

// ---------------------------------------------------------------------------
// The C interface.

TEST(CDialect, AnswersAsTheCppInterface) {
    tvu_unit_expression e;
    size_t offset = 99;
    ASSERT_EQ(TVU_OK, tvu_parse_unit_dialect("10*3/uL", TVU_DIALECT_UCUM, &e, &offset));
    // Success leaves the offset as the caller set it.
    EXPECT_EQ(99u, offset);
    EXPECT_EQ(Bits(1e12), Bits(e.factor));
    ASSERT_EQ(TVU_OK, tvu_parse_unit_dialect("[degF]", TVU_DIALECT_UCUM, &e, nullptr));
    EXPECT_EQ(codes::eDegreeFahrenheit, e.unit);
    // The offset is the reading 0 degF in kelvins: 459.67 * 5 / 9 = 255.3722.
    EXPECT_EQ(Bits(255.3722222222222), Bits(e.offset));
    ASSERT_EQ(TVU_OK, tvu_parse_unit_dialect("kg m-2 s-1", TVU_DIALECT_UDUNITS, &e, nullptr));
    const int flux[7] = {-2, 1, -1, 0, 0, 0, 0};
    EXPECT_EQ(0, memcmp(flux, e.dimension, sizeof flux));
    ASSERT_EQ(TVU_OK, tvu_parse_unit_dialect("kN/m^2", TVU_DIALECT_DEFAULT, &e, nullptr));
    EXPECT_EQ(codes::eKilopascal, e.unit);

    // Ambiguous texts answer TVU_AMBIGUOUS with the offset; the 1.1 call
    // answers TVU_FAILED there, as for every refusal.
    const std::pair<const char*, size_t> ambiguous[] = {
        {"W/m\xC2\xB7K", 3}, {"10*3", 0}, {"m 10*3", 2}};
    for (const auto& row : ambiguous) {
        tvu_unit_expression untouched;
        // Both structs hold the same pattern, so memcmp over their full size detects any write by
        // a refused parse.
        memset(&untouched, 0x5A, sizeof untouched);
        tvu_unit_expression out = untouched;
        offset = 99;
        EXPECT_EQ(TVU_AMBIGUOUS,
                  tvu_parse_unit_dialect(row.first, TVU_DIALECT_DEFAULT, &out, &offset))
            << row.first;
        EXPECT_EQ(row.second, offset) << row.first;
        EXPECT_EQ(0, memcmp(&untouched, &out, sizeof out)) << row.first;
        // The older call has no answer for ambiguity and reports a plain failure. It receives the
        // same offset variable, so the value is set again before the next check.
        EXPECT_EQ(TVU_FAILED, tvu_parse_unit(row.first, &out, &offset)) << row.first;
    }
    offset = 99;
    // With a space for the product the place is the right operand, K at byte 4.
    EXPECT_EQ(TVU_AMBIGUOUS, tvu_parse_unit_dialect("W/m K", TVU_DIALECT_DEFAULT, &e, &offset));
    EXPECT_EQ(4u, offset);

    // Other refusals, bad dialects and null pointers.
    offset = 99;
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit_dialect("[pH]", TVU_DIALECT_UCUM, &e, &offset));
    EXPECT_EQ(0u, offset);
    offset = 99;
    // Dialect numbers are plain ints in C, so one above the range and one below it are tried; the
    // refusal points at offset 0.
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit_dialect("m", 7, &e, &offset));
    EXPECT_EQ(0u, offset);
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit_dialect("m", -1, &e, nullptr));
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit_dialect(nullptr, TVU_DIALECT_UCUM, &e, &offset));
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit_dialect("m", TVU_DIALECT_UCUM, nullptr, &offset));
    // Byte offsets in UTF-8.
    offset = 99;
    EXPECT_EQ(TVU_FAILED,
              tvu_parse_unit_dialect("\xC2\xB5m xyz", TVU_DIALECT_UDUNITS, &e, &offset));
    // The micro sign takes two bytes, so the unknown word starts at byte 4, though it is the
    // fourth character and has index 3.
    EXPECT_EQ(4u, offset);
}

}  // namespace
