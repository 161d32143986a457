#include <tivolen/units/UnitsConverter.h>

#include <stdint.h>
#include <string.h>

#include <atomic>
#include <typeinfo>

#include <tivolen/units/UnitsConfig.h>

#include "catalogue/Catalogue.h"
#include "core/ConverterAccess.h"

// Array conversion picks the widest vector instructions the processor has
// when it is first used; the build itself assumes only the baseline.
#if defined(__x86_64__) && defined(__GNUC__)
#define TIVOLEN_UNITS_WIDE_KERNELS 1
#include <cpuid.h>
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {
const int kUnset = -1;
const int kUnitless = ksv::IDesignPropertyUnits::eUnitless;

// ---------------------------------------------------------------------------
// The direct path. Every converter in the registry is a GenericConverter or a
// LinearConverter, so a flat copy of their numbers, indexed by code, lets a
// conversion skip the two lookups and three virtual calls. The arithmetic is
// the converters' own, step for step, so every answer is bit for bit the
// virtual one; anything the table cannot describe takes the virtual path.

enum Kind : unsigned char { kVirtual = 0, kGeneric = 1, kLinear = 2 };

// 32 bytes, so that an index becomes an address with one shift.
struct alignas(32) Direct {
    double factor;
    double offset;  // linear converters only
    int tag;        // equal ids for equal dimension tags
    Kind kind;
    // Tag, kind and whether the unit is Unitless in one word: two units
    // convert by the plain arithmetic exactly when their keys are equal and
    // not 0 (Unitless, which passes values through, has a key of its own).
    uint32_t key;
};

class DirectTable {
public:
    /// Describes every converter of the registry.
    void Build(const UnitsConfig& config);

    /// The entry of a type or symbol code (high and symbol bits ignored, as
    /// FindConverter does); a code out of the table gets entry 0, which is
    /// never filled and so sends it the virtual way.
    const Direct& At(int code) const {
        const unsigned group = (static_cast<unsigned>(code) & kGroupMask) >> kGroupShift;
        const unsigned unit = static_cast<unsigned>(code) & kUnitMask;
        const Span span = m_groups[group];
        // Unit number 0 wraps round and misses too.
        const unsigned index = unit - 1u < span.count ? span.first + unit : 0u;
        return m_entries[index];
    }

private:
    // Fixed storage: building the table allocates nothing. Units past the
    // capacity simply stay on the virtual path.
    static const size_t kCapacity = 2048;
    static const int kMaxTags = 256;
    static const unsigned kGroups = (kGroupMask >> kGroupShift) + 1;

    Direct Describe(int code, const UnitConverter* converter, int (&tags)[kMaxTags][7],
                    int& tagCount);

    struct Span {
        uint16_t first;  // the index of unit 1, less one
        uint16_t count;
    };
    Span m_groups[kGroups];
    Direct m_entries[kCapacity];
};

void DirectTable::Build(const UnitsConfig& config) {
    int tags[kMaxTags][7];
    int tagCount = 0;
    size_t next = 1;
    for (int g = 1; g <= catalogue::kGroupCount && static_cast<unsigned>(g) < kGroups; ++g) {
        const size_t units = catalogue::RowsOfGroup(g).count;
        if (units > kCapacity - next)
            continue;
        m_groups[g].first = static_cast<uint16_t>(next - 1);
        m_groups[g].count = static_cast<uint16_t>(units);
        for (size_t u = 1; u <= units; ++u) {
            const int code = MakeTypeCode(MakeGroupCode(g), static_cast<int>(u));
            m_entries[next++] = Describe(code, config.FindConverter(code), tags, tagCount);
        }
    }
}

Direct DirectTable::Describe(int code, const UnitConverter* converter, int (&tags)[kMaxTags][7],
                             int& tagCount) {
    Direct entry = {0.0, 0.0, 0, kVirtual, 0};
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

// Zero until first use, when it is filled from the registry that the
// library's load has built; having no constructor, it adds no start-up code.
DirectTable g_table;
std::atomic<bool> g_tableBuilt(false);

__attribute__((noinline)) void BuildTable() {
    // The first caller builds it; any other waits on this guard meanwhile.
    static const bool built = [] {
        g_table.Build(*UnitsConfig::GetInstance());
        g_tableBuilt.store(true, std::memory_order_release);
        return true;
    }();
    static_cast<void>(built);
}

inline bool TableBuilt() {
    return g_tableBuilt.load(std::memory_order_acquire);
}

inline const DirectTable& Table() {
    if (!TableBuilt())
        BuildTable();
    return g_table;
}

// The source's ConvertFrom into the SI value, then the target's ConvertTo,
// each operation rounded on its own (the build never contracts them).
inline double Apply(double value, const Direct& source, const Direct& target) {
    double si = value * source.factor;
    if (source.kind == kLinear)
        si = si + source.offset;
    if (target.kind == kLinear)
        si = si - target.offset;
    return si / target.factor;
}

bool PassesThrough(int from, int to, bool unitlessPassThrough) {
    return SameUnitType(from, to) ||
           (unitlessPassThrough && (TypeCodeOf(from) == kUnitless || TypeCodeOf(to) == kUnitless));
}

// The registry's converters through their virtual operations, for whatever
// the direct table does not describe. No shortcut is applied here.
__attribute__((noinline)) ErrorCode ConvertVirtually(double value, int from, double& result,
                                                     int to) {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    ErrorCode code = eIncompatibleUnits;
    if (source != nullptr && target != nullptr)
        code = source->ConvertFrom(value, result, target);
    if (code != eOk)
        result = 0.0;
    return code;
}

// The whole of the public scalar Convert after the equal-codes shortcut:
// the Unitless pass-through, units of different kinds or tags, and
// converters the table does not describe.
__attribute__((noinline)) ErrorCode ConvertSlowly(double value, int from, double& result, int to,
                                                  bool unitlessPassThrough) {
    if (PassesThrough(from, to, unitlessPassThrough)) {
        result = value;
        return eOk;
    }
    const DirectTable& table = Table();
    const Direct& source = table.At(from);
    const Direct& target = table.At(to);
    if (source.kind != kVirtual && target.kind != kVirtual) {
        if (source.tag != target.tag) {
            result = 0.0;
            return eIncompatibleUnits;
        }
        result = Apply(value, source, target);
        return eOk;
    }
    return ConvertVirtually(value, from, result, to);
}

// The public scalar Convert, which every entry point shares: inline, and
// leaving its fast path only by tail calls, so that a call costs one exported
// function that saves no registers.
__attribute__((always_inline)) inline ErrorCode ConvertCodes(double value, int from, double& result,
                                                             int to, bool unitlessPassThrough) {
    if (SameUnitType(from, to)) {
        result = value;
        return eOk;
    }
    if (TableBuilt()) {
        const Direct& source = g_table.At(from);
        const Direct& target = g_table.At(to);
        // Equal keys: one tag, one kind, and neither is Unitless (two Unitless
        // codes are the same unit type, handled above).
        if (source.key == target.key) {
            if (source.kind == kGeneric) {
                result = value * source.factor / target.factor;
                return eOk;
            }
            if (source.kind == kLinear) {
                const double scaled = value * source.factor;
                result = (scaled + source.offset - target.offset) / target.factor;
                return eOk;
            }
        }
    }
    return ConvertSlowly(value, from, result, to, unitlessPassThrough);
}

__attribute__((noinline)) double FactorSlowly(int from, int to) {
    const DirectTable& table = Table();
    const Direct& source = table.At(from);
    const Direct& target = table.At(to);
    if (source.kind != kVirtual && target.kind != kVirtual) {
        // GetFactor relates only converters of one class and one tag, and
        // linear ones only with the very same offset (never a NaN one).
        if (source.kind != target.kind || source.tag != target.tag)
            return 0.0;
        if (source.kind == kLinear && !(source.offset == target.offset))
            return 0.0;
        return source.factor / target.factor;
    }
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* sourceConverter = config->FindConverter(from);
    const UnitConverter* targetConverter = config->FindConverter(to);
    if (sourceConverter == nullptr || targetConverter == nullptr)
        return 0.0;
    double factor = 0.0;
    return sourceConverter->GetFactor(targetConverter, factor) == eOk ? factor : 0.0;
}

__attribute__((always_inline)) inline double FactorOfCodes(int from, int to) {
    if (from == kUnset || to == kUnset)
        return 0.0;
    if (SameUnitType(from, to))
        return 1.0;
    if (TableBuilt()) {
        const Direct& source = g_table.At(from);
        const Direct& target = g_table.At(to);
        if (source.key == target.key && source.kind == kGeneric)
            return source.factor / target.factor;
    }
    return FactorSlowly(from, to);
}

// ---------------------------------------------------------------------------
// Array conversion.

enum Mode {
    kCopy,
    kFail,
    kEachVirtually,
    kGenericGeneric,
    kGenericLinear,
    kLinearGeneric,
    kLinearLinear
};

struct Plan {
    Mode mode;
    ErrorCode code;
    double sourceFactor;
    double sourceOffset;
    double targetOffset;
    double targetFactor;
};

Plan MakePlan(int from, int to, bool unitlessPassThrough) {
    Plan plan = {kCopy, eOk, 0.0, 0.0, 0.0, 0.0};
    if (PassesThrough(from, to, unitlessPassThrough))
        return plan;
    const DirectTable& table = Table();
    const Direct& source = table.At(from);
    const Direct& target = table.At(to);
    if (source.kind == kVirtual || target.kind == kVirtual) {
        // Whether the pair converts does not depend on the value.
        double probe = 0.0;
        plan.code = ConvertVirtually(1.0, from, probe, to);
        plan.mode = plan.code == eOk ? kEachVirtually : kFail;
        return plan;
    }
    if (source.tag != target.tag) {
        plan.mode = kFail;
        plan.code = eIncompatibleUnits;
        return plan;
    }
    const bool sourceLinear = source.kind == kLinear;
    const bool targetLinear = target.kind == kLinear;
    plan.mode = sourceLinear ? (targetLinear ? kLinearLinear : kLinearGeneric)
                             : (targetLinear ? kGenericLinear : kGenericGeneric);
    plan.sourceFactor = source.factor;
    plan.sourceOffset = source.offset;
    plan.targetOffset = target.offset;
    plan.targetFactor = target.factor;
    return plan;
}

// One element, as Apply computes it, with the kinds fixed at compile time so
// that the loops below carry no branches.
template <bool kSourceLinear, bool kTargetLinear>
__attribute__((always_inline)) inline double Step(double value, const Plan& plan) {
    double si = value * plan.sourceFactor;
    if (kSourceLinear)
        si = si + plan.sourceOffset;
    if (kTargetLinear)
        si = si - plan.targetOffset;
    return si / plan.targetFactor;
}

// Eight values at a time, in whatever vector registers the kernel is built
// for (one AVX-512 register, two AVX ones, four SSE ones). Each block is read before it
// is written, so the same array may be both `values` and `results`.
typedef double Block __attribute__((vector_size(8 * sizeof(double))));
const size_t kBlock = sizeof(Block) / sizeof(double);

template <bool kSourceLinear, bool kTargetLinear>
__attribute__((always_inline)) inline void Run(const double* values, double* results, size_t count,
                                               const Plan& plan) {
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        Block si;
        memcpy(&si, values + i, sizeof si);
        si = si * plan.sourceFactor;
        if (kSourceLinear)
            si = si + plan.sourceOffset;
        if (kTargetLinear)
            si = si - plan.targetOffset;
        si = si / plan.targetFactor;
        memcpy(results + i, &si, sizeof si);
    }
    for (; i < count; ++i)
        results[i] = Step<kSourceLinear, kTargetLinear>(values[i], plan);
}

__attribute__((always_inline)) inline void RunPlan(const double* values, double* results,
                                                   size_t count, const Plan& plan) {
    switch (plan.mode) {
        case kGenericGeneric:
            Run<false, false>(values, results, count, plan);
            break;
        case kGenericLinear:
            Run<false, true>(values, results, count, plan);
            break;
        case kLinearGeneric:
            Run<true, false>(values, results, count, plan);
            break;
        case kLinearLinear:
            Run<true, true>(values, results, count, plan);
            break;
        default:
            break;
    }
}

// The same loops built for three instruction sets. The arithmetic is IEEE
// multiplication, addition, subtraction and division in each (no contraction,
// no reciprocals), so every kernel gives the same bits.
typedef void (*Kernel)(const double* values, double* results, size_t count, const Plan& plan);

void RunBaseline(const double* values, double* results, size_t count, const Plan& plan) {
    RunPlan(values, results, count, plan);
}

#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
__attribute__((target("avx2"))) void RunAvx2(const double* values, double* results, size_t count,
                                             const Plan& plan) {
    RunPlan(values, results, count, plan);
}

__attribute__((target("avx512f"))) void RunAvx512(const double* values, double* results,
                                                  size_t count, const Plan& plan) {
    RunPlan(values, results, count, plan);
}

// Which register states the operating system saves (XCR0).
unsigned SavedStates() {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return low;
}
#endif

Kernel ChooseKernel() {
#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0) {
        const unsigned states = SavedStates();
        unsigned features = 0;
        if ((states & 0x6u) == 0x6u && __get_cpuid_count(7, 0, &a, &features, &c, &d)) {
            // AVX-512 needs the opmask and upper register states saved as well.
            if ((features & bit_AVX512F) != 0 && (states & 0xE6u) == 0xE6u)
                return RunAvx512;
            if ((features & bit_AVX2) != 0)
                return RunAvx2;
        }
    }
#endif
    return RunBaseline;
}

