// Time, temperature and the other groups that stand on their own base units.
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

// Time: group 44, code 0x2C000, dimension T, tag (0, 0, 1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kTime[] = {
    { 1, UNIT(Second, "s"),                                DEF(Base()), {
        {L"s",                               "s"},
        {L"sec",                             "s"},
        {L"Second_DoublePrime",              "″",  "\""},
        {L"Second_MinutePrimeSecondDoublePrime", "′″", "'\"", SymbolForm::kMinutesSeconds}}},
    { 2, UNIT(YottaSecond, "Ys"),                          DEF(1e24 * eSecond), {
        {L"Ys",                              "Ys"}}},
    { 3, UNIT(ZettaSecond, "Zs"),                          DEF(1e21 * eSecond), {
        {L"Zs",                              "Zs"}}},
    { 4, UNIT(ExaSecond, "Es"),                            DEF(1e18 * eSecond), {
        {L"Es",                              "Es"}}},
    { 5, UNIT(PetaSecond, "Ps"),                           DEF(1e15 * eSecond), {
        {L"Ps",                              "Ps"}}},
    { 6, UNIT(TeraSecond, "Ts"),                           DEF(1e12 * eSecond), {
        {L"Ts",                              "Ts"}}},
    { 7, UNIT(GigaSecond, "Gs"),                           DEF(1e9 * eSecond), {
        {L"Gs",                              "Gs"}}},
    { 8, UNIT(MegaSecond, "Ms"),                           DEF(1e6 * eSecond), {
        {L"Ms",                              "Ms"}}},
    { 9, UNIT(KiloSecond, "ks"),                           DEF(1000 * eSecond), {
        {L"ks",                              "ks"}}},
    {10, UNIT(HectoSecond, "hs"),                          DEF(100 * eSecond), {
        {L"hs",                              "hs"}}},
    {11, UNIT(DecaSecond, "das"),                          DEF(10 * eSecond), {
        {L"das",                             "das"}}},
    {12, UNIT(DeciSecond, "ds"),                           DEF(0.1 * eSecond), {
        {L"ds",                              "ds"}}},
    {13, UNIT(CentiSecond, "cs"),                          DEF(0.01 * eSecond), {
        {L"cs",                              "cs"}}},
    {14, UNIT(MilliSecond, "ms"),                          DEF(0.001 * eSecond), {
        {L"ms",                              "ms"},
        {L"ms_OneChar",                      "㎳", "ms"}}},
    {15, UNIT(MicroSecond, "µs", "us"),                    DEF(1e-6 * eSecond), {
        {L"mus",                             "µs", "us"},
        {L"us",                              "µs", "us"},
        {L"mus_OneChar",                     "㎲", "us"}}},
    {16, UNIT(NanoSecond, "ns"),                           DEF(1e-9 * eSecond), {
        {L"ns",                              "ns"},
        {L"ns_OneChar",                      "㎱", "ns"}}},
    {17, UNIT(PicoSecond, "ps"),                           DEF(1e-12 * eSecond), {
        {L"ps",                              "ps"},
        {L"ps_OneChar",                      "㎰", "ps"}}},
    {18, UNIT(FemtoSecond, "fs"),                          DEF(1e-15 * eSecond), {
        {L"fs",                              "fs"}}},
    {19, UNIT(AttoSecond, "as"),                           DEF(1e-18 * eSecond), {
        {L"as",                              "as"}}},
    {20, UNIT(ZeptoSecond, "zs"),                          DEF(1e-21 * eSecond), {
        {L"zs",                              "zs"}}},
    {21, UNIT(YoctoSecond, "ys"),                          DEF(1e-24 * eSecond), {
        {L"ys",                              "ys"}}},
    {22, UNIT(Minute, "min"),                              DEF(60 * eSecond), {
        {L"min",                             "min"},
        {L"Minute_Prime",                    "′",  "'"}}},
    {23, UNIT(Hour, "h"),                                  DEF(3600 * eSecond), {
        {L"h",                               "h"},
        {L"hr",                              "h"}}},
    {24, UNIT(Day, "d"),                                   DEF(24 * eHour), {
        {L"d",                               "d"}}},
    {25, UNIT(Week, "wk"),                                 DEF(7 * eDay), {
        {L"wk",                              "wk"}}},
    {26, UNIT(Fortnight, "fortnight"),                     DEF(2 * eWeek)},
    {27, UNIT(Month, "mo"),                                DEF(30 * eDay), {
        {L"mo",                              "mo"}},
        NOTE("30 days.")},
    {28, UNIT(Month_Hollow, "mo (Hollow)"),                DEF(29 * eDay), {
        {L"mo_Hollow",                       "mo (Hollow)"}}},
    {29, UNIT(Month_Full, "mo (Full)"),                    DEF(30 * eDay), {
        {L"mo_Full",                         "mo (Full)"}}},
    {30, UNIT(Year, "yr"),                                 DEF(365 * eDay), {
        {L"yr",                              "yr"},
        {L"y",                               "y"}},
        NOTE("365 days; the longer years are `Year_Gregorian`, `Year_Julian` and the astronomical ones.")},
    {31, UNIT(Year_Gregorian, "yr (Gregorian)"),           DEF(365.2425 * eDay), {
        {L"yr_Gregorian",                    "yr (Gregorian)"},
        {L"a_Gregorian",                     "a (Gregorian)"},
        {L"y_Gregorian",                     "y (Gregorian)"}}},
    {32, UNIT(Year_Julian, "yr (Julian)"),                 DEF(365.25 * eDay), {
        {L"yr_Julian",                       "yr (Julian)"},
        {L"a_Julian",                        "a (Julian)"},
        {L"y_Julian",                        "y (Julian)"}}},
    {33, UNIT(SiderealYear, "yr (Sidereal)"),              DEF(365.256363 * eDay), {
        {L"yr_Sidereal",                     "yr (Sidereal)"},
        {L"a_Sidereal",                      "a (Sidereal)"},
        {L"y_Sidereal",                      "y (Sidereal)"}}},
    {34, UNIT(TropicalYear, "yr (Tropical)"),              DEF(365.24219 * eDay), {
        {L"yr_Tropical",                     "yr (Tropical)"},
        {L"a_Tropical",                      "a (Tropical)"},
        {L"y_Tropical",                      "y (Tropical)"}}},
    // Our choice where the definition is open: the Julian year of 365.25 days, the year the symbol "a" stands for in science.
    {35, UNIT(Annum, "annum"),                             DEF(365.25 * eDay), {},
        NOTE("Chosen definition: 365.25 `Day`, the Julian year (the same value as `Year_Julian`).")},
    {36, UNIT(Decade, "dec"),                              DEF(3650 * eDay), {},
        NOTE("10 years of 365 days.")},
    {37, UNIT(Century, "century"),                         DEF(36500 * eDay), {},
        NOTE("100 years of 365 days; `Century_Julian` uses 365.25.")},
    {38, UNIT(Century_Julian, "century (Julian)"),         DEF(36525 * eDay)},
    {39, UNIT(Millenium, "millennium"),                    DEF(365000 * eDay), {},
        NOTE("1000 years of 365 days; see `Millenium_Gregorian` and `Millenium_Julian`.")},
    {40, UNIT(Millenium_Gregorian, "millennium (Gregorian)"), DEF(365242.5 * eDay)},
    {41, UNIT(Millenium_Julian, "millennium (Julian)"),    DEF(365250 * eDay)},
};
// The longer units form a chain: Hour is 3600 s, Day is 24 hours or 86400 s, and the rows from
// Week to the last millennium are multiples of Day or Week. A change to Hour or Day therefore
// moves them too. The year rows differ by their day count: Year gives 31536000 s, Year_Gregorian
// 31556952 s and Year_Julian 31557600 s. Twelve Month of 30 days make 360 days, five short of a
// Year, so months do not add up to years. The prime and double prime shown here also appear in the
// Angle table, so these signs alone do not tell a minute of time from one of arc.
ROWS(Time);
// clang-format on

