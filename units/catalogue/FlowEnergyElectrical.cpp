// Flow rates, energies, powers and the electrical and magnetic groups.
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

// VolumetricFlowRate: group 20, code 0x14000, dimension L^3·T^-1, tag (3, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kVolumetricFlowRate[] = {
    { 1, UNIT(CubicMeterPerSecond, "m³/s", "m^3/s"),       DEF(eCubicMeter / eSecond), {
        {L"m3Pers",       "m³/s",      "m^3/s"},
        {L"cumPers",      "m³/s",      "m^3/s"},
        {L"cms",          "cms"},
        {L"cumecs",       "cumecs"}}},
    { 2, UNIT(LiterPerSecond, "L/s"),                      DEF(eLiter / eSecond), {
        {L"LPers",        "L/s"},
        {L"Lps",          "Lps"}}},
    { 3, UNIT(LiterPerMinute, "L/min"),                    DEF(eLiter / eMinute), {
        {L"LPermin",      "L/min"}}},
    { 4, UNIT(LiterPerHour, "L/h"),                        DEF(eLiter / eHour), {
        {L"LPerh",        "L/h"},
        {L"LPerhr",       "L/h"}}},
    { 5, UNIT(GallonPerSecond, "gal/s"),                   DEF(eGallon_US_fluid / eSecond), {
        {L"galPers",      "gal/s"}}},
    { 6, UNIT(GallonPerMinute, "gal/min"),                 DEF(eGallon_US_fluid / eMinute), {
        {L"galPermin",    "gal/min"},
        {L"gpm",          "gpm"},
        {L"usgpm",        "usgpm"}}},
    { 7, UNIT(GallonPerHour, "gal/h"),                     DEF(eGallon_US_fluid / eHour), {
        {L"galPerh",      "gal/h"},
        {L"galPerhr",     "gal/h"},
        {L"gph",          "gph"},
        {L"usgph",        "usgph"}}},
    { 8, UNIT(GallonPerDay, "gal/d"),                      DEF(eGallon_US_fluid / eDay), {
        {L"galPerd",      "gal/d"},
        {L"gpd",          "gpd"},
        {L"usgpd",        "usgpd"},
        {L"USgpd",        "USgpd"}}},
    { 9, UNIT(MilliliterPerMinute, "mL/min"),              DEF((0.001 * eLiter) / eMinute), {
        {L"mLPermin",     "mL/min"}}},
    {10, UNIT(CubicCentimeterPerMin, "cm³/min", "cm^3/min"), DEF(eCubicCentimeter / eMinute), {
        {L"cm3Permin",    "cm³/min",   "cm^3/min"},
        {L"cucmPermin",   "cm³/min",   "cm^3/min"}}},
    {11, UNIT(CubicFootPerHour, "ft³/h", "ft^3/h"),        DEF(eCubicFoot / eHour), {
        {L"cuftPerh",     "ft³/h",     "ft^3/h"},
        {L"ft3Perh",      "ft³/h",     "ft^3/h"},
        {L"cuftPerhr",    "ft³/h",     "ft^3/h"},
        {L"ft3Perhr",     "ft³/h",     "ft^3/h"}}},
    {12, UNIT(CubicFootPerMinute, "ft³/min", "ft^3/min"),  DEF(eCubicFoot / eMinute), {
        {L"cuftPermin",   "ft³/min",   "ft^3/min"},
        {L"ft3Permin",    "ft³/min",   "ft^3/min"},
        {L"cfm",          "cfm"},
        {L"CFPM",         "CFPM"}}},
    {13, UNIT(CubicFootPerSecond, "ft³/s", "ft^3/s"),      DEF(eCubicFoot / eSecond), {
        {L"cuftPers",     "ft³/s",     "ft^3/s"},
        {L"ft3Pers",      "ft³/s",     "ft^3/s"},
        {L"cfs",          "cfs"},
        {L"cusec",        "cusec"}}},
    {14, UNIT(CubicInchPerMinute, "in³/min", "in^3/min"),  DEF(eCubicInch / eMinute), {
        {L"cuinPermin",   "in³/min",   "in^3/min"},
        {L"in3Permin",    "in³/min",   "in^3/min"}}},
    {15, UNIT(CubicMeterPerHour, "m³/h", "m^3/h"),         DEF(eCubicMeter / eHour), {
        {L"m3Perh",       "m³/h",      "m^3/h"},
        {L"cumPerhr",     "m³/h",      "m^3/h"},
        {L"m3Perhr",      "m³/h",      "m^3/h"},
        {L"cumPerh",      "m³/h",      "m^3/h"},
        {L"cmh",          "cmh"}}},
    {16, UNIT(CubicMeterPerMinute, "m³/min", "m^3/min"),   DEF(eCubicMeter / eMinute), {
        {L"m3Permin",     "m³/min",    "m^3/min"},
        {L"cumPermin",    "m³/min",    "m^3/min"}}},
    {17, UNIT(CubicCentimeterPerSecond, "cm³/s", "cm^3/s"), DEF(eCubicCentimeter / eSecond), {
        {L"cm3Pers",      "cm³/s",     "cm^3/s"},
        {L"cucmPers",     "cm³/s",     "cm^3/s"}}},
    {18, UNIT(CubicCentimeterPerHour, "cm³/h", "cm^3/h"),  DEF(eCubicCentimeter / eHour), {
        {L"cm3Perh",      "cm³/h",     "cm^3/h"},
        {L"cucmPerh",     "cm³/h",     "cm^3/h"},
        {L"cm3Perhr",     "cm³/h",     "cm^3/h"},
        {L"cucmPerhr",    "cm³/h",     "cm^3/h"}}},
    {19, UNIT(UsGallonPerHour, "gal (US)/h"),              DEF(Copy(eGallonPerHour)), {
        {L"UsgalPerh",    "gal (US)/h"},
        {L"UsgalPerhr",   "gal (US)/h"}}},
    {20, UNIT(UsGallonPerSecond, "gal (US)/s"),            DEF(Copy(eGallonPerSecond)), {
        {L"UsgalPers",    "gal (US)/s"}}},
    {21, UNIT(ImpGallonPerDay, "gal (Imp)/d"),             DEF(eGallon_Imp / eDay), {
        {L"ImpgalPerd",   "gal (Imp)/d"}}},
    {22, UNIT(ImpGallonPerHour, "gal (Imp)/h"),            DEF(eGallon_Imp / eHour), {
        {L"ImpgalPerh",   "gal (Imp)/h"},
        {L"ImpgalPerhr",  "gal (Imp)/h"}}},
    {23, UNIT(ImpGallonPerMinute, "gal (Imp)/min"),        DEF(eGallon_Imp / eMinute), {
        {L"ImpgalPermin", "gal (Imp)/min"}}},
    {24, UNIT(ImpGallonPerSecond, "gal (Imp)/s"),          DEF(eGallon_Imp / eSecond), {
        {L"ImpgalPers",   "gal (Imp)/s"}}},
    {25, UNIT(ImpMillionGallonPerDay, "Mgal (Imp)/d"),     DEF((1e6 * eGallon_Imp) / eDay), {
        {L"ImpmgalPerd",  "Mgal (Imp)/d"}}},
    {26, UNIT(LiterPerDay, "L/d"),                         DEF(eLiter / eDay), {
        {L"LPerd",        "L/d"}}},
    {27, UNIT(MillionLiterPerDay, "ML/d"),                 DEF((1e6 * eLiter) / eDay), {
        {L"mLPerd",       "ML/d"}}},
    {28, UNIT(UsGallonPerDay, "gal (US)/d"),               DEF(Copy(eGallonPerDay)), {
        {L"UsgalPerd",    "gal (US)/d"}}},
    {29, UNIT(UsMillionGallonPerDay, "Mgal (US)/d"),       DEF(1e6 * eUsGallonPerDay), {
        {L"UsmgalPerd",   "Mgal (US)/d"}}},
    {30, UNIT(CubicFootPerDay, "ft³/d", "ft^3/d"),         DEF(eCubicFoot / eDay), {
        {L"cuftPerd",     "ft³/d",     "ft^3/d"},
        {L"ft3Perd",      "ft³/d",     "ft^3/d"}}},
    {31, UNIT(CubicMeterPerDay, "m³/d", "m^3/d"),          DEF(eCubicMeter / eDay), {
        {L"m3Perd",       "m³/d",      "m^3/d"},
        {L"cumPerd",      "m³/d",      "m^3/d"}}},
    {32, UNIT(CubicYardPerMinute, "yd³/min", "yd^3/min"),  DEF(eCubicYard / eMinute), {
        {L"cuydPermin",   "yd³/min",   "yd^3/min"},
        {L"yd3Permin",    "yd³/min",   "yd^3/min"}}},
    {33, UNIT(AcreFootPerDay, "ac·ft/d", "ac*ft/d"),       DEF(eAcreFoot / eDay), {
        {L"acftPerd",     "ac·ft/d",   "ac*ft/d"}}},
    {34, UNIT(AcreFootPerHour, "ac·ft/h", "ac*ft/h"),      DEF(eAcreFoot / eHour), {
        {L"acftPerh",     "ac·ft/h",   "ac*ft/h"},
        {L"acftPerhr",    "ac·ft/h",   "ac*ft/h"}}},
    {35, UNIT(AcreFootPerMinute, "ac·ft/min", "ac*ft/min"), DEF(eAcreFoot / eMinute), {
        {L"acftPermin",   "ac·ft/min", "ac*ft/min"}}},
    {36, UNIT(AcreInchPerHour, "ac·in/h", "ac*in/h"),      DEF(eAcreInch / eHour), {
        {L"acinPerh",     "ac·in/h",   "ac*in/h"},
        {L"acinPerhr",    "ac·in/h",   "ac*in/h"}}},
    {37, UNIT(AcreInchPerMinute, "ac·in/min", "ac*in/min"), DEF(eAcreInch / eMinute), {
        {L"acinPermin",   "ac·in/min", "ac*in/min"}}},
    {38, UNIT(CubicSurveyFootPerSecond, "ft³/s (US survey)", "ft^3/s (US survey)"), DEF(eCubicSurveyFoot / eSecond)},
};
// The 38 rows above are checked here against entry 19 of kGroupUnitCounts, group 20 less one, so a
// row added or dropped needs Evaluated.inc written again as well. The next row would have to be
// number 39, code 0x14027, because EvaluatedUnitsAreInOrder accepts no gap within a group. Plain
// gallons here are US fluid gallons: rows 19, 20 and 28 are copies of rows 7, 5 and 8, and row 29
// is a million of row 28. A change to row 8 therefore reaches both 28 and 29, while the Imperial
// rows 21 to 25 start from eGallon_Imp and stay as they are.
ROWS(VolumetricFlowRate);
// clang-format on

