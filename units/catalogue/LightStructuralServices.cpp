// Photometric, structural and building-services groups.
// One row per unit type, in ascending unit number: number, global name (and
// alias) with symbol 1's display text (symbol 1 is the global name), the
// definition, then one line per further symbol (identifier, display text,
// ASCII form, composite form), and a note where the value needs one.
#include "catalogue/Catalogue.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

using namespace ksv::IDesignPropertyUnits;

// LuminousFlux: group 54, code 0x36000, dimension J, tag (0, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminousFlux[] = {
    { 1, UNIT(LuminousPower, "lm"), DEF(1 * eLumen)},
    { 2, UNIT(Lumen, "lm"),         DEF(eCandela * eSteradian), {
        {L"lm",         "lm"},
        {L"lm_OneChar", "㏐", "lm"}}},
};
ROWS(LuminousFlux);
// clang-format on

// Illuminance: group 52, code 0x34000, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kIlluminance[] = {
    { 1, UNIT(Lux_I, "lx (I)"),  DEF(eLumen / eSquareMeter), {
        {L"lx_I",      "lx (I)"}}},
    { 2, UNIT(Footcandle, "fc"), DEF(10.7639104 * eLux_I), {
        {L"fc",        "fc"},
        {L"ftc",       "ftc"},
        {L"lmPerft2",  "lm/ft²", "lm/ft^2"},
        {L"lmPersqft", "lm/ft²", "lm/ft^2"}},
        NOTE("10.7639104 lx, rounded; one lumen per square foot is 10.76391041670972 lx (1 / 0.09290304), 0.002 ppm more.")},
};
ROWS(Illuminance);
// clang-format on

// LuminousEnergy: group 53, code 0x35000, dimension T·J, tag (0, 0, 1, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminousEnergy[] = {
    { 1, UNIT(LumenSecond, "lm·s", "lm*s"), DEF(eLumen * eSecond), {
        {L"lms", "lm·s", "lm*s"}}},
    { 2, UNIT(Talbots, "talbot"),           DEF(1 * eLumenSecond)},
};
ROWS(LuminousEnergy);
// clang-format on

// Luminance: group 55, code 0x37000, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminance[] = {
    { 1, UNIT_ALIAS(CandelasPerSquareMeter, Nit, "cd/m²", "cd/m^2"), DEF(eCandela / eSquareMeter), {
        {L"cdPerm2",   "cd/m²",  "cd/m^2"},
        {L"cdPersqm",  "cd/m²",  "cd/m^2"},
        {L"Nit",       "nt"}}},
    { 2, UNIT(Footlambert, "fl"),                          DEF(((1 / pi) * eCandela) / eSquareFoot), {
        {L"fl",        "fl"},
        {L"ftl",       "ftl"}}},
    { 3, UNIT(CandelaPerSquareFoot, "cd/ft²", "cd/ft^2"),  DEF(eCandela / eSquareFoot), {
        {L"cdPersqft", "cd/ft²", "cd/ft^2"},
        {L"cdPerft2",  "cd/ft²", "cd/ft^2"}}},
};
ROWS(Luminance);
// clang-format on

// LuminousEmittance: group 56, code 0x38000, dimension L^-2·J, tag (-2, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminousEmittance[] = {
    { 1, UNIT(Lux_LE, "lx (LE)"), DEF(eLumen / eSquareMeter), {
        {L"lx_LE", "lx (LE)"}}},
};
ROWS(LuminousEmittance);
// clang-format on

// LuminousEfficacy: group 57, code 0x39000, dimension L^-2·M^-1·T^3·J, tag (-2, -1, 3, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminousEfficacy[] = {
    { 1, UNIT(LumenPerWatt, "lm/W"), DEF(eLumen / eWatt), {
        {L"lmPerW", "lm/W"}}},
};
ROWS(LuminousEfficacy);
// clang-format on