// Temperature: group 42, code 0x2A000, dimension Θ, tag (0, 0, 0, 0, 1, 0, 0).
// clang-format off
constexpr UnitRowSource kTemperature[] = {
    { 1, UNIT(DegreeKelvin, "K"),               DEF(Base()), {
        {L"K",               "K"},
        {L"degK",            "°K",  "deg K"}}},
    { 2, UNIT(DegreeCelsius, "°C", "deg C"),    DEF(Linear(1, 273.15)), {
        {L"degreeC",         "°C",  "deg C"},
        {L"degC",            "°C",  "deg C"},
        {L"degreeC_OneChar", "℃",   "deg C"}}},
    { 3, UNIT(DegreeFahrenheit, "°F", "deg F"), DEF(Linear(0.5555555555555556, 255.3722222222222), Exact("5 / 9.0", "459.67 * 5 / 9", "NIST SP 811 (2008), B.8: T/K = (t/°F + 459.67)/1.8")), {
        {L"degreeF",         "°F",  "deg F"},
        {L"DegF",            "°F",  "deg F"},
        {L"degreeF_OneChar", "℉",   "deg F"}}},
    { 4, UNIT(Rankine, "°R", "deg R"),          DEF(Base(0.5555555555555556), Exact("5 / 9.0", "", "NIST SP 811 (2008), B.8: T/K = (T/°R)/1.8")), {
        {L"degreeR",         "°R",  "deg R"},
        {L"degreeRa",        "°Ra", "deg Ra"},
        {L"DegR",            "°R",  "deg R"}}},
};
ROWS(Temperature);
// clang-format on

