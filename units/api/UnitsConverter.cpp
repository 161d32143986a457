#include <tivolen/units/UnitsConverter.h>

#include <tivolen/units/UnitsConfig.h>

#include "api/ArrayConversion.h"
#include "api/DirectTable.h"
#include "api/RegistryPath.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {
const int kUnset = -1;

// The scalar Convert for everything but two generic units of one tag: the
// Unitless pass-through, units of different tags, linear units, and codes
// only the registry can answer for.
__attribute__((noinline)) ErrorCode ConvertGeneralCase(double value, int from, double& result,
                                                       int to, bool unitlessPassThrough) {
    if (PassesThrough(from, to, unitlessPassThrough)) {
        result = value;
        return eOk;
    }
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    if (source.Kind() != kVirtual && target.Kind() != kVirtual) {
        if (source.Tag() != target.Tag()) {
            result = 0.0;
            return eIncompatibleUnits;
        }
        result = ConvertByEntries(value, source, target);
        return eOk;
    }
    return ConvertThroughRegistry(value, from, result, to);
}

// The common case of the public scalar Convert, which every entry point
// shares: two units of one tag in the table, generic or linear. Inline, one
// load per code for its row and no clamp, one value for both tests of the
// keys, and no taken branch but the short one into a unit of factor 1.0;
// false sends the caller to ConvertGeneralCase by a tail call, so that a call
// costs one exported function that saves no registers.
__attribute__((always_inline)) inline bool ConvertInTable(double value, int from, int to,
                                                          double& result) {
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    // One tag, either kind, neither Unitless.
    const uint32_t keys = KeysOf(source, target);
    if (__builtin_expect(keys > 3u, 0))
        return false;
    // One unit type passes the value through as it is rather than through
    // the arithmetic. (Comparing the codes keeps fewer values live than
    // comparing the entries, so that the call saves no register.)
    result = __builtin_expect(!SameUnitType(from, to), 1)
                 ? ConvertByKinds(value, source, target, keys)
                 : value;
    return true;
}

__attribute__((always_inline)) inline ErrorCode ConvertCodes(double value, int from, double& result,
                                                             int to, bool unitlessPassThrough) {
    double converted;
    if (__builtin_expect(ConvertInTable(value, from, to, converted), 1)) {
        result = converted;
        return eOk;
    }
    return ConvertGeneralCase(value, from, result, to, unitlessPassThrough);
}

// The value Convert(double) const answers outside the common case.
__attribute__((noinline)) double ConvertGeneralValue(double value, int from, int to) {
    double result = 0.0;
    ConvertGeneralCase(value, from, result, to, true);
    return result;
}

__attribute__((noinline)) double FactorGeneralCase(int from, int to) {
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    if (source.Kind() != kVirtual && target.Kind() != kVirtual) {
        // GetFactor relates only converters of one class and one tag, and
        // linear ones only with the very same offset (never a NaN one).
        if (source.Kind() != target.Kind() || source.Tag() != target.Tag())
            return 0.0;
        if (source.Kind() == kLinear && !(OffsetOf(source) == OffsetOf(target)))
            return 0.0;
        return source.factor / target.factor;
    }
    return FactorThroughRegistry(from, to);
}

__attribute__((always_inline)) inline double FactorOfCodes(int from, int to) {
    // An unset side of one type with the other is still no factor; an unset
    // side with any other code finds no unit below.
    if (SameUnitType(from, to))
        return from == kUnset || to == kUnset ? 0.0 : 1.0;
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    if (source.key == target.key && source.Kind() == kGeneric)
        return source.factor / target.factor;
    return FactorGeneralCase(from, to);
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
    double result;
    if (__builtin_expect(ConvertInTable(value, m_from, m_to, result), 1))
        return result;
    return ConvertGeneralValue(value, m_from, m_to);
}

ErrorCode UnitsConverter::Convert(const double* values, double* results, size_t count) const {
    return Convert(values, m_from, results, m_to, count, true);
}

ErrorCode UnitsConverter::Convert(const double* values, int from, double* results, int to,
                                  size_t count, bool unitlessPassThrough) {
    return ConvertArray(values, from, results, to, count, unitlessPassThrough);
}

double UnitsConverter::Factor(int from, int to) {
    return FactorOfCodes(from, to);
}

double UnitsConverter::Factor() const {
    return FactorOfCodes(m_from, m_to);
}

ErrorCode UnitsConverter::Convert(double value, const int (&tag)[7], double& result, int to) {
    if (!RegistryBuilt())
        return eNotInitialized;
    const UnitConverter* target = UnitsConfig::GetInstance()->FindConverter(to);
    if (target == nullptr)
        return eIncompatibleUnits;
    return target->ConvertTo(value, tag, result);
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, const int (&tag)[7]) {
    if (!RegistryBuilt())
        return eNotInitialized;
    const UnitConverter* source = UnitsConfig::GetInstance()->FindConverter(from);
    if (source == nullptr)
        return eIncompatibleUnits;
    return source->ConvertFrom(value, result, tag);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
