#include <tivolen/units/UnitsConfig.h>

#include <wchar.h>

#include "registry/RegisterGroupTag.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// The one registry: built while the library is loaded, destroyed when it is
// unloaded. Nothing else in the library has a dynamic initialiser, so no host
// call can reach it half built.
const UnitsConfig UnitsConfig::s_instance;

const UnitsConfig* UnitsConfig::GetInstance() {
    return &s_instance;
}

UnitsConfig::UnitsConfig() {
    BuildCatalogue();
}

UnitsConfig::~UnitsConfig() {
    for (std::vector<ConverterHolder*>& slot : m_converters) {
        for (ConverterHolder*& holder : slot) {
            delete holder;
            holder = nullptr;
        }
    }
}

void UnitsConfig::BuildCatalogue() {
    m_converters.resize(catalogue::kGroupCount);
    CatalogueBuilder builder(m_converters, &catalogue::RowsOfGroup, kGroupRecipes,
                             catalogue::kGroupCount);
    for (int group : kGroupBuildOrder) {
        kGroupRecipes[group - 1].registerTag(*this, MakeGroupCode(group));
        builder.BuildGroup(group);
    }
}

const UnitConverter* UnitsConfig::FindConverter(int code) const {
    const size_t group = static_cast<size_t>(GroupNumberOf(code));
    const size_t unit = static_cast<size_t>(UnitNumberOf(code));
    if (group == 0 || group > m_converters.size())
        return nullptr;
    const std::vector<ConverterHolder*>& slot = m_converters[group - 1];
    if (unit == 0 || unit > slot.size())
        return nullptr;
    const ConverterHolder* holder = slot[unit - 1];
    return holder != nullptr ? holder->Converter() : nullptr;
}

int UnitsConfig::FindUnitGroup(const int (&tag)[7]) const {
    TagKey key;
    for (int i = 0; i < 7; ++i)
        key.exponents[i] = tag[i];
    const std::map<TagKey, int, TagKeyLess>::const_iterator found = m_groupByTag.find(key);
    return found != m_groupByTag.end() ? found->second : 0;
}

size_t UnitsConfig::GetUnitGroups(int* const groups) const {
    if (groups != nullptr) {
        for (int i = 0; i < catalogue::kGroupCount; ++i)
            groups[i] = MakeGroupCode(i + 1);
    }
    return catalogue::kGroupCount;
}

size_t UnitsConfig::GetUnitTypes(int group, int* const types) const {
    const size_t n = m_names.unitCount(static_cast<UnitsGlobalNames::teGroup>(group));
    if (n > 0 && types != nullptr) {
        for (size_t i = 0; i < n; ++i)
            types[i] = group | static_cast<int>(i + 1);
    }
    return n;
}

size_t UnitsConfig::GetUnitSymbols(int type, int* const symbols) const {
    const size_t n = m_names.symbolCount(static_cast<UnitsGlobalNames::teType>(type));
    if (n > 0 && symbols != nullptr) {
        for (size_t i = 0; i < n; ++i)
            symbols[i] = MakeSymbolCode(type, static_cast<int>(i + 1));
    }
    return n;
}

const wchar_t* UnitsConfig::GetGlobalName(int code) const {
    if (IsGroupCode(code))
        return m_names.GroupName(static_cast<UnitsGlobalNames::teGroup>(code));
    if (IsTypeCode(code))
        return m_names.unitName(static_cast<UnitsGlobalNames::teType>(code));
    return m_names.symbolName(static_cast<UnitSymbol>(code));
}

const wchar_t* UnitsConfig::GetGlobalName(NumberFormat format) const {
    return m_names.numericFormatName(format);
}

ErrorCode UnitsConfig::GetGlobalNameLength(int code, size_t& length) const {
    const wchar_t* name = GetGlobalName(code);
    if (name == nullptr)
        return eFailed;
    length = wcslen(name) + 1;
    return eOk;
}

ErrorCode UnitsConfig::GetGlobalName(int code, wchar_t* buffer, size_t size) const {
    if (buffer == nullptr)
        return eFailed;
    const wchar_t* name = GetGlobalName(code);
    if (name == nullptr)
        return eFailed;
    const size_t length = wcslen(name);
    if (size <= length)
        return eFailed;
    wmemcpy(buffer, name, length + 1);
    return eOk;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