// TemperatureRate: group 43, code 0x2B000, dimension T^-1·Θ, tag (0, 0, -1, 0, 1, 0, 0).
// clang-format off
constexpr UnitRowSource kTemperatureRate[] = {
    { 1, UNIT(DegreeCelsiusPerMinute, "°C/min", "deg C/min"), DEF(eDegreeCelsius / eMinute), {
        {L"DegreeCPermin", "°C/min", "deg C/min"},
        {L"degCPermin",    "°C/min", "deg C/min"}}},
    { 2, UNIT(DegreeFahrenheitPerMinute, "°F/min", "deg F/min"), DEF(eDegreeFahrenheit / eMinute), {
        {L"DegreeFPermin", "°F/min", "deg F/min"},
        {L"degFPermin",    "°F/min", "deg F/min"}}},
};
// Neither row is a base: both are quotients of units from the Temperature and Time tables, so a
// change to a degree or to Minute reaches them. By the scales alone, 1 °C/min is 1 / 60, about
// 0.016667 K/s, and 1 °F/min is 5 / 9 / 60, about 0.009259 K/s, which makes 9 °F/min equal to 5
// °C/min. The zero points of the two scales have no meaning for a rate: a rise from 20 °C to 30 °C
// in ten minutes is 1 °C/min wherever the scale starts. The kelvin per second itself has no row
// here.
ROWS(TemperatureRate);
// clang-format on

// ElectricCurrent: group 13, code 0xD000, dimension I, tag (0, 0, 0, 1, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kElectricCurrent[] = {
    { 1, UNIT(Ampere, "A"),             DEF(Base()), {
        {L"A",           "A"}}},
    { 2, UNIT(YottaAmpere, "YA"),       DEF(1e24 * eAmpere), {
        {L"YA",          "YA"}}},
    { 3, UNIT(ZettaAmpere, "ZA"),       DEF(1e21 * eAmpere), {
        {L"ZA",          "ZA"}}},
    { 4, UNIT(ExaAmpere, "EA"),         DEF(1e18 * eAmpere), {
        {L"EA",          "EA"}}},
    { 5, UNIT(PetaAmpere, "PA"),        DEF(1e15 * eAmpere), {
        {L"PA",          "PA"}}},
    { 6, UNIT(TeraAmpere, "TA"),        DEF(1e12 * eAmpere), {
        {L"TA",          "TA"}}},
    { 7, UNIT(GigaAmpere, "GA"),        DEF(1e9 * eAmpere), {
        {L"GA",          "GA"}}},
    { 8, UNIT(MegaAmpere, "MA"),        DEF(1e6 * eAmpere), {
        {L"MA",          "MA"}}},
    { 9, UNIT(KiloAmpere, "kA"),        DEF(1000 * eAmpere), {
        {L"kA",          "kA"},
        {L"kA_OneChar",  "㎄", "kA"}}},
    {10, UNIT(HectoAmpere, "hA"),       DEF(100 * eAmpere), {
        {L"hA",          "hA"}}},
    {11, UNIT(DecaAmpere, "daA"),       DEF(10 * eAmpere), {
        {L"daA",         "daA"}}},
    {12, UNIT(DeciAmpere, "dA"),        DEF(0.1 * eAmpere), {
        {L"dA",          "dA"}}},
    {13, UNIT(CentiAmpere, "cA"),       DEF(0.01 * eAmpere), {
        {L"cA",          "cA"}}},
    {14, UNIT(MilliAmpere, "mA"),       DEF(0.001 * eAmpere), {
        {L"mA",          "mA"},
        {L"mA_OneChar",  "㎃", "mA"}}},
    {15, UNIT(MicroAmpere, "µA", "uA"), DEF(1e-6 * eAmpere), {
        {L"muA",         "µA", "uA"},
        {L"uA",          "µA", "uA"},
        {L"muA_OneChar", "㎂", "uA"}}},
    {16, UNIT(NanoAmpere, "nA"),        DEF(1e-9 * eAmpere), {
        {L"nA",          "nA"},
        {L"nA_OneChar",  "㎁", "nA"}}},
    {17, UNIT(PicoAmpere, "pA"),        DEF(1e-12 * eAmpere), {
        {L"pA",          "pA"},
        {L"pA_OneChar",  "㎀", "pA"}}},
    {18, UNIT(FemtoAmpere, "fA"),       DEF(1e-15 * eAmpere), {
        {L"fA",          "fA"}}},
    {19, UNIT(AttoAmpere, "aA"),        DEF(1e-18 * eAmpere), {
        {L"aA",          "aA"}}},
    {20, UNIT(ZeptoAmpere, "zA"),       DEF(1e-21 * eAmpere), {
        {L"zA",          "zA"}}},
    {21, UNIT(YoctoAmpere, "yA"),       DEF(1e-24 * eAmpere), {
        {L"yA",          "yA"}}},
};
// The prefixes run from yotta in row 2 down to yocto in row 21, with ampere ahead of them in row
// 1, and the Time and AmountOfSubstance tables give the prefixes the same numbers: row 14 is milli
// in the three of them. Letter case carries the size in these symbols. "MA" is 1e6 A and "mA" is
// 0.001 A, nine powers of ten apart, and "PA" and "pA" are 27 apart, so a comparison that ignores
// case would mix them up. "dA" is 0.1 A while "daA" is 10 A. The three further symbols of
// MicroAmpere share the ASCII form "uA", which therefore does not tell which of them was meant.
ROWS(ElectricCurrent);
// clang-format on

