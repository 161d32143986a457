// Forces, pressures, velocities, torques, moments and viscosities.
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

// Force: group 23, code 0x17000, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kForce[] = {
    { 1, UNIT(Newton, "N"),             DEF((eKilogram * eMeter) / (eSecond * eSecond)), {
        {L"N",    "N"}}},
    { 2, UNIT(YottaNewton, "YN"),       DEF(1e24 * eNewton), {
        {L"YN",   "YN"}}},
    { 3, UNIT(ZettaNewton, "ZN"),       DEF(1e21 * eNewton), {
        {L"ZN",   "ZN"}}},
    { 4, UNIT(ExaNewton, "EN"),         DEF(1e18 * eNewton), {
        {L"EN",   "EN"}}},
    { 5, UNIT(PetaNewton, "PN"),        DEF(1e15 * eNewton), {
        {L"PN",   "PN"}}},
    { 6, UNIT(TeraNewton, "TN"),        DEF(1e12 * eNewton), {
        {L"TN",   "TN"}}},
    { 7, UNIT(GigaNewton, "GN"),        DEF(1e9 * eNewton), {
        {L"GN",   "GN"}}},
    { 8, UNIT(MegaNewton, "MN"),        DEF(1e6 * eNewton), {
        {L"MN",   "MN"}}},
    { 9, UNIT(KiloNewton, "kN"),        DEF(1000 * eNewton), {
        {L"kN",   "kN"}}},
    {10, UNIT(HectoNewton, "hN"),       DEF(100 * eNewton), {
        {L"hN",   "hN"}}},
    {11, UNIT(DecaNewton, "daN"),       DEF(10 * eNewton), {
        {L"daN",  "daN"}}},
    {12, UNIT(DeciNewton, "dN"),        DEF(0.1 * eNewton), {
        {L"dN",   "dN"}}},
    {13, UNIT(CentiNewton, "cN"),       DEF(0.01 * eNewton), {
        {L"cN",   "cN"}}},
    {14, UNIT(MilliNewton, "mN"),       DEF(0.001 * eNewton), {
        {L"mN",   "mN"}}},
    {15, UNIT(MicroNewton, "µN", "uN"), DEF(1e-6 * eNewton), {
        {L"muN",  "µN", "uN"},
        {L"uN",   "µN", "uN"}}},
    {16, UNIT(NanoNewton, "nN"),        DEF(1e-9 * eNewton), {
        {L"nN",   "nN"}}},
    {17, UNIT(PicoNewton, "pN"),        DEF(1e-12 * eNewton), {
        {L"pN",   "pN"}}},
    {18, UNIT(FemtoNewton, "fN"),       DEF(1e-15 * eNewton), {
        {L"fN",   "fN"}}},
    {19, UNIT(AttoNewton, "aN"),        DEF(1e-18 * eNewton), {
        {L"aN",   "aN"}}},
    {20, UNIT(ZeptoNewton, "zN"),       DEF(1e-21 * eNewton), {
        {L"zN",   "zN"}}},
    {21, UNIT(YoctoNewton, "yN"),       DEF(1e-24 * eNewton), {
        {L"yN",   "yN"}}},
    {22, UNIT(Kilopound, "klb"),        DEF(1000 * ePoundForce)},
    {23, UNIT(KilogramForce, "kgf"),    DEF(((9.80665 * eKilogram) * eMeter) / (eSecond * eSecond)), {
        {L"kgf",  "kgf"},
        {L"kp",   "kp"},
        {L"Gf",   "Gf"}}},
    {24, UNIT(PoundForce, "lbf"),       DEF(((9.80665 * ePound_Avoirdupois) * eMeter) / (eSecond * eSecond)), {
        {L"lbf",  "lbf"}}},
    {25, UNIT(Kip, "kip"),              DEF(1000 * ePoundForce), {
        {L"kip",  "kip"},
        {L"kipf", "kipf"},
        {L"klbf", "klbf"},
        {L"klb",  "klb"}}},
    {26, UNIT(TonForce, "tnf"),         DEF(((9.80665 * eShortTon) * eMeter) / (eSecond * eSecond)), {
        {L"tnf",  "tnf"}}},
    {27, UNIT(Dyne, "dyn"),             DEF(1e-5 * eNewton), {
        {L"dyn",  "dyn"}}},
    {28, UNIT(Lbforce, "lbf"),          DEF(1 * ePoundForce)},
    {29, UNIT(Ounceforce, "ozf"),       DEF(((9.80665 * eOunce_Avoirdupois) * eMeter) / (eSecond * eSecond)), {
        {L"ozf",  "ozf"}}},
};
// Rows may name a unit that stands further down: `Kilopound` in row 22 is built on `ePoundForce`,
// which is row 24, so the sequence follows the unit number and not the dependencies.
// `KilogramForce`, `PoundForce`, `TonForce` and `Ounceforce` take a mass times 9.80665 m/s²:
// 0.45359237 kg gives 4.448222 N for the pound. `TonForce` starts from the short ton, so it is not
// the 9806.65 N of a tonne. `Kilopound` and `Kip` have equal factors, but the identifier `klb` is
// listed under `Kip`. Case matters in the identifiers: `mN` and `MN` lie 10⁹ apart. The group
// codes in this catalogue are the group number times 0x1000, here 23 × 4096 = 0x17000.
ROWS(Force);
// clang-format on

