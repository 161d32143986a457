// Time, temperature and the other groups that stand on their own base units.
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

// Time: group 44, code 0x2C000, 41 units, dimension T, tag (0, 0, 1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kTime[] = {
    { 1, UNIT(Second),              {L"s", L"sec", L"Second_DoublePrime", L"Second_MinutePrimeSecondDoublePrime"}, DEF(Base())},
    { 2, UNIT(YottaSecond),         {L"Ys"},                                                     DEF(1e24 * eSecond)},
    { 3, UNIT(ZettaSecond),         {L"Zs"},                                                     DEF(1e21 * eSecond)},
    { 4, UNIT(ExaSecond),           {L"Es"},                                                     DEF(1e18 * eSecond)},
    { 5, UNIT(PetaSecond),          {L"Ps"},                                                     DEF(1e15 * eSecond)},
    { 6, UNIT(TeraSecond),          {L"Ts"},                                                     DEF(1e12 * eSecond)},
    { 7, UNIT(GigaSecond),          {L"Gs"},                                                     DEF(1e9 * eSecond)},
    { 8, UNIT(MegaSecond),          {L"Ms"},                                                     DEF(1e6 * eSecond)},
    { 9, UNIT(KiloSecond),          {L"ks"},                                                     DEF(1000 * eSecond)},
    {10, UNIT(HectoSecond),         {L"hs"},                                                     DEF(100 * eSecond)},
    {11, UNIT(DecaSecond),          {L"das"},                                                    DEF(10 * eSecond)},
    {12, UNIT(DeciSecond),          {L"ds"},                                                     DEF(0.1 * eSecond)},
    {13, UNIT(CentiSecond),         {L"cs"},                                                     DEF(0.01 * eSecond)},
    {14, UNIT(MilliSecond),         {L"ms", L"ms_OneChar"},                                      DEF(0.001 * eSecond)},
    {15, UNIT(MicroSecond),         {L"mus", L"us", L"mus_OneChar"},                             DEF(1e-6 * eSecond)},
    {16, UNIT(NanoSecond),          {L"ns", L"ns_OneChar"},                                      DEF(1e-9 * eSecond)},
    {17, UNIT(PicoSecond),          {L"ps", L"ps_OneChar"},                                      DEF(1e-12 * eSecond)},
    {18, UNIT(FemtoSecond),         {L"fs"},                                                     DEF(1e-15 * eSecond)},
    {19, UNIT(AttoSecond),          {L"as"},                                                     DEF(1e-18 * eSecond)},
    {20, UNIT(ZeptoSecond),         {L"zs"},                                                     DEF(1e-21 * eSecond)},
    {21, UNIT(YoctoSecond),         {L"ys"},                                                     DEF(1e-24 * eSecond)},
    {22, UNIT(Minute),              {L"min", L"Minute_Prime"},                                   DEF(60 * eSecond)},
    {23, UNIT(Hour),                {L"h", L"hr"},                                               DEF(3600 * eSecond)},
    {24, UNIT(Day),                 {L"d"},                                                      DEF(24 * eHour)},
    {25, UNIT(Week),                {L"wk"},                                                     DEF(7 * eDay)},
    {26, UNIT(Fortnight),           {},                                                          DEF(2 * eWeek)},
    {27, UNIT(Month),               {L"mo"},                                                     DEF(30 * eDay),
        NOTE("30 days.")},
    {28, UNIT(Month_Hollow),        {L"mo_Hollow"},                                              DEF(29 * eDay)},
    {29, UNIT(Month_Full),          {L"mo_Full"},                                                DEF(30 * eDay)},
    {30, UNIT(Year),                {L"yr", L"y"},                                               DEF(365 * eDay),
        NOTE("365 days; the longer years are `Year_Gregorian`, `Year_Julian` and the astronomical ones.")},
    {31, UNIT(Year_Gregorian),      {L"yr_Gregorian", L"a_Gregorian", L"y_Gregorian"},           DEF(365.2425 * eDay)},
    {32, UNIT(Year_Julian),         {L"yr_Julian", L"a_Julian", L"y_Julian"},                    DEF(365.25 * eDay)},
    {33, UNIT(SiderealYear),        {L"yr_Sidereal", L"a_Sidereal", L"y_Sidereal"},              DEF(365.256363 * eDay)},
    {34, UNIT(TropicalYear),        {L"yr_Tropical", L"a_Tropical", L"y_Tropical"},              DEF(365.24219 * eDay)},
    // Our choice where the definition is open: the Julian year of 365.25 days, the year the symbol "a" stands for in science.
    {35, UNIT(Annum),               {},                                                          DEF(365.25 * eDay),
        NOTE("Chosen definition: 365.25 `Day`, the Julian year (the same value as `Year_Julian`).")},
    {36, UNIT(Decade),              {},                                                          DEF(3650 * eDay),
        NOTE("10 years of 365 days.")},
    {37, UNIT(Century),             {},                                                          DEF(36500 * eDay),
        NOTE("100 years of 365 days; `Century_Julian` uses 365.25.")},
    {38, UNIT(Century_Julian),      {},                                                          DEF(36525 * eDay)},
    {39, UNIT(Millenium),           {},                                                          DEF(365000 * eDay),
        NOTE("1000 years of 365 days; see `Millenium_Gregorian` and `Millenium_Julian`.")},
    {40, UNIT(Millenium_Gregorian), {},                                                          DEF(365242.5 * eDay)},
    {41, UNIT(Millenium_Julian),    {},                                                          DEF(365250 * eDay)},
};
// clang-format on