// AmountOfSubstance: group 7, code 0x7000, dimension N, tag (0, 0, 0, 0, 0, 1, 0).
// clang-format off
constexpr UnitRowSource kAmountOfSubstance[] = {
    { 1, UNIT(Mole, "mol"),               DEF(Base()), {
        {L"mol",         "mol"},
        {L"mol_OneChar", "㏖",   "mol"}}},
    { 2, UNIT(YottaMole, "Ymol"),         DEF(1e24 * eMole), {
        {L"Ymol",        "Ymol"}}},
    { 3, UNIT(ZettaMole, "Zmol"),         DEF(1e21 * eMole), {
        {L"Zmol",        "Zmol"}}},
    { 4, UNIT(ExaMole, "Emol"),           DEF(1e18 * eMole), {
        {L"Emol",        "Emol"}}},
    { 5, UNIT(PetaMole, "Pmol"),          DEF(1e15 * eMole), {
        {L"Pmol",        "Pmol"}}},
    { 6, UNIT(TeraMole, "Tmol"),          DEF(1e12 * eMole), {
        {L"Tmol",        "Tmol"}}},
    { 7, UNIT(GigaMole, "Gmol"),          DEF(1e9 * eMole), {
        {L"Gmol",        "Gmol"}}},
    { 8, UNIT(MegaMole, "Mmol"),          DEF(1e6 * eMole), {
        {L"Mmol",        "Mmol"}}},
    { 9, UNIT(KiloMole, "kmol"),          DEF(1000 * eMole), {
        {L"kmol",        "kmol"}}},
    {10, UNIT(HectoMole, "hmol"),         DEF(100 * eMole), {
        {L"hmol",        "hmol"}}},
    {11, UNIT(DecaMole, "damol"),         DEF(10 * eMole), {
        {L"damol",       "damol"}}},
    {12, UNIT(DeciMole, "dmol"),          DEF(0.1 * eMole), {
        {L"dmol",        "dmol"}}},
    {13, UNIT(CentiMole, "cmol"),         DEF(0.01 * eMole), {
        {L"cmol",        "cmol"}}},
    {14, UNIT(MilliMole, "mmol"),         DEF(0.001 * eMole), {
        {L"mmol",        "mmol"}}},
    {15, UNIT(MicroMole, "µmol", "umol"), DEF(1e-6 * eMole), {
        {L"mumol",       "µmol", "umol"},
        {L"umol",        "µmol", "umol"}}},
    {16, UNIT(NanoMole, "nmol"),          DEF(1e-9 * eMole), {
        {L"nmol",        "nmol"}}},
    {17, UNIT(PicoMole, "pmol"),          DEF(1e-12 * eMole), {
        {L"pmol",        "pmol"}}},
    {18, UNIT(FemtoMole, "fmol"),         DEF(1e-15 * eMole), {
        {L"fmol",        "fmol"}}},
    {19, UNIT(AttoMole, "amol"),          DEF(1e-18 * eMole), {
        {L"amol",        "amol"}}},
    {20, UNIT(ZeptoMole, "zmol"),         DEF(1e-21 * eMole), {
        {L"zmol",        "zmol"}}},
    {21, UNIT(YoctoMole, "ymol"),         DEF(1e-24 * eMole), {
        {L"ymol",        "ymol"}}},
};
// Unit numbers do not follow size: row 1 is the mole, row 2 the largest unit and row 21 the
// smallest, so the number must not be used to order amounts. The factors multiply the mole
// directly and not each other, so an error in one prefix stays in its own row: 2.5 kmol is 2500
// mol and 40 µmol is 0.00004 mol. Case matters here as well, since "Mmol" is 1e6 mol and "mmol" is
// 0.001 mol. The mole has a one-character symbol but its prefixed units have none, unlike several
// of the prefixed amperes and seconds.
ROWS(AmountOfSubstance);
// clang-format on