// LinearForce: group 24, code 0x18000, dimension M·T^-2, tag (0, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kLinearForce[] = {
    { 1, UNIT(NewtonPerMeter, "N/m"),          DEF(eNewton / eMeter), {
        {L"NPerm",     "N/m"}}},
    { 2, UNIT(KilopoundPerFoot, "klb/ft"),     DEF(eKilopound / eFoot)},
    { 3, UNIT(KilogramForcePerMeter, "kgf/m"), DEF(eKilogramForce / eMeter), {
        {L"kgfPerm",   "kgf/m"},
        {L"kpPerm",    "kp/m"},
        {L"GfPerm",    "Gf/m"}}},
    { 4, UNIT(TonForcePerMeter, "tnf/m"),      DEF(eTonForce / eMeter), {
        {L"tnfPerm",   "tnf/m"}}},
    { 5, UNIT(PoundForcePerFoot, "lbf/ft"),    DEF(ePoundForce / eFoot), {
        {L"lbfPerft",  "lbf/ft"}}},
    { 6, UNIT(DecanewtonPerMeter, "daN/m"),    DEF((10 * eNewton) / eMeter), {
        {L"daNPerm",   "daN/m"}}},
    { 7, UNIT(KilonewtonPerMeter, "kN/m"),     DEF((1000 * eNewton) / eMeter), {
        {L"kNPerm",    "kN/m"}}},
    { 8, UNIT(MeganewtonPerMeter, "MN/m"),     DEF((1e6 * eNewton) / eMeter), {
        {L"MNPerm",    "MN/m"}}},
    { 9, UNIT(KipPerFoot, "kip/ft"),           DEF(eKip / eFoot), {
        {L"kipPerft",  "kip/ft"}}},
    {10, UNIT(KipPerInch, "kip/in"),           DEF(eKip / eInch), {
        {L"kipPerin",  "kip/in"},
        {L"klbPerin",  "klb/in"},
        {L"klbfPerin", "klbf/in"},
        {L"kipfPerin", "kipf/in"}}},
};
// Dividing a force by a length cancels one L, which leaves M·T^-2 in the tag. The imperial rows
// lean on the Force table, so a change to `PoundForce` moves them too: 4.448222 N over 0.3048 m is
// 14.5939 N/m for `PoundForcePerFoot`, and a thousand times that, 14593.9 N/m, for `KipPerFoot`.
// `KilopoundPerFoot` comes to the same factor by way of `eKilopound`, but lists no further symbol.
// `KipPerInch` is twelve times `KipPerFoot`, about 175127 N/m. In the identifiers `Per` stands
// where the display text has a slash, since a slash cannot be part of a C++ identifier.
ROWS(LinearForce);
// clang-format on

