// Photometric, structural and building-services groups.
// One row per unit type, in ascending unit number: number, global name (and
// alias), further symbols (symbol 1 is the global name), definition, and
// a note where the value needs one.
#include "catalogue/Catalogue.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

using namespace ksv::IDesignPropertyUnits;

// LuminousFlux: group 54, code 0x36000, 2 units, dimension J, tag (0, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminousFlux[] = {
    { 1, UNIT(LuminousPower), {},                     DEF(1 * eLumen)},
    { 2, UNIT(Lumen),         {L"lm", L"lm_OneChar"}, DEF(eCandela * eSteradian)},
};
// clang-format on

// Illuminance: group 52, code 0x34000, 2 units, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kIlluminance[] = {
    { 1, UNIT(Lux_I),      {L"lx_I"},                                  DEF(eLumen / eSquareMeter)},
    { 2, UNIT(Footcandle), {L"fc", L"ftc", L"lmPerft2", L"lmPersqft"}, DEF(10.7639104 * eLux_I)},
};
// clang-format on

// LuminousEnergy: group 53, code 0x35000, 2 units, dimension T·J, tag (0, 0, 1, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminousEnergy[] = {
    { 1, UNIT(LumenSecond), {L"lms"}, DEF(eLumen * eSecond)},
    { 2, UNIT(Talbots),     {},       DEF(1 * eLumenSecond)},
};
// clang-format on

// Luminance: group 55, code 0x37000, 3 units, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminance[] = {
    { 1, UNIT_ALIAS(CandelasPerSquareMeter, Nit), {L"cdPerm2", L"cdPersqm", L"Nit"}, DEF(eCandela / eSquareMeter)},
    { 2, UNIT(Footlambert),                       {L"fl", L"ftl"},                   DEF(((1 / pi) * eCandela) / eSquareFoot)},
    { 3, UNIT(CandelaPerSquareFoot),              {L"cdPersqft", L"cdPerft2"},       DEF(eCandela / eSquareFoot)},
};
// clang-format on

// LuminousEmittance: group 56, code 0x38000, 1 unit, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminousEmittance[] = {
    { 1, UNIT(Lux_LE), {L"lx_LE"}, DEF(eLumen / eSquareMeter)},
};
// clang-format on

// LuminousEfficacy: group 57, code 0x39000, 1 unit, dimension L^-2·M^-1·T^3·J, tag (-2, -1, 3, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminousEfficacy[] = {
    { 1, UNIT(LumenPerWatt), {L"lmPerW"}, DEF(eLumen / eWatt)},
};
// clang-format on

// ForceScale: group 34, code 0x22000, 3 units, dimension M^-1·T^2, tag (0, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kForceScale[] = {
    { 1, UNIT(MeterPerNewton),     {L"mPerN"},                                             DEF(eMeter / eNewton)},
    { 2, UNIT(MeterPerKilonewton), {L"mPerkN"},                                            DEF(eMeter / (1000 * eNewton))},
    { 3, UNIT(FootPerKip),         {L"ftPerkip", L"ftPerkipf", L"ftPerklbf", L"ftPerklb"}, DEF(eFoot / eKip)},
};
// clang-format on

// LinearForceScale: group 35, code 0x23000, 3 units, dimension L·M^-1·T^2, tag (1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kLinearForceScale[] = {
    { 1, UNIT(SquareMeterPerNewton),     {L"m2PerN", L"sqmPerN"},                                     DEF(eSquareMeter / eNewton)},
    { 2, UNIT(SquareMeterPerKilonewton), {L"m2PerkN", L"sqmPerkN"},                                   DEF(eSquareMeter / (1000 * eNewton))},
    { 3, UNIT(SquareFootPerKip),         {L"sqftPerkip", L"ft2Perkip", L"sqftPerkipf", L"ft2Perkipf", L"sqftPerklbf", L"ft2Perklbf", L"sqftPerklb", L"ft2Perklb"}, DEF(eSquareFoot / eKip)},
};
// clang-format on