// Angle: group 8, code 0x8000, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAngle[] = {
    { 1, UNIT(Radian, "rad"),                          DEF(Base()), {
        {L"rad",                             "rad"},
        {L"rad_OneChar",                     "㎭",  "rad"},
        {L"rad_OneLetter",                   "ʳ",   "r"}}},
    { 2, UNIT(Degree, "°", "deg"),                     DEF((pi / 180) * eRadian), {
        {L"degree",                          "°",   "deg"},
        {L"deg",                             "°",   "deg"},
        {L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime", "°′″", "d'\"", SymbolForm::kDegreesMinutesSeconds},
        {L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor", "°′″", "d'\"", SymbolForm::kBearing},
        {L"Degree_DegreedMinutePrimeSecondDoublePrime", "d′″", "d'\"", SymbolForm::kDegreesDMinutesSeconds}}},
    { 3, UNIT(Milliradian, "mrad"),                    DEF(0.001 * eRadian), {
        {L"mrad",                            "mrad"}}},
    { 4, UNIT(Grad, "grad"),                           DEF(((2 * pi) / 400) * eRadian), {
        {L"grad",                            "grad"},
        {L"grad_OneLetter",                  "ᵍ",   "gon"}}},
    { 5, UNIT(AngularMil_Nato, "mil (NATO)"),          DEF(((2 * pi) / 6400) * eRadian)},
    { 6, UNIT(AngularMil_Sweden, "mil (Sweden)"),      DEF(((2 * pi) / 6300) * eRadian)},
    { 7, UNIT(AngularMil_Ussr, "mil (USSR)"),          DEF(((2 * pi) / 6000) * eRadian)},
    { 8, UNIT_ALIAS(AngleMinute, Arcminute, "arcmin"), DEF(eDegree / 60), {
        {L"arcmin",                          "arcmin"},
        {L"amin",                            "amin"},
        {L"MOA",                             "MOA"},
        {L"AngleMinute_Prime",               "′",   "'"}}},
    { 9, UNIT_ALIAS(AngleSecond, Arcsecond, "arcsec"), DEF(eDegree / 3600), {
        {L"arcsec",                          "arcsec"},
        {L"AngleSecond_DoublePrime",         "″",   "\""}}},
    {10, UNIT(Milliarcsecond, "mas"),                  DEF(eAngleSecond / 1000), {
        {L"marcsec",                         "mas"},
        {L"mas",                             "mas"}}},
};
// A full turn is 2π rad, and the grad and the three mils divide it by 400, 6400, 6300 and 6000. In
// degrees the mils are 0.05625, about 0.05714 and 0.06, so they are not interchangeable, nor equal
// to the milliradian, of which a turn holds about 6283.19. The arc units hang on Degree: 12.5125°
// is 12° 30′ 45″, because 0.5125 * 60 is 30.75 and 0.75 * 60 is 45. Three composite symbols of
// Degree have the same ASCII form, and two of them the same display text, so their SymbolForm is
// what separates them.
ROWS(Angle);
// clang-format on

// SolidAngle: group 9, code 0x9000, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kSolidAngle[] = {
    { 1, UNIT(Steradian, "sr"), DEF(Base()), {
        {L"sr",         "sr"},
        {L"sr_OneChar", "㏛", "sr"}}},
};
// The steradian is the one unit of its group and its own reference, so a full sphere is 4π, about
// 12.566. Its dimension tag is all zeros, the same as for Angle, PartsPer and ComputerStorage, so
// the tag cannot tell a steradian from a radian, a ppm or a bit. The group does: 9 here and 8 for
// Angle. In the headings of these tables the code is the group number times 0x1000, which gives
// 0x9000 here and, for group 44, 0x2C000. LumenPerSteradian in the last table is defined from the
// candela and does not use this row.
ROWS(SolidAngle);
// clang-format on