// Pressure: group 33, code 0x21000, dimension L^-1·M·T^-2, tag (-1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPressure[] = {
    { 1, UNIT(Bar, "bar"),                                 DEF(100000 * ePascal), {
        {L"bar",            "bar"},
        {L"bar_OneChar",    "㍴",      "bar"},
        {L"mb_OneChar",     "㏔",      "mb"}}},
    { 2, UNIT(Bar_Absolute, "bar abs"),                    DEF(1 * eBar), {
        {L"barabs",         "bar abs"},
        {L"bara",           "bara"}},
        NOTE("A label, not a zero: `Bar`, `Bar_Absolute` and `Bar_Gauge` carry the same factor, so 1 bara converts to 1 barg. Add or take off the atmosphere (1.01325 bar) yourself.")},
    { 3, UNIT(Bar_Gauge, "barga"),                         DEF(1 * eBar), {
        {L"barga",          "barga"},
        {L"barg",           "barg"}},
        NOTE("A label, not a zero: `Bar`, `Bar_Absolute` and `Bar_Gauge` carry the same factor, so 1 bara converts to 1 barg. Add or take off the atmosphere (1.01325 bar) yourself.")},
    { 4, UNIT(InchOfMercury, "inHg"),                      DEF(3386.389 * ePascal), {
        {L"inHg",           "inHg"}},
        NOTE("3386.389 Pa, rounded to the millipascal; the conventional inch of mercury (25.4 `MillimeterOfMercury` of 133.322387415 Pa) is 3386.38864 Pa, 0.1 ppm less.")},
    { 5, UNIT(InchOfWater, "inH₂O", "inH2O"),              DEF(249.082 * ePascal), {
        {L"inH2O",          "inH₂O",   "inH2O"}},
        NOTE("249.082 Pa, water at 39.2 °F; `InchOfWaterPer100Foot` and `FootOfWaterPer100Foot` use 248.84 Pa per inch (water at 60 °F).")},
    { 6, UNIT(Kilobar, "kbar"),                            DEF(1000 * eBar), {
        {L"kbar",           "kbar"}}},
    { 7, UNIT(KilogramPerSquareCentimeter, "kg/cm²", "kg/cm^2"), DEF((10000 * eKilogramForce) / eSquareMeter), {
        {L"kgPercm2",       "kg/cm²",  "kg/cm^2"},
        {L"kgPersqcm",      "kg/cm²",  "kg/cm^2"}}},
    { 8, UNIT(Kilopascal, "kPa"),                          DEF(1000 * ePascal), {
        {L"kPa",            "kPa"},
        {L"kPa_OneChar",    "㎪",      "kPa"}}},
    { 9, UNIT(KilopoundPerSquareInch, "mksi"),             DEF(eKilopound / eSquareInch), {
        {L"mksi",           "mksi"}},
        NOTE("One ksi: 1000 psi, 6.894757 MPa. Its symbol `mksi` does not read as SI prefixes would (a milli-ksi is 1 psi), and elsewhere mksi often means a thousand ksi (10⁶ psi, as moduli are quoted).")},
    {10, UNIT(MegaPascal, "MPa"),                          DEF(1e6 * ePascal), {
        {L"MPa",            "MPa"},
        {L"MPa_OneChar",    "㎫",      "MPa"}}},
    {11, UNIT(Millibar, "mbar"),                           DEF(0.001 * eBar), {
        {L"mbar",           "mbar"}}},
    {12, UNIT(MillimeterOfMercury, "mmHg"),                DEF(133.3224 * ePascal), {
        {L"mmHg",           "mmHg"}},
        NOTE("133.3224 Pa, rounded to the tenth of a millipascal; the conventional millimetre of mercury (13.5951 g/cm³ × 9.80665 m/s² × 1 mm) is 133.322387415 Pa, 0.09 ppm less.")},
    {13, UNIT(MilliPascal, "mPa"),                         DEF(0.001 * ePascal), {
        {L"mPa",            "mPa"}}},
    {14, UNIT(Pascal, "Pa"),                               DEF(eNewton / eSquareMeter), {
        {L"Pa",             "Pa"},
        {L"Pa_OneChar",     "㎩",      "Pa"}}},
    {15, UNIT(PoundPerSqInch_Atmosphere, "psia"),          DEF(ePoundForce / eSquareInch), {
        {L"psia",           "psia"}},
        NOTE("A label, not a zero: `PoundPerSquareInch`, `PoundPerSqInch_Atmosphere` and `PoundPerSqInch_Gauge` carry the same factor, so 14.7 psia converts to 14.7 psig, not to 0. Add or take off the atmosphere (14.696 psi) yourself.")},
    {16, UNIT(PoundPerSqInch_Gauge, "psig"),               DEF(1 * ePoundPerSqInch_Atmosphere), {
        {L"psig",           "psig"}},
        NOTE("A label, not a zero: `PoundPerSquareInch`, `PoundPerSqInch_Atmosphere` and `PoundPerSqInch_Gauge` carry the same factor, so 14.7 psia converts to 14.7 psig, not to 0. Add or take off the atmosphere (14.696 psi) yourself.")},
    {17, UNIT(PoundPerSquareFoot, "psf"),                  DEF(ePoundForce / eSquareFoot), {
        {L"psf",            "psf"}}},
    {18, UNIT(PoundPerSquareInch, "psi"),                  DEF(1 * ePoundPerSqInch_Atmosphere), {
        {L"psi",            "psi"},
        {L"lbfPerSquarein", "lbf/in²", "lbf/in^2"},
        {L"lbfPerin2",      "lbf/in²", "lbf/in^2"}}},
    {19, UNIT(Atmosphere_Standard, "atm"),                 DEF(101325 * ePascal), {
        {L"atm",            "atm"}}},
    {20, UNIT(Atmosphere_Metric, "at"),                    DEF(eKilogramForce / (1e-4 * eSquareMeter)), {
        {L"at",             "at"}}},
    {21, UNIT(Torr, "torr"),                               DEF(133.32236842105263 * ePascal, Exact("ePascal * 101325 / 760", "", "NIST SP 811 (2008), B.8: 1 torr = 101 325/760 Pa")), {
        {L"torr",           "torr"}}},
    {22, UNIT(NewtonPerSquareMillimeter, "N/mm²", "N/mm^2"), DEF(1e6 * ePascal), {
        {L"NPermm2",        "N/mm²",   "N/mm^2"},
        {L"NPersqmm",       "N/mm²",   "N/mm^2"}}},
    {23, UNIT(NewtonPerSquareMeter, "N/m²", "N/m^2"),      DEF(1 * ePascal), {
        {L"NPerm2",         "N/m²",    "N/m^2"},
        {L"NPersqm",        "N/m²",    "N/m^2"}}},
    {24, UNIT(DecanewtonPerSquareMillimeter, "daN/mm²", "daN/mm^2"), DEF(1e7 * ePascal), {
        {L"daNPermm2",      "daN/mm²", "daN/mm^2"},
        {L"daNPersqmm",     "daN/mm²", "daN/mm^2"}}},
    {25, UNIT(DecanewtonPerSquareMeter, "daN/m²", "daN/m^2"), DEF(10 * ePascal), {
        {L"daNPerm2",       "daN/m²",  "daN/m^2"},
        {L"daNPersqm",      "daN/m²",  "daN/m^2"}}},
    {26, UNIT(KilonewtonPerSquareMeter, "kN/m²", "kN/m^2"), DEF(1000 * ePascal), {
        {L"kNPerm2",        "kN/m²",   "kN/m^2"},
        {L"kNPersqm",       "kN/m²",   "kN/m^2"}}},
    {27, UNIT(MeganewtonPerSquareMeter, "MN/m²", "MN/m^2"), DEF(1e6 * ePascal), {
        {L"MNPerm2",        "MN/m²",   "MN/m^2"},
        {L"MNPersqm",       "MN/m²",   "MN/m^2"}}},
    {28, UNIT(KilopoundPerSquareFoot, "klb/ft²", "klb/ft^2"), DEF(eKilopound / (eFoot * eFoot))},
    {29, UNIT(KilogramForcePerSquareMillimeter, "kgf/mm²", "kgf/mm^2"), DEF((1e6 * eKilogramForce) / (eMeter * eMeter))},
    {30, UNIT(KilogramForcePerSquareCentimeter, "kgf/cm²", "kgf/cm^2"), DEF((10000 * eKilogramForce) / (eMeter * eMeter))},
    {31, UNIT(KilogramForcePerSquareMeter, "kgf/m²", "kgf/m^2"), DEF(eKilogramForce / (eMeter * eMeter))},
    {32, UNIT(TonForcePerSquareCentimeter, "tnf/cm²", "tnf/cm^2"), DEF((10000 * eTonForce) / (eMeter * eMeter))},
    {33, UNIT(TonForcePerSquareMeter, "tnf/m²", "tnf/m^2"), DEF(eTonForce / (eMeter * eMeter))},
    {34, UNIT(TonForcePerSquareFoot, "tnf/ft²", "tnf/ft^2"), DEF(eTonForce / (eFoot * eFoot))},
    {35, UNIT(PoundForcePerSquareInch, "lbf/in²", "lbf/in^2"), DEF(ePoundForce / (eInch * eInch))},
    {36, UNIT(FootOfWater, "ftH₂O", "ftH2O"),              DEF(12 * eInchOfWater), {
        {L"ftH2O",          "ftH₂O",   "ftH2O"}},
        NOTE("12 `InchOfWater`, so water at 39.2 °F.")},
    {37, UNIT(KipPerSquareInch, "ksi"),                    DEF(eKip / (eInch * eInch)), {
        {L"ksi",            "ksi"}}},
    {38, UNIT(KipPerSquareFoot, "ksf"),                    DEF(eKip / (eFoot * eFoot)), {
        {L"ksf",            "ksf"}}},
    {39, UNIT(PoundForcePerSquareFoot, "lbf/ft²", "lbf/ft^2"), DEF(ePoundForce / (eFoot * eFoot))},
};
// Several rows hang on one another, so an edit can spread: `PoundPerSquareInch` and
// `PoundPerSqInch_Gauge` are one times `PoundPerSqInch_Atmosphere`, 4.448222 N over 0.00064516 m²,
// or 6894.757 Pa. `PoundForcePerSquareInch` reaches that value separately, from the force and the
// inch. `KilogramPerSquareCentimeter` uses the kilogram-force, not the mass: 10000 × 9.80665 N per
// m² is 98066.5 Pa, and `Atmosphere_Metric` gets the same by dividing by 1e-4 m². `Torr` has a
// decimal factor plus the ratio 101325/760, because that quotient has no finite decimal form.
// `FootOfWater` comes to 12 × 249.082 = 2988.984 Pa.
ROWS(Pressure);
// clang-format on

