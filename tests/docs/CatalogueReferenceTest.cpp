// The committed catalogue reference against the catalogue itself: one section
// per group, one row per unit type with its code, names, symbols and exact
// factor, the groups that share a dimension, and the notes at their units.
#include <gtest/gtest.h>

#include <ctype.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"
#include "catalogue/Catalogue.h"
#include "core/ConverterAccess.h"
#include "names/NameTables.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Hex;
using support::Utf8;

// Parses a Markdown reference into sections, bullets and table rows, then compares them with the
// catalogue tables and the live converters. The file is read once, on the first call to Reference,
// and each test works on that cached result. Cells are keyed by heading, so columns may move but a
// renamed heading breaks the lookups: at() throws for a missing column and the test fails. Order
// does matter for sections and rows, since section g is held against group g + 1 and row u against
// that group's unit u.
struct UnitLine {
    std::map<std::string, std::string> cells;  // by column heading
};

// Bullets are stored without their leading dash and in file order, which matters because one test
// addresses them by position.
struct GroupSection {
    std::string name;
    std::vector<std::string> bullets;
    std::vector<UnitLine> units;
};

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    // A cell of nothing but spaces has no first character to keep; without this return, substr
    // would get npos as its start and throw.
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The cells of a Markdown table line; an escaped pipe stays inside its cell.
std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    // Starting at 1 skips the opening pipe and makes line[i - 1] valid. A cell is stored only when
    // its closing pipe arrives, so text after the last pipe is dropped. The backslash of an
    // escaped pipe is kept: the line | a | b\| c | gives the two cells a and b\| c.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|' && line[i - 1] != '\\') {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

std::vector<GroupSection> ReadReference() {
    // A file that cannot be opened gives no lines and so an empty list, which then shows up as a
    // wrong section count.
    std::ifstream file(TIVOLEN_UNITS_CATALOGUE_MD);
    std::vector<GroupSection> sections;
    std::vector<std::string> headings;
    std::string line;
    bool inGroup = false;
    while (std::getline(file, line)) {
        if (line.rfind("## ", 0) == 0) {
            // The Groups heading opens a part that is not a group, so its lines are skipped until
            // the next second-level heading. While inGroup is true at least one section exists,
            // which is what makes the sections.back() calls below valid.
            inGroup = line != "## Groups";
            if (inGroup)
                sections.push_back(GroupSection{line.substr(3), {}, {}});
            // Each section must bring its own heading row, so a table can never be read with the
            // column names of the section before it.
            headings.clear();
        } else if (!inGroup) {
            continue;
        } else if (line.rfind("- ", 0) == 0) {
            sections.back().bullets.push_back(line.substr(2));
        } else if (line.rfind("| Code |", 0) == 0) {
            headings = SplitRow(line);
        } else if (line.rfind("| `0x", 0) == 0) {
            // Cells pair with headings by position, and the shorter of the two lists decides how
            // many are kept. A line that fits none of these branches, such as the rule under a
            // table heading, is ignored.
            const std::vector<std::string> cells = SplitRow(line);
            UnitLine unit;
            for (size_t i = 0; i < cells.size() && i < headings.size(); ++i)
                unit.cells[headings[i]] = cells[i];
            sections.back().units.push_back(unit);
        }
    }
    return sections;
}

const std::vector<GroupSection>& Reference() {
    // The static keeps the sections alive and unchanged for the rest of the process, so the
    // pointers FindUnit returns into them stay valid.
    static const std::vector<GroupSection> sections = ReadReference();
    return sections;
}

// Returns the first row whose name cell is exactly the name in backquotes, or null. A name that
// CodeSpan would put in double quotes is therefore found only if the caller passes those quotes as
// well.
const UnitLine* FindUnit(const std::string& name) {
    for (const GroupSection& section : Reference()) {
        for (const UnitLine& unit : section.units) {
            if (unit.cells.at("Global name") == "`" + name + "`")
                return &unit;
        }
    }
    return nullptr;
}