// ForceScale: group 34, code 0x22000, dimension M^-1·T^2, tag (0, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kForceScale[] = {
    { 1, UNIT(MeterPerNewton, "m/N"),      DEF(eMeter / eNewton), {
        {L"mPerN",     "m/N"}}},
    { 2, UNIT(MeterPerKilonewton, "m/kN"), DEF(eMeter / (1000 * eNewton)), {
        {L"mPerkN",    "m/kN"}}},
    { 3, UNIT(FootPerKip, "ft/kip"),       DEF(eFoot / eKip), {
        {L"ftPerkip",  "ft/kip"},
        {L"ftPerkipf", "ft/kipf"},
        {L"ftPerklbf", "ft/klbf"},
        {L"ftPerklb",  "ft/klb"}}},
};
ROWS(ForceScale);
// clang-format on

// LinearForceScale: group 35, code 0x23000, dimension L·M^-1·T^2, tag (1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kLinearForceScale[] = {
    { 1, UNIT(SquareMeterPerNewton, "m²/N", "m^2/N"),      DEF(eSquareMeter / eNewton), {
        {L"m2PerN",      "m²/N",     "m^2/N"},
        {L"sqmPerN",     "m²/N",     "m^2/N"}}},
    { 2, UNIT(SquareMeterPerKilonewton, "m²/kN", "m^2/kN"), DEF(eSquareMeter / (1000 * eNewton)), {
        {L"m2PerkN",     "m²/kN",    "m^2/kN"},
        {L"sqmPerkN",    "m²/kN",    "m^2/kN"}}},
    { 3, UNIT(SquareFootPerKip, "ft²/kip", "ft^2/kip"),    DEF(eSquareFoot / eKip), {
        {L"sqftPerkip",  "ft²/kip",  "ft^2/kip"},
        {L"ft2Perkip",   "ft²/kip",  "ft^2/kip"},
        {L"sqftPerkipf", "ft²/kipf", "ft^2/kipf"},
        {L"ft2Perkipf",  "ft²/kipf", "ft^2/kipf"},
        {L"sqftPerklbf", "ft²/klbf", "ft^2/klbf"},
        {L"ft2Perklbf",  "ft²/klbf", "ft^2/klbf"},
        {L"sqftPerklb",  "ft²/klb",  "ft^2/klb"},
        {L"ft2Perklb",   "ft²/klb",  "ft^2/klb"}}},
};
ROWS(LinearForceScale);
// clang-format on

// AreaForceScale: group 36, code 0x24000, dimension L^2·M^-1·T^2, tag (2, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAreaForceScale[] = {
    { 1, UNIT(CubicMeterPerNewton, "m³/N", "m^3/N"),       DEF(eCubicMeter / eNewton), {
        {L"m3PerN",      "m³/N",     "m^3/N"},
        {L"cumPerN",     "m³/N",     "m^3/N"}}},
    { 2, UNIT(CubicMeterPerKilonewton, "m³/kN", "m^3/kN"), DEF(eCubicMeter / (1000 * eNewton)), {
        {L"m3PerkN",     "m³/kN",    "m^3/kN"},
        {L"cumPerkN",    "m³/kN",    "m^3/kN"}}},
    { 3, UNIT(CubicFootPerKip, "ft³/kip", "ft^3/kip"),     DEF(eCubicFoot / eKip), {
        {L"cuftPerkip",  "ft³/kip",  "ft^3/kip"},
        {L"ft3Perkip",   "ft³/kip",  "ft^3/kip"},
        {L"cuftPerkipf", "ft³/kipf", "ft^3/kipf"},
        {L"ft3Perkipf",  "ft³/kipf", "ft^3/kipf"},
        {L"cuftPerlbf",  "ft³/lbf",  "ft^3/lbf"},
        {L"ft3Perlbf",   "ft³/lbf",  "ft^3/lbf"},
        {L"cuftPerklb",  "ft³/klb",  "ft^3/klb"},
        {L"ft3Perklb",   "ft³/klb",  "ft^3/klb"}}},
};
ROWS(AreaForceScale);
// clang-format on

// MomentScale: group 66, code 0x42000, dimension L^-1·M^-1·T^2, tag (-1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMomentScale[] = {
    { 1, UNIT(SquareSecondPerMeterKilogram, "s²/(m·kg)", "s^2/(m*kg)"), DEF(((eSecond * eSecond) / eMeter) / eKilogram), {
        {L"s2Permkg",  "s²/(m·kg)", "s^2/(m*kg)"},
        {L"sqsPermkg", "s²/(m·kg)", "s^2/(m*kg)"}}},
    { 2, UNIT(InvKilonewton, "1/kN"),                      DEF(1 / eKiloNewton), {
        {L"invkN",     "1/kN"}}},
    { 3, UNIT(InvKip, "1/kip"),                            DEF(1 / eKip)},
};
ROWS(MomentScale);
// clang-format on