// MassFlowRate: group 21, code 0x15000, dimension M·T^-1, tag (0, 1, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMassFlowRate[] = {
    { 1, UNIT(KilogramPerSecond, "kg/s"),   DEF(eKilogram / eSecond), {
        {L"kgPers",   "kg/s"}}},
    { 2, UNIT(KilogramPerMinute, "kg/min"), DEF(eKilogram / eMinute), {
        {L"kgPermin", "kg/min"}}},
    { 3, UNIT(KilogramPerHour, "kg/h"),     DEF(eKilogram / eHour), {
        {L"kgPerh",   "kg/h"},
        {L"kgPerhr",  "kg/h"}}},
    { 4, UNIT(GramPerSecond, "g/s"),        DEF(eGram / eSecond), {
        {L"gPers",    "g/s"}}},
    { 5, UNIT(GramPerMinute, "g/min"),      DEF(eGram / eMinute), {
        {L"gPermin",  "g/min"}}},
    { 6, UNIT(GramPerHour, "g/h"),          DEF(eGram / eHour), {
        {L"gPerh",    "g/h"},
        {L"gPerhr",   "g/h"}}},
    { 7, UNIT(PoundPerSecond, "lb/s"),      DEF(ePound / eSecond), {},
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Second` (0.45359237 kg/s).")},
    { 8, UNIT(PoundPerMinute, "lb/min"),    DEF(ePound / eMinute), {},
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Minute`.")},
    { 9, UNIT(PoundPerHour, "lb/h"),        DEF(ePound / eHour), {},
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Hour`.")},
};
// With a pound of 500 g, rows 7 to 9 come to 0.5 kg/s, 0.5/60 = 0.008333 kg/s and 0.5/3600 =
// 0.00013889 kg/s, about 10.2% above the avoirdupois figures. They follow ePound, so a change to
// that unit moves all three. The empty braces in these rows stand for an empty list of further
// symbols and must stay, since the note comes after that list. The global name is thus the one
// symbol each of the three has, whereas the kilogram and gram rows also list short identifiers
// such as kgPers.
ROWS(MassFlowRate);
// clang-format on

// FlowRatePerStroke: group 22, code 0x16000, dimension L^3, tag (3, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kFlowRatePerStroke[] = {
    { 1, UNIT(PintPerStroke, "pt/stroke"),  DEF(1 * ePint_US_fluid), {
        {L"ptPerstroke", "pt/stroke"}}},
    { 2, UNIT(QuartPerStroke, "qt/stroke"), DEF(2 * ePintPerStroke), {
        {L"qtPerstroke", "qt/stroke"}}},
};
// A stroke has no dimension of its own, so these two units are plain volumes: the tag has length 3
// and time 0, not the time -1 of VolumetricFlowRate. Getting a flow from them takes a stroke rate
// as a further factor; 10 strokes a minute at 1 pt/stroke is 10 pints a minute. Row 2 is built on
// row 1, so a quart per stroke stays exactly two pints per stroke whatever the pint is, and a
// change to the first definition carries into the second.
ROWS(FlowRatePerStroke);
// clang-format on

// Voltage: group 49, code 0x31000, dimension L^2·M·T^-3·I^-1, tag (2, 1, -3, -1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kVoltage[] = {
    { 1, UNIT(Volt, "V"),             DEF(((eKilogram * eMeter) * eMeter) / (((eAmpere * eSecond) * eSecond) * eSecond)), {
        {L"V",           "V"}}},
    { 2, UNIT(Kilovolt, "kV"),        DEF(1000 * eVolt), {
        {L"kV",          "kV"},
        {L"kV_OneChar",  "㎸", "kV"}}},
    { 3, UNIT(Microvolt, "µV", "uV"), DEF(1e-6 * eVolt), {
        {L"muV",         "µV", "uV"},
        {L"uV",          "µV", "uV"},
        {L"muV_OneChar", "㎶", "uV"}}},
    { 4, UNIT(Millivolt, "mV"),       DEF(0.001 * eVolt), {
        {L"mV",          "mV"},
        {L"mV_OneChar",  "㎷", "mV"}}},
};
// The volt is written out in kilogram, meter, ampere and second and does not go through the watt
// or the joule. Counting the factors gives the tag: two meters, one kilogram, three seconds below
// the line and one ampere below it, so (2, 1, -3, -1). Farad, Electronvolt, VoltAmpere, Ohm,
// Siemens and Weber further down are all defined from eVolt, so a change to row 1 spreads through
// those groups too. The brackets fix the order of the floating-point steps; regrouping them can
// alter the last bits, and the tests compare the evaluated factors bit for bit.
ROWS(Voltage);
// clang-format on

// ElectricPotential: group 50, code 0x32000, dimension L^2·M·T^-3·I^-1, tag (2, 1, -3, -1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kElectricPotential[] = {
    { 1, UNIT(Volt_ElectricPotential, "V"), DEF(1 * eVolt)},
    { 2, UNIT(Abvolt, "abV"),               DEF(1e-8 * eVolt_ElectricPotential), {
        {L"abV",   "abV"}}},
    { 3, UNIT(Statvolt, "statV"),           DEF(299.792458 * eVolt_ElectricPotential), {
        {L"statV", "statV"}}},
};
// This group has the same dimension tag as Voltage, so a tag alone cannot tell the two apart; the
// code does, 0x32001 here against 0x31001 for Volt. Row 1 equals eVolt and also shows V, but it
// needs a global name of its own and lists no identifier V, which belongs to the row in Voltage.
// The other two rows scale row 1. An abvolt is 1e-8 V, or 10 nV, and a statvolt is 299.792458 V,
// so one statvolt is 2.99792458e10 abvolts, the speed of light in centimeters per second.
ROWS(ElectricPotential);
// clang-format on

// ElectricCharge: group 14, code 0xE000, dimension T·I, tag (0, 0, 1, 1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kElectricCharge[] = {
    { 1, UNIT(Coulomb, "C"),                    DEF(eAmpere * eSecond), {
        {L"C",    "C"}}},
    { 2, UNIT(AmpereHour, "A·h", "A*h"),        DEF(eAmpere * eHour), {
        {L"Ahr",  "A·h",  "A*h"}}},
    { 3, UNIT(MilliampereHour, "mA·h", "mA*h"), DEF(0.001 * eAmpereHour), {
        {L"mAhr", "mA·h", "mA*h"}}},
    { 4, UNIT(Faraday, "Far"),                  DEF(96485.3383 * eCoulomb), {
        {L"Far",  "Far"}},
        NOTE("96485.3383 C, an older CODATA value; CODATA 2018 gives 96485.33212 C.")},
};
// The tables in this file do not follow the group numbers: group 14 comes here after group 50, and
// only the rows within a table must ascend. An ampere-hour is 3600 C, and row 3 takes a thousandth
// of it, so 1 mA·h is 3.6 C. The Faraday is held as an amount of charge, not as charge per mole,
// which is why the last three places of its tag are zero; it comes to about 26.8015 A·h. Its
// symbol is Far because F is the farad. Farad and Electronvolt are built on row 1.
ROWS(ElectricCharge);
// clang-format on

// Capacitance: group 15, code 0xF000, dimension L^-2·M^-1·T^4·I^2, tag (-2, -1, 4, 2, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kCapacitance[] = {
    { 1, UNIT(Farad, "F"),             DEF(eCoulomb / eVolt), {
        {L"F",           "F"}}},
    { 2, UNIT(YottaFarad, "YF"),       DEF(1e24 * eFarad), {
        {L"YF",          "YF"}}},
    { 3, UNIT(ZettaFarad, "ZF"),       DEF(1e21 * eFarad), {
        {L"ZF",          "ZF"}}},
    { 4, UNIT(ExaFarad, "EF"),         DEF(1e18 * eFarad), {
        {L"EF",          "EF"}}},
    { 5, UNIT(PetaFarad, "PF"),        DEF(1e15 * eFarad), {
        {L"PF",          "PF"}}},
    { 6, UNIT(TeraFarad, "TF"),        DEF(1e12 * eFarad), {
        {L"TF",          "TF"}}},
    { 7, UNIT(GigaFarad, "GF"),        DEF(1e9 * eFarad), {
        {L"GF",          "GF"}}},
    { 8, UNIT(MegaFarad, "MF"),        DEF(1e6 * eFarad), {
        {L"MF",          "MF"}}},
    { 9, UNIT(KiloFarad, "kF"),        DEF(1000 * eFarad), {
        {L"kF",          "kF"}}},
    {10, UNIT(HectoFarad, "hF"),       DEF(100 * eFarad), {
        {L"hF",          "hF"}}},
    {11, UNIT(DecaFarad, "daF"),       DEF(10 * eFarad), {
        {L"daF",         "daF"}}},
    {12, UNIT(DeciFarad, "dF"),        DEF(0.1 * eFarad), {
        {L"dF",          "dF"}}},
    {13, UNIT(CentiFarad, "cF"),       DEF(0.01 * eFarad), {
        {L"cF",          "cF"}}},
    {14, UNIT(MilliFarad, "mF"),       DEF(0.001 * eFarad), {
        {L"mF",          "mF"}}},
    {15, UNIT(MicroFarad, "µF", "uF"), DEF(1e-6 * eFarad), {
        {L"muF",         "µF", "uF"},
        {L"uF",          "µF", "uF"},
        {L"muF_OneChar", "㎌", "uF"}}},
    {16, UNIT(NanoFarad, "nF"),        DEF(1e-9 * eFarad), {
        {L"nF",          "nF"},
        {L"nF_OneChar",  "㎋", "nF"}}},
    {17, UNIT(PicoFarad, "pF"),        DEF(1e-12 * eFarad), {
        {L"pF",          "pF"},
        {L"pF_OneChar",  "㎊", "pF"}}},
    {18, UNIT(FemtoFarad, "fF"),       DEF(1e-15 * eFarad), {
        {L"fF",          "fF"}}},
    {19, UNIT(AttoFarad, "aF"),        DEF(1e-18 * eFarad), {
        {L"aF",          "aF"}}},
    {20, UNIT(ZeptoFarad, "zF"),       DEF(1e-21 * eFarad), {
        {L"zF",          "zF"}}},
    {21, UNIT(YoctoFarad, "yF"),       DEF(1e-24 * eFarad), {
        {L"yF",          "yF"}}},
    {22, UNIT(KilopicoFarad, "kpF"),   DEF(1e-9 * eFarad), {
        {L"kpF",         "kpF"}}},
};
// The farad's tag follows from its quotient: coulomb (0, 0, 1, 1) less volt (2, 1, -3, -1) gives
// (-2, -1, 4, 2). Every other row is one multiplication of eFarad, so none depends on a neighbor.
// Several identifiers differ only in the case of a letter: mF is 1e-3 F and MF is 1e6 F, a ratio
// of 1e9, and the same holds for pF and PF, zF and ZF, yF and YF. Any lookup has to respect case.
// Rows 16 and 22 have the same factor, 1e-9, under two codes, so equal factors do not mean the
// same unit.
ROWS(Capacitance);
// clang-format on

// Energy: group 19, code 0x13000, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kEnergy[] = {
    { 1, UNIT(Joule, "J"),                                 DEF(eNewton * eMeter), {
        {L"J",            "J"}}},
    { 2, UNIT(Calorie, "cal"),                             DEF(4.1868 * eJoule), {
        {L"cal",          "cal"},
        {L"cal_OneChar",  "㎈",            "cal"}},
        NOTE("The International Table calorie, 4.1868 J (the thermochemical calorie is `Calorie_Thermochemical`).")},
    { 3, UNIT(Kilocalorie, "kcal"),                        DEF(1000 * eCalorie), {
        {L"kcal",         "kcal"},
        {L"kcal_OneChar", "㎉",            "kcal"}},
        NOTE("1000 `Calorie`, the International Table kilocalorie: 4186.8 J. The kilocalorie of food labels and the thermochemical one are 4184 J.")},
    { 4, UNIT(BritishThermalUnit_Thermochemical, "BTU (th)"), DEF(1054.350264488889 * eJoule, Exact("eJoule * 4.184 * 453.59237 * 5 / 9", "", "NIST SP 811 (2008), B.8: Btu_th = 4.184 J/g·K × 453.59237 g/lb × 5/9 K/°F")), {
        {L"BTUth",        "BTU (th)"}}},
    { 5, UNIT(BritishThermalUnit_ISO, "BTU (ISO)"),        DEF(1054.5 * eJoule), {
        {L"BTUISO",       "BTU (ISO)"}},
        NOTE("1054.5 J; the International Table Btu is `BritishThermalUnit_INT` (1055.05585262 J).")},
    { 6, UNIT(BritishThermalUnit_63F, "BTU (63 °F)", "BTU (63 deg F)"), DEF(1054.6 * eJoule), {
        {L"BTU63F",       "BTU (63 °F)",   "BTU (63 deg F)"}}},
    { 7, UNIT(BritishThermalUnit_60F, "BTU (60 °F)", "BTU (60 deg F)"), DEF(1054.68 * eJoule), {
        {L"BTU60F",       "BTU (60 °F)",   "BTU (60 deg F)"}}},
    { 8, UNIT(BritishThermalUnit_59F, "BTU (59 °F)", "BTU (59 deg F)"), DEF(1054.804 * eJoule), {
        {L"BTU59F",       "BTU (59 °F)",   "BTU (59 deg F)"}}},
    { 9, UNIT(BritishThermalUnit_INT, "BTU (IT)"),         DEF(1055.05585262 * eJoule), {
        {L"BTUIT",        "BTU (IT)"}}},
    {10, UNIT(BritishThermalUnit_Mean, "BTU (mean)"),      DEF(1055.8700000000001 * eJoule, Exact("1055.87 * eJoule", "", "NIST SP 811 (2008), B.8: Btu (mean) = 1.05587 E+03 J")), {
        {L"BTUmean",      "BTU (mean)"}},
        NOTE("1055.87 J, NIST's rounded value; the mean Btu reckoned from the mean calorie (4.19002 J) is 1055.8673 J, 2.5 ppm less.")},
    {11, UNIT(BritishThermalUnit_39F, "BTU (39 °F)", "BTU (39 deg F)"), DEF(1059.6699999999998 * eJoule, Exact("1059.67 * eJoule", "", "NIST SP 811 (2008), B.8: Btu (39 °F) = 1.05967 E+03 J")), {
        {L"BTU39F",       "BTU (39 °F)",   "BTU (39 deg F)"}}},
    {12, UNIT(KiloElectronVolt, "keV"),                    DEF(1000 * eElectronvolt), {
        {L"keV",          "keV"}}},
    {13, UNIT(MegaElectronVolt, "MeV"),                    DEF(1e6 * eElectronvolt), {
        {L"MeV",          "MeV"}}},
    {14, UNIT(Electronvolt, "eV"),                         DEF((1.602176487e-19 * eCoulomb) * eVolt), {
        {L"eV",           "eV"}},
        NOTE("1.602176487e-19 J, the CODATA 2006 value; the exact SI value is 1.602176634e-19 J. `KiloElectronVolt` and `MegaElectronVolt` inherit it.")},
    {15, UNIT(Erg, "erg"),                                 DEF(1e-7 * eJoule), {
        {L"erg",          "erg"}}},
    {16, UNIT(KilowattHour, "kWh"),                        DEF(3600000 * eJoule), {
        {L"kWh",          "kWh"},
        {L"kWhr",         "kWh"},
        {L"BOTU",         "BOTU"}}},
    {17, UNIT(KilowattMinute, "kW·min", "kW*min"),         DEF(60000 * eJoule), {
        {L"kWmin",        "kW·min",        "kW*min"}}},
    {18, UNIT(KilowattSecond, "kWs"),                      DEF(1000 * eJoule), {
        {L"kWs",          "kWs"}}},
    {19, UNIT(Therm_US, "thm"),                            DEF(100000 * eBritishThermalUnit_59F), {
        {L"thm",          "thm"}}},
    {20, UNIT(NewtonMeter, "N·m", "N*m"),                  DEF(eNewton * eMeter), {
        {L"Nm",           "N·m",           "N*m"}}},
    {21, UNIT(DecanewtonMeter, "daN·m", "daN*m"),          DEF(10 * eNewtonMeter), {
        {L"daNm",         "daN·m",         "daN*m"}}},
    {22, UNIT(KilonewtonMeter, "kN·m", "kN*m"),            DEF(1000 * eNewtonMeter), {
        {L"kNm",          "kN·m",          "kN*m"}}},
    {23, UNIT(MeganewtonMeter, "MN·m", "MN*m"),            DEF(1e6 * eNewtonMeter), {
        {L"MNm",          "MN·m",          "MN*m"}}},
    {24, UNIT(KilogramForceMeter, "kgf·m", "kgf*m"),       DEF(eKilogramForce * eMeter)},
    {25, UNIT(KilogramForceFoot, "kgf·ft", "kgf*ft"),      DEF(eKilogramForce * eFoot)},
    {26, UNIT(TonForceFoot, "tnf·ft", "tnf*ft"),           DEF(eTonForce * eFoot)},
    {27, UNIT(TonForceMeter, "tnf·m", "tnf*m"),            DEF(eTonForce * eMeter)},
    {28, UNIT(FootKilopound, "ft·klbf", "ft*klbf"),        DEF(eFoot * eKilopound)},
    {29, UNIT(FootPoundForce, "ft·lbf", "ft*lbf"),         DEF(eFoot * ePoundForce)},
    {30, UNIT(Calorie_20C, "cal (20 °C)", "cal (20 deg C)"), DEF(4.1819 * eJoule), {
        {L"cal20C",       "cal (20 °C)",   "cal (20 deg C)"}}},
    {31, UNIT(Calorie_Thermochemical, "cal (th)"),         DEF(4.184 * eJoule), {
        {L"calth",        "cal (th)"}}},
    {32, UNIT(Calorie_15C, "cal (15 °C)", "cal (15 deg C)"), DEF(4.1855 * eJoule), {
        {L"cal15C",       "cal (15 °C)",   "cal (15 deg C)"}},
        NOTE("4.1855 J; NIST gives 4.18580 J for the 15 °C calorie.")},
    {33, UNIT(Calorie_mean, "cal (mean)"),                 DEF(4.19002 * eJoule), {
        {L"calmean",      "cal (mean)"}}},
    {34, UNIT(Calorie_3p98C, "cal (3.98 °C)", "cal (3.98 deg C)"), DEF(4.2045 * eJoule), {
        {L"cal3Point98C", "cal (3.98 °C)", "cal (3.98 deg C)"}},
        NOTE("4.2045 J, a value few references share.")},
    {35, UNIT(Therm_EC, "thm (EC)"),                       DEF(100000 * eBritishThermalUnit_INT), {},
        NOTE("100000 `BritishThermalUnit_INT`, 105505585.262 J; the EC therm is defined as 105506000 J (3.9 ppm more).")},
};
// Rows 12 and 13 use eElectronvolt, which is row 14, so a definition may refer to a row below it.
// In rows 4, 10 and 11 the long literal is the multiplier in use, and Exact records the expression
// behind it: 4.184 × 453.59237 × 5 / 9 = 1054.350264488889. Replacing such a literal with its tidy
// decimal can change the last bits. The two therms rest on different Btus: Therm_US is 100000 ×
// 1054.804 = 105480400 J, from the 59 °F one. Joule and NewtonMeter have the same definition,
// newton times meter, but separate codes.
ROWS(Energy);
// clang-format on

// Power: group 29, code 0x1D000, dimension L^2·M·T^-3, tag (2, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPower[] = {
    { 1, UNIT(Watt, "W"),                                  DEF(eJoule / eSecond), {
        {L"W",                              "W"}}},
    { 2, UNIT(Horsepower_Metric, "hp (metric)"),           DEF(((75 * eMeter) * eKilogramForce) / eSecond), {
        {L"hp_Metric",                      "hp (metric)"},
        {L"hp_OneChar_Metric",              "㏋",       "HP"}}},
    // Our choice where the definition is open: the European electrical horsepower, 736 W.
    { 3, UNIT(Horsepower_European_Electrical, "hp (European electrical)"), DEF(736 * eWatt), {
        {L"hp_European_Electrical",         "hp (European electrical)"},
        {L"hp_OneChar_European_Electrical", "㏋",       "HP"}},
        NOTE("Chosen definition: 736 W.")},
    { 4, UNIT(Horsepower_Imperial_Mechanical, "hp (Imperial mechanical)"), DEF(((550 * eFoot) * ePoundForce) / eSecond), {
        {L"hp_Imperial_Mechanical",         "hp (Imperial mechanical)"},
        {L"hp_OneChar_Imperial_Mechanical", "㏋",       "HP"}}},
    { 5, UNIT(Horsepower_Imperial_Electrical, "hp (Imperial electrical)"), DEF(746 * eWatt), {
        {L"hp_Imperial_Electrical",         "hp (Imperial electrical)"},
        {L"hp_OneChar_Imperial_Electrical", "㏋",       "HP"}}},
    { 6, UNIT(KilocaloriePerHour, "kcal/h"),               DEF(eKilocalorie / eHour), {
        {L"kcalPerh",                       "kcal/h"},
        {L"kcalPerhr",                      "kcal/h"}},
        NOTE("The International Table kilocalorie (4186.8 J) an hour, 1.163 W; with the thermochemical kilocalorie (4184 J), which many references mean, it is 1.162222 W.")},
    { 7, UNIT(Kilowatt, "kW"),                             DEF(1000 * eWatt), {
        {L"kW",                             "kW"},
        {L"kW_OneChar",                     "㎾",       "kW"}}},
    { 8, UNIT(Megawatt, "MW"),                             DEF(1e6 * eWatt), {
        {L"MW",                             "MW"},
        {L"MW_OneChar",                     "㎿",       "MW"}}},
    { 9, UNIT(Microwatt, "µW", "uW"),                      DEF(1e-6 * eWatt), {
        {L"muW",                            "µW",       "uW"},
        {L"uW",                             "µW",       "uW"},
        {L"muW_OneChar",                    "㎼",       "uW"}}},
    {10, UNIT(VoltAmpere, "VA"),                           DEF(eVolt * eAmpere), {
        {L"VA",                             "VA"}}},
    {11, UNIT(MillivoltAmpere, "mVA"),                     DEF(eMillivolt * eAmpere), {
        {L"mVA",                            "mVA"}}},
    {12, UNIT(KilovoltAmpere, "kVA"),                      DEF(eKilovolt * eAmpere), {
        {L"kVA",                            "kVA"}}},
    {13, UNIT(MegavoltAmpere, "MVA"),                      DEF((1e6 * eVolt) * eAmpere), {
        {L"MVA",                            "MVA"}}},
    {14, UNIT(Milliwatt, "mW"),                            DEF(0.001 * eWatt), {
        {L"mW",                             "mW"},
        {L"mW_OneChar",                     "㎽",       "mW"}}},
    {15, UNIT(KilogramForceMeterPerSecond, "kgf·m/s", "kgf*m/s"), DEF((eKilogramForce * eMeter) / eSecond), {
        {L"kgfmPers",                       "kgf·m/s",  "kgf*m/s"},
        {L"kpmPers",                        "kp·m/s",   "kp*m/s"},
        {L"GfmPers",                        "Gf·m/s",   "Gf*m/s"}}},
    {16, UNIT(FootPoundForcePerSecond, "ft·lbf/s", "ft*lbf/s"), DEF((eFoot * ePoundForce) / eSecond), {
        {L"ftlbfPers",                      "ft·lbf/s", "ft*lbf/s"}}},
    {17, UNIT(IntlCaloriePerSecond, "cal (IT)/s"),         DEF(eCalorie / eSecond), {
        {L"IntcalPers",                     "cal (IT)/s"}}},
    {18, UNIT(IntlKilocaloriePerSecond, "kcal (IT)/s"),    DEF(eKilocalorie / eSecond), {
        {L"IntkcalPers",                    "kcal (IT)/s"}}},
    {19, UNIT(IntlBritishThermalUnitPerSecond, "BTU/s"),   DEF(eBritishThermalUnit_INT / eSecond), {
        {L"BTUPers",                        "BTU/s"},
        {L"BtuPers",                        "Btu/s"}}},
    {20, UNIT(IntlBritishThermalUnitPerHour, "BTU/h"),     DEF(eBritishThermalUnit_INT / eHour), {
        {L"BTUPerh",                        "BTU/h"},
        {L"BTUPerhr",                       "BTU/h"},
        {L"BtuPerh",                        "Btu/h"},
        {L"BtuPerhr",                       "Btu/h"}}},
    {21, UNIT(IntlMillionBritishThermalUnitPerHour, "MBTU/h"), DEF((1e6 * eBritishThermalUnit_INT) / eHour), {
        {L"MBTUPerh",                       "MBTU/h"},
        {L"MBTUPerhr",                      "MBTU/h"},
        {L"MBtuPerh",                       "MBtu/h"},
        {L"MBtuPerhr",                      "MBtu/h"}}},
    {22, UNIT(IntlThousandBritishThermalUnitPerHour, "kBTU/h"), DEF((1000 * eBritishThermalUnit_INT) / eHour), {
        {L"kBTUPerh",                       "kBTU/h"},
        {L"kBTUPerhr",                      "kBTU/h"},
        {L"kBtuPerh",                       "kBtu/h"},
        {L"kBtuPerhr",                      "kBtu/h"}}},
    {23, UNIT(TonOfRefrigeration, "ton"),                  DEF((12000 * eBritishThermalUnit_INT) / eHour), {
        {L"ton",                            "ton"}}},
};
// The four horsepower rows are separate units that share the single character ㏋ and the ASCII form
// HP, so that text cannot be traced back to one of them; their identifiers can. The metric one is
// 75 kgf·m/s, that is 75 of row 15. In the Btu rows k means a thousand and M a million. A ton of
// refrigeration is 12000 × 1055.05585262 / 3600, about 3516.85 W. Row 13 scales the volt in place
// because Voltage has no megavolt row, while rows 11 and 12 use its millivolt and kilovolt.
ROWS(Power);
// clang-format on

// PowerPerUnitOfVolume: group 30, code 0x1E000, dimension L^-1·M·T^-3, tag (-1, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPowerPerUnitOfVolume[] = {
    { 1, UNIT(WattPerCubicMeter, "W/m³", "W/m^3"),         DEF(eWatt / eCubicMeter), {
        {L"WPerm3",       "W/m³",        "W/m^3"},
        {L"WPercum",      "W/m³",        "W/m^3"}}},
    { 2, UNIT(WattPerCubicFoot, "W/ft³", "W/ft^3"),        DEF(eWatt / eCubicFoot), {
        {L"WPercuft",     "W/ft³",       "W/ft^3"},
        {L"WPerft3",      "W/ft³",       "W/ft^3"}}},
    { 3, UNIT(BritishThermalUnitsPerHourCubicFoot, "BTU/(h·ft³)", "BTU/(h*ft^3)"), DEF((eBritishThermalUnit_INT / eHour) / eCubicFoot), {
        {L"BTUPerhcuft",  "BTU/(h·ft³)", "BTU/(h*ft^3)"},
        {L"BTUPerhft3",   "BTU/(h·ft³)", "BTU/(h*ft^3)"},
        {L"BTUPerhrcuft", "BTU/(h·ft³)", "BTU/(h*ft^3)"},
        {L"BTUPerhrft3",  "BTU/(h·ft³)", "BTU/(h*ft^3)"},
        {L"BtuPerhcuft",  "Btu/(h·ft³)", "Btu/(h*ft^3)"},
        {L"BtuPerhft3",   "Btu/(h·ft³)", "Btu/(h*ft^3)"},
        {L"BtuPerhrcuft", "Btu/(h·ft³)", "Btu/(h*ft^3)"},
        {L"BtuPerhrft3",  "Btu/(h·ft³)", "Btu/(h*ft^3)"}}},
};
// Dividing power, tag (2, 1, -3), by a volume takes three from the length and leaves -1. Row 3
// turns Btu per hour into power first, 1055.05585262 / 3600 = 0.293071 W, and then divides by the
// cubic foot, so one of it is 0.293071 of row 2. Its eight further symbols are every pairing of
// BTU or Btu, h or hr, and cuft or ft3, which is 2 × 2 × 2. The hr spellings are for input variety
// alone in effect: they display as h, just like the others.
ROWS(PowerPerUnitOfVolume);
// clang-format on

// PowerPerUnitOfMass: group 31, code 0x1F000, dimension L^2·T^-3, tag (2, 0, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPowerPerUnitOfMass[] = {
    { 1, UNIT(WattPerKilogram, "W/kg"), DEF(eWatt / eKilogram), {
        {L"WPerkg", "W/kg"}}},
};
// The kilogram in the divisor cancels the one in the watt, so power's tag (2, 1, -3) becomes (2,
// 0, -3), and 1 W/kg is 1 m²/s³. With a single unit in the group, entry 30 of kGroupUnitCounts has
// to be 1 for the check to hold. A second unit would take number 2 and code 0x1F002, and must be
// added to the evaluated data in the same change.
ROWS(PowerPerUnitOfMass);
// clang-format on

// PowerPerUnitOfArea: group 32, code 0x20000, dimension M·T^-3, tag (0, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPowerPerUnitOfArea[] = {
    { 1, UNIT(WattPerSquareMeter, "W/m²", "W/m^2"),        DEF(eWatt / eSquareMeter), {
        {L"WPerm2",          "W/m²",      "W/m^2"},
        {L"WPersqm",         "W/m²",      "W/m^2"}}},
    { 2, UNIT(KilowattPerSquareMeter, "kW/m²", "kW/m^2"),  DEF(eKilowatt / eSquareMeter), {
        {L"kWPerm2",         "kW/m²",     "kW/m^2"},
        {L"kWPersqm",        "kW/m²",     "kW/m^2"}}},
    { 3, UNIT(KilowattPerSquareFoot, "kW/ft²", "kW/ft^2"), DEF(eKilowatt / eSquareFoot), {
        {L"kWPersqft",       "kW/ft²",    "kW/ft^2"},
        {L"kWPerft2",        "kW/ft²",    "kW/ft^2"}}},
    { 4, UNIT(WattPerSquareFoot, "W/ft²", "W/ft^2"),       DEF(eWatt / eSquareFoot), {
        {L"WPersqft",        "W/ft²",     "W/ft^2"},
        {L"WPerft2",         "W/ft²",     "W/ft^2"}}},
    { 5, UNIT(BritishThermalUnitsPerHourSquareFoot, "BTU/h/ft²", "BTU/h/ft^2"), DEF((eBritishThermalUnit_INT / eHour) / eSquareFoot), {
        {L"BTUPerhPersqft",  "BTU/h/ft²", "BTU/h/ft^2"},
        {L"BTUPerhrPersqft", "BTU/h/ft²", "BTU/h/ft^2"},
        {L"BTUPerhPerft2",   "BTU/h/ft²", "BTU/h/ft^2"},
        {L"BTUPerhrPerft2",  "BTU/h/ft²", "BTU/h/ft^2"},
        {L"BtuPerhPersqft",  "Btu/h/ft²", "Btu/h/ft^2"},
        {L"BtuPerhrPersqft", "Btu/h/ft²", "Btu/h/ft^2"},
        {L"BtuPerhPerft2",   "Btu/h/ft²", "Btu/h/ft^2"},
        {L"BtuPerhrPerft2",  "Btu/h/ft²", "Btu/h/ft^2"}}},
};
// The square meter cancels the length in the watt, which leaves mass and time only: (2, 1, -3)
// becomes (0, 1, -3). Rows 3 and 4 divide eKilowatt and eWatt by the same square foot, so they
// differ by a factor of 1000 although neither refers to the other. One of row 5 is 0.293071 W/ft²,
// from 1055.05585262 / 3600. Its identifiers repeat Per for each division, as in BTUPerhPersqft,
// and its text has two slashes, unlike the bracketed form BTU/(h·ft³) used for volumes; the two
// groups' spellings do not carry over to each other.
ROWS(PowerPerUnitOfArea);
// clang-format on

// ElectricalResistance: group 38, code 0x26000, dimension L^2·M·T^-3·I^-2, tag (2, 1, -3, -2, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kElectricalResistance[] = {
    { 1, UNIT(Ohm, "Ω", "Ohm"),        DEF((1 * eVolt) / eAmpere), {
        {L"Omega",          "Ω",  "Ohm"}}},
    { 2, UNIT(Kiloohm, "kΩ", "kOhm"),  DEF(1000 * eOhm), {
        {L"kOmega",         "kΩ", "kOhm"},
        {L"kOmega_OneChar", "㏀", "kOhm"}}},
    { 3, UNIT(Gigaohm, "GΩ", "GOhm"),  DEF(1e9 * eOhm), {
        {L"GOmega",         "GΩ", "GOhm"}}},
    { 4, UNIT(Megohm, "MΩ", "MOhm"),   DEF(1e6 * eOhm), {
        {L"MOmega",         "MΩ", "MOhm"},
        {L"MOmega_OneChar", "㏁", "MOhm"}}},
    { 5, UNIT(Microohm, "µΩ", "uOhm"), DEF(1e-6 * eOhm), {
        {L"muOmega",        "µΩ", "uOhm"},
        {L"uOmega",         "µΩ", "uOhm"}}},
    { 6, UNIT(Milliohm, "mΩ", "mOhm"), DEF(0.001 * eOhm), {
        {L"mOmega",         "mΩ", "mOhm"}}},
};
// Dividing the volt by another ampere takes the current exponent from -1 to -2, the one difference
// between this tag and Voltage's. The other five rows scale eOhm directly. Row numbers say nothing
// of size: giga is row 3 and mega row 4, and as a number is part of the unit's code, swapping rows
// would give existing codes new meanings. MOmega and mOmega, like their ASCII forms MOhm and mOhm,
// differ only in case but by a factor of 1e9, so neither may be folded to lower case.
ROWS(ElectricalResistance);
// clang-format on

// ElectricConductance: group 39, code 0x27000, dimension L^-2·M^-1·T^3·I^2, tag (-2, -1, 3, 2, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kElectricConductance[] = {
    { 1, UNIT(Siemens, "S"),    DEF((1 * eAmpere) / eVolt), {
        {L"S", "S"}}},
    { 2, UNIT(Mho, "℧", "mho"), DEF(1 * eSiemens)},
};
// The siemens is the ohm's reciprocal, and its tag is the ohm's with each sign turned round: (2,
// 1, -3, -2) becomes (-2, -1, 3, 2). It is built from ampere and volt directly and not as one over
// eOhm, so its factor does not depend on the resistance table. Mho is the same quantity under an
// older name: factor and tag equal row 1's, and only the code, 0x27002 against 0x27001, and the
// texts keep them apart. It lists no short identifier, so its global name is its one symbol.
ROWS(ElectricConductance);
// clang-format on

// MagneticFlux: group 28, code 0x1C000, dimension L^2·M·T^-2·I^-1, tag (2, 1, -2, -1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMagneticFlux[] = {
    { 1, UNIT(Weber, "Wb"),   DEF(eVolt * eSecond), {
        {L"Wb",         "Wb"},
        {L"Wb_OneChar", "㏝", "Wb"}}},
    { 2, UNIT(Maxwell, "Mx"), DEF(1e-8 * eWeber)},
};
// Multiplying the volt by a second raises the time exponent from -3 to -2 and gives the weber's
// tag. A maxwell is 1e-8 Wb, so 1 Wb is 100 million maxwells. Later groups lean on both rows:
// Henry and Tesla are built on eWeber, and Gauss on eMaxwell, so a change here moves inductance
// and flux density as well. Mx is the display text of the global name Maxwell and not a listed
// identifier, whereas Wb is both.
ROWS(MagneticFlux);
// clang-format on

// Inductance: group 26, code 0x1A000, dimension L^2·M·T^-2·I^-2, tag (2, 1, -2, -2, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kInductance[] = {
    { 1, UNIT(Henry, "H"),             DEF(eWeber / eAmpere), {
        {L"H",   "H"}}},
    { 2, UNIT(NanoHenry, "nH"),        DEF(1e-9 * eHenry), {
        {L"nH",  "nH"}}},
    { 3, UNIT(MicroHenry, "µH", "uH"), DEF(1e-6 * eHenry), {
        {L"muH", "µH", "uH"},
        {L"uH",  "µH", "uH"}}},
    { 4, UNIT(MilliHenry, "mH"),       DEF(0.001 * eHenry), {
        {L"mH",  "mH"}}},
};
// The henry closes a chain of definitions: weber per ampere, the weber being a volt-second and the
// volt being spelled out in base units. The extra ampere in the divisor takes the current exponent
// from the weber's -1 to -2. The three submultiples each scale eHenry and not one another, so 1 mH
// is 1e6 nH by way of the two literals 0.001 and 1e-9. The micro row lists both muH and uH, which
// show the same text, so the choice of spelling on input is lost on display.
ROWS(Inductance);
// clang-format on

// MagneticFluxDensity: group 27, code 0x1B000, dimension M·T^-2·I^-1, tag (0, 1, -2, -1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMagneticFluxDensity[] = {
    { 1, UNIT(Gauss, "G"),          DEF(eMaxwell / eSquareCentimeter), {
        {L"G",  "G"}}},
    { 2, UNIT(Milligauss, "mG"),    DEF(0.001 * eGauss), {
        {L"mG", "mG"}}},
    { 3, UNIT(Tesla, "T"),          DEF(eWeber / eSquareMeter), {
        {L"T",  "T"}}},
    { 4, UNIT(Gamma, "γ", "gamma"), DEF(1e-9 * eTesla)},
};
// The gauss is worked out from the maxwell and does not refer to the tesla: 1e-8 Wb over 1e-4 m²
// is 1e-4 T. That ratio comes from the two definitions meeting and is written nowhere as a number,
// so a change to Maxwell or SquareCentimeter would shift gauss and milligauss but leave tesla and
// gamma alone. A gamma is 1e-9 T, which is 1e-5 G or 0.01 mG. Like Maxwell, it has no further
// symbols; γ is its display text and gamma the ASCII form.
ROWS(MagneticFluxDensity);
// clang-format on

// MagneticFieldIntensity: group 68, code 0x44000, dimension L^-1·I, tag (-1, 0, 0, 1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMagneticFieldIntensity[] = {
    { 1, UNIT(Oersted, "Oe"),         DEF((79.5774715 * eAmpere) / eMeter)},
    { 2, UNIT(AmperePerMeter, "A/m"), DEF((1 * eAmpere) / eMeter), {
        {L"APerm", "A/m"}}},
};
// An oersted is 1000/(4π) A/m, about 79.57747155; the literal keeps nine significant digits of it,
// which is within about 0.6 parts in a billion. Although a field of 1 Oe in vacuum goes with a
// flux density of 1 G, the two are different quantities here: this tag is (-1, 0, 0, 1) and the
// gauss has (0, 1, -2, -1), so going from one to the other needs a permeability and not just a
// factor. Row 2 does not depend on row 1, and its factor is a plain ampere per meter.
ROWS(MagneticFieldIntensity);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