// Names made of ASCII letters, digits and underscores stand bare in the code span. One other
// character, such as a comma or a trailing space, puts the whole name in double quotes inside the
// span, so that the spaces at its end can be seen.
std::string CodeSpan(const std::string& name) {
    for (char c : name) {
        // The cast is needed because isalnum is undefined for negative values other than EOF, and
        // the bytes of a UTF-8 name can be negative where char is signed.
        const bool word = isalnum(static_cast<unsigned char>(c)) || c == '_';
        if (!word)
            return "`\"" + name + "\"`";
    }
    return "`" + name + "`";
}

struct Conversion {
    double factor;
    double offset;
};

// A GenericConverter has its offset reported as 0, so both kinds can be compared in the same way.
// dynamic_cast turns a null pointer into null, so an unknown code falls through both tests to the
// failure at the end, as does a converter of another class. That failure does not stop the caller,
// which goes on with zeros.
Conversion ConversionOf(int code) {
    const UnitConverter* c = UnitsConfig::GetInstance()->FindConverter(code);
    if (const GenericConverter* g = dynamic_cast<const GenericConverter*>(c))
        return {ConverterAccess::Factor(*g), 0.0};
    if (const LinearConverter* l = dynamic_cast<const LinearConverter*>(c))
        return {ConverterAccess::Factor(*l), ConverterAccess::Offset(*l)};
    ADD_FAILURE() << "no converter for " << Hex(code);
    return {0.0, 0.0};
}

double Parse(const std::string& text) {
    char* end = nullptr;
    const double value = strtod(text.c_str(), &end);
    // The whole text must be a number: for "0.5 m" strtod stops at the space and the check fails.
    // Empty text needs its own test, because there end already points at the terminator.
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
    return value;
}

TEST(CatalogueReference, HasOneSectionPerGroupAndOneRowPerUnit) {
    const std::vector<GroupSection>& sections = Reference();
    // This has to stop the test on a mismatch, since g also indexes kGroupNames and a surplus
    // section would run beyond the counted groups.
    ASSERT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), sections.size());
    size_t rows = 0;
    for (size_t g = 0; g < sections.size(); ++g) {
        SCOPED_TRACE(sections[g].name);
        EXPECT_EQ(Utf8(names::kGroupNames[g].Name()), sections[g].name);
        EXPECT_EQ(names::kGroupNames[g].unitCount, sections[g].units.size());
        // The bullet must match as a whole but may stand at any position. The group number in it
        // counts from one, so the first section says group 1.
        EXPECT_NE(sections[g].bullets.end(),
                  std::find(sections[g].bullets.begin(), sections[g].bullets.end(),
                            "Code: `" + Hex(names::kGroupNames[g].code) + "` (group " +
                                std::to_string(g + 1) + ")"));
        rows += sections[g].units.size();
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), rows);
}