// Velocity: group 40, code 0x28000, dimension L·T^-1, tag (1, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kVelocity[] = {
    { 1, UNIT(MeterPerSecond, "m/s"),                   DEF(eMeter / eSecond), {
        {L"mPers",          "m/s"},
        {L"mPers_OneChar",  "㎧", "m/s"}}},
    { 2, UNIT(MillimeterPerSecond, "mm/s"),             DEF(0.001 * eMeterPerSecond), {
        {L"mmPers",         "mm/s"}}},
    { 3, UNIT(CentimeterPerSecond, "cm/s"),             DEF(0.01 * eMeterPerSecond), {
        {L"cmPers",         "cm/s"}}},
    { 4, UNIT(MeterPerMinute, "m/min"),                 DEF(eMeter / eMinute), {
        {L"mPermin",        "m/min"}}},
    { 5, UNIT(InchPerSecond, "in/s"),                   DEF(eInch / eSecond), {
        {L"inPers",         "in/s"}}},
    { 6, UNIT(FootPerSecond, "ft/s"),                   DEF(eFoot / eSecond), {
        {L"ftPers",         "ft/s"},
        {L"fps",            "fps"}}},
    { 7, UNIT(InchPerMinute, "in/min"),                 DEF(eInch / eMinute), {
        {L"inPermin",       "in/min"}}},
    { 8, UNIT(FootPerMinute, "ft/min"),                 DEF(eFoot / eMinute), {
        {L"ftPermin",       "ft/min"},
        {L"fpm",            "fpm"}}},
    { 9, UNIT(KilometerPerHour, "km/h"),                DEF((1000 * eMeter) / eHour), {
        {L"kmPerhr",        "km/h"},
        {L"kph",            "kph"},
        {L"kmph",           "kmph"}}},
    {10, UNIT(MilePerHour, "mi/h"),                     DEF(eMile / eHour), {
        {L"miPerhr",        "mi/h"},
        {L"mph",            "mph"},
        {L"MPH",            "MPH"}}},
    {11, UNIT(CentimeterPerMinute, "cm/min"),           DEF((0.01 * eMeter) / eMinute), {
        {L"cmPermin",       "cm/min"}}},
    {12, UNIT(FootPerHour, "ft/h"),                     DEF(eFoot / eHour), {
        {L"ftPerhr",        "ft/h"}}},
    {13, UNIT(InchPerHour, "in/h"),                     DEF(eInch / eHour), {
        {L"inPerhr",        "in/h"}}},
    {14, UNIT(KilometerPerMinute, "km/min"),            DEF((1000 * eMeter) / eMinute), {
        {L"kmPermin",       "km/min"}}},
    {15, UNIT(KilometerPerSecond, "km/s"),              DEF((1000 * eMeter) / eSecond), {
        {L"kmPers",         "km/s"}}},
    {16, UNIT(Knot, "kn"),                              DEF(eMile_Nautical_Int / eHour), {
        {L"kn",             "kn"}}},
    {17, UNIT(Knot_UK, "kn (UK)"),                      DEF(eMile_Nautical_UK / eHour), {
        {L"kn_UK",          "kn (UK)"}}},
    {18, UNIT(MeterPerHour, "m/h"),                     DEF(eMeter / eHour), {
        {L"mPerhr",         "m/h"}}},
    {19, UNIT(MilePerMinute, "mi/min"),                 DEF(eMile / eMinute), {
        {L"miPermin",       "mi/min"}}},
    {20, UNIT(MilePerSecond, "mi/s"),                   DEF(eMile / eSecond), {
        {L"miPers",         "mi/s"}}},
    {21, UNIT(SurveyMilePerHour, "mi (US survey)/h"),   DEF(eMile_US_Survey / eHour), {
        {L"mi_SurveyPerhr", "mi (US survey)/h"}}},
    {22, UNIT(SurveyFootPerSecond, "ft (US survey)/s"), DEF(eFoot_US_Survey / eSecond), {
        {L"ft_SurveyPers",  "ft (US survey)/s"}}},
};
ROWS(Velocity);
// clang-format on