// RotationalPointSpringCoefficient: group 59, code 0x3B000, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kRotationalPointSpringCoefficient[] = {
    { 1, UNIT(NewtonMeterPerDegree, "N·m/°", "N*m/deg"),   DEF((eNewton * eMeter) / eDegree), {
        {L"NmPerdeg",     "N·m/°",     "N*m/deg"}}},
    { 2, UNIT(KipFootPerDegree, "kip·ft/°", "kip*ft/deg"), DEF((eKip * eFoot) / eDegree), {
        {L"kipftPerdeg",  "kip·ft/°",  "kip*ft/deg"},
        {L"kipfftPerdeg", "kipf·ft/°", "kipf*ft/deg"},
        {L"klbfftPerdeg", "klbf·ft/°", "klbf*ft/deg"},
        {L"klbftPerdeg",  "klb·ft/°",  "klb*ft/deg"}}},
    { 3, UNIT(KilonewtonMeterPerDegree, "kN·m/°", "kN*m/deg"), DEF(((1000 * eNewton) * eMeter) / eDegree), {
        {L"kNmPerdeg",    "kN·m/°",    "kN*m/deg"}}},
};
ROWS(RotationalPointSpringCoefficient);
// clang-format on

// RotationalLineSpringCoefficient: group 60, code 0x3C000, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kRotationalLineSpringCoefficient[] = {
    { 1, UNIT(NewtonMeterPerDegreePerMeter, "N·m/°/m", "N*m/deg/m"), DEF(((eNewton * eMeter) / eDegree) / eMeter), {
        {L"NmPerdegPerm",      "N·m/°/m",      "N*m/deg/m"}}},
    { 2, UNIT_NAMED(KipFootPerDegreePerFoot, L"KipFootPerDegreePerFoot,   ", L"KipFootPerDegreePerFoot", "kip·ft/°/ft", "kip*ft/deg/ft"), DEF(((eKip * eFoot) / eDegree) / eFoot), {
        {L"kipftPerdegPerft",  "kip·ft/°/ft",  "kip*ft/deg/ft"},
        {L"kipfftPerdegPerft", "kipf·ft/°/ft", "kipf*ft/deg/ft"},
        {L"klbfftPerdegPerft", "klbf·ft/°/ft", "klbf*ft/deg/ft"},
        {L"klbftPerdegPerft",  "klb·ft/°/ft",  "klb*ft/deg/ft"}},
        NOTE("The global name is exactly `KipFootPerDegreePerFoot,` followed by three blanks; the plain `KipFootPerDegreePerFoot` is its symbol 1, not a unit name.")},
    { 3, UNIT(KilonewtonMeterPerDegreePerMeter, "kN·m/°/m", "kN*m/deg/m"), DEF((((1000 * eNewton) * eMeter) / eDegree) / eMeter), {
        {L"kNmPerdegPerm",     "kN·m/°/m",     "kN*m/deg/m"}}},
};
ROWS(RotationalLineSpringCoefficient);
// clang-format on