// PartsPer: group 12, code 0xC000, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kPartsPer[] = {
    { 1, UNIT(PartPerMillion, "ppm"), DEF(Base()), {
        {L"ppm",         "ppm"},
        {L"PPM_OneChar", "㏙", "PPM"}},
        NOTE("Factor 1, the reference of its group: ppm to ppb is right (×1000), but into any other dimensionless unit 1 ppm counts as 1, not 10⁻⁶; scale by 1e-6 yourself.")},
    { 2, UNIT(PartPerBillion, "ppb"), DEF(0.001 * ePartPerMillion), {
        {L"ppb",         "ppb"}},
        NOTE("0.001 `PartPerMillion`: factor 0.001, not 10⁻⁹, as its group's reference is the ppm.")},
};
// Because the second row is relative to the first, 3 ppm is 3 / 0.001 = 3000 ppb and 250 ppb is
// 0.25 ppm, whatever factor the reference has. Giving PartPerMillion the factor 1e-6 would keep
// these results, but it would shift conversions to units outside the group by a million and make
// both notes false, so the factor and the notes have to change together. The ASCII form of the
// one-character symbol is "PPM" in capitals, while the ordinary symbol is "ppm", so a comparison
// of the two texts must not expect them to match.
ROWS(PartsPer);
// clang-format on

// BitRate: group 16, code 0x10000, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kBitRate[] = {
    { 1, UNIT(Baud, "Bd"),                 DEF(Base()), {
        {L"Bd",     "Bd"}}},
    { 2, UNIT(BitPerSecond, "bps"),        DEF(1.25 * eBaud), {
        {L"bps",    "bps"},
        {L"bPers",  "b/s"}},
        NOTE("1.25 `Baud`: the bit rates count ten baud per eight-bit byte.")},
    { 3, UNIT(BytePerSecond, "Bps"),       DEF(10 * eBaud), {
        {L"Bps",    "Bps"},
        {L"BPers",  "B/s"}},
        NOTE("10 `Baud`: the bit rates count ten baud per byte.")},
    { 4, UNIT(Kilobaud, "kbaud"),          DEF(1000 * eBaud), {
        {L"kbaud",  "kbaud"},
        {L"kBd",    "kBd"}}},
    { 5, UNIT(KilobitsPerSecond, "kbps"),  DEF(1250 * eBaud), {
        {L"kbps",   "kbps"},
        {L"kbPers", "kb/s"}},
        NOTE("1000 `BitPerSecond` (1250 `Baud`), a decimal kilo, while `Kilobit` is 1024 bits.")},
    { 6, UNIT(KilobytesPerSecond, "kBps"), DEF(10240 * eBaud), {
        {L"kBps",   "kBps"},
        {L"kBPers", "kB/s"}},
        NOTE("1024 `BytePerSecond` (10240 `Baud`), a binary kilo.")},
    { 7, UNIT(Megabaud, "Mbaud"),          DEF(1e6 * eBaud), {
        {L"Mbaud",  "Mbaud"},
        {L"MBd",    "MBd"}}},
    { 8, UNIT(MegabitPerSec, "Mbps"),      DEF(1250000 * eBaud), {
        {L"Mbps",   "Mbps"},
        {L"MbPers", "Mb/s"}},
        NOTE("10^6 `BitPerSecond` (1250000 `Baud`), a decimal mega, while `Megabit` is 1024² bits.")},
    { 9, UNIT(MegabytePerSecond, "MBps"),  DEF(10485760 * eBaud), {
        {L"MBps",   "MBps"},
        {L"MBPers", "MB/s"}},
        NOTE("1024² `BytePerSecond` (10485760 `Baud`), a binary mega.")},
};
// Ten baud per byte of eight bits gives 10 / 8 = 1.25 baud per bit, so 9600 baud is 7680 bps or
// 960 Bps. The larger rates are written against Baud and not against the bit or byte row: a new
// value for BitPerSecond must be carried by hand into 1250 and 1250000, and one for BytePerSecond
// into 10240 and 10485760. Bits take a decimal kilo and mega and bytes a binary one, so 1 MBps is
// 10485760 / 1250000 = 8.388608 Mbps and not 8. "bps" and "Bps" differ in case alone and by a
// factor of 8.
ROWS(BitRate);
// clang-format on