// Chosen on first use rather than at load, so that loading the library does
// not pay for probing the processor.
std::atomic<Kernel> g_kernel(nullptr);

// `values` and `results` are the same array or do not overlap.
void RunVectorised(const double* values, double* results, size_t count, const Plan& plan) {
    Kernel kernel = g_kernel.load(std::memory_order_relaxed);
    if (kernel == nullptr) {
        kernel = ChooseKernel();
        g_kernel.store(kernel, std::memory_order_relaxed);
    }
    kernel(values, results, count, plan);
}

double StepOf(double value, const Plan& plan, int from, int to) {
    switch (plan.mode) {
        case kGenericGeneric:
            return Step<false, false>(value, plan);
        case kGenericLinear:
            return Step<false, true>(value, plan);
        case kLinearGeneric:
            return Step<true, false>(value, plan);
        case kLinearLinear:
            return Step<true, true>(value, plan);
        case kEachVirtually: {
            double result = 0.0;
            ConvertVirtually(value, from, result, to);
            return result;
        }
        default:
            return value;
    }
}

// Arrays that overlap other than exactly: element by element, in the order
// that reads every value before its slot is written over.
void RunOverlapping(const double* values, double* results, size_t count, const Plan& plan, int from,
                    int to) {
    if (reinterpret_cast<uintptr_t>(results) > reinterpret_cast<uintptr_t>(values)) {
        for (size_t i = count; i-- > 0;)
            results[i] = StepOf(values[i], plan, from, to);
    } else {
        for (size_t i = 0; i < count; ++i)
            results[i] = StepOf(values[i], plan, from, to);
    }
}