// HeatTransferCoefficient: group 61, code 0x3D000, dimension M·T^-3·Θ^-1, tag (0, 1, -3, 0, -1, 0, 0).
// clang-format off
constexpr UnitRowSource kHeatTransferCoefficient[] = {
    { 1, UNIT(WattPerSquareMeterKelvin, "W/(m²·K)", "W/(m^2*K)"), DEF((eWatt / eSquareMeter) / eDegreeKelvin), {
        {L"WPerm2K",             "W/(m²·K)",       "W/(m^2*K)"},
        {L"WPersqmK",            "W/(m²·K)",       "W/(m^2*K)"}}},
    { 2, UNIT(BritishThermalUnitPerHourSquareFootFahrenheit, "BTU/(h·ft²·°F)", "BTU/(h*ft^2*deg F)"), DEF(((eBritishThermalUnit_INT / eHour) / eSquareFoot) / eDegreeFahrenheit), {
        {L"BTUPerhsqftDegreeF",  "BTU/(h·ft²·°F)", "BTU/(h*ft^2*deg F)"},
        {L"BTUPerhft2DegreeF",   "BTU/(h·ft²·°F)", "BTU/(h*ft^2*deg F)"},
        {L"BTUPerhrsqftDegreeF", "BTU/(h·ft²·°F)", "BTU/(h*ft^2*deg F)"},
        {L"BTUPerhrft2DegreeF",  "BTU/(h·ft²·°F)", "BTU/(h*ft^2*deg F)"},
        {L"BtuPerhsqftDegreeF",  "Btu/(h·ft²·°F)", "Btu/(h*ft^2*deg F)"},
        {L"BtuPerhft2DegreeF",   "Btu/(h·ft²·°F)", "Btu/(h*ft^2*deg F)"},
        {L"BtuPerhrsqftDegreeF", "Btu/(h·ft²·°F)", "Btu/(h*ft^2*deg F)"},
        {L"BtuPerhrft2DegreeF",  "Btu/(h·ft²·°F)", "Btu/(h*ft^2*deg F)"}}},
};
ROWS(HeatTransferCoefficient);
// clang-format on

// AirflowDensity: group 62, code 0x3E000, dimension L·T^-1, tag (1, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAirflowDensity[] = {
    { 1, UNIT(CubicMeterPerSecondSqureMeter, "m³/(s·m²)", "m^3/(s*m^2)"), DEF((eCubicMeter / eSecond) / eSquareMeter), {
        {L"m3Persm2",       "m³/(s·m²)",     "m^3/(s*m^2)"},
        {L"cumPerssqm",     "m³/(s·m²)",     "m^3/(s*m^2)"}}},
    { 2, UNIT(CubicFootPerMinuteSquareFoot, "ft³/(min·ft²)", "ft^3/(min*ft^2)"), DEF((eCubicFoot / eMinute) / eSquareFoot), {
        {L"cuftPerminsqft", "ft³/(min·ft²)", "ft^3/(min*ft^2)"},
        {L"ft3Perminft2",   "ft³/(min·ft²)", "ft^3/(min*ft^2)"}}},
    { 3, UNIT(LiterPerSecondSquareMeter, "L/(s·m²)", "L/(s*m^2)"), DEF((eLiter / eSecond) / eSquareMeter), {
        {L"LPersm2",        "L/(s·m²)",      "L/(s*m^2)"},
        {L"LPerssqm",       "L/(s·m²)",      "L/(s*m^2)"}}},
};
ROWS(AirflowDensity);
// clang-format on

// AirflowDividedByVolume: group 63, code 0x3F000, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAirflowDividedByVolume[] = {
    { 1, UNIT(CubicMeterPerSecondCubicMeter, "m³/(s·m³)", "m^3/(s*m^3)"), DEF((eCubicMeter / eSecond) / eCubicMeter), {
        {L"m3Persm3",       "m³/(s·m³)",     "m^3/(s*m^3)"},
        {L"cumPerscum",     "m³/(s·m³)",     "m^3/(s*m^3)"}}},
    { 2, UNIT(CubicFootPerMinuteCubicFoot, "ft³/(min·ft³)", "ft^3/(min*ft^3)"), DEF((eCubicFoot / eMinute) / eCubicFoot), {
        {L"cuftPermincuft", "ft³/(min·ft³)", "ft^3/(min*ft^3)"},
        {L"ft3Perminft3",   "ft³/(min·ft³)", "ft^3/(min*ft^3)"},
        {L"cfmPerft3",      "cfm/ft³",       "cfm/ft^3"},
        {L"cfmPercf",       "cfm/cf"}}},
    { 3, UNIT(LiterPerSecondCubicMeter, "L/(s·m³)", "L/(s*m^3)"), DEF((eLiter / eSecond) / eCubicMeter), {
        {L"LPersm3",        "L/(s·m³)",      "L/(s*m^3)"},
        {L"LPercum",        "L/(s·m³)",      "L/(s*m^3)"}}},
};
ROWS(AirflowDividedByVolume);
// clang-format on