// Every row against the catalogue row of its code: names, the alias the
// public interface cannot enumerate, every symbol, and the exact doubles.
TEST(CatalogueReference, RowsMatchTheCatalogue) {
    // Row by row, an entry missing from both the reference and the catalogue would go unnoticed;
    // these totals are held against fixed counts at the end.
    size_t aliases = 0, symbols = 0;
    for (size_t g = 0; g < Reference().size(); ++g) {
        const GroupSection& section = Reference()[g];
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(static_cast<int>(g + 1));
        // u indexes both lists below, so unequal lengths have to end the test here.
        ASSERT_EQ(rows.count, section.units.size()) << section.name;
        for (size_t u = 0; u < rows.count; ++u) {
            const catalogue::UnitRow& row = rows.rows[u];
            const std::map<std::string, std::string>& cells = section.units[u].cells;
            SCOPED_TRACE(Utf8(row.Name()));
            EXPECT_EQ("`" + Hex(row.code) + "`", cells.at("Code"));
            EXPECT_EQ(CodeSpan(Utf8(row.Name())), cells.at("Global name"));
            EXPECT_EQ(row.Alias() == nullptr ? "" : CodeSpan(Utf8(row.Alias())), cells.at("Aliases"));
            aliases += row.Alias() != nullptr;

            std::string expectedSymbols;
            // Symbols count from one, and the number goes into the bits above the type code:
            // symbol 2 of unit 0x2017 has code 0x202017. The whole cell is rebuilt as one string,
            // so the order of the symbols and the separators between them are checked as well.
            for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                const int symbol = MakeSymbolCode(row.code, static_cast<int>(k));
                const char* text = UnitsText::GetSymbolTextUtf8(symbol);
                // Appending a null pointer to a std::string is undefined, so the text is checked
                // before it is used.
                ASSERT_NE(text, nullptr) << Utf8(row.Symbol(k));
                expectedSymbols += (k == 1 ? "" : ", ") + CodeSpan(Utf8(row.Symbol(k))) + " `" +
                                   Hex(symbol) + "` \xE2\x80\x9C" + text + "\xE2\x80\x9D";
                ++symbols;
            }
            EXPECT_EQ(expectedSymbols, cells.at("Symbols"));

            const Conversion conversion = ConversionOf(row.code);
            // The comparison is exact, so the cell must carry enough digits to read back as the
            // very same double; a rounded factor fails.
            EXPECT_EQ(conversion.factor, Parse(cells.at("Factor")));
            const auto offset = cells.find("Offset");
            if (offset != cells.end()) {
                EXPECT_EQ(conversion.offset, Parse(offset->second));
            } else {
                // A table without an Offset column claims that none of its units has one, so a
                // converter with a nonzero offset must fail here.
                EXPECT_EQ(0.0, conversion.offset);
            }
        }
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_ALIASES), aliases);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SYMBOLS), symbols);
}

// The groups a section names as sharing its dimension are exactly those with
// a unit of the same tag: the pairs between which values convert.
TEST(CatalogueReference, SharedDimensionsNameEveryOtherGroupOfTheTag) {
    // A group can hold units of more than one dimension, hence a set of tags for each group. The
    // seven exponents are copied into a vector because a plain array cannot be a set element.
    std::vector<std::set<std::vector<int> > > tagsOfGroup;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        std::set<std::vector<int> > tags;
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t u = 0; u < rows.count; ++u) {
            const int(&tag)[7] =
                UnitsConfig::GetInstance()->FindConverter(rows.rows[u].code)->GetDimTag();
            tags.insert(std::vector<int>(tag, tag + 7));
        }
        tagsOfGroup.push_back(tags);
    }
    for (size_t g = 0; g < Reference().size(); ++g) {
        const GroupSection& section = Reference()[g];
        SCOPED_TRACE(section.name);
        std::set<std::string> expected;
        for (size_t other = 0; other < tagsOfGroup.size(); ++other) {
            for (const std::vector<int>& tag : tagsOfGroup[other]) {
                // A group is never listed as sharing with itself. Two groups with several tags in
                // common insert the same name more than once, and the set keeps one.
                if (other != g && tagsOfGroup[g].count(tag) != 0)
                    expected.insert(Utf8(names::kGroupNames[other].Name()));
            }
        }
        std::set<std::string> listed;
        bool found = false;
        for (const std::string& bullet : section.bullets) {
            if (bullet.rfind("Same dimension as: ", 0) != 0)
                continue;
            found = true;
            // Takes the text between each pair of square brackets, so "[Torque], [Energy]" yields
            // Torque and Energy.
            for (size_t at = bullet.find('['); at != std::string::npos;
                 at = bullet.find('[', at + 1))
                listed.insert(bullet.substr(at + 1, bullet.find(']', at) - at - 1));
        }
        // The bullet is required even where no other group shares a tag; it then has to contain no
        // bracketed name, because the expected set is empty.
        EXPECT_TRUE(found);
        EXPECT_EQ(expected, listed);
    }
    // Pairs a host meets: the same dimension under two group names.
    EXPECT_NE(std::string::npos, Reference()[48].bullets[3].find("[ElectricPotential]"));
    // Both subscripts count from zero: this is the nineteenth section and its fourth bullet.
    // Adding a section or a bullet ahead of these moves them and breaks the two checks.
    EXPECT_NE(std::string::npos, Reference()[18].bullets[3].find("[Torque]"));
}

