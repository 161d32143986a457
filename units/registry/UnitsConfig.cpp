#include <tivolen/units/UnitsConfig.h>

#include <wchar.h>

#include <atomic>

#include "catalogue/Evaluated.h"
#include "registry/RegisterGroupTag.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using catalogue::EvaluatedKind;
using catalogue::EvaluatedUnit;
typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;

// A linear converter is built from temperatures, so every linear unit the
// catalogue evaluates must be one.
constexpr bool EveryLinearUnitIsATemperature() {
    for (const EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        if (unit.kind != EvaluatedKind::Linear)
            continue;
        for (int i = 0; i < 7; ++i) {
            if (catalogue::kEvaluatedTags[unit.tag][i] != Temperature::Exponent(i))
                return false;
        }
    }
    return true;
}
static_assert(EveryLinearUnitIsATemperature(), "a linear unit that is not a temperature");

// The converter the catalogue's definition of `unit` evaluates to.
UnitConverter* ConverterOf(const EvaluatedUnit& unit) {
    if (unit.kind == EvaluatedKind::Linear)
        return new LinearConverter(Temperature(unit.factor), Temperature(unit.offset));
    return new GenericConverter(unit.factor, catalogue::kEvaluatedTags[unit.tag]);
}

// Constant-initialised, so it reads false before the registry's constructor
// runs, however early a host calls.
std::atomic<bool> g_built(false);
}  // namespace

bool RegistryBuilt() {
    return g_built.load(std::memory_order_acquire);
}

// The one registry: built while the library is loaded, destroyed when it is
// unloaded. Nothing else in the library has a dynamic initialiser; a host that
// calls before it is built (from a pre-initialiser) is told so.
const UnitsConfig UnitsConfig::s_instance;

const UnitsConfig* UnitsConfig::GetInstance() {
    return &s_instance;
}

const UnitsGlobalNames& UnitsConfig::GetGlobalNames() const {
    return m_names;
}

UnitsConfig::UnitsConfig() : m_tables(new Tables), m_reserved() {
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_DEBUG)
    static_assert(sizeof m_tables + sizeof m_reserved ==
                      sizeof(Tables::converters) + sizeof(Tables::groupByTag),
                  "m_names must stay where the 1.0 header placed it");
#endif
    BuildCatalogue();
    g_built.store(true, std::memory_order_release);
}

UnitsConfig::~UnitsConfig() {
    g_built.store(false, std::memory_order_release);
    for (std::vector<ConverterHolder*>& slot : m_tables->converters) {
        for (ConverterHolder*& holder : slot) {
            delete holder;
            holder = nullptr;
        }
    }
    delete m_tables;
    m_tables = nullptr;
}

// One converter per unit from the catalogue as the build evaluated it, which
// costs the load no evaluation; the tests hold those numbers equal to what
// the definitions give when evaluated now.
void UnitsConfig::BuildCatalogue() {
    m_tables->converters.resize(catalogue::kGroupCount);
    for (int g = 1; g <= catalogue::kGroupCount; ++g)
        m_tables->converters[static_cast<size_t>(g - 1)].resize(
            static_cast<size_t>(catalogue::kGroupUnitCounts[g - 1]), nullptr);
    for (const EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        const size_t g = static_cast<size_t>(GroupNumberOf(unit.code) - 1);
        const size_t u = static_cast<size_t>(UnitNumberOf(unit.code) - 1);
        m_tables->converters[g][u] = new ConverterHolder(ConverterOf(unit));
    }
    // The order is immaterial: a tag two groups register belongs to neither.
    for (int g = 1; g <= catalogue::kGroupCount; ++g)
        kGroupRecipes[g - 1].registerTag(*this, MakeGroupCode(g));
}

const UnitConverter* UnitsConfig::FindConverter(int code) const {
    const size_t group = static_cast<size_t>(GroupNumberOf(code));
    const size_t unit = static_cast<size_t>(UnitNumberOf(code));
    if (m_tables == nullptr || group == 0 || group > m_tables->converters.size())
        return nullptr;
    const std::vector<ConverterHolder*>& slot = m_tables->converters[group - 1];
    if (unit == 0 || unit > slot.size())
        return nullptr;
    const ConverterHolder* holder = slot[unit - 1];
    return holder != nullptr ? holder->Converter() : nullptr;
}

int UnitsConfig::FindUnitGroup(const int (&tag)[7]) const {
    if (m_tables == nullptr)
        return 0;
    Tables::TagKey key;
    for (int i = 0; i < 7; ++i)
        key.exponents[i] = tag[i];
    const auto found = m_tables->groupByTag.find(key);
    return found != m_tables->groupByTag.end() ? found->second : 0;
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