// AreaForceScale: group 36, code 0x24000, 3 units, dimension L^2·M^-1·T^2, tag (2, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAreaForceScale[] = {
    { 1, UNIT(CubicMeterPerNewton),     {L"m3PerN", L"cumPerN"},                                     DEF(eCubicMeter / eNewton)},
    { 2, UNIT(CubicMeterPerKilonewton), {L"m3PerkN", L"cumPerkN"},                                   DEF(eCubicMeter / (1000 * eNewton))},
    { 3, UNIT(CubicFootPerKip),         {L"cuftPerkip", L"ft3Perkip", L"cuftPerkipf", L"ft3Perkipf", L"cuftPerlbf", L"ft3Perlbf", L"cuftPerklb", L"ft3Perklb"}, DEF(eCubicFoot / eKip)},
};
// clang-format on

// MomentScale: group 66, code 0x42000, 3 units, dimension L^-1·M^-1·T^2, tag (-1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kMomentScale[] = {
    { 1, UNIT(SquareSecondPerMeterKilogram), {L"s2Permkg", L"sqsPermkg"}, DEF(((eSecond * eSecond) / eMeter) / eKilogram)},
    { 2, UNIT(InvKilonewton),                {L"invkN"},                  DEF(1 / eKiloNewton)},
    { 3, UNIT(InvKip),                       {},                          DEF(1 / eKip)},
};
// clang-format on

// RotationalPointSpringCoefficient: group 59, code 0x3B000, 3 units, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kRotationalPointSpringCoefficient[] = {
    { 1, UNIT(NewtonMeterPerDegree),     {L"NmPerdeg"},                                               DEF((eNewton * eMeter) / eDegree)},
    { 2, UNIT(KipFootPerDegree),         {L"kipftPerdeg", L"kipfftPerdeg", L"klbfftPerdeg", L"klbftPerdeg"}, DEF((eKip * eFoot) / eDegree)},
    { 3, UNIT(KilonewtonMeterPerDegree), {L"kNmPerdeg"},                                              DEF(((1000 * eNewton) * eMeter) / eDegree)},
};
// clang-format on

// RotationalLineSpringCoefficient: group 60, code 0x3C000, 3 units, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kRotationalLineSpringCoefficient[] = {
    { 1, UNIT(NewtonMeterPerDegreePerMeter),                                                              {L"NmPerdegPerm"},                                           DEF(((eNewton * eMeter) / eDegree) / eMeter)},
    { 2, UNIT_NAMED(KipFootPerDegreePerFoot, L"KipFootPerDegreePerFoot,   ", L"KipFootPerDegreePerFoot"), {L"kipftPerdegPerft", L"kipfftPerdegPerft", L"klbfftPerdegPerft", L"klbftPerdegPerft"}, DEF(((eKip * eFoot) / eDegree) / eFoot),
        NOTE("The global name is exactly `KipFootPerDegreePerFoot,` followed by three blanks; the plain `KipFootPerDegreePerFoot` is its symbol 1, not a unit name.")},
    { 3, UNIT(KilonewtonMeterPerDegreePerMeter),                                                          {L"kNmPerdegPerm"},                                          DEF((((1000 * eNewton) * eMeter) / eDegree) / eMeter)},
};
// clang-format on

// HeatTransferCoefficient: group 61, code 0x3D000, 2 units, dimension M·T^-3·Θ^-1, tag (0, 1, -3, 0, -1, 0, 0).
// clang-format off
constexpr UnitRow kHeatTransferCoefficient[] = {
    { 1, UNIT(WattPerSquareMeterKelvin),                      {L"WPerm2K", L"WPersqmK"},                                   DEF((eWatt / eSquareMeter) / eDegreeKelvin)},
    { 2, UNIT(BritishThermalUnitPerHourSquareFootFahrenheit), {L"BTUPerhsqftDegreeF", L"BTUPerhft2DegreeF", L"BTUPerhrsqftDegreeF", L"BTUPerhrft2DegreeF", L"BtuPerhsqftDegreeF", L"BtuPerhft2DegreeF", L"BtuPerhrsqftDegreeF", L"BtuPerhrft2DegreeF"}, DEF(((eBritishThermalUnit_INT / eHour) / eSquareFoot) / eDegreeFahrenheit)},
};
// clang-format on