// A null factor leaves the Factor cell unchecked for that unit, while the note is required in each
// case.
struct NoteCase {
    const char* unit;
    const char* factor;  // exact text of the Factor cell, or null
    const char* note;    // a phrase the unit's note must carry
};

// The surprises a host developer must find at the unit itself, with the exact
// doubles the catalogue gives them.
TEST(CatalogueReference, NotesStandAtTheirUnits) {
    // The numbers follow from the definitions the notes name. PoundPerGallon is 0.5 kg over
    // 0.003785411784 cubic metres, about 132.086, while PoundPerFoot is 0.45359237 over 0.3048,
    // about 1.48816. Kilobyte is 1024 times 8 bits, 8192. Month is 30 times 86400 seconds,
    // 2592000. Township is 36 times SquareMileStatute; 36 times Section would give about
    // 93239571.97 instead.
    const NoteCase cases[] = {
        {"Pound", "0.5", "metric pound of 500 g"},
        {"Pound_Avoirdupois", "0.4535923700000001", "`Pound` is a metric 500 g"},
        {"PoundPerGallon", "132.0860261790742", "metric `Pound`"},
        {"PoundPerCubicFoot", "17.657333360744293", "metric `Pound`"},
        {"PoundPerCubicInch", "30511.872047366138", "metric `Pound`"},
        {"PoundPerSecond", "0.5", "metric `Pound`"},
        {"PoundPerMinute", nullptr, "metric `Pound`"},
        {"PoundPerHour", nullptr, "metric `Pound`"},
        {"PoundMassPerFootSecond", nullptr, "metric `Pound`"},
        {"PoundsMassPerFootHour", nullptr, "metric `Pound`"},
        {"PoundPerFoot", "1.488163943569554", "avoirdupois pound"},
        {"Kilobyte", "8192", "1024 bytes"},
        {"Megabyte", "8388608", "1024² bytes"},
        {"Gigabyte", "8589934592", "1024³ bytes"},
        {"Terabyte", "8796093022208", "1024⁴ bytes"},
        {"Petabyte", "9007199254740992", "1024⁵ bytes"},
        {"Exabyte", "9223372036854775808", "1024⁶ bytes"},
        {"Zettabyte", "9.44473296573929e+21", "1024⁷ bytes"},
        {"Yottabyte", "9.671406556917033e+24", "1024⁸ bytes"},
        {"Kilobit", "1024", "1024 bits"},
        {"Megabit", "1048576", "1024² bits"},
        {"Gigabit", "1073741824", "1024³ bits"},
        {"BitPerSecond", "1.25", "ten baud per eight-bit byte"},
        {"BytePerSecond", "10", "ten baud per byte"},
        {"Mile_Statute", "1609.3472186944373", "US survey mile"},
        {"SquareMileStatute", "2589998.470319521", "US survey mile"},
        {"CubicMileStatute", "4168206834.6315684", "US survey mile"},
        {"Township", "93239944.93150276", "not 36 `Section`s"},
        {"Section", "2589988.110336", "international `Mile`"},
        {"Dalton", "1.6609021e-27", "1.66053906660e-27 kg"},
        {"Electronvolt", "1.602176487e-19", "CODATA 2006"},
        {"Faraday", "96485.3383", "older CODATA value"},
        {"AstronomicalUnit", "149597870691", "IAU 2012 value is 149597870700 m"},
        {"Parsec", "30856775806011772", "inherits the older astronomical unit"},
        {"InchOfWater", "249.082", "39.2 °F"},
        {"InchOfWaterPer100Foot", "8.164042", "248.84 Pa"},
        {"FootOfWaterPer100Foot", "97.968504", "248.84 Pa per inch of water (60 °F)"},
        {"Year", "31536000", "365 days"},
        {"Decade", "315360000", "365 days"},
        {"Century", "3153600000", "365 days"},
        {"Millenium", "3.1536e+10", "365 days"},
        {"Month", "2592000", "30 days"},
        {"Calorie", "4.1868", "International Table calorie"},
        {"Cup", "0.00025", "250 mL"},
        {"Teaspoon", "4.9999999999999996e-06", "5 mL"},
        {"Tablespoon", "1.4999999999999999e-05", "15 mL"},
        {"GeographicalMile", "1853.7936000000002", "6082 ft"},
        {"Bushel_US_dryHeaped", "0.044048837708600005", "1.25 struck bushels"},
        {"Carat", "0.00019439673", "3 `Grain`"},
        {"Dram_Avoidupois", "0.0017495705700000003", "27 `Grain`"},
        {"Tael", "0.05", "50 g"},
        {"Span", "0.1524", "6 in"},
        {"Teaspoon_Imp", "5.9193880208333345e-06", "24th of an imperial gill"},
        {"Hogshead_Imp", "0.3273184800000001", "72 imperial gallons"},
        {"Barrel_US_dry", "0.11562819898507502", "7056 cubic inches"},
        {"BritishThermalUnit_ISO", "1054.5", "1054.5 J"},
        {"Calorie_15C", "4.1855", "4.1855 J"},
        {"Calorie_3p98C", "4.2045", "4.2045 J"},
        {"RevolutionPerMinute", "0.016666666666666666", "one cycle, not 2π rad"},
        {"Cord", "1.4864486400000003", "192 `Board`"},
        {"Dram", "3.6967e-06", "beside the `FluidDram`"},
        {"OuncePerGallon", "7.489151707306039",
         "Chosen definition: `Ounce_Avoirdupois` per `Gallon_US_fluid`"},
        {"Annum", "31557600", "Chosen definition: 365.25 `Day`"},
        {"Horsepower_European_Electrical", "736", "Chosen definition: 736 W"},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.unit);
        const UnitLine* unit = FindUnit(c.unit);
        ASSERT_NE(nullptr, unit);
        if (c.factor != nullptr) {
            // This compares text, not values, so another spelling of the same number fails:
            // 31536000000 would not match 3.1536e+10.
            EXPECT_EQ(c.factor, unit->cells.at("Factor"));
        }
        EXPECT_NE(std::string::npos, unit->cells.at("Notes").find(c.note))
            << unit->cells.at("Notes");
    }
}