// Acceleration: group 48, code 0x30000, dimension L·T^-2, tag (1, 0, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAcceleration[] = {
    { 1, UNIT(MeterPerSecondSquared, "m/s²", "m/s^2"),     DEF((eMeter / eSecond) / eSecond), {
        {L"mPers2",         "m/s²",  "m/s^2"},
        {L"mPersqm",        "m/s²",  "m/s^2"},
        {L"mPers2_OneChar", "㎨",    "m/s^2"}}},
    { 2, UNIT(FootPerSecondSquared, "ft/s²", "ft/s^2"),    DEF((eFoot / eSecond) / eSecond), {
        {L"ftPers2",        "ft/s²", "ft/s^2"},
        {L"ftPersqs",       "ft/s²", "ft/s^2"}}},
    { 3, UNIT(SurveyFootPerSecondSquared, "ft/s² (US survey)", "ft/s^2 (US survey)"), DEF((eFoot_US_Survey / eSecond) / eSecond)},
};
ROWS(Acceleration);
// clang-format on

// Friction: group 58, code 0x3A000, dimension L^-2·M·T^-2, tag (-2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kFriction[] = {
    { 1, UNIT(PascalPerMeter, "Pa/m"),                     DEF(ePascal / eMeter), {
        {L"PaPerm",        "Pa/m"}}},
    { 2, UNIT(InchOfWaterPer100Foot, "inH₂O/100 ft", "inH2O/100 ft"), DEF(8.164042 * ePascalPerMeter), {
        {L"inH2OPer100ft", "inH₂O/100 ft", "inH2O/100 ft"}},
        NOTE("248.84 Pa (an inch of water at 60 °F) per 100 ft, 8.164042 Pa/m; `InchOfWater` itself is 249.082 Pa (39.2 °F).")},
    { 3, UNIT(FootOfWaterPer100Foot, "ftH₂O/100 ft", "ftH2O/100 ft"), DEF(12 * eInchOfWaterPer100Foot), {
        {L"ftH2OPer100ft", "ftH₂O/100 ft", "ftH2O/100 ft"}},
        NOTE("12 `InchOfWaterPer100Foot`: 248.84 Pa per inch of water (60 °F), unlike `FootOfWater`.")},
    { 4, UNIT(InchOfMercuryPer100Foot, "inHg/100 ft"),     DEF(111.10193 * ePascalPerMeter), {
        {L"inHgPer100ft",  "inHg/100 ft"}}},
    { 5, UNIT(MillimeterOfMercuryPer100Foot, "mmHg/100 ft"), DEF(4.374093 * ePascalPerMeter), {
        {L"mmHgPer100ft",  "mmHg/100 ft"}}},
};
// These are pressure losses per length of run, and the hundred feet are already folded into the
// decimal factors: 100 ft is 30.48 m, so 248.84 Pa / 30.48 m = 8.164042 Pa/m. The water and
// mercury factors are literals that do not refer to the Pressure table, so a change to
// `InchOfWater` or `InchOfMercury` there does not reach them. Only `FootOfWaterPer100Foot` follows
// another row of that kind: 12 × 8.164042 = 97.968504 Pa/m, or 2986.08 Pa over 100 ft, against
// 2988.984 Pa for one `FootOfWater`. The tag equals that of UnitWeight, as 1 Pa/m is 1 N/m³, so
// the tag alone cannot tell the two groups apart.
ROWS(Friction);
// clang-format on

