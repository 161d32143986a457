// The catalogue rows themselves and the builder that evaluates them: numbers
// and codes agree with each row's position, the group-name table agrees with
// the rows, any build order gives the registry's converters bit for bit (a
// definition's units are built when it names them), and a broken catalogue is
// reported, not crashed on.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <typeinfo>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"
#include "catalogue/Catalogue.h"
#include "core/ConverterAccess.h"
#include "core/ConverterHolder.h"
#include "names/NameTables.h"
#include "registry/CatalogueBuilder.h"
#include "registry/GroupTable.h"

namespace {

using namespace tivolen::platform::core::units;
using ksv::IDesignPropertyUnits::teType;

using support::Bits;
using support::G17;
using support::Hex;

TEST(CatalogueRows, NumbersAndCodesFollowThePosition) {
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        ASSERT_NE(nullptr, rows.rows) << g;
        EXPECT_NE(nullptr, catalogue::DefinitionsOfGroup(g)) << g;
        const int groupCode = MakeGroupCode(g);
        for (size_t i = 0; i < rows.count; ++i) {
            const catalogue::UnitRow& row = rows.rows[i];
            // UNIT(name) takes the code from the enumerator of the same token as
            // the name, so this ties every enumerator to its row.
            EXPECT_EQ(static_cast<int>(i + 1), row.number) << row.code;
            EXPECT_EQ(groupCode + row.number, row.code)
                << "row " << row.number << " of group " << g;
            EXPECT_EQ(&row, catalogue::FindRow(row.code)) << Hex(row.code);
            EXPECT_NE(nullptr, row.Name()) << Hex(row.code);
        }
    }
    EXPECT_EQ(0u, catalogue::RowsOfGroup(0).count);
    EXPECT_EQ(nullptr, catalogue::DefinitionsOfGroup(0));
    EXPECT_EQ(nullptr, catalogue::DefinitionsOfGroup(catalogue::kGroupCount + 1));
    EXPECT_EQ(0u, catalogue::RowsOfGroup(catalogue::kGroupCount + 1).count);
    EXPECT_EQ(nullptr, catalogue::FindRow(0x2000));
    EXPECT_EQ(nullptr, catalogue::FindRow(TVU_FACTS_LENGTH_PAST_LAST_UNIT));
    EXPECT_EQ(nullptr, catalogue::FindRow(0x202017));  // a symbol code is no row
}

TEST(CatalogueRows, GroupNameTableAgreesWithTheRows) {
    size_t units = 0, names = 0, symbols = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const names::GroupNameRecord& record = names::kGroupNames[g - 1];
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        EXPECT_EQ(MakeGroupCode(g), record.code) << g;
        EXPECT_EQ(rows.count, record.unitCount) << Hex(record.code);
        units += rows.count;
        for (size_t i = 0; i < rows.count; ++i) {
            names += rows.rows[i].Alias() != nullptr ? 2 : 1;
            symbols += rows.rows[i].SymbolCount();
        }
    }
    EXPECT_EQ(nullptr, names::kGroupNames[catalogue::kGroupCount].Name());
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), units);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNIT_NAMES), names);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SYMBOLS), symbols);
}

// A converter table built outside the registry, deleted with its holders.
struct OwnTable {
    CatalogueBuilder::Table table;
    explicit OwnTable(size_t groups) : table(groups) {}
    ~OwnTable() {
        for (std::vector<ConverterHolder*>& slot : table) {
            for (ConverterHolder* holder : slot)
                delete holder;
        }
    }
    const UnitConverter* At(int group, int unit) const {
        const ConverterHolder* holder =
            table[static_cast<size_t>(group - 1)][static_cast<size_t>(unit - 1)];
        return holder != nullptr ? holder->Converter() : nullptr;
    }
};

// Same class, same tag, and factor and offset equal bit for bit.
::testing::AssertionResult Identical(const UnitConverter& a, const UnitConverter& b) {
    if (typeid(a) != typeid(b))
        return ::testing::AssertionFailure() << "different classes";
    if (!TagEqual(a.GetDimTag(), b.GetDimTag()))
        return ::testing::AssertionFailure() << "different tags";
    double fa, fb, oa = 0.0, ob = 0.0;
    if (typeid(a) == typeid(LinearConverter)) {
        const LinearConverter& la = static_cast<const LinearConverter&>(a);
        const LinearConverter& lb = static_cast<const LinearConverter&>(b);
        fa = ConverterAccess::Factor(la);
        fb = ConverterAccess::Factor(lb);
        oa = ConverterAccess::Offset(la);
        ob = ConverterAccess::Offset(lb);
    } else {
        fa = ConverterAccess::Factor(static_cast<const GenericConverter&>(a));
        fb = ConverterAccess::Factor(static_cast<const GenericConverter&>(b));
    }
    if (Bits(fa) != Bits(fb) || Bits(oa) != Bits(ob))
        return ::testing::AssertionFailure() << "factor " << G17(fa) << " vs " << G17(fb)
                                             << ", offset " << G17(oa) << " vs " << G17(ob);
    return ::testing::AssertionSuccess();
}

