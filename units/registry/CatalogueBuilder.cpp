/*
 * Builds converters depth first: BuildGroup walks a group's units, Build runs each unit's define
 * function, and that function can call back through Get for other units and MakeBase for its
 * group's base converter. A state per unit keeps finished units from being built again and stops
 * cycles. Problems are recorded as texts and do not end the build. The holders are stored in the
 * caller's table, and nothing here deletes them.
 */
#include "registry/CatalogueBuilder.h"

#include <stdio.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

size_t LargestGroup(CatalogueBuilder::RowSource rows, int groupCount) {
    size_t largest = 0;
    for (int g = 1; g <= groupCount; ++g) {
        if (rows(g).count > largest)
            largest = rows(g).count;
    }
    return largest;
}

}  // namespace

// m_state is sized from m_stride, so m_stride must stay declared before it. With a largest group
// of 5, unit 2 of group 3 has entry 2 * 5 + 1 = 11.
CatalogueBuilder::CatalogueBuilder(Table& table, RowSource rows, const GroupRecipe* recipes,
                                   int groupCount)
    : m_table(table),
      m_rows(rows),
      m_recipes(recipes),
      m_groupCount(groupCount),
      m_currentGroup(0),
      m_stride(LargestGroup(rows, groupCount)),
      m_state(static_cast<size_t>(groupCount) * m_stride, kNotBuilt) {}

void CatalogueBuilder::SizeGroup(int group) {
    std::vector<ConverterHolder*>& slot = m_table[static_cast<size_t>(group - 1)];
    const size_t count = m_rows(group).count;
    if (slot.size() != count)
        slot.resize(count, nullptr);
}

void CatalogueBuilder::BuildGroup(int group) {
    if (group < 1 || group > m_groupCount)
        return;
    SizeGroup(group);
    const size_t count = m_rows(group).count;
    for (size_t u = 1; u <= count; ++u)
        Build(group, static_cast<int>(u));
}

const UnitConverter* CatalogueBuilder::Get(teType code) {
    const int group = GroupNumberOf(code);
    const int unit = UnitNumberOf(code);
    // The group range is tested before m_rows is called with it; symbol bits in the code are
    // refused too.
    if ((code & ~kTypeMask) != 0 || group < 1 || group > m_groupCount || unit < 1 ||
        static_cast<size_t>(unit) > m_rows(group).count) {
        Problem(code, "a definition names a unit that does not exist");
        return nullptr;
    }
    return Build(group, unit);
}

const UnitConverter* CatalogueBuilder::Build(int group, int unit) {
    const size_t g = static_cast<size_t>(group - 1);
    const size_t u = static_cast<size_t>(unit - 1);
    const catalogue::GroupRows rows = m_rows(group);
    const catalogue::UnitRow& row = rows.rows[u];
    State& state = StateOf(group, unit);
    switch (state) {
        case kBuilt:
            return m_table[g][u] != nullptr ? m_table[g][u]->Converter() : nullptr;
        case kBuilding:
            Problem(row.code, "the definition depends on itself");
            return nullptr;
        case kNotBuilt:
            break;
    }
    // A unit of a group not started yet: give that group its slot first.
    if (m_table[g].size() != m_rows(group).count)
        SizeGroup(group);
    // Marked before define runs, so that if A names B and B names A, the second request for A is
    // reported as a cycle instead of recursing forever.
    state = kBuilding;
    // A nested build changes the current group, which MakeBase reads, so the outer definition
    // needs its own group back afterwards.
    const int outer = m_currentGroup;
    m_currentGroup = group;
    const catalogue::DefineFunction define =
        rows.define != nullptr ? rows.define : catalogue::DefinitionsOfGroup(group);
    UnitConverter* converter = define(u, *this);
    m_currentGroup = outer;
    m_table[g][u] = new ConverterHolder(converter);
    // Set even when define returned null, so a failed unit is not tried again.
    StateOf(group, unit) = kBuilt;
    return converter;
}

// Valid only while a define function runs: outside Build the current group is 0, which has no
// recipe.
UnitConverter* CatalogueBuilder::MakeBase(double factor) {
    return m_recipes[m_currentGroup - 1].makeBase(factor);
}

void CatalogueBuilder::Problem(teType code, const char* what) {
    char text[160];
    snprintf(text, sizeof text, "0x%X: %s", static_cast<unsigned>(code), what);
    m_problems.push_back(text);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