bool Overlap(const double* values, const double* results, size_t count) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(values);
    const uintptr_t b = reinterpret_cast<uintptr_t>(results);
    const uintptr_t bytes = count * sizeof(double);
    return a != b && a < b + bytes && b < a + bytes;
}

void Zero(double* results, size_t count) {
    for (size_t i = 0; i < count; ++i)
        results[i] = 0.0;
}

}  // namespace

UnitsConverter::UnitsConverter() : m_from(kUnset), m_to(kUnset) {}

UnitsConverter::UnitsConverter(int from, int to) : m_from(kUnset), m_to(kUnset) {
    SetUnit(from, to);
}

UnitsConverter& UnitsConverter::operator=(const UnitsConverter& other) {
    m_from = other.m_from;
    m_to = other.m_to;
    return *this;
}

ErrorCode UnitsConverter::SetUnit(int from, int to) {
    if (from == 0)
        from = m_from;
    if (to == 0)
        to = m_to;
    double ignored = 0.0;
    const ErrorCode code = Convert(1.0, from, ignored, to);
    if (code != eOk) {
        m_from = kUnset;
        m_to = kUnset;
        return code;
    }
    m_from = from;
    m_to = to;
    return eOk;
}

void UnitsConverter::GetUnit(int* from, int* to) const {
    if (from != nullptr)
        *from = m_from;
    if (to != nullptr)
        *to = m_to;
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, int to) {
    return ConvertCodes(value, from, result, to, true);
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, int to,
                                  bool unitlessPassThrough) {
    return ConvertCodes(value, from, result, to, unitlessPassThrough);
}