// Temperature: group 42, code 0x2A000, 4 units, dimension Θ, tag (0, 0, 0, 0, 1, 0, 0).
// clang-format off
constexpr UnitRow kTemperature[] = {
    { 1, UNIT(DegreeKelvin),     {L"K", L"degK"},                           DEF(Base())},
    { 2, UNIT(DegreeCelsius),    {L"degreeC", L"degC", L"degreeC_OneChar"}, DEF(Linear(1, 273.15))},
    { 3, UNIT(DegreeFahrenheit), {L"degreeF", L"DegF", L"degreeF_OneChar"}, DEF(Linear(0.5555555555555556, 255.3722222222222))},
    { 4, UNIT(Rankine),          {L"degreeR", L"degreeRa", L"DegR"},        DEF(Base(0.5555555555555556))},
};
// clang-format on

// TemperatureRate: group 43, code 0x2B000, 2 units, dimension T^-1·Θ, tag (0, 0, -1, 0, 1, 0, 0).
// clang-format off
constexpr UnitRow kTemperatureRate[] = {
    { 1, UNIT(DegreeCelsiusPerMinute),    {L"DegreeCPermin", L"degCPermin"}, DEF(eDegreeCelsius / eMinute)},
    { 2, UNIT(DegreeFahrenheitPerMinute), {L"DegreeFPermin", L"degFPermin"}, DEF(eDegreeFahrenheit / eMinute)},
};
// clang-format on

// ElectricCurrent: group 13, code 0xD000, 21 units, dimension I, tag (0, 0, 0, 1, 0, 0, 0).
// clang-format off
constexpr UnitRow kElectricCurrent[] = {
    { 1, UNIT(Ampere),      {L"A"},                          DEF(Base())},
    { 2, UNIT(YottaAmpere), {L"YA"},                         DEF(1e24 * eAmpere)},
    { 3, UNIT(ZettaAmpere), {L"ZA"},                         DEF(1e21 * eAmpere)},
    { 4, UNIT(ExaAmpere),   {L"EA"},                         DEF(1e18 * eAmpere)},
    { 5, UNIT(PetaAmpere),  {L"PA"},                         DEF(1e15 * eAmpere)},
    { 6, UNIT(TeraAmpere),  {L"TA"},                         DEF(1e12 * eAmpere)},
    { 7, UNIT(GigaAmpere),  {L"GA"},                         DEF(1e9 * eAmpere)},
    { 8, UNIT(MegaAmpere),  {L"MA"},                         DEF(1e6 * eAmpere)},
    { 9, UNIT(KiloAmpere),  {L"kA", L"kA_OneChar"},          DEF(1000 * eAmpere)},
    {10, UNIT(HectoAmpere), {L"hA"},                         DEF(100 * eAmpere)},
    {11, UNIT(DecaAmpere),  {L"daA"},                        DEF(10 * eAmpere)},
    {12, UNIT(DeciAmpere),  {L"dA"},                         DEF(0.1 * eAmpere)},
    {13, UNIT(CentiAmpere), {L"cA"},                         DEF(0.01 * eAmpere)},
    {14, UNIT(MilliAmpere), {L"mA", L"mA_OneChar"},          DEF(0.001 * eAmpere)},
    {15, UNIT(MicroAmpere), {L"muA", L"uA", L"muA_OneChar"}, DEF(1e-6 * eAmpere)},
    {16, UNIT(NanoAmpere),  {L"nA", L"nA_OneChar"},          DEF(1e-9 * eAmpere)},
    {17, UNIT(PicoAmpere),  {L"pA", L"pA_OneChar"},          DEF(1e-12 * eAmpere)},
    {18, UNIT(FemtoAmpere), {L"fA"},                         DEF(1e-15 * eAmpere)},
    {19, UNIT(AttoAmpere),  {L"aA"},                         DEF(1e-18 * eAmpere)},
    {20, UNIT(ZeptoAmpere), {L"zA"},                         DEF(1e-21 * eAmpere)},
    {21, UNIT(YoctoAmpere), {L"yA"},                         DEF(1e-24 * eAmpere)},
};
// clang-format on

