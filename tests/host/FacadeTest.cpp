// The header-only C++17 face: each call gives what the C interface gives,
// in one call, with failures as values.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/UnitsFacade.h>

#include "CatalogueFacts.h"

namespace {

namespace tu = tivolen::units;

// EXPECT_EQ compares doubles exactly, so expected values such as 3.6576000000000004 carry the
// rounding of the library's arithmetic and must not be tidied to 3.6576.
TEST(Facade, Conversions) {
    const tu::Result<double> meters = tu::Convert(12.0, 0x2017, 0x2001);
    ASSERT_TRUE(meters);
    EXPECT_EQ(meters.value(), 3.6576000000000004);
    const tu::Result<double> wrong = tu::Convert(1.0, 0x2017, 0x2C001);
    EXPECT_FALSE(wrong);
    EXPECT_EQ(wrong.code(), TVU_INCOMPATIBLE_UNITS);
    EXPECT_EQ(wrong.value_or(-1.0), -1.0);
    // Torque and energy share their dimensions but sit in groups 0x2D000 and 0x13000, so the
    // strict call refuses the pair that the plain call on the next line accepts.
    EXPECT_EQ(tu::ConvertStrict(1.0, 0x2D001, 0x13014).code(), TVU_DIFFERENT_GROUPS);
    EXPECT_TRUE(tu::Convert(1.0, 0x2D001, 0x13014));
    EXPECT_EQ(tu::ToSi(0.0, 0x2A002).value(), 273.15);
    EXPECT_EQ(tu::FromSi(273.15, 0x2A002).value(), 0.0);
    EXPECT_EQ(*tu::Factor(0x2016, 0x2001), 0.025400000000000002);
    EXPECT_FALSE(tu::Factor(0x2016, 0x2C001));
    const auto fahrenheit = tu::FactorOf(0x2A003);
    ASSERT_TRUE(fahrenheit);
    // The expected pair comes from the C call, so this checks that both interfaces agree without
    // writing the numbers down.
    double factor = 0.0, offset = 0.0;
    tvu_unit_factor(0x2A003, &factor, &offset);
    EXPECT_EQ(fahrenheit->factor, factor);
    EXPECT_EQ(fahrenheit->offset, offset);
    EXPECT_EQ(*tu::SiUnit(0x21000), 0x2100E);
    EXPECT_FALSE(tu::SiUnit(0xB000));
}

TEST(Facade, NamesAndTexts) {
    EXPECT_EQ(*tu::UnitCode("Foot"), 0x2017);
    EXPECT_EQ(*tu::UnitCode(std::string_view("Footnote", 4)), 0x2017);  // no NUL needed
    EXPECT_FALSE(tu::UnitCode("foot"));
    // The view is six characters long with a NUL inside. Code that stopped at the NUL would see
    // "Foot" and wrongly succeed with 0x2017.
    EXPECT_FALSE(tu::UnitCode(std::string_view("Foot\0x", 6)));
    EXPECT_FALSE(tu::UnitCode(std::string(1 << 20, 'a')));
    EXPECT_EQ(*tu::GroupCode("Length"), 0x2000);
    EXPECT_EQ(*tu::SymbolCode("ft"), 0x202017);
    EXPECT_EQ(*tu::Name(0x3C002), "KipFootPerDegreePerFoot,   ");
    EXPECT_FALSE(tu::Name(TVU_FACTS_PAST_LAST_GROUP));
    EXPECT_EQ(*tu::DisplayText(0x2A003), "°F");
    EXPECT_EQ(*tu::SymbolText(0x202017), "ft");
    EXPECT_EQ(*tu::PreferredSymbol(0x2017), 0x202017);
    // A unit without a note is a success holding empty text; an unknown code, two lines below, is
    // a failure.
    EXPECT_EQ(*tu::Note(0x2001), "");
    EXPECT_NE(tu::Note(0x5016)->find("500 g"), std::string::npos);
    EXPECT_FALSE(tu::Note((TVU_FACTS_PAST_LAST_GROUP + 1)));
    EXPECT_EQ(*tu::Alias(0x400C), "Quart");
    EXPECT_FALSE(tu::Alias(0x2001));
}

TEST(Facade, Lists) {
    EXPECT_EQ(tu::Groups().size(), static_cast<size_t>(TVU_FACTS_GROUPS));
    const std::vector<int> lengths = tu::Units(0x2000);
    ASSERT_EQ(lengths.size(), static_cast<size_t>(TVU_FACTS_LENGTH_UNITS));
    // Here position follows code: 0x2017 - 0x2001 = 22.
    EXPECT_EQ(lengths[22], 0x2017);
    EXPECT_EQ(tu::Symbols(0x2017), (std::vector<int>{0x102017, 0x202017, 0x302017}));
    // A unit code is not a group code, and the list call reports that as an empty list.
    EXPECT_TRUE(tu::Units(0x2001).empty());
    EXPECT_EQ(tu::AliasedUnits().size(), tvu_aliased_units(nullptr, 0));
    EXPECT_EQ(*tu::GroupOf(0x202017), 0x2000);
    EXPECT_FALSE(tu::GroupOf(0));
}

TEST(Facade, Resolve) {
    const tu::Resolution foot = tu::Resolve("FOOT");
    EXPECT_TRUE(foot);
    EXPECT_EQ(foot.code, 0x2017);
    const tu::Resolution mm = tu::Resolve("MM");
    EXPECT_FALSE(mm);
    EXPECT_EQ(mm.result, TVU_AMBIGUOUS);
    EXPECT_EQ(mm.candidates, (std::vector<int>{0x2008, 0x200E}));  // decided: Mm or mm
    // The default options ignore case, as the first call shows; with TVU_RESOLVE_EXACT the same
    // text fails.
    EXPECT_EQ(tu::Resolve("FOOT", TVU_RESOLVE_EXACT).result, TVU_FAILED);
    EXPECT_EQ(tu::Resolve("").result, TVU_FAILED);
    EXPECT_EQ(tu::Resolve(std::string(5000, 'x')).result, TVU_FAILED);
    // An expression as long as the C call reads, and its answers: longer
    // than any name is no reason to refuse one.
    const int all = TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS;
    // The text grows to 2 + 200 * 6 = 1202 characters, past the 1024 checked below, while each
    // (m/m) cancels and leaves the kilogram.
    std::string deep = "kg";
    for (int i = 0; i < 200; ++i)
        deep += "*(m/m)";
    ASSERT_GT(deep.size(), 1024u);
    const tu::Resolution kg = tu::Resolve(deep, all);
    ASSERT_TRUE(kg);
    EXPECT_EQ(kg.code, 0x5001);
    EXPECT_EQ(tu::Resolve(std::string("kg\0", 3), all).result, TVU_FAILED);
    const tu::Resolution nm = tu::Resolve("N*m", all);  // energy or torque
    EXPECT_EQ(nm.result, TVU_AMBIGUOUS);
    EXPECT_EQ(nm.candidates.size(), 3u);
    // This can mean (W/m)*K or W/(m*K). The doubt lies in the reading, not between units, so the
    // answer is ambiguous with no candidates.
    const tu::Resolution twoWays = tu::Resolve("W/m*K", all);
    EXPECT_EQ(twoWays.result, TVU_AMBIGUOUS);
    EXPECT_TRUE(twoWays.candidates.empty());
}

}  // namespace