TEST(CatalogueReference, OffsetsShowOnlyWhereAUnitHasOne) {
    const UnitLine* celsius = FindUnit("DegreeCelsius");
    const UnitLine* fahrenheit = FindUnit("DegreeFahrenheit");
    ASSERT_NE(nullptr, celsius);
    ASSERT_NE(nullptr, fahrenheit);
    // Checked here because the Rankine row is dereferenced further down without a pointer of its
    // own.
    ASSERT_NE(nullptr, FindUnit("Rankine"));
    EXPECT_EQ("1", celsius->cells.at("Factor"));
    EXPECT_EQ("273.15", celsius->cells.at("Offset"));
    // Factor and offset lead to kelvins as value times factor plus offset. For 32 degrees
    // Fahrenheit that is 17.7778 + 255.3722 = 273.15, the same as 0 degrees Celsius.
    EXPECT_EQ("0.5555555555555556", fahrenheit->cells.at("Factor"));
    EXPECT_EQ("255.3722222222222", fahrenheit->cells.at("Offset"));
    EXPECT_EQ("0", FindUnit("Rankine")->cells.at("Offset"));
    size_t withOffsetColumn = 0;
    for (const GroupSection& section : Reference()) {
        for (const UnitLine& unit : section.units)
            withOffsetColumn += unit.cells.count("Offset");
    }
    EXPECT_EQ(4u, withOffsetColumn);  // the Temperature group alone
}

}  // namespace