// AirflowDensity: group 62, code 0x3E000, 3 units, dimension L·T^-1, tag (1, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAirflowDensity[] = {
    { 1, UNIT(CubicMeterPerSecondSqureMeter), {L"m3Persm2", L"cumPerssqm"},         DEF((eCubicMeter / eSecond) / eSquareMeter)},
    { 2, UNIT(CubicFootPerMinuteSquareFoot),  {L"cuftPerminsqft", L"ft3Perminft2"}, DEF((eCubicFoot / eMinute) / eSquareFoot)},
    { 3, UNIT(LiterPerSecondSquareMeter),     {L"LPersm2", L"LPerssqm"},            DEF((eLiter / eSecond) / eSquareMeter)},
};
// clang-format on

// AirflowDividedByVolume: group 63, code 0x3F000, 3 units, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAirflowDividedByVolume[] = {
    { 1, UNIT(CubicMeterPerSecondCubicMeter), {L"m3Persm3", L"cumPerscum"},                                DEF((eCubicMeter / eSecond) / eCubicMeter)},
    { 2, UNIT(CubicFootPerMinuteCubicFoot),   {L"cuftPermincuft", L"ft3Perminft3", L"cfmPerft3", L"cfmPercf"}, DEF((eCubicFoot / eMinute) / eCubicFoot)},
    { 3, UNIT(LiterPerSecondCubicMeter),      {L"LPersm3", L"LPercum"},                                    DEF((eLiter / eSecond) / eCubicMeter)},
};
// clang-format on

// AirflowDividedByPower: group 64, code 0x40000, 3 units, dimension L·M^-1·T^2, tag (1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAirflowDividedByPower[] = {
    { 1, UNIT(CubicMeterPerSecondWatt),              {L"m3PersW", L"cumPersW"}, DEF((eCubicMeter / eSecond) / eWatt)},
    { 2, UNIT(CubicFootPerMinuteTonOfRefrigeration), {L"cfmPerton"},            DEF((eCubicFoot / eMinute) / eTonOfRefrigeration)},
    { 3, UNIT(LiterPerSecondKilowatt),               {L"LPerskW"},              DEF((eLiter / eSecond) / (1000 * eWatt))},
};
// clang-format on

// AreaDividedByPower: group 65, code 0x41000, 4 units, dimension M^-1·T^3, tag (0, -1, 3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAreaDividedByPower[] = {
    { 1, UNIT(SquareMeterPerWatt),                              {L"m2PerW", L"sqmPerW"},                                     DEF(eSquareMeter / eWatt)},
    { 2, UNIT(SquareFootPerTonOfRefrigeration),                 {L"sfPerton"},                                               DEF(eSquareFoot / eTonOfRefrigeration)},
    { 3, UNIT(SquareMeterPerKilowatt),                          {L"m2PerkW", L"sqmPerkW"},                                   DEF(eSquareMeter / eKilowatt)},
    { 4, UNIT(SquareFootPerThousandBritishThermalUnitsPerHour), {L"sqftPerkBTUPerh", L"ft2PerkBTUPerh", L"sqftPerkBTUPerhr", L"ft2PerkBTUPerhr", L"sqftPerkBtuPerh", L"ft2PerkBtuPerh", L"sqftPerkBtuPerhr", L"ft2PerkBtuPerhr"}, DEF(eSquareFoot / ((1000 * eBritishThermalUnit_INT) / eHour))},
};
// clang-format on

// CoefficientOfThermalExpansion: group 67, code 0x43000, 2 units, dimension Θ^-1, tag (0, 0, 0, 0, -1, 0, 0).
// clang-format off
constexpr UnitRow kCoefficientOfThermalExpansion[] = {
    { 1, UNIT(InvFahrenheit), {L"InvDegreeF"}, DEF(1 / eDegreeFahrenheit)},
    { 2, UNIT(InvCelsius),    {L"InvDegreeC"}, DEF(1 / eDegreeCelsius)},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