// Torque: group 45, code 0x2D000, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kTorque[] = {
    { 1, UNIT(NewtonMeter_Torque, "N·m", "N*m"),           DEF(eNewton * eMeter)},
    { 2, UNIT(NewtonCentimeter_Torque, "N·cm", "N*cm"),    DEF((eNewton * 0.01) * eMeter)},
    { 3, UNIT(NewtonDecameter_Torque, "N·dam", "N*dam"),   DEF((eNewton * 10) * eMeter)},
    { 4, UNIT(FootPound_Torque, "ft·lbf", "ft*lbf"),       DEF(eFoot * ePoundForce)},
    { 5, UNIT(InchPound_Torque, "in·lbf", "in*lbf"),       DEF(eInch * ePoundForce)},
    { 6, UNIT(MeterKilogram_Torque, "m·kgf", "m*kgf"),     DEF(eMeter * eKilogramForce)},
    { 7, UNIT(CentimeterKilogram_Torque, "cm·kgf", "cm*kgf"), DEF((0.01 * eMeter) * eKilogramForce)},
    { 8, UNIT(InchOunce_Torque, "in·ozf", "in*ozf"),       DEF(eInch * eOunceforce)},
    { 9, UNIT(GramCentimeter_Torque, "gf·cm", "gf*cm"),    DEF((0.001 * eKilogramForce) * eCentiMeter)},
    {10, UNIT(DecanewtonMeter_Torque, "daN·m", "daN*m"),   DEF((10 * eNewton) * eMeter)},
    {11, UNIT(KilonewtonMeter_Torque, "kN·m", "kN*m"),     DEF((1000 * eNewton) * eMeter)},
    {12, UNIT(MeganewtonMeter_Torque, "MN·m", "MN*m"),     DEF((1e6 * eNewton) * eMeter)},
    {13, UNIT(KipFoot_Torque, "kip·ft", "kip*ft"),         DEF(eKip * eFoot)},
    {14, UNIT(KilogramForceMeter_Torque, "kgf·m", "kgf*m"), DEF(eKilogramForce * eMeter)},
    {15, UNIT(TonForceMeter_Torque, "tnf·m", "tnf*m"),     DEF(eTonForce * eMeter)},
    {16, UNIT(PoundForceFoot_Torque, "lbf·ft", "lbf*ft"),  DEF(ePoundForce * eFoot)},
};
// None of these rows lists a further symbol, so each has just its global name, and the `_Torque`
// ending is part of it. The tag is also the dimension of energy, since a newton metre and a joule
// have the same base units; dimension alone does not show that a value is a torque. Several pairs
// differ in name and display order but not in size: `FootPound_Torque` and `PoundForceFoot_Torque`
// are both 4.448222 N × 0.3048 m = 1.355818 N·m. `NewtonDecameter_Torque` puts its ten on the
// length and `DecanewtonMeter_Torque` on the force, and both give 10 N·m. The kilograms, pounds
// and ounces here are forces: `GramCentimeter_Torque` is 0.001 × 9.80665 N × 0.01 m, or 9.80665e-5
// N·m.
ROWS(Torque);
// clang-format on