// AmountOfSubstance: group 7, code 0x7000, 21 units, dimension N, tag (0, 0, 0, 0, 0, 1, 0).
// clang-format off
constexpr UnitRow kAmountOfSubstance[] = {
    { 1, UNIT(Mole),      {L"mol", L"mol_OneChar"}, DEF(Base())},
    { 2, UNIT(YottaMole), {L"Ymol"},                DEF(1e24 * eMole)},
    { 3, UNIT(ZettaMole), {L"Zmol"},                DEF(1e21 * eMole)},
    { 4, UNIT(ExaMole),   {L"Emol"},                DEF(1e18 * eMole)},
    { 5, UNIT(PetaMole),  {L"Pmol"},                DEF(1e15 * eMole)},
    { 6, UNIT(TeraMole),  {L"Tmol"},                DEF(1e12 * eMole)},
    { 7, UNIT(GigaMole),  {L"Gmol"},                DEF(1e9 * eMole)},
    { 8, UNIT(MegaMole),  {L"Mmol"},                DEF(1e6 * eMole)},
    { 9, UNIT(KiloMole),  {L"kmol"},                DEF(1000 * eMole)},
    {10, UNIT(HectoMole), {L"hmol"},                DEF(100 * eMole)},
    {11, UNIT(DecaMole),  {L"damol"},               DEF(10 * eMole)},
    {12, UNIT(DeciMole),  {L"dmol"},                DEF(0.1 * eMole)},
    {13, UNIT(CentiMole), {L"cmol"},                DEF(0.01 * eMole)},
    {14, UNIT(MilliMole), {L"mmol"},                DEF(0.001 * eMole)},
    {15, UNIT(MicroMole), {L"mumol", L"umol"},      DEF(1e-6 * eMole)},
    {16, UNIT(NanoMole),  {L"nmol"},                DEF(1e-9 * eMole)},
    {17, UNIT(PicoMole),  {L"pmol"},                DEF(1e-12 * eMole)},
    {18, UNIT(FemtoMole), {L"fmol"},                DEF(1e-15 * eMole)},
    {19, UNIT(AttoMole),  {L"amol"},                DEF(1e-18 * eMole)},
    {20, UNIT(ZeptoMole), {L"zmol"},                DEF(1e-21 * eMole)},
    {21, UNIT(YoctoMole), {L"ymol"},                DEF(1e-24 * eMole)},
};
// clang-format on

// Angle: group 8, code 0x8000, 10 units, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAngle[] = {
    { 1, UNIT(Radian),                       {L"rad", L"rad_OneChar", L"rad_OneLetter"},                  DEF(Base())},
    { 2, UNIT(Degree),                       {L"degree", L"deg", L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime", L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor", L"Degree_DegreedMinutePrimeSecondDoublePrime"}, DEF((pi / 180) * eRadian)},
    { 3, UNIT(Milliradian),                  {L"mrad"},                                                   DEF(0.001 * eRadian)},
    { 4, UNIT(Grad),                         {L"grad", L"grad_OneLetter"},                                DEF(((2 * pi) / 400) * eRadian)},
    { 5, UNIT(AngularMil_Nato),              {},                                                          DEF(((2 * pi) / 6400) * eRadian)},
    { 6, UNIT(AngularMil_Sweden),            {},                                                          DEF(((2 * pi) / 6300) * eRadian)},
    { 7, UNIT(AngularMil_Ussr),              {},                                                          DEF(((2 * pi) / 6000) * eRadian)},
    { 8, UNIT_ALIAS(AngleMinute, Arcminute), {L"arcmin", L"amin", L"MOA", L"AngleMinute_Prime"},          DEF(eDegree / 60)},
    { 9, UNIT_ALIAS(AngleSecond, Arcsecond), {L"arcsec", L"AngleSecond_DoublePrime"},                     DEF(eDegree / 3600)},
    {10, UNIT(Milliarcsecond),               {L"marcsec", L"mas"},                                        DEF(eAngleSecond / 1000)},
};
// clang-format on