// ComputerStorage: group 41, code 0x29000, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kComputerStorage[] = {
    { 1, UNIT(Byte, "B"),       DEF(8 * eBit), {
        {L"B",          "B"}}},
    { 2, UNIT(Bit, "bit"),      DEF(Base())},
    { 3, UNIT(Kilobyte, "kB"),  DEF(1024 * eByte), {
        {L"kB",         "kB"}},
        NOTE("1024 bytes, like `Kibibyte`.")},
    { 4, UNIT(Megabyte, "MB"),  DEF(Pow1024(2) * eByte), {
        {L"MB",         "MB"},
        {L"MB_OneChar", "㎆", "MB"}},
        NOTE("1024² bytes, like `Mebibyte`.")},
    { 5, UNIT(Gigabyte, "GB"),  DEF(Pow1024(3) * eByte), {
        {L"GB",         "GB"},
        {L"GB_OneChar", "㎇", "GB"}},
        NOTE("1024³ bytes, like `Gibibyte`.")},
    { 6, UNIT(Terabyte, "TB"),  DEF(Pow1024(4) * eByte), {
        {L"TB",         "TB"}},
        NOTE("1024⁴ bytes, like `Tebibyte`.")},
    { 7, UNIT(Kibibyte, "kiB"), DEF(1024 * eByte), {
        {L"kiB",        "kiB"},
        {L"KB",         "KB"},
        {L"KiB",        "KiB"},
        {L"KB_OneChar", "㎅", "KB"}}},
    { 8, UNIT(Mebibyte, "MiB"), DEF(Pow1024(2) * eByte), {
        {L"MiB",        "MiB"}}},
    { 9, UNIT(Gibibyte, "GiB"), DEF(Pow1024(3) * eByte), {
        {L"GiB",        "GiB"}}},
    {10, UNIT(Tebibyte, "TiB"), DEF(Pow1024(4) * eByte), {
        {L"TiB",        "TiB"}}},
    {11, UNIT(Kilobit, "kb"),   DEF(1024 * eBit), {
        {L"kb",         "kb"},
        {L"kbit",       "kbit"}},
        NOTE("1024 bits, a binary kilo (the bit rates use a decimal one).")},
    {12, UNIT(Megabit, "Mb"),   DEF(Pow1024(2) * eBit), {
        {L"Mb",         "Mb"},
        {L"Mbit",       "Mbit"}},
        NOTE("1024² bits, a binary mega (the bit rates use a decimal one).")},
    {13, UNIT(Gigabit, "Gb"),   DEF(Pow1024(3) * eBit), {
        {L"Gb",         "Gb"},
        {L"Gbit",       "Gbit"}},
        NOTE("1024³ bits, a binary giga.")},
    {14, UNIT(Petabyte, "PB"),  DEF(Pow1024(5) * eByte), {
        {L"PB",         "PB"}},
        NOTE("1024⁵ bytes, like `Pebibyte`.")},
    {15, UNIT(Pebibyte, "PiB"), DEF(Pow1024(5) * eByte), {
        {L"PiB",        "PiB"}}},
    {16, UNIT(Exabyte, "EB"),   DEF(Pow1024(6) * eByte), {
        {L"EB",         "EB"}},
        NOTE("1024⁶ bytes, like `Exbibyte`.")},
    {17, UNIT(Exbibyte, "EiB"), DEF(Pow1024(6) * eByte), {
        {L"EiB",        "EiB"}}},
    {18, UNIT(Zettabyte, "ZB"), DEF(Pow1024(7) * eByte), {
        {L"ZB",         "ZB"}},
        NOTE("1024⁷ bytes, like `Zebibyte`.")},
    {19, UNIT(Zebibyte, "ZiB"), DEF(Pow1024(7) * eByte), {
        {L"ZiB",        "ZiB"}}},
    {20, UNIT(Yottabyte, "YB"), DEF(Pow1024(8) * eByte), {
        {L"YB",         "YB"}},
        NOTE("1024⁸ bytes, like `Yobibyte`.")},
    {21, UNIT(Yobibyte, "YiB"), DEF(Pow1024(8) * eByte), {
        {L"YiB",        "YiB"}}},
};
// The reference is Bit in row 2, and Byte in row 1 is defined from it, so the base of a group need
// not be its first row. Sizes go through Byte: one Megabyte is 1048576 bytes or 8388608 bits. The
// names with decimal and with binary prefixes have equal values here, so 500000000000 bytes are
// about 465.66 Gigabyte as well as Gibibyte, and a change to one of such a pair would split them.
// The symbol "KB" belongs to Kibibyte and "kB" to Kilobyte, two units of one size, while "kb" is
// Kilobit, an eighth of that. From Zettabyte on, the byte counts no longer fit a 64-bit integer.
ROWS(ComputerStorage);
// clang-format on