void ExpectOrderGivesTheRegistry(const std::vector<int>& order) {
    OwnTable own(catalogue::kGroupCount);
    CatalogueBuilder builder(own.table, &catalogue::RowsOfGroup, kGroupRecipes,
                             catalogue::kGroupCount);
    for (int g : order)
        builder.BuildGroup(g);
    for (const std::string& problem : builder.Problems())
        ADD_FAILURE() << problem;

    size_t compared = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        ASSERT_EQ(rows.count, own.table[static_cast<size_t>(g - 1)].size()) << g;
        for (size_t u = 1; u <= rows.count; ++u) {
            const int code = rows.rows[u - 1].code;
            const UnitConverter* built = own.At(g, static_cast<int>(u));
            const UnitConverter* registered = UnitsConfig::GetInstance()->FindConverter(code);
            ASSERT_NE(nullptr, built) << Hex(code);
            ASSERT_NE(nullptr, registered) << Hex(code);
            EXPECT_NE(built, registered) << Hex(code);
            EXPECT_TRUE(Identical(*built, *registered)) << Hex(code);
            ++compared;
        }
    }
    EXPECT_EQ(size_t{TVU_FACTS_UNITS}, compared);
}

// Units a definition names are built on demand, so any order gives the same
// catalogue.
TEST(CatalogueBuilder, AscendingAndReverseOrdersGiveTheSameCatalogue) {
    std::vector<int> ascending, descending;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        ascending.push_back(g);
        descending.insert(descending.begin(), g);
    }
    ExpectOrderGivesTheRegistry(ascending);
    ExpectOrderGivesTheRegistry(descending);
}

// Orders where groups come before the groups their definitions name (Area
// before Length, every group before Dimensionless's base) give the same.
TEST(CatalogueBuilder, ShuffledOrdersGiveTheSameCatalogue) {
    std::vector<int> order;
    for (int g = 1; g <= catalogue::kGroupCount; ++g)
        order.push_back(g);
    std::mt19937 random(25);
    for (int run = 0; run < 4; ++run) {
        std::shuffle(order.begin(), order.end(), random);
        SCOPED_TRACE(::testing::Message() << "order starting " << order[0] << ", " << order[1]);
        ExpectOrderGivesTheRegistry(order);
    }
}

// One group built alone builds the units its definitions name, in their own
// groups and with their own bases, and nothing more.
TEST(CatalogueBuilder, OneGroupAloneBuildsWhatItsDefinitionsName) {
    const int area = GroupNumberOf(ksv::IDesignPropertyUnits::eArea);
    OwnTable own(catalogue::kGroupCount);
    CatalogueBuilder builder(own.table, &catalogue::RowsOfGroup, kGroupRecipes,
                             catalogue::kGroupCount);
    builder.BuildGroup(area);
    EXPECT_TRUE(builder.Problems().empty());
    size_t built = 0, others = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const std::vector<ConverterHolder*>& slot = own.table[static_cast<size_t>(g - 1)];
        for (size_t u = 1; u <= slot.size(); ++u) {
            const UnitConverter* unit = own.At(g, static_cast<int>(u));
            if (unit == nullptr)
                continue;
            const int code = catalogue::RowsOfGroup(g).rows[u - 1].code;
            EXPECT_TRUE(Identical(*unit, *UnitsConfig::GetInstance()->FindConverter(code)))
                << Hex(code);
            ++(g == area ? built : others);
        }
    }
    EXPECT_EQ(catalogue::RowsOfGroup(area).count, built);
    // Area names Length's units (eSquareChain is eChain * eChain), not the
    // whole catalogue.
    EXPECT_NE(nullptr, own.At(GroupNumberOf(ksv::IDesignPropertyUnits::eLength),
                              UnitNumberOf(ksv::IDesignPropertyUnits::eChain)));
    size_t total = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g)
        total += catalogue::RowsOfGroup(g).count;
    EXPECT_GT(others, 0u);
    EXPECT_LT(others, total - built);
}

// ---------------------------------------------------------------------------
// A small broken catalogue: a cycle, references to units that do not exist,
// a copy of a linear unit and a unit that copies itself.

using catalogue::Base;
using catalogue::Copy;
using catalogue::Linear;
using catalogue::operator*;
using catalogue::operator/;

constexpr teType Code(int code) {
    return static_cast<teType>(code);
}

constexpr teType kBase = Code(0x1001);
constexpr teType kCycleA = Code(0x1002);
constexpr teType kCycleB = Code(0x1003);
constexpr teType kPastTheGroup = Code(0x100A);
constexpr teType kLinear = Code(0x1006);
constexpr teType kSelfCopy = Code(0x1008);
constexpr teType kNoSuchGroup = Code(0x5001);
constexpr teType kSymbolCode = Code(0x101001);