// LinearMoment: group 37, code 0x25000, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kLinearMoment[] = {
    { 1, UNIT(NewtonMeterPerMeter, "N·m/m", "N*m/m"),      DEF((eNewton * eMeter) / eMeter), {
        {L"NmPerm",      "N·m/m",      "N*m/m"}}},
    { 2, UNIT(DecanewtonMeterPerMeter, "daN·m/m", "daN*m/m"), DEF((eDecaNewton * eMeter) / eMeter), {
        {L"daNmPerm",    "daN·m/m",    "daN*m/m"}}},
    { 3, UNIT(KilonewtonMeterPerMeter, "kN·m/m", "kN*m/m"), DEF((eKiloNewton * eMeter) / eMeter), {
        {L"kNmPerm",     "kN·m/m",     "kN*m/m"}}},
    { 4, UNIT(MeganewtonMeterPerMeter, "MN·m/m", "MN*m/m"), DEF((eMegaNewton * eMeter) / eMeter), {
        {L"MNmPerm",     "MN·m/m",     "MN*m/m"}}},
    { 5, UNIT(KipFootPerFoot, "kip·ft/ft", "kip*ft/ft"),   DEF((eKip * eFoot) / eFoot), {
        {L"kipftPerft",  "kip·ft/ft",  "kip*ft/ft"},
        {L"kipfftPerft", "kipf·ft/ft", "kipf*ft/ft"},
        {L"klbfftPerft", "klbf·ft/ft", "klbf*ft/ft"},
        {L"klbftPerft",  "klb·ft/ft",  "klb*ft/ft"}}},
    { 6, UNIT(KilogramForceMeterPerMeter, "kgf·m/m", "kgf*m/m"), DEF((eKilogramForce * eMeter) / eMeter), {
        {L"kgfmPerm",    "kgf·m/m",    "kgf*m/m"},
        {L"kpmPerm",     "kp·m/m",     "kp*m/m"},
        {L"GfmPerm",     "Gf·m/m",     "Gf*m/m"}}},
    { 7, UNIT(TonForceMeterPerMeter, "tnf·m/m", "tnf*m/m"), DEF((eTonForce * eMeter) / eMeter), {
        {L"tnfmPerm",    "tnf·m/m",    "tnf*m/m"}}},
    { 8, UNIT(PoundForceFootPerFoot, "lbf·ft/ft", "lbf*ft/ft"), DEF((ePoundForce * eFoot) / eFoot), {
        {L"lbfftPerft",  "lbf·ft/ft",  "lbf*ft/ft"}}},
};
// A moment per unit of width multiplies by a length and divides by the same length, so the factor
// is that of the force alone and the tag is identical to Force. What keeps the two kinds apart is
// the group, 37 here and 23 there. The length therefore has no effect on a conversion: 1 kip·ft/ft
// is 4448.222 N, which is 4.448222 kN·m/m, although one side is written in feet and the other in
// metres. Keep the same length above and below the line in a new row; feet over inches would bring
// in a factor of 12. The extra symbols of `KipFootPerFoot` and `KilogramForceMeterPerMeter` are
// other spellings of the same unit.
ROWS(LinearMoment);
// clang-format on

