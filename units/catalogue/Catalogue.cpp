#include "catalogue/Catalogue.h"

#include <limits>
#include <typeinfo>

#include "core/ConverterAccess.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

namespace {

struct GroupSpan {
    const UnitRow* rows;
    const UnitRow* end;
};
#define ROWS(table) \
    { table, table + sizeof(table) / sizeof(table[0]) }

// Group number g is entry g - 1.
// clang-format off
const GroupSpan kGroups[kGroupCount] = {
    ROWS(kDimensionless),
    ROWS(kLength),
    ROWS(kArea),
    ROWS(kVolume),
    ROWS(kMass),
    ROWS(kLinearWeight),
    ROWS(kAmountOfSubstance),
    ROWS(kAngle),
    ROWS(kSolidAngle),
    ROWS(kAreaDensity),
    ROWS(kConcentration),
    ROWS(kPartsPer),
    ROWS(kElectricCurrent),
    ROWS(kElectricCharge),
    ROWS(kCapacitance),
    ROWS(kBitRate),
    ROWS(kDensity),
    ROWS(kUnitWeight),
    ROWS(kEnergy),
    ROWS(kVolumetricFlowRate),
    ROWS(kMassFlowRate),
    ROWS(kFlowRatePerStroke),
    ROWS(kForce),
    ROWS(kLinearForce),
    ROWS(kFrequency),
    ROWS(kInductance),
    ROWS(kMagneticFluxDensity),
    ROWS(kMagneticFlux),
    ROWS(kPower),
    ROWS(kPowerPerUnitOfVolume),
    ROWS(kPowerPerUnitOfMass),
    ROWS(kPowerPerUnitOfArea),
    ROWS(kPressure),
    ROWS(kForceScale),
    ROWS(kLinearForceScale),
    ROWS(kAreaForceScale),
    ROWS(kLinearMoment),
    ROWS(kElectricalResistance),
    ROWS(kElectricConductance),
    ROWS(kVelocity),
    ROWS(kComputerStorage),
    ROWS(kTemperature),
    ROWS(kTemperatureRate),
    ROWS(kTime),
    ROWS(kTorque),
    ROWS(kDynamicViscosity),
    ROWS(kKinematicViscosity),
    ROWS(kAcceleration),
    ROWS(kVoltage),
    ROWS(kElectricPotential),
    ROWS(kLuminousIntensity),
    ROWS(kIlluminance),
    ROWS(kLuminousEnergy),
    ROWS(kLuminousFlux),
    ROWS(kLuminance),
    ROWS(kLuminousEmittance),
    ROWS(kLuminousEfficacy),
    ROWS(kFriction),
    ROWS(kRotationalPointSpringCoefficient),
    ROWS(kRotationalLineSpringCoefficient),
    ROWS(kHeatTransferCoefficient),
    ROWS(kAirflowDensity),
    ROWS(kAirflowDividedByVolume),
    ROWS(kAirflowDividedByPower),
    ROWS(kAreaDividedByPower),
    ROWS(kMomentScale),
    ROWS(kCoefficientOfThermalExpansion),
    ROWS(kMagneticFieldIntensity),
};
// clang-format on
#undef ROWS

}  // namespace

GroupRows RowsOfGroup(int group) {
    if (group < 1 || group > kGroupCount)
        return GroupRows{nullptr, 0};
    const GroupSpan& span = kGroups[group - 1];
    return GroupRows{span.rows, static_cast<size_t>(span.end - span.rows)};
}

const UnitRow* FindRow(int typeCode) {
    if ((typeCode & ~kTypeMask) != 0)
        return nullptr;
    const GroupRows group = RowsOfGroup(GroupNumberOf(typeCode));
    const int unit = UnitNumberOf(typeCode);
    if (unit < 1 || static_cast<size_t>(unit) > group.count)
        return nullptr;
    return &group.rows[unit - 1];
}

GenericConverter Resolver::Eval(Ref ref) {
    const UnitConverter* unit = Get(ref.code);
    if (unit == nullptr) {
        return GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    // A linear unit takes part with its factor and tag only; its offset drops out.
    if (typeid(*unit) == typeid(LinearConverter)) {
        const LinearConverter& linear = static_cast<const LinearConverter&>(*unit);
        return GenericConverter(ConverterAccess::Factor(linear), linear.GetDimTag());
    }
    return static_cast<const GenericConverter&>(*unit);
}

UnitConverter* Resolver::Make(LinearForm form) {
    typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;
    return new LinearConverter(Temperature(form.factor), Temperature(form.offset));
}

UnitConverter* Resolver::Make(CopyForm form) {
    const UnitConverter* unit = Get(form.code);
    if (unit == nullptr || typeid(*unit) != typeid(GenericConverter)) {
        Problem(form.code, "a copy names a unit that is not a generic converter");
        return new GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    return new GenericConverter(static_cast<const GenericConverter&>(*unit));
}

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