// AirflowDividedByPower: group 64, code 0x40000, dimension L·M^-1·T^2, tag (1, -1, 2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAirflowDividedByPower[] = {
    { 1, UNIT(CubicMeterPerSecondWatt, "m³/(s·W)", "m^3/(s*W)"), DEF((eCubicMeter / eSecond) / eWatt), {
        {L"m3PersW",   "m³/(s·W)", "m^3/(s*W)"},
        {L"cumPersW",  "m³/(s·W)", "m^3/(s*W)"}}},
    { 2, UNIT(CubicFootPerMinuteTonOfRefrigeration, "cfm/ton"), DEF((eCubicFoot / eMinute) / eTonOfRefrigeration), {
        {L"cfmPerton", "cfm/ton"}}},
    { 3, UNIT(LiterPerSecondKilowatt, "L/(s·kW)", "L/(s*kW)"), DEF((eLiter / eSecond) / (1000 * eWatt)), {
        {L"LPerskW",   "L/(s·kW)", "L/(s*kW)"}}},
};
ROWS(AirflowDividedByPower);
// clang-format on

// AreaDividedByPower: group 65, code 0x41000, dimension M^-1·T^3, tag (0, -1, 3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAreaDividedByPower[] = {
    { 1, UNIT(SquareMeterPerWatt, "m²/W", "m^2/W"),        DEF(eSquareMeter / eWatt), {
        {L"m2PerW",           "m²/W",         "m^2/W"},
        {L"sqmPerW",          "m²/W",         "m^2/W"}}},
    { 2, UNIT(SquareFootPerTonOfRefrigeration, "sf/ton"),  DEF(eSquareFoot / eTonOfRefrigeration), {
        {L"sfPerton",         "sf/ton"}}},
    { 3, UNIT(SquareMeterPerKilowatt, "m²/kW", "m^2/kW"),  DEF(eSquareMeter / eKilowatt), {
        {L"m2PerkW",          "m²/kW",        "m^2/kW"},
        {L"sqmPerkW",         "m²/kW",        "m^2/kW"}}},
    { 4, UNIT(SquareFootPerThousandBritishThermalUnitsPerHour, "ft²/(kBTU/h)", "ft^2/(kBTU/h)"), DEF(eSquareFoot / ((1000 * eBritishThermalUnit_INT) / eHour)), {
        {L"sqftPerkBTUPerh",  "ft²/(kBTU/h)", "ft^2/(kBTU/h)"},
        {L"ft2PerkBTUPerh",   "ft²/(kBTU/h)", "ft^2/(kBTU/h)"},
        {L"sqftPerkBTUPerhr", "ft²/(kBTU/h)", "ft^2/(kBTU/h)"},
        {L"ft2PerkBTUPerhr",  "ft²/(kBTU/h)", "ft^2/(kBTU/h)"},
        {L"sqftPerkBtuPerh",  "ft²/(kBtu/h)", "ft^2/(kBtu/h)"},
        {L"ft2PerkBtuPerh",   "ft²/(kBtu/h)", "ft^2/(kBtu/h)"},
        {L"sqftPerkBtuPerhr", "ft²/(kBtu/h)", "ft^2/(kBtu/h)"},
        {L"ft2PerkBtuPerhr",  "ft²/(kBtu/h)", "ft^2/(kBtu/h)"}}},
};
ROWS(AreaDividedByPower);
// clang-format on

// CoefficientOfThermalExpansion: group 67, code 0x43000, dimension Θ^-1, tag (0, 0, 0, 0, -1, 0, 0).
// clang-format off
constexpr UnitRowSource kCoefficientOfThermalExpansion[] = {
    { 1, UNIT(InvFahrenheit, "1/°F", "1/deg F"), DEF(1 / eDegreeFahrenheit), {
        {L"InvDegreeF", "1/°F", "1/deg F"}}},
    { 2, UNIT(InvCelsius, "1/°C", "1/deg C"),    DEF(1 / eDegreeCelsius), {
        {L"InvDegreeC", "1/°C", "1/deg C"}}},
};
ROWS(CoefficientOfThermalExpansion);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