// UnitWeight: group 18, code 0x12000, dimension L^-2·M·T^-2, tag (-2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kUnitWeight[] = {
    { 1, UNIT(NewtonPerCubicMeter, "N/m³", "N/m^3"),       DEF(eNewton / eCubicMeter), {
        {L"NPerm3",   "N/m³",  "N/m^3"},
        {L"NPercum",  "N/m³",  "N/m^3"}}},
    { 2, UNIT(KilonewtonPerCubicMeter, "kN/m³", "kN/m^3"), DEF((1000 * eNewton) / eCubicMeter), {
        {L"kNPerm3",  "kN/m³", "kN/m^3"},
        {L"kNPercum", "kN/m³", "kN/m^3"}}},
    { 3, UNIT(PoundForcePerCubicFoot, "lbf/ft³", "lbf/ft^3"), DEF(ePoundForce / eCubicFoot)},
    { 4, UNIT(KipPerCubicInch, "kip/in³", "kip/in^3"),     DEF(eKip / eCubicInch)},
    { 5, UNIT(KipPerCubicFoot, "kip/ft³", "kip/ft^3"),     DEF(eKip / eCubicFoot)},
};
ROWS(UnitWeight);
// clang-format on

// DynamicViscosity: group 46, code 0x2E000, dimension L^-1·M·T^-1, tag (-1, 1, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kDynamicViscosity[] = {
    { 1, UNIT(Poise, "P"),                                 DEF((0.1 * ePascal) * eSecond), {
        {L"P",               "P"}}},
    { 2, UNIT(Centipoise, "cP"),                           DEF(0.01 * ePoise), {
        {L"cP",              "cP"},
        {L"cPs",             "cPs"}}},
    { 3, UNIT(PascalSecond, "Pa·s", "Pa*s"),               DEF(ePascal * eSecond), {
        {L"Pas",             "Pa·s",       "Pa*s"}}},
    { 4, UNIT(PoundMassPerFootSecond, "lbm/(ft·s)", "lbm/(ft*s)"), DEF(ePound / (eFoot * eSecond)), {
        {L"lbmPerfts",       "lbm/(ft·s)", "lbm/(ft*s)"},
        {L"lbPerfts",        "lb/(ft·s)",  "lb/(ft*s)"},
        {L"PoundSignPerfts", "℔/(ft·s)",   "lb/(ft*s)"}},
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/(Foot*Second)` (1.488164 Pa·s).")},
    { 5, UNIT(PoundsMassPerFootHour, "lbm/(ft·h)", "lbm/(ft*h)"), DEF(ePound / (eFoot * eHour)), {
        {L"lbmPerfth",       "lbm/(ft·h)", "lbm/(ft*h)"},
        {L"lbmPerfthr",      "lbm/(ft·h)", "lbm/(ft*h)"}},
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/(Foot*Hour)` (4.133789e-4 Pa·s).")},
};
ROWS(DynamicViscosity);
// clang-format on

// KinematicViscosity: group 47, code 0x2F000, dimension L^2·T^-1, tag (2, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kKinematicViscosity[] = {
    { 1, UNIT(Stokes, "St"),       DEF(((1e-4 * eMeter) * eMeter) / eSecond), {
        {L"St",  "St"}}},
    { 2, UNIT(Centistokes, "cSt"), DEF(0.01 * eStokes), {
        {L"cSt", "cSt"}}},
};
// `Stokes` writes the square centimetre as 1e-4 × m × m, so 1 St is 1e-4 m²/s and `Centistokes`,
// scaled from it, is 1e-6 m²/s, or 1 mm²/s. No mass appears in the tag, because kinematic
// viscosity is the dynamic one divided by density: (-1, 1, -1) less (-3, 1, 0) leaves (2, 0, -1).
// A liquid of 1 cP at 1000 kg/m³ shows the link, 0.001 Pa·s / 1000 kg/m³ = 1e-6 m²/s = 1 cSt. The
// numbers agree only at that density; at 800 kg/m³ the same 1 cP is 1.25 cSt, so no fixed factor
// can join this group to DynamicViscosity. `Centistokes` follows any change to the `Stokes` row.
ROWS(KinematicViscosity);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
