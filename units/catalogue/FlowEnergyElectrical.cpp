// Flow rates, energies, powers and the electrical and magnetic groups.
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

// VolumetricFlowRate: group 20, code 0x14000, 38 units, dimension L^3·T^-1, tag (3, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kVolumetricFlowRate[] = {
    { 1, UNIT(CubicMeterPerSecond),      {L"m3Pers", L"cumPers", L"cms", L"cumecs"},               DEF(eCubicMeter / eSecond)},
    { 2, UNIT(LiterPerSecond),           {L"LPers", L"Lps"},                                       DEF(eLiter / eSecond)},
    { 3, UNIT(LiterPerMinute),           {L"LPermin"},                                             DEF(eLiter / eMinute)},
    { 4, UNIT(LiterPerHour),             {L"LPerh", L"LPerhr"},                                    DEF(eLiter / eHour)},
    { 5, UNIT(GallonPerSecond),          {L"galPers"},                                             DEF(eGallon_US_fluid / eSecond)},
    { 6, UNIT(GallonPerMinute),          {L"galPermin", L"gpm", L"usgpm"},                         DEF(eGallon_US_fluid / eMinute)},
    { 7, UNIT(GallonPerHour),            {L"galPerh", L"galPerhr", L"gph", L"usgph"},              DEF(eGallon_US_fluid / eHour)},
    { 8, UNIT(GallonPerDay),             {L"galPerd", L"gpd", L"usgpd", L"USgpd"},                 DEF(eGallon_US_fluid / eDay)},
    { 9, UNIT(MilliliterPerMinute),      {L"mLPermin"},                                            DEF((0.001 * eLiter) / eMinute)},
    {10, UNIT(CubicCentimeterPerMin),    {L"cm3Permin", L"cucmPermin"},                            DEF(eCubicCentimeter / eMinute)},
    {11, UNIT(CubicFootPerHour),         {L"cuftPerh", L"ft3Perh", L"cuftPerhr", L"ft3Perhr"},     DEF(eCubicFoot / eHour)},
    {12, UNIT(CubicFootPerMinute),       {L"cuftPermin", L"ft3Permin", L"cfm", L"CFPM"},           DEF(eCubicFoot / eMinute)},
    {13, UNIT(CubicFootPerSecond),       {L"cuftPers", L"ft3Pers", L"cfs", L"cusec"},              DEF(eCubicFoot / eSecond)},
    {14, UNIT(CubicInchPerMinute),       {L"cuinPermin", L"in3Permin"},                            DEF(eCubicInch / eMinute)},
    {15, UNIT(CubicMeterPerHour),        {L"m3Perh", L"cumPerhr", L"m3Perhr", L"cumPerh", L"cmh"}, DEF(eCubicMeter / eHour)},
    {16, UNIT(CubicMeterPerMinute),      {L"m3Permin", L"cumPermin"},                              DEF(eCubicMeter / eMinute)},
    {17, UNIT(CubicCentimeterPerSecond), {L"cm3Pers", L"cucmPers"},                                DEF(eCubicCentimeter / eSecond)},
    {18, UNIT(CubicCentimeterPerHour),   {L"cm3Perh", L"cucmPerh", L"cm3Perhr", L"cucmPerhr"},     DEF(eCubicCentimeter / eHour)},
    {19, UNIT(UsGallonPerHour),          {L"UsgalPerh", L"UsgalPerhr"},                            DEF(Copy(eGallonPerHour))},
    {20, UNIT(UsGallonPerSecond),        {L"UsgalPers"},                                           DEF(Copy(eGallonPerSecond))},
    {21, UNIT(ImpGallonPerDay),          {L"ImpgalPerd"},                                          DEF(eGallon_Imp / eDay)},
    {22, UNIT(ImpGallonPerHour),         {L"ImpgalPerh", L"ImpgalPerhr"},                          DEF(eGallon_Imp / eHour)},
    {23, UNIT(ImpGallonPerMinute),       {L"ImpgalPermin"},                                        DEF(eGallon_Imp / eMinute)},
    {24, UNIT(ImpGallonPerSecond),       {L"ImpgalPers"},                                          DEF(eGallon_Imp / eSecond)},
    {25, UNIT(ImpMillionGallonPerDay),   {L"ImpmgalPerd"},                                         DEF((1e6 * eGallon_Imp) / eDay)},
    {26, UNIT(LiterPerDay),              {L"LPerd"},                                               DEF(eLiter / eDay)},
    {27, UNIT(MillionLiterPerDay),       {L"mLPerd"},                                              DEF((1e6 * eLiter) / eDay)},
    {28, UNIT(UsGallonPerDay),           {L"UsgalPerd"},                                           DEF(Copy(eGallonPerDay))},
    {29, UNIT(UsMillionGallonPerDay),    {L"UsmgalPerd"},                                          DEF(1e6 * eUsGallonPerDay)},
    {30, UNIT(CubicFootPerDay),          {L"cuftPerd", L"ft3Perd"},                                DEF(eCubicFoot / eDay)},
    {31, UNIT(CubicMeterPerDay),         {L"m3Perd", L"cumPerd"},                                  DEF(eCubicMeter / eDay)},
    {32, UNIT(CubicYardPerMinute),       {L"cuydPermin", L"yd3Permin"},                            DEF(eCubicYard / eMinute)},
    {33, UNIT(AcreFootPerDay),           {L"acftPerd"},                                            DEF(eAcreFoot / eDay)},
    {34, UNIT(AcreFootPerHour),          {L"acftPerh", L"acftPerhr"},                              DEF(eAcreFoot / eHour)},
    {35, UNIT(AcreFootPerMinute),        {L"acftPermin"},                                          DEF(eAcreFoot / eMinute)},
    {36, UNIT(AcreInchPerHour),          {L"acinPerh", L"acinPerhr"},                              DEF(eAcreInch / eHour)},
    {37, UNIT(AcreInchPerMinute),        {L"acinPermin"},                                          DEF(eAcreInch / eMinute)},
    {38, UNIT(CubicSurveyFootPerSecond), {},                                                       DEF(eCubicSurveyFoot / eSecond)},
};
// clang-format on