// Frequency: group 25, code 0x19000, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kFrequency[] = {
    { 1, UNIT(Hertz, "Hz"),                 DEF(Base()), {
        {L"Hz",          "Hz"},
        {L"Hz_OneChar",  "㎐", "Hz"}}},
    { 2, UNIT(Kilohertz, "kHz"),            DEF(1000 * eHertz), {
        {L"kHz",         "kHz"},
        {L"kHz_OneChar", "㎑", "kHz"}}},
    { 3, UNIT(Megahertz, "MHz"),            DEF(1e6 * eHertz), {
        {L"MHz",         "MHz"},
        {L"MHz_OneChar", "㎒", "MHz"}}},
    { 4, UNIT(Gigahertz, "GHz"),            DEF(1e9 * eHertz), {
        {L"GHz",         "GHz"},
        {L"GHz_OneChar", "㎓", "GHz"}}},
    { 5, UNIT(Terahertz, "THz"),            DEF(1e12 * eHertz), {
        {L"THz",         "THz"},
        {L"THz_OneChar", "㎔", "THz"}}},
    { 6, UNIT(CyclePerSecond, "cps"),       DEF(1 * eHertz), {
        {L"cps",         "cps"}}},
    { 7, UNIT(RevolutionPerMinute, "rpm"),  DEF(0.016666666666666666 * eHertz, Exact("eHertz / 60", "", "ISO 80000-3 (2019): 1 r/min = 1/60 s⁻¹")), {},
        NOTE("1/60 Hz: one revolution counts as one cycle, not 2π rad.")},
    { 8, UNIT(FlashPerSecond, "flash/s"),   DEF(1 * eHertz)},
    { 9, UNIT(FlashPerMinute, "flash/min"), DEF(0.016666666666666666 * eFlashPerSecond, Exact("eFlashPerSecond / 60", "", "SI Brochure (2019), Table 8: 1 min = 60 s"))},
};
// Hertz, CyclePerSecond and FlashPerSecond share the factor 1, so a number passes between them
// unchanged. RevolutionPerMinute divides by 60: 3000 rpm is 50 Hz, while the angular speed of the
// same shaft, about 314.16 rad/s, is 2π times larger and not what this row gives. FlashPerMinute
// is defined through FlashPerSecond, so 120 flash/min is 2 flash/s and 2 Hz, and a change to the
// flash per second would reach it. The literal 0.016666666666666666 is 1 / 60 rounded to a double,
// and Exact beside it keeps the fraction. BitRate has the same dimension, T^-1, so the dimension
// alone does not tell a baud from a hertz.
ROWS(Frequency);
// clang-format on

// LuminousIntensity: group 51, code 0x33000, dimension J, tag (0, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRowSource kLuminousIntensity[] = {
    { 1, UNIT(Candela, "cd"),              DEF(Base()), {
        {L"cd",         "cd"},
        {L"cd_OneChar", "㏅", "cd"}}},
    { 2, UNIT(LumenPerSteradian, "lm/sr"), DEF(1 * eCandela), {
        {L"lmPersr",    "lm/sr"}}},
    { 3, UNIT(Candlepower, "cp"),          DEF(1 * eCandela)},
};
// The three units have the factor 1, so converting between them changes the symbol and not the
// number: 100 cp is 100 cd and 100 lm/sr. For the lumen per steradian this follows from the lumen
// being a candela times a steradian: 800 lm spread evenly over the 4π sr of a sphere are about
// 63.66 cd. The row multiplies the candela directly, so it does not depend on how the lumen or the
// steradian is defined elsewhere. The other two rows are written as 1 * eCandela and not as
// Base(), which leaves Candela as the single reference of the group.
ROWS(LuminousIntensity);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
