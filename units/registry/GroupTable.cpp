// The dimension of every group, and the order in which the groups are built.
#include "registry/RegisterGroupTag.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// Exponents in DimTag order: L, M, T, I, Theta, N, J.
#define GROUP(number, l, m, t, i, th, n, j)                                           \
    {number, &MakeBase<Quantity<l, m, t, i, th, n, j> >,                            \
     &CatalogueBuilder::RegisterTag<Quantity<l, m, t, i, th, n, j> >}

// Group number g is entry g - 1.
// clang-format off
constexpr GroupRecipe kGroupRecipes[catalogue::kGroupCount] = {
    GROUP(1,  0,  0,  0,  0,  0,  0,  0),  // Dimensionless
    GROUP(2,  1,  0,  0,  0,  0,  0,  0),  // Length
    GROUP(3,  2,  0,  0,  0,  0,  0,  0),  // Area
    GROUP(4,  3,  0,  0,  0,  0,  0,  0),  // Volume
    GROUP(5,  0,  1,  0,  0,  0,  0,  0),  // Mass
    GROUP(6, -1,  1,  0,  0,  0,  0,  0),  // LinearWeight
    GROUP(7,  0,  0,  0,  0,  0,  1,  0),  // AmountOfSubstance
    GROUP(8,  0,  0,  0,  0,  0,  0,  0),  // Angle
    GROUP(9,  0,  0,  0,  0,  0,  0,  0),  // SolidAngle
    GROUP(10, -2,  1,  0,  0,  0,  0,  0),  // AreaDensity
    GROUP(11, -3,  1,  0,  0,  0,  0,  0),  // Concentration
    GROUP(12,  0,  0,  0,  0,  0,  0,  0),  // PartsPer
    GROUP(13,  0,  0,  0,  1,  0,  0,  0),  // ElectricCurrent
    GROUP(14,  0,  0,  1,  1,  0,  0,  0),  // ElectricCharge
    GROUP(15, -2, -1,  4,  2,  0,  0,  0),  // Capacitance
    GROUP(16,  0,  0, -1,  0,  0,  0,  0),  // BitRate
    GROUP(17, -3,  1,  0,  0,  0,  0,  0),  // Density
    GROUP(18, -2,  1, -2,  0,  0,  0,  0),  // UnitWeight
    GROUP(19,  2,  1, -2,  0,  0,  0,  0),  // Energy
    GROUP(20,  3,  0, -1,  0,  0,  0,  0),  // VolumetricFlowRate
    GROUP(21,  0,  1, -1,  0,  0,  0,  0),  // MassFlowRate
    GROUP(22,  3,  0,  0,  0,  0,  0,  0),  // FlowRatePerStroke
    GROUP(23,  1,  1, -2,  0,  0,  0,  0),  // Force
    GROUP(24,  0,  1, -2,  0,  0,  0,  0),  // LinearForce
    GROUP(25,  0,  0, -1,  0,  0,  0,  0),  // Frequency
    GROUP(26,  2,  1, -2, -2,  0,  0,  0),  // Inductance
    GROUP(27,  0,  1, -2, -1,  0,  0,  0),  // MagneticFluxDensity
    GROUP(28,  2,  1, -2, -1,  0,  0,  0),  // MagneticFlux
    GROUP(29,  2,  1, -3,  0,  0,  0,  0),  // Power
    GROUP(30, -1,  1, -3,  0,  0,  0,  0),  // PowerPerUnitOfVolume
    GROUP(31,  2,  0, -3,  0,  0,  0,  0),  // PowerPerUnitOfMass
    GROUP(32,  0,  1, -3,  0,  0,  0,  0),  // PowerPerUnitOfArea
    GROUP(33, -1,  1, -2,  0,  0,  0,  0),  // Pressure
    GROUP(34,  0, -1,  2,  0,  0,  0,  0),  // ForceScale
    GROUP(35,  1, -1,  2,  0,  0,  0,  0),  // LinearForceScale
    GROUP(36,  2, -1,  2,  0,  0,  0,  0),  // AreaForceScale
    GROUP(37,  1,  1, -2,  0,  0,  0,  0),  // LinearMoment
    GROUP(38,  2,  1, -3, -2,  0,  0,  0),  // ElectricalResistance
    GROUP(39, -2, -1,  3,  2,  0,  0,  0),  // ElectricConductance
    GROUP(40,  1,  0, -1,  0,  0,  0,  0),  // Velocity
    GROUP(41,  0,  0,  0,  0,  0,  0,  0),  // ComputerStorage
    GROUP(42,  0,  0,  0,  0,  1,  0,  0),  // Temperature
    GROUP(43,  0,  0, -1,  0,  1,  0,  0),  // TemperatureRate
    GROUP(44,  0,  0,  1,  0,  0,  0,  0),  // Time
    GROUP(45,  2,  1, -2,  0,  0,  0,  0),  // Torque
    GROUP(46, -1,  1, -1,  0,  0,  0,  0),  // DynamicViscosity
    GROUP(47,  2,  0, -1,  0,  0,  0,  0),  // KinematicViscosity
    GROUP(48,  1,  0, -2,  0,  0,  0,  0),  // Acceleration
    GROUP(49,  2,  1, -3, -1,  0,  0,  0),  // Voltage
    GROUP(50,  2,  1, -3, -1,  0,  0,  0),  // ElectricPotential
    GROUP(51,  0,  0,  0,  0,  0,  0,  1),  // LuminousIntensity
    GROUP(52, -2,  0,  0,  0,  0,  0,  1),  // Illuminance
    GROUP(53,  0,  0,  1,  0,  0,  0,  1),  // LuminousEnergy
    GROUP(54,  0,  0,  0,  0,  0,  0,  1),  // LuminousFlux
    GROUP(55, -2,  0,  0,  0,  0,  0,  1),  // Luminance
    GROUP(56, -2,  0,  0,  0,  0,  0,  1),  // LuminousEmittance
    GROUP(57, -2, -1,  3,  0,  0,  0,  1),  // LuminousEfficacy
    GROUP(58, -2,  1, -2,  0,  0,  0,  0),  // Friction
    GROUP(59,  2,  1, -2,  0,  0,  0,  0),  // RotationalPointSpringCoefficient
    GROUP(60,  1,  1, -2,  0,  0,  0,  0),  // RotationalLineSpringCoefficient
    GROUP(61,  0,  1, -3,  0, -1,  0,  0),  // HeatTransferCoefficient
    GROUP(62,  1,  0, -1,  0,  0,  0,  0),  // AirflowDensity
    GROUP(63,  0,  0, -1,  0,  0,  0,  0),  // AirflowDividedByVolume
    GROUP(64,  1, -1,  2,  0,  0,  0,  0),  // AirflowDividedByPower
    GROUP(65,  0, -1,  3,  0,  0,  0,  0),  // AreaDividedByPower
    GROUP(66, -1, -1,  2,  0,  0,  0,  0),  // MomentScale
    GROUP(67,  0,  0,  0,  0, -1,  0,  0),  // CoefficientOfThermalExpansion
    GROUP(68, -1,  0,  0,  1,  0,  0,  0),  // MagneticFieldIntensity
};
// clang-format on
#undef GROUP

constexpr bool EveryRecipeAtItsNumber() {
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        if (kGroupRecipes[g - 1].group != g)
            return false;
    }
    return true;
}
static_assert(EveryRecipeAtItsNumber(), "group g must be entry g - 1 of the recipes");

// Every group after the groups its definitions name.
const int kGroupBuildOrder[catalogue::kGroupCount] = {
    1,  2,  3,  4,  5,  6,  44, 13, 42, 7,  8,  9,  10, 11, 12, 49, 50, 14, 15, 40, 23, 33, 17,
    18, 19, 45, 41, 16, 20, 21, 22, 24, 25, 28, 26, 27, 29, 30, 31, 32, 34, 35, 36, 66, 37, 38,
    39, 43, 46, 47, 51, 54, 52, 53, 55, 56, 57, 59, 60, 61, 62, 63, 64, 65, 58, 48, 67, 68,
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