// clang-format off
constexpr catalogue::UnitRowSource kBroken[] = {
    {1, kBase,    L"FixtureBase",     nullptr, {nullptr, "x"}, DEF(Base())},
    {2, kCycleA,  L"FixtureCycleA",   nullptr, {nullptr, "x"}, DEF(2 * kCycleB)},
    {3, kCycleB,  L"FixtureCycleB",   nullptr, {nullptr, "x"}, DEF(kCycleA / 3)},
    {4, Code(0x1004), L"FixtureMissing",  nullptr, {nullptr, "x"}, DEF(kPastTheGroup * kBase)},
    {5, Code(0x1005), L"FixtureCopyLinear", nullptr, {nullptr, "x"}, DEF(Copy(kLinear))},
    {6, kLinear,  L"FixtureLinear",   nullptr, {nullptr, "x"}, DEF(Linear(2.0, 10.0))},
    {7, Code(0x1007), L"FixtureNoGroup",  nullptr, {nullptr, "x"}, DEF(kBase * kNoSuchGroup)},
    {8, kSelfCopy, L"FixtureSelfCopy", nullptr, {nullptr, "x"}, DEF(Copy(kSelfCopy))},
    {9, Code(0x1009), L"FixtureSymbol",   nullptr, {nullptr, "x"}, DEF(kSymbolCode / 1)},
};
// A sound group whose only unit names the broken group's base.
constexpr catalogue::UnitRowSource kSound[] = {
    {1, Code(0x2001), L"FixtureSquare",   nullptr, {nullptr, "x"}, DEF((0.5 * kBase) * kBase)},
};
// clang-format on
TIVOLEN_UNITS_ROWS_SPAN(Broken);
TIVOLEN_UNITS_ROWS_SPAN(Sound);

catalogue::GroupRows WithDefinitions(catalogue::GroupRows rows, catalogue::DefineFunction define) {
    rows.define = define;
    return rows;
}

catalogue::GroupRows BrokenRows(int group) {
    if (group == 1)
        return WithDefinitions(RowsOfBroken(), &DefineBroken);
    if (group == 2)
        return WithDefinitions(RowsOfSound(), &DefineSound);
    return catalogue::GroupRows{nullptr, 0};
}

bool Mentions(const std::vector<std::string>& problems, const std::string& code,
              const std::string& words) {
    for (const std::string& problem : problems) {
        if (problem.find(code) != std::string::npos && problem.find(words) != std::string::npos)
            return true;
    }
    return false;
}

TEST(CatalogueBuilder, ABrokenCatalogueIsReportedNotCrashedOn) {
    OwnTable own(2);
    CatalogueBuilder builder(own.table, &BrokenRows, kGroupRecipes, 2);
    builder.BuildGroup(2);  // reaches into group 1 before it is started
    builder.BuildGroup(1);
    builder.BuildGroup(3);  // no such group: nothing happens
    builder.BuildGroup(0);

    const std::vector<std::string>& problems = builder.Problems();
    EXPECT_TRUE(Mentions(problems, "0x1002", "itself") || Mentions(problems, "0x1003", "itself"));
    EXPECT_TRUE(Mentions(problems, "0x100A", "does not exist"));
    EXPECT_TRUE(Mentions(problems, "0x5001", "does not exist"));
    EXPECT_TRUE(Mentions(problems, "0x101001", "does not exist"));
    EXPECT_TRUE(Mentions(problems, "0x1006", "not a generic"));
    EXPECT_TRUE(Mentions(problems, "0x1008", "itself"));

    // Every entry is filled; the rows that could not be evaluated are NaN,
    // the sound ones are exact.
    ASSERT_EQ(9u, own.table[0].size());
    ASSERT_EQ(1u, own.table[1].size());
    for (int u = 1; u <= 9; ++u)
        ASSERT_NE(nullptr, own.At(1, u)) << u;
    ASSERT_NE(nullptr, own.At(2, 1));

    const auto factor = [&](int group, int unit) {
        return ConverterAccess::Factor(static_cast<const GenericConverter&>(*own.At(group, unit)));
    };
    EXPECT_EQ(1.0, factor(1, 1));
    EXPECT_EQ(0.5, factor(2, 1));
    const int dimensionless[7] = {0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(TagEqual(dimensionless, own.At(2, 1)->GetDimTag()));
    EXPECT_TRUE(std::isnan(factor(1, 4)));
    EXPECT_TRUE(std::isnan(factor(1, 5)));
    EXPECT_TRUE(std::isnan(factor(1, 7)));
    EXPECT_TRUE(std::isnan(factor(1, 8)));
    EXPECT_TRUE(std::isnan(factor(1, 2)) || std::isnan(factor(1, 3)));
    EXPECT_TRUE(typeid(*own.At(1, 6)) == typeid(LinearConverter));
}

TEST(CatalogueBuilder, ASoundFixtureReportsNothing) {
    OwnTable own(2);
    CatalogueBuilder builder(own.table, &BrokenRows, kGroupRecipes, 2);
    builder.BuildGroup(2);  // only the sound group and the base it names
    EXPECT_TRUE(builder.Problems().empty());
    ASSERT_EQ(9u, own.table[0].size());
    EXPECT_NE(nullptr, own.At(1, 1));
    EXPECT_EQ(nullptr, own.At(1, 2));  // not named, so not built
}

}  // namespace
