#include "api/DirectTable.h"

#include <typeinfo>

#include "core/ConverterAccess.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {
const int kUnitless = ksv::IDesignPropertyUnits::eUnitless;
}  // namespace

DirectTable g_directTable;
std::atomic<bool> g_directTableBuilt(false);

void DirectTable::Build(const UnitsConfig& config) {
    int tags[kMaxTags][7];
    int tagCount = 0;
    size_t next = 1;
    const int groupCount = static_cast<int>(config.GetUnitGroups(nullptr));
    for (int g = 1; g <= groupCount && static_cast<unsigned>(g) < kGroups; ++g) {
        const int groupCode = MakeGroupCode(g);
        const size_t units = config.GetUnitTypes(groupCode, nullptr);
        if (units > kCapacity - next)
            continue;
        m_groups[g].first = static_cast<uint16_t>(next - 1);
        m_groups[g].count = static_cast<uint16_t>(units);
        for (size_t u = 1; u <= units; ++u) {
            const int code = MakeTypeCode(groupCode, static_cast<int>(u));
            m_entries[next++] = Describe(code, config.FindConverter(code), tags, tagCount);
        }
    }
}

TableEntry DirectTable::Describe(int code, const UnitConverter* converter, int (&tags)[kMaxTags][7],
                                 int& tagCount) {
    TableEntry entry = {0.0, 0.0, 0, kVirtual, 0};
    if (converter == nullptr)
        return entry;
    // Only these exact classes: a derived class may convert differently.
    if (typeid(*converter) == typeid(GenericConverter)) {
        entry.factor = ConverterAccess::Factor(static_cast<const GenericConverter&>(*converter));
        entry.kind = kGeneric;
    } else if (typeid(*converter) == typeid(LinearConverter)) {
        const LinearConverter& linear = static_cast<const LinearConverter&>(*converter);
        entry.factor = ConverterAccess::Factor(linear);
        entry.offset = ConverterAccess::Offset(linear);
        entry.kind = kLinear;
    } else {
        return entry;
    }
    const int(&tag)[7] = converter->GetDimTag();
    int id = 0;
    while (id < tagCount && !TagEqual(tags[id], tag))
        ++id;
    if (id == tagCount) {
        if (tagCount == kMaxTags) {
            entry.kind = kVirtual;
            return entry;
        }
        for (int i = 0; i < 7; ++i)
            tags[id][i] = tag[i];
        ++tagCount;
    }
    entry.tag = id;
    entry.key = static_cast<uint32_t>(id) << 3 | (code == kUnitless ? 4u : 0u) | entry.kind;
    return entry;
}

__attribute__((noinline)) void BuildDirectTable() {
    static const bool built = [] {
        g_directTable.Build(*UnitsConfig::GetInstance());
        g_directTableBuilt.store(true, std::memory_order_release);
        return true;
    }();
    static_cast<void>(built);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
