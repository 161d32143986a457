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

// The public scalar Convert, which every entry point shares: inline, one load
// per code, and in the common case (two units of one tag, generic or linear)
// no taken branch; everything else leaves by a tail call, so that a call costs one
// exported function that saves no registers.
__attribute__((always_inline)) inline ErrorCode ConvertCodes(double value, int from, double& result,
                                                             int to, bool unitlessPassThrough) {
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    // One tag, either kind, neither Unitless, and two unit types (one unit
    // type passes the value through as it is rather than through the
    // arithmetic).
    if (__builtin_expect(SameTagInTable(source, target) && !SameUnitType(from, to), 1)) {
        result = ConvertByEitherKind(value, source, target);
        return eOk;
    }
    if (SameUnitType(from, to)) {
        result = value;
        return eOk;
    }
    return ConvertGeneralCase(value, from, result, to, unitlessPassThrough);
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
    if (from == kUnset || to == kUnset)
        return 0.0;
    if (SameUnitType(from, to))
        return 1.0;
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
    double result = 0.0;
    ConvertCodes(value, m_from, result, m_to, true);
    return result;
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