// SolidAngle: group 9, code 0x9000, 1 unit, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kSolidAngle[] = {
    { 1, UNIT(Steradian), {L"sr", L"sr_OneChar"}, DEF(Base())},
};
// clang-format on

// PartsPer: group 12, code 0xC000, 2 units, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPartsPer[] = {
    { 1, UNIT(PartPerMillion), {L"ppm", L"PPM_OneChar"}, DEF(Base()),
        NOTE("Factor 1, the reference of its group: ppm to ppb is right (×1000), but into any other dimensionless unit 1 ppm counts as 1, not 10⁻⁶; scale by 1e-6 yourself.")},
    { 2, UNIT(PartPerBillion), {L"ppb"},                 DEF(0.001 * ePartPerMillion),
        NOTE("0.001 `PartPerMillion`: factor 0.001, not 10⁻⁹, as its group's reference is the ppm.")},
};
// clang-format on

// BitRate: group 16, code 0x10000, 9 units, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kBitRate[] = {
    { 1, UNIT(Baud),               {L"Bd"},              DEF(Base())},
    { 2, UNIT(BitPerSecond),       {L"bps", L"bPers"},   DEF(1.25 * eBaud),
        NOTE("1.25 `Baud`: the bit rates count ten baud per eight-bit byte.")},
    { 3, UNIT(BytePerSecond),      {L"Bps", L"BPers"},   DEF(10 * eBaud),
        NOTE("10 `Baud`: the bit rates count ten baud per byte.")},
    { 4, UNIT(Kilobaud),           {L"kbaud", L"kBd"},   DEF(1000 * eBaud)},
    { 5, UNIT(KilobitsPerSecond),  {L"kbps", L"kbPers"}, DEF(1250 * eBaud),
        NOTE("1000 `BitPerSecond` (1250 `Baud`), a decimal kilo, while `Kilobit` is 1024 bits.")},
    { 6, UNIT(KilobytesPerSecond), {L"kBps", L"kBPers"}, DEF(10240 * eBaud),
        NOTE("1024 `BytePerSecond` (10240 `Baud`), a binary kilo.")},
    { 7, UNIT(Megabaud),           {L"Mbaud", L"MBd"},   DEF(1e6 * eBaud)},
    { 8, UNIT(MegabitPerSec),      {L"Mbps", L"MbPers"}, DEF(1250000 * eBaud),
        NOTE("10^6 `BitPerSecond` (1250000 `Baud`), a decimal mega, while `Megabit` is 1024² bits.")},
    { 9, UNIT(MegabytePerSecond),  {L"MBps", L"MBPers"}, DEF(10485760 * eBaud),
        NOTE("1024² `BytePerSecond` (10485760 `Baud`), a binary mega.")},
};
// clang-format on

