#include <tivolen/units/UnitsConfig.h>

#include <wchar.h>

#include <atomic>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/LinearConverter.h>

#include "catalogue/Evaluated.h"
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

// Where each group's units start in the evaluated catalogue, which lists them
// in ascending code; entry g - 1 for group g, and the total after the last.
constexpr std::array<int, catalogue::kGroupCount + 1> GroupStarts() {
    std::array<int, catalogue::kGroupCount + 1> starts{};
    for (int g = 0; g < catalogue::kGroupCount; ++g)
        starts[static_cast<size_t>(g + 1)] =
            starts[static_cast<size_t>(g)] + catalogue::kGroupUnitCounts[static_cast<size_t>(g)];
    return starts;
}
constexpr std::array<int, catalogue::kGroupCount + 1> kGroupStarts = GroupStarts();
static_assert(kGroupStarts[catalogue::kGroupCount] ==
                  static_cast<int>(catalogue::kEvaluatedUnitCount),
              "the groups' unit counts do not add up to the evaluated catalogue");

// The index in the evaluated catalogue of a type or symbol code (symbol bits
// and bits 28-31 ignored), or -1 for a code that names no unit.
int EvaluatedIndexOf(int code) {
    const int group = GroupNumberOf(code);
    const int unit = UnitNumberOf(code);
    if (group < 1 || group > catalogue::kGroupCount || unit < 1 ||
        unit > catalogue::kGroupUnitCounts[static_cast<size_t>(group - 1)])
        return -1;
    return kGroupStarts[static_cast<size_t>(group - 1)] + unit - 1;
}

// Each group's dimension, as Groups.def gives it; a dimension that several
// groups have belongs to none of them.
struct GroupTag {
    int tag[7];
    int group;  // the group code
};

// Exponents in DimTag order: L, M, T, I, Theta, N, J.
constexpr GroupTag kGroupTags[] = {
#define GROUP(number, name, l, m, t, i, th, n, j) {{l, m, t, i, th, n, j}, number << kGroupShift},
#include "catalogue/Groups.def"
};

constexpr bool SameTag(const int (&a)[7], const int (&b)[7]) {
    for (int i = 0; i < 7; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The tags with the group they name, 0 where another group has the same.
constexpr std::array<GroupTag, catalogue::kGroupCount> UniqueGroupTags() {
    std::array<GroupTag, catalogue::kGroupCount> tags{};
    for (size_t g = 0; g < tags.size(); ++g) {
        tags[g] = kGroupTags[g];
        for (size_t other = 0; other < tags.size(); ++other) {
            if (other != g && SameTag(kGroupTags[g].tag, kGroupTags[other].tag))
                tags[g].group = 0;
        }
    }
    return tags;
}
constexpr std::array<GroupTag, catalogue::kGroupCount> kGroupOfTag = UniqueGroupTags();

// Constant-initialised, so it reads false before the library's initialisers
// run, however early a host calls.
std::atomic<bool> g_built(false);

// Serialises the converters' first build; constant-initialised like the flag.
std::mutex g_building;

// Room for one converter of either kind, constructed in place.
union ConverterSlot {
    alignas(GenericConverter) unsigned char generic[sizeof(GenericConverter)];
    alignas(LinearConverter) unsigned char linear[sizeof(LinearConverter)];
};

}  // namespace

bool RegistryBuilt() {
    return g_built.load(std::memory_order_acquire);
}

// Every unit's converter, made from the catalogue as the build evaluated it
// (so making them evaluates nothing) in one block; the tests hold those
// numbers equal to what the definitions give when evaluated now.
struct UnitsConfig::Tables {
    // Entry i is the converter of catalogue::kEvaluatedUnits[i].
    const UnitConverter* converters[catalogue::kEvaluatedUnitCount];
    ConverterSlot slots[catalogue::kEvaluatedUnitCount];

    Tables() {
        for (size_t i = 0; i < catalogue::kEvaluatedUnitCount; ++i) {
            const EvaluatedUnit& unit = catalogue::kEvaluatedUnits[i];
            if (unit.kind == EvaluatedKind::Linear)
                converters[i] = new (slots[i].linear)
                    LinearConverter(Temperature(unit.factor), Temperature(unit.offset));
            else
                converters[i] = new (slots[i].generic)
                    GenericConverter(unit.factor, catalogue::kEvaluatedTags[unit.tag]);
        }
    }
    ~Tables() {
        for (const UnitConverter* converter : converters)
            converter->~UnitConverter();
    }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
};

// The one registry, destroyed when the library is unloaded. Its constructor
// builds nothing, so loading the library takes no heap; a host that calls
// before it has run (from a pre-initialiser) is told so, or answered from the
// constant tables.
const UnitsConfig UnitsConfig::s_instance;

const UnitsConfig* UnitsConfig::GetInstance() {
    return &s_instance;
}

const UnitsGlobalNames& UnitsConfig::GetGlobalNames() const {
    return m_names;
}

UnitsConfig::UnitsConfig() : m_tables(nullptr), m_reserved() {
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_DEBUG)
    // The 1.0 header held the converter table and the tag map inline here.
    static_assert(sizeof m_tables + sizeof m_reserved ==
                      sizeof(std::vector<std::vector<void*> >) + sizeof(std::map<int, int>),
                  "m_names must stay where the 1.0 header placed it");
#endif
    g_built.store(true, std::memory_order_release);
}

UnitsConfig::~UnitsConfig() {
    g_built.store(false, std::memory_order_release);
    delete __atomic_load_n(&m_tables, __ATOMIC_ACQUIRE);
    m_tables = nullptr;
}

// Built once, by the first call that needs a converter: a lock for the build
// and an acquiring load for every call after it. Out of memory, there are no
// converters yet, and the next call tries again.
const UnitsConfig::Tables* UnitsConfig::BuiltTables() const {
    const Tables* tables = __atomic_load_n(&m_tables, __ATOMIC_ACQUIRE);
    if (tables != nullptr)
        return tables;
    std::lock_guard<std::mutex> lock(g_building);
    Tables* built = __atomic_load_n(&m_tables, __ATOMIC_ACQUIRE);
    if (built == nullptr) {
        built = new (std::nothrow) Tables;
        __atomic_store_n(&m_tables, built, __ATOMIC_RELEASE);
    }
    return built;
}

const UnitConverter* UnitsConfig::FindConverter(int code) const {
    // Before the constructor has run (a host's pre-initialiser) nothing may be
    // built into the registry, which that constructor would then clear.
    const int index = EvaluatedIndexOf(code);
    if (index < 0 || !RegistryBuilt())
        return nullptr;
    const Tables* tables = BuiltTables();
    return tables != nullptr ? tables->converters[index] : nullptr;
}

int UnitsConfig::FindUnitGroup(const int (&tag)[7]) const {
    for (const GroupTag& entry : kGroupOfTag) {
        if (SameTag(entry.tag, tag))
            return entry.group;
    }
    return 0;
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
