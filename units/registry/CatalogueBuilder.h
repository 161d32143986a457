// Evaluates the catalogue rows into converters, building every unit a
// definition names before the definition itself.
#ifndef TIVOLEN_UNITS_REGISTRY_CATALOGUEBUILDER_H
#define TIVOLEN_UNITS_REGISTRY_CATALOGUEBUILDER_H

#include <string>
#include <vector>

#include <tivolen/units/UnitsConfig.h>

#include "catalogue/Catalogue.h"
#include "core/ConverterHolder.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// What the builder needs of a group besides its rows: its base converter,
/// fixed by its dimension.
struct GroupRecipe {
    int group;  ///< the group number, 1 to 68
    UnitConverter* (*makeBase)(double factor);
};

class CatalogueBuilder final : public catalogue::Resolver {
public:
    typedef ksv::IDesignPropertyUnits::teType teType;
    typedef std::vector<std::vector<ConverterHolder*> > Table;
    typedef catalogue::GroupRows (*RowSource)(int group);

    /// Builds into `table`, which must have one slot per recipe.
    CatalogueBuilder(Table& table, RowSource rows, const GroupRecipe* recipes, int groupCount);

    /// Sizes group g's slot and builds each of its units not built yet.
    void BuildGroup(int group);

    /// Everything that could not be evaluated as written: unknown units,
    /// cycles, copies of a non-generic unit. Empty for a sound catalogue.
    const std::vector<std::string>& Problems() const { return m_problems; }

    const UnitConverter* Get(teType code) override;
    UnitConverter* MakeBase(double factor) override;
    void Problem(teType code, const char* what) override;

private:
    enum State : unsigned char { kNotBuilt, kBuilding, kBuilt };

    /// The converter of unit u of group g, built now if needed; null on a problem.
    const UnitConverter* Build(int group, int unit);
    void SizeGroup(int group);

    Table& m_table;
    RowSource m_rows;
    const GroupRecipe* m_recipes;
    int m_groupCount;
    int m_currentGroup;
    State& StateOf(int group, int unit) {
        return m_state[static_cast<size_t>(group - 1) * m_stride + static_cast<size_t>(unit - 1)];
    }

    size_t m_stride;  // the largest unit count of any group
    /// One entry per (group, unit), so the build allocates its bookkeeping once.
    std::vector<State> m_state;
    std::vector<std::string> m_problems;
};

/// The base converter of dimension Q with factor f.
template <class Q>
UnitConverter* MakeBase(double factor) {
    return new GenericConverter(Q(factor));
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