// ComputerStorage: group 41, code 0x29000, 21 units, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kComputerStorage[] = {
    { 1, UNIT(Byte),      {L"B"},                                 DEF(8 * eBit)},
    { 2, UNIT(Bit),       {},                                     DEF(Base())},
    { 3, UNIT(Kilobyte),  {L"kB"},                                DEF(1024 * eByte),
        NOTE("1024 bytes, like `Kibibyte`.")},
    { 4, UNIT(Megabyte),  {L"MB", L"MB_OneChar"},                 DEF(Pow1024(2) * eByte),
        NOTE("1024² bytes, like `Mebibyte`.")},
    { 5, UNIT(Gigabyte),  {L"GB", L"GB_OneChar"},                 DEF(Pow1024(3) * eByte),
        NOTE("1024³ bytes, like `Gibibyte`.")},
    { 6, UNIT(Terabyte),  {L"TB"},                                DEF(Pow1024(4) * eByte),
        NOTE("1024⁴ bytes, like `Tebibyte`.")},
    { 7, UNIT(Kibibyte),  {L"kiB", L"KB", L"KiB", L"KB_OneChar"}, DEF(1024 * eByte)},
    { 8, UNIT(Mebibyte),  {L"MiB"},                               DEF(Pow1024(2) * eByte)},
    { 9, UNIT(Gibibyte),  {L"GiB"},                               DEF(Pow1024(3) * eByte)},
    {10, UNIT(Tebibyte),  {L"TiB"},                               DEF(Pow1024(4) * eByte)},
    {11, UNIT(Kilobit),   {L"kb", L"kbit"},                       DEF(1024 * eBit),
        NOTE("1024 bits, a binary kilo (the bit rates use a decimal one).")},
    {12, UNIT(Megabit),   {L"Mb", L"Mbit"},                       DEF(Pow1024(2) * eBit),
        NOTE("1024² bits, a binary mega (the bit rates use a decimal one).")},
    {13, UNIT(Gigabit),   {L"Gb", L"Gbit"},                       DEF(Pow1024(3) * eBit),
        NOTE("1024³ bits, a binary giga.")},
    {14, UNIT(Petabyte),  {L"PB"},                                DEF(Pow1024(5) * eByte),
        NOTE("1024⁵ bytes, like `Pebibyte`.")},
    {15, UNIT(Pebibyte),  {L"PiB"},                               DEF(Pow1024(5) * eByte)},
    {16, UNIT(Exabyte),   {L"EB"},                                DEF(Pow1024(6) * eByte),
        NOTE("1024⁶ bytes, like `Exbibyte`.")},
    {17, UNIT(Exbibyte),  {L"EiB"},                               DEF(Pow1024(6) * eByte)},
    {18, UNIT(Zettabyte), {L"ZB"},                                DEF(Pow1024(7) * eByte),
        NOTE("1024⁷ bytes, like `Zebibyte`.")},
    {19, UNIT(Zebibyte),  {L"ZiB"},                               DEF(Pow1024(7) * eByte)},
    {20, UNIT(Yottabyte), {L"YB"},                                DEF(Pow1024(8) * eByte),
        NOTE("1024⁸ bytes, like `Yobibyte`.")},
    {21, UNIT(Yobibyte),  {L"YiB"},                               DEF(Pow1024(8) * eByte)},
};
// clang-format on

// Frequency: group 25, code 0x19000, 9 units, dimension T^-1, tag (0, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kFrequency[] = {
    { 1, UNIT(Hertz),               {L"Hz", L"Hz_OneChar"},   DEF(Base())},
    { 2, UNIT(Kilohertz),           {L"kHz", L"kHz_OneChar"}, DEF(1000 * eHertz)},
    { 3, UNIT(Megahertz),           {L"MHz", L"MHz_OneChar"}, DEF(1e6 * eHertz)},
    { 4, UNIT(Gigahertz),           {L"GHz", L"GHz_OneChar"}, DEF(1e9 * eHertz)},
    { 5, UNIT(Terahertz),           {L"THz", L"THz_OneChar"}, DEF(1e12 * eHertz)},
    { 6, UNIT(CyclePerSecond),      {L"cps"},                 DEF(1 * eHertz)},
    { 7, UNIT(RevolutionPerMinute), {},                       DEF(0.016666666666666666 * eHertz),
        NOTE("1/60 Hz: one revolution counts as one cycle, not 2π rad.")},
    { 8, UNIT(FlashPerSecond),      {},                       DEF(1 * eHertz)},
    { 9, UNIT(FlashPerMinute),      {},                       DEF(0.016666666666666666 * eFlashPerSecond)},
};
// clang-format on

// LuminousIntensity: group 51, code 0x33000, 3 units, dimension J, tag (0, 0, 0, 0, 0, 0, 1).
// clang-format off
constexpr UnitRow kLuminousIntensity[] = {
    { 1, UNIT(Candela),           {L"cd", L"cd_OneChar"}, DEF(Base())},
    { 2, UNIT(LumenPerSteradian), {L"lmPersr"},           DEF(1 * eCandela)},
    { 3, UNIT(Candlepower),       {},                     DEF(1 * eCandela)},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