double UnitsConverter::Convert(double value) const {
    double result = 0.0;
    ConvertCodes(value, m_from, result, m_to, true);
    return result;
}

ErrorCode UnitsConverter::Convert(const double* values, double* results, size_t count) const {
    return Convert(values, m_from, results, m_to, count, true);
}

ErrorCode UnitsConverter::Convert(const double* values, int from, double* results, int to,
                                  size_t count, bool unitlessPassThrough) {
    if (count > 0 && (values == nullptr || results == nullptr)) {
        if (results != nullptr)
            Zero(results, count);
        return eFailed;
    }
    const Plan plan = MakePlan(from, to, unitlessPassThrough);
    if (count == 0)
        return plan.code;
    switch (plan.mode) {
        case kCopy:
            if (values != results)
                memmove(results, values, count * sizeof(double));
            break;
        case kFail:
            Zero(results, count);
            break;
        case kEachVirtually:
            RunOverlapping(values, results, count, plan, from, to);
            break;
        default:
            if (Overlap(values, results, count))
                RunOverlapping(values, results, count, plan, from, to);
            else
                RunVectorised(values, results, count, plan);
            break;
    }
    return plan.code;
}

double UnitsConverter::Factor(int from, int to) {
    return FactorOfCodes(from, to);
}

double UnitsConverter::Factor() const {
    return FactorOfCodes(m_from, m_to);
}

ErrorCode UnitsConverter::Convert(double value, const int (&tag)[7], double& result, int to) {
    const UnitConverter* target = UnitsConfig::GetInstance()->FindConverter(to);
    if (target == nullptr)
        return eIncompatibleUnits;
    return target->ConvertTo(value, tag, result);
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, const int (&tag)[7]) {
    const UnitConverter* source = UnitsConfig::GetInstance()->FindConverter(from);
    if (source == nullptr)
        return eIncompatibleUnits;
    return source->ConvertFrom(value, result, tag);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
