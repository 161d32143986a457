#include "names/NameTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

using namespace ksv::IDesignPropertyUnits;

// Each group's code and global name come from one token, with its number of
// unit types.
#define GROUP(name, units) \
    { L"" #name, e##name, units }
// clang-format off
constexpr GroupNameRecord kGroupNames[69] = {
    GROUP(Dimensionless, 1),
    GROUP(Length, 66),
    GROUP(Area, 50),
    GROUP(Volume, 94),
    GROUP(Mass, 42),
    GROUP(LinearWeight, 2),
    GROUP(AmountOfSubstance, 21),
    GROUP(Angle, 10),
    GROUP(SolidAngle, 1),
    GROUP(AreaDensity, 2),
    GROUP(Concentration, 4),
    GROUP(PartsPer, 2),
    GROUP(ElectricCurrent, 21),
    GROUP(ElectricCharge, 4),
    GROUP(Capacitance, 22),
    GROUP(BitRate, 9),
    GROUP(Density, 9),
    GROUP(UnitWeight, 5),
    GROUP(Energy, 35),
    GROUP(VolumetricFlowRate, 38),
    GROUP(MassFlowRate, 9),
    GROUP(FlowRatePerStroke, 2),
    GROUP(Force, 29),
    GROUP(LinearForce, 10),
    GROUP(Frequency, 9),
    GROUP(Inductance, 4),
    GROUP(MagneticFluxDensity, 4),
    GROUP(MagneticFlux, 2),
    GROUP(Power, 23),
    GROUP(PowerPerUnitOfVolume, 3),
    GROUP(PowerPerUnitOfMass, 1),
    GROUP(PowerPerUnitOfArea, 5),
    GROUP(Pressure, 39),
    GROUP(ForceScale, 3),
    GROUP(LinearForceScale, 3),
    GROUP(AreaForceScale, 3),
    GROUP(LinearMoment, 8),
    GROUP(ElectricalResistance, 6),
    GROUP(ElectricConductance, 2),
    GROUP(Velocity, 22),
    GROUP(ComputerStorage, 21),
    GROUP(Temperature, 4),
    GROUP(TemperatureRate, 2),
    GROUP(Time, 41),
    GROUP(Torque, 16),
    GROUP(DynamicViscosity, 5),
    GROUP(KinematicViscosity, 2),
    GROUP(Acceleration, 3),
    GROUP(Voltage, 4),
    GROUP(ElectricPotential, 3),
    GROUP(LuminousIntensity, 3),
    GROUP(Illuminance, 2),
    GROUP(LuminousEnergy, 2),
    GROUP(LuminousFlux, 2),
    GROUP(Luminance, 3),
    GROUP(LuminousEmittance, 1),
    GROUP(LuminousEfficacy, 1),
    GROUP(Friction, 5),
    GROUP(RotationalPointSpringCoefficient, 3),
    GROUP(RotationalLineSpringCoefficient, 3),
    GROUP(HeatTransferCoefficient, 2),
    GROUP(AirflowDensity, 3),
    GROUP(AirflowDividedByVolume, 3),
    GROUP(AirflowDividedByPower, 3),
    GROUP(AreaDividedByPower, 4),
    GROUP(MomentScale, 3),
    GROUP(CoefficientOfThermalExpansion, 2),
    GROUP(MagneticFieldIntensity, 2),
    {nullptr, eNoGroup, 0},
};
// clang-format on
#undef GROUP

constexpr NumberFormatRecord kNumberFormatNames[7] = {
    {L"Exponential", eExponential}, {L"exponential", eExponentialLower},
    {L"FixedPoint", eFixedPoint},   {L"General", eGeneral},
    {L"general", eGeneralLower},    {L"Number", eNumber},
    {nullptr, eExponential},
};

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