// MassFlowRate: group 21, code 0x15000, 9 units, dimension M·T^-1, tag (0, 1, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kMassFlowRate[] = {
    { 1, UNIT(KilogramPerSecond), {L"kgPers"},             DEF(eKilogram / eSecond)},
    { 2, UNIT(KilogramPerMinute), {L"kgPermin"},           DEF(eKilogram / eMinute)},
    { 3, UNIT(KilogramPerHour),   {L"kgPerh", L"kgPerhr"}, DEF(eKilogram / eHour)},
    { 4, UNIT(GramPerSecond),     {L"gPers"},              DEF(eGram / eSecond)},
    { 5, UNIT(GramPerMinute),     {L"gPermin"},            DEF(eGram / eMinute)},
    { 6, UNIT(GramPerHour),       {L"gPerh", L"gPerhr"},   DEF(eGram / eHour)},
    { 7, UNIT(PoundPerSecond),    {},                      DEF(ePound / eSecond),
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Second` (0.45359237 kg/s).")},
    { 8, UNIT(PoundPerMinute),    {},                      DEF(ePound / eMinute),
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Minute`.")},
    { 9, UNIT(PoundPerHour),      {},                      DEF(ePound / eHour),
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/Hour`.")},
};
// clang-format on

// FlowRatePerStroke: group 22, code 0x16000, 2 units, dimension L^3, tag (3, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kFlowRatePerStroke[] = {
    { 1, UNIT(PintPerStroke),  {L"ptPerstroke"}, DEF(1 * ePint_US_fluid)},
    { 2, UNIT(QuartPerStroke), {L"qtPerstroke"}, DEF(2 * ePintPerStroke)},
};
// clang-format on

// Voltage: group 49, code 0x31000, 4 units, dimension L^2·M·T^-3·I^-1, tag (2, 1, -3, -1, 0, 0, 0).
// clang-format off
constexpr UnitRow kVoltage[] = {
    { 1, UNIT(Volt),      {L"V"},                          DEF(((eKilogram * eMeter) * eMeter) / (((eAmpere * eSecond) * eSecond) * eSecond))},
    { 2, UNIT(Kilovolt),  {L"kV", L"kV_OneChar"},          DEF(1000 * eVolt)},
    { 3, UNIT(Microvolt), {L"muV", L"uV", L"muV_OneChar"}, DEF(1e-6 * eVolt)},
    { 4, UNIT(Millivolt), {L"mV", L"mV_OneChar"},          DEF(0.001 * eVolt)},
};
// clang-format on

// ElectricPotential: group 50, code 0x32000, 3 units, dimension L^2·M·T^-3·I^-1, tag (2, 1, -3, -1, 0, 0, 0).
// clang-format off
constexpr UnitRow kElectricPotential[] = {
    { 1, UNIT(Volt_ElectricPotential), {},         DEF(1 * eVolt)},
    { 2, UNIT(Abvolt),                 {L"abV"},   DEF(1e-8 * eVolt_ElectricPotential)},
    { 3, UNIT(Statvolt),               {L"statV"}, DEF(299.792458 * eVolt_ElectricPotential)},
};
// clang-format on

// ElectricCharge: group 14, code 0xE000, 4 units, dimension T·I, tag (0, 0, 1, 1, 0, 0, 0).
// clang-format off
constexpr UnitRow kElectricCharge[] = {
    { 1, UNIT(Coulomb),         {L"C"},    DEF(eAmpere * eSecond)},
    { 2, UNIT(AmpereHour),      {L"Ahr"},  DEF(eAmpere * eHour)},
    { 3, UNIT(MilliampereHour), {L"mAhr"}, DEF(0.001 * eAmpereHour)},
    { 4, UNIT(Faraday),         {L"Far"},  DEF(96485.3383 * eCoulomb),
        NOTE("96485.3383 C, an older CODATA value; CODATA 2018 gives 96485.33212 C.")},
};
// clang-format on

// Capacitance: group 15, code 0xF000, 22 units, dimension L^-2·M^-1·T^4·I^2, tag (-2, -1, 4, 2, 0, 0, 0).
// clang-format off
constexpr UnitRow kCapacitance[] = {
    { 1, UNIT(Farad),         {L"F"},                          DEF(eCoulomb / eVolt)},
    { 2, UNIT(YottaFarad),    {L"YF"},                         DEF(1e24 * eFarad)},
    { 3, UNIT(ZettaFarad),    {L"ZF"},                         DEF(1e21 * eFarad)},
    { 4, UNIT(ExaFarad),      {L"EF"},                         DEF(1e18 * eFarad)},
    { 5, UNIT(PetaFarad),     {L"PF"},                         DEF(1e15 * eFarad)},
    { 6, UNIT(TeraFarad),     {L"TF"},                         DEF(1e12 * eFarad)},
    { 7, UNIT(GigaFarad),     {L"GF"},                         DEF(1e9 * eFarad)},
    { 8, UNIT(MegaFarad),     {L"MF"},                         DEF(1e6 * eFarad)},
    { 9, UNIT(KiloFarad),     {L"kF"},                         DEF(1000 * eFarad)},
    {10, UNIT(HectoFarad),    {L"hF"},                         DEF(100 * eFarad)},
    {11, UNIT(DecaFarad),     {L"daF"},                        DEF(10 * eFarad)},
    {12, UNIT(DeciFarad),     {L"dF"},                         DEF(0.1 * eFarad)},
    {13, UNIT(CentiFarad),    {L"cF"},                         DEF(0.01 * eFarad)},
    {14, UNIT(MilliFarad),    {L"mF"},                         DEF(0.001 * eFarad)},
    {15, UNIT(MicroFarad),    {L"muF", L"uF", L"muF_OneChar"}, DEF(1e-6 * eFarad)},
    {16, UNIT(NanoFarad),     {L"nF", L"nF_OneChar"},          DEF(1e-9 * eFarad)},
    {17, UNIT(PicoFarad),     {L"pF", L"pF_OneChar"},          DEF(1e-12 * eFarad)},
    {18, UNIT(FemtoFarad),    {L"fF"},                         DEF(1e-15 * eFarad)},
    {19, UNIT(AttoFarad),     {L"aF"},                         DEF(1e-18 * eFarad)},
    {20, UNIT(ZeptoFarad),    {L"zF"},                         DEF(1e-21 * eFarad)},
    {21, UNIT(YoctoFarad),    {L"yF"},                         DEF(1e-24 * eFarad)},
    {22, UNIT(KilopicoFarad), {L"kpF"},                        DEF(1e-9 * eFarad)},
};
// clang-format on

// Energy: group 19, code 0x13000, 35 units, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kEnergy[] = {
    { 1, UNIT(Joule),                             {L"J"},                     DEF(eNewton * eMeter)},
    { 2, UNIT(Calorie),                           {L"cal", L"cal_OneChar"},   DEF(4.1868 * eJoule),
        NOTE("The International Table calorie, 4.1868 J (the thermochemical calorie is `Calorie_Thermochemical`).")},
    { 3, UNIT(Kilocalorie),                       {L"kcal", L"kcal_OneChar"}, DEF(1000 * eCalorie),
        NOTE("1000 `Calorie`, the International Table kilocalorie: 4186.8 J. The kilocalorie of food labels and the thermochemical one are 4184 J.")},
    { 4, UNIT(BritishThermalUnit_Thermochemical), {L"BTUth"},                 DEF(1054.350264488889 * eJoule)},
    { 5, UNIT(BritishThermalUnit_ISO),            {L"BTUISO"},                DEF(1054.5 * eJoule),
        NOTE("1054.5 J; the International Table Btu is `BritishThermalUnit_INT` (1055.05585262 J).")},
    { 6, UNIT(BritishThermalUnit_63F),            {L"BTU63F"},                DEF(1054.6 * eJoule)},
    { 7, UNIT(BritishThermalUnit_60F),            {L"BTU60F"},                DEF(1054.68 * eJoule)},
    { 8, UNIT(BritishThermalUnit_59F),            {L"BTU59F"},                DEF(1054.804 * eJoule)},
    { 9, UNIT(BritishThermalUnit_INT),            {L"BTUIT"},                 DEF(1055.05585262 * eJoule)},
    {10, UNIT(BritishThermalUnit_Mean),           {L"BTUmean"},               DEF(1055.8700000000001 * eJoule)},
    {11, UNIT(BritishThermalUnit_39F),            {L"BTU39F"},                DEF(1059.6699999999998 * eJoule)},
    {12, UNIT(KiloElectronVolt),                  {L"keV"},                   DEF(1000 * eElectronvolt)},
    {13, UNIT(MegaElectronVolt),                  {L"MeV"},                   DEF(1e6 * eElectronvolt)},
    {14, UNIT(Electronvolt),                      {L"eV"},                    DEF((1.602176487e-19 * eCoulomb) * eVolt),
        NOTE("1.602176487e-19 J, the CODATA 2006 value; the exact SI value is 1.602176634e-19 J. `KiloElectronVolt` and `MegaElectronVolt` inherit it.")},
    {15, UNIT(Erg),                               {L"erg"},                   DEF(1e-7 * eJoule)},
    {16, UNIT(KilowattHour),                      {L"kWh", L"kWhr", L"BOTU"}, DEF(3600000 * eJoule)},
    {17, UNIT(KilowattMinute),                    {L"kWmin"},                 DEF(60000 * eJoule)},
    {18, UNIT(KilowattSecond),                    {L"kWs"},                   DEF(1000 * eJoule)},
    {19, UNIT(Therm_US),                          {L"thm"},                   DEF(100000 * eBritishThermalUnit_59F)},
    {20, UNIT(NewtonMeter),                       {L"Nm"},                    DEF(eNewton * eMeter)},
    {21, UNIT(DecanewtonMeter),                   {L"daNm"},                  DEF(10 * eNewtonMeter)},
    {22, UNIT(KilonewtonMeter),                   {L"kNm"},                   DEF(1000 * eNewtonMeter)},
    {23, UNIT(MeganewtonMeter),                   {L"MNm"},                   DEF(1e6 * eNewtonMeter)},
    {24, UNIT(KilogramForceMeter),                {},                         DEF(eKilogramForce * eMeter)},
    {25, UNIT(KilogramForceFoot),                 {},                         DEF(eKilogramForce * eFoot)},
    {26, UNIT(TonForceFoot),                      {},                         DEF(eTonForce * eFoot)},
    {27, UNIT(TonForceMeter),                     {},                         DEF(eTonForce * eMeter)},
    {28, UNIT(FootKilopound),                     {},                         DEF(eFoot * eKilopound)},
    {29, UNIT(FootPoundForce),                    {},                         DEF(eFoot * ePoundForce)},
    {30, UNIT(Calorie_20C),                       {L"cal20C"},                DEF(4.1819 * eJoule)},
    {31, UNIT(Calorie_Thermochemical),            {L"calth"},                 DEF(4.184 * eJoule)},
    {32, UNIT(Calorie_15C),                       {L"cal15C"},                DEF(4.1855 * eJoule),
        NOTE("4.1855 J; NIST gives 4.18580 J for the 15 °C calorie.")},
    {33, UNIT(Calorie_mean),                      {L"calmean"},               DEF(4.19002 * eJoule)},
    {34, UNIT(Calorie_3p98C),                     {L"cal3Point98C"},          DEF(4.2045 * eJoule),
        NOTE("4.2045 J, a value few references share.")},
    {35, UNIT(Therm_EC),                          {},                         DEF(100000 * eBritishThermalUnit_INT),
        NOTE("100000 `BritishThermalUnit_INT`, 105505585.262 J; the EC therm is defined as 105506000 J (3.9 ppm more).")},
};
// clang-format on

// Power: group 29, code 0x1D000, 23 units, dimension L^2·M·T^-3, tag (2, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPower[] = {
    { 1, UNIT(Watt),                                  {L"W"},                                                      DEF(eJoule / eSecond)},
    { 2, UNIT(Horsepower_Metric),                     {L"hp_Metric", L"hp_OneChar_Metric"},                        DEF(((75 * eMeter) * eKilogramForce) / eSecond)},
    // Our choice where the definition is open: the European electrical horsepower, 736 W.
    { 3, UNIT(Horsepower_European_Electrical),        {L"hp_European_Electrical", L"hp_OneChar_European_Electrical"}, DEF(736 * eWatt),
        NOTE("Chosen definition: 736 W.")},
    { 4, UNIT(Horsepower_Imperial_Mechanical),        {L"hp_Imperial_Mechanical", L"hp_OneChar_Imperial_Mechanical"}, DEF(((550 * eFoot) * ePoundForce) / eSecond)},
    { 5, UNIT(Horsepower_Imperial_Electrical),        {L"hp_Imperial_Electrical", L"hp_OneChar_Imperial_Electrical"}, DEF(746 * eWatt)},
    { 6, UNIT(KilocaloriePerHour),                    {L"kcalPerh", L"kcalPerhr"},                                 DEF(eKilocalorie / eHour)},
    { 7, UNIT(Kilowatt),                              {L"kW", L"kW_OneChar"},                                      DEF(1000 * eWatt)},
    { 8, UNIT(Megawatt),                              {L"MW", L"MW_OneChar"},                                      DEF(1e6 * eWatt)},
    { 9, UNIT(Microwatt),                             {L"muW", L"uW", L"muW_OneChar"},                             DEF(1e-6 * eWatt)},
    {10, UNIT(VoltAmpere),                            {L"VA"},                                                     DEF(eVolt * eAmpere)},
    {11, UNIT(MillivoltAmpere),                       {L"mVA"},                                                    DEF(eMillivolt * eAmpere)},
    {12, UNIT(KilovoltAmpere),                        {L"kVA"},                                                    DEF(eKilovolt * eAmpere)},
    {13, UNIT(MegavoltAmpere),                        {L"MVA"},                                                    DEF((1e6 * eVolt) * eAmpere)},
    {14, UNIT(Milliwatt),                             {L"mW", L"mW_OneChar"},                                      DEF(0.001 * eWatt)},
    {15, UNIT(KilogramForceMeterPerSecond),           {L"kgfmPers", L"kpmPers", L"GfmPers"},                       DEF((eKilogramForce * eMeter) / eSecond)},
    {16, UNIT(FootPoundForcePerSecond),               {L"ftlbfPers"},                                              DEF((eFoot * ePoundForce) / eSecond)},
    {17, UNIT(IntlCaloriePerSecond),                  {L"IntcalPers"},                                             DEF(eCalorie / eSecond)},
    {18, UNIT(IntlKilocaloriePerSecond),              {L"IntkcalPers"},                                            DEF(eKilocalorie / eSecond)},
    {19, UNIT(IntlBritishThermalUnitPerSecond),       {L"BTUPers", L"BtuPers"},                                    DEF(eBritishThermalUnit_INT / eSecond)},
    {20, UNIT(IntlBritishThermalUnitPerHour),         {L"BTUPerh", L"BTUPerhr", L"BtuPerh", L"BtuPerhr"},          DEF(eBritishThermalUnit_INT / eHour)},
    {21, UNIT(IntlMillionBritishThermalUnitPerHour),  {L"MBTUPerh", L"MBTUPerhr", L"MBtuPerh", L"MBtuPerhr"},      DEF((1e6 * eBritishThermalUnit_INT) / eHour)},
    {22, UNIT(IntlThousandBritishThermalUnitPerHour), {L"kBTUPerh", L"kBTUPerhr", L"kBtuPerh", L"kBtuPerhr"},      DEF((1000 * eBritishThermalUnit_INT) / eHour)},
    {23, UNIT(TonOfRefrigeration),                    {L"ton"},                                                    DEF((12000 * eBritishThermalUnit_INT) / eHour)},
};
// clang-format on

// PowerPerUnitOfVolume: group 30, code 0x1E000, 3 units, dimension L^-1·M·T^-3, tag (-1, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPowerPerUnitOfVolume[] = {
    { 1, UNIT(WattPerCubicMeter),                   {L"WPerm3", L"WPercum"},                                     DEF(eWatt / eCubicMeter)},
    { 2, UNIT(WattPerCubicFoot),                    {L"WPercuft", L"WPerft3"},                                   DEF(eWatt / eCubicFoot)},
    { 3, UNIT(BritishThermalUnitsPerHourCubicFoot), {L"BTUPerhcuft", L"BTUPerhft3", L"BTUPerhrcuft", L"BTUPerhrft3", L"BtuPerhcuft", L"BtuPerhft3", L"BtuPerhrcuft", L"BtuPerhrft3"}, DEF((eBritishThermalUnit_INT / eHour) / eCubicFoot)},
};
// clang-format on

// PowerPerUnitOfMass: group 31, code 0x1F000, 1 unit, dimension L^2·T^-3, tag (2, 0, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPowerPerUnitOfMass[] = {
    { 1, UNIT(WattPerKilogram), {L"WPerkg"}, DEF(eWatt / eKilogram)},
};
// clang-format on

// PowerPerUnitOfArea: group 32, code 0x20000, 5 units, dimension M·T^-3, tag (0, 1, -3, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPowerPerUnitOfArea[] = {
    { 1, UNIT(WattPerSquareMeter),                   {L"WPerm2", L"WPersqm"},                                     DEF(eWatt / eSquareMeter)},
    { 2, UNIT(KilowattPerSquareMeter),               {L"kWPerm2", L"kWPersqm"},                                   DEF(eKilowatt / eSquareMeter)},
    { 3, UNIT(KilowattPerSquareFoot),                {L"kWPersqft", L"kWPerft2"},                                 DEF(eKilowatt / eSquareFoot)},
    { 4, UNIT(WattPerSquareFoot),                    {L"WPersqft", L"WPerft2"},                                   DEF(eWatt / eSquareFoot)},
    { 5, UNIT(BritishThermalUnitsPerHourSquareFoot), {L"BTUPerhPersqft", L"BTUPerhrPersqft", L"BTUPerhPerft2", L"BTUPerhrPerft2", L"BtuPerhPersqft", L"BtuPerhrPersqft", L"BtuPerhPerft2", L"BtuPerhrPerft2"}, DEF((eBritishThermalUnit_INT / eHour) / eSquareFoot)},
};
// clang-format on

// ElectricalResistance: group 38, code 0x26000, 6 units, dimension L^2·M·T^-3·I^-2, tag (2, 1, -3, -2, 0, 0, 0).
// clang-format off
constexpr UnitRow kElectricalResistance[] = {
    { 1, UNIT(Ohm),      {L"Omega"},                     DEF((1 * eVolt) / eAmpere)},
    { 2, UNIT(Kiloohm),  {L"kOmega", L"kOmega_OneChar"}, DEF(1000 * eOhm)},
    { 3, UNIT(Gigaohm),  {L"GOmega"},                    DEF(1e9 * eOhm)},
    { 4, UNIT(Megohm),   {L"MOmega", L"MOmega_OneChar"}, DEF(1e6 * eOhm)},
    { 5, UNIT(Microohm), {L"muOmega", L"uOmega"},        DEF(1e-6 * eOhm)},
    { 6, UNIT(Milliohm), {L"mOmega"},                    DEF(0.001 * eOhm)},
};
// clang-format on

// ElectricConductance: group 39, code 0x27000, 2 units, dimension L^-2·M^-1·T^3·I^2, tag (-2, -1, 3, 2, 0, 0, 0).
// clang-format off
constexpr UnitRow kElectricConductance[] = {
    { 1, UNIT(Siemens), {L"S"}, DEF((1 * eAmpere) / eVolt)},
    { 2, UNIT(Mho),     {},     DEF(1 * eSiemens)},
};
// clang-format on

// MagneticFlux: group 28, code 0x1C000, 2 units, dimension L^2·M·T^-2·I^-1, tag (2, 1, -2, -1, 0, 0, 0).
// clang-format off
constexpr UnitRow kMagneticFlux[] = {
    { 1, UNIT(Weber),   {L"Wb", L"Wb_OneChar"}, DEF(eVolt * eSecond)},
    { 2, UNIT(Maxwell), {},                     DEF(1e-8 * eWeber)},
};
// clang-format on

// Inductance: group 26, code 0x1A000, 4 units, dimension L^2·M·T^-2·I^-2, tag (2, 1, -2, -2, 0, 0, 0).
// clang-format off
constexpr UnitRow kInductance[] = {
    { 1, UNIT(Henry),      {L"H"},          DEF(eWeber / eAmpere)},
    { 2, UNIT(NanoHenry),  {L"nH"},         DEF(1e-9 * eHenry)},
    { 3, UNIT(MicroHenry), {L"muH", L"uH"}, DEF(1e-6 * eHenry)},
    { 4, UNIT(MilliHenry), {L"mH"},         DEF(0.001 * eHenry)},
};
// clang-format on

// MagneticFluxDensity: group 27, code 0x1B000, 4 units, dimension M·T^-2·I^-1, tag (0, 1, -2, -1, 0, 0, 0).
// clang-format off
constexpr UnitRow kMagneticFluxDensity[] = {
    { 1, UNIT(Gauss),      {L"G"},  DEF(eMaxwell / eSquareCentimeter)},
    { 2, UNIT(Milligauss), {L"mG"}, DEF(0.001 * eGauss)},
    { 3, UNIT(Tesla),      {L"T"},  DEF(eWeber / eSquareMeter)},
    { 4, UNIT(Gamma),      {},      DEF(1e-9 * eTesla)},
};
// clang-format on

// MagneticFieldIntensity: group 68, code 0x44000, 2 units, dimension L^-1·I, tag (-1, 0, 0, 1, 0, 0, 0).
// clang-format off
constexpr UnitRow kMagneticFieldIntensity[] = {
    { 1, UNIT(Oersted),        {},         DEF((79.5774715 * eAmpere) / eMeter)},
    { 2, UNIT(AmperePerMeter), {L"APerm"}, DEF((1 * eAmpere) / eMeter)},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
