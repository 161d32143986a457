// Forces, pressures, velocities, torques, moments and viscosities.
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

// Force: group 23, code 0x17000, 29 units, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kForce[] = {
    { 1, UNIT(Newton),        {L"N"},                             DEF((eKilogram * eMeter) / (eSecond * eSecond))},
    { 2, UNIT(YottaNewton),   {L"YN"},                            DEF(1e24 * eNewton)},
    { 3, UNIT(ZettaNewton),   {L"ZN"},                            DEF(1e21 * eNewton)},
    { 4, UNIT(ExaNewton),     {L"EN"},                            DEF(1e18 * eNewton)},
    { 5, UNIT(PetaNewton),    {L"PN"},                            DEF(1e15 * eNewton)},
    { 6, UNIT(TeraNewton),    {L"TN"},                            DEF(1e12 * eNewton)},
    { 7, UNIT(GigaNewton),    {L"GN"},                            DEF(1e9 * eNewton)},
    { 8, UNIT(MegaNewton),    {L"MN"},                            DEF(1e6 * eNewton)},
    { 9, UNIT(KiloNewton),    {L"kN"},                            DEF(1000 * eNewton)},
    {10, UNIT(HectoNewton),   {L"hN"},                            DEF(100 * eNewton)},
    {11, UNIT(DecaNewton),    {L"daN"},                           DEF(10 * eNewton)},
    {12, UNIT(DeciNewton),    {L"dN"},                            DEF(0.1 * eNewton)},
    {13, UNIT(CentiNewton),   {L"cN"},                            DEF(0.01 * eNewton)},
    {14, UNIT(MilliNewton),   {L"mN"},                            DEF(0.001 * eNewton)},
    {15, UNIT(MicroNewton),   {L"muN", L"uN"},                    DEF(1e-6 * eNewton)},
    {16, UNIT(NanoNewton),    {L"nN"},                            DEF(1e-9 * eNewton)},
    {17, UNIT(PicoNewton),    {L"pN"},                            DEF(1e-12 * eNewton)},
    {18, UNIT(FemtoNewton),   {L"fN"},                            DEF(1e-15 * eNewton)},
    {19, UNIT(AttoNewton),    {L"aN"},                            DEF(1e-18 * eNewton)},
    {20, UNIT(ZeptoNewton),   {L"zN"},                            DEF(1e-21 * eNewton)},
    {21, UNIT(YoctoNewton),   {L"yN"},                            DEF(1e-24 * eNewton)},
    {22, UNIT(Kilopound),     {},                                 DEF(1000 * ePoundForce)},
    {23, UNIT(KilogramForce), {L"kgf", L"kp", L"Gf"},             DEF(((9.80665 * eKilogram) * eMeter) / (eSecond * eSecond))},
    {24, UNIT(PoundForce),    {L"lbf"},                           DEF(((9.80665 * ePound_Avoirdupois) * eMeter) / (eSecond * eSecond))},
    {25, UNIT(Kip),           {L"kip", L"kipf", L"klbf", L"klb"}, DEF(1000 * ePoundForce)},
    {26, UNIT(TonForce),      {L"tnf"},                           DEF(((9.80665 * eShortTon) * eMeter) / (eSecond * eSecond))},
    {27, UNIT(Dyne),          {L"dyn"},                           DEF(1e-5 * eNewton)},
    {28, UNIT(Lbforce),       {},                                 DEF(1 * ePoundForce)},
    {29, UNIT(Ounceforce),    {L"ozf"},                           DEF(((9.80665 * eOunce_Avoirdupois) * eMeter) / (eSecond * eSecond))},
};
// clang-format on

// LinearForce: group 24, code 0x18000, 10 units, dimension M·T^-2, tag (0, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kLinearForce[] = {
    { 1, UNIT(NewtonPerMeter),        {L"NPerm"},                                             DEF(eNewton / eMeter)},
    { 2, UNIT(KilopoundPerFoot),      {},                                                     DEF(eKilopound / eFoot)},
    { 3, UNIT(KilogramForcePerMeter), {L"kgfPerm", L"kpPerm", L"GfPerm"},                     DEF(eKilogramForce / eMeter)},
    { 4, UNIT(TonForcePerMeter),      {L"tnfPerm"},                                           DEF(eTonForce / eMeter)},
    { 5, UNIT(PoundForcePerFoot),     {L"lbfPerft"},                                          DEF(ePoundForce / eFoot)},
    { 6, UNIT(DecanewtonPerMeter),    {L"daNPerm"},                                           DEF((10 * eNewton) / eMeter)},
    { 7, UNIT(KilonewtonPerMeter),    {L"kNPerm"},                                            DEF((1000 * eNewton) / eMeter)},
    { 8, UNIT(MeganewtonPerMeter),    {L"MNPerm"},                                            DEF((1e6 * eNewton) / eMeter)},
    { 9, UNIT(KipPerFoot),            {L"kipPerft"},                                          DEF(eKip / eFoot)},
    {10, UNIT(KipPerInch),            {L"kipPerin", L"klbPerin", L"klbfPerin", L"kipfPerin"}, DEF(eKip / eInch)},
};
// clang-format on

// Pressure: group 33, code 0x21000, 39 units, dimension L^-1·M·T^-2, tag (-1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kPressure[] = {
    { 1, UNIT(Bar),                              {L"bar", L"bar_OneChar", L"mb_OneChar"},   DEF(100000 * ePascal)},
    { 2, UNIT(Bar_Absolute),                     {L"barabs", L"bara"},                      DEF(1 * eBar),
        NOTE("A label, not a zero: `Bar`, `Bar_Absolute` and `Bar_Gauge` carry the same factor, so 1 bara converts to 1 barg. Add or take off the atmosphere (1.01325 bar) yourself.")},
    { 3, UNIT(Bar_Gauge),                        {L"barga", L"barg"},                       DEF(1 * eBar),
        NOTE("A label, not a zero: `Bar`, `Bar_Absolute` and `Bar_Gauge` carry the same factor, so 1 bara converts to 1 barg. Add or take off the atmosphere (1.01325 bar) yourself.")},
    { 4, UNIT(InchOfMercury),                    {L"inHg"},                                 DEF(3386.389 * ePascal)},
    { 5, UNIT(InchOfWater),                      {L"inH2O"},                                DEF(249.082 * ePascal),
        NOTE("249.082 Pa, water at 39.2 °F; `InchOfWaterPer100Foot` and `FootOfWaterPer100Foot` use 248.84 Pa per inch (water at 60 °F).")},
    { 6, UNIT(Kilobar),                          {L"kbar"},                                 DEF(1000 * eBar)},
    { 7, UNIT(KilogramPerSquareCentimeter),      {L"kgPercm2", L"kgPersqcm"},               DEF((10000 * eKilogramForce) / eSquareMeter)},
    { 8, UNIT(Kilopascal),                       {L"kPa", L"kPa_OneChar"},                  DEF(1000 * ePascal)},
    { 9, UNIT(KilopoundPerSquareInch),           {L"mksi"},                                 DEF(eKilopound / eSquareInch),
        NOTE("One ksi: 1000 psi, 6.894757 MPa. Its symbol `mksi` does not read as SI prefixes would (a milli-ksi is 1 psi), and elsewhere mksi often means a thousand ksi (10⁶ psi, as moduli are quoted).")},
    {10, UNIT(MegaPascal),                       {L"MPa", L"MPa_OneChar"},                  DEF(1e6 * ePascal)},
    {11, UNIT(Millibar),                         {L"mbar"},                                 DEF(0.001 * eBar)},
    {12, UNIT(MillimeterOfMercury),              {L"mmHg"},                                 DEF(133.3224 * ePascal)},
    {13, UNIT(MilliPascal),                      {L"mPa"},                                  DEF(0.001 * ePascal)},
    {14, UNIT(Pascal),                           {L"Pa", L"Pa_OneChar"},                    DEF(eNewton / eSquareMeter)},
    {15, UNIT(PoundPerSqInch_Atmosphere),        {L"psia"},                                 DEF(ePoundForce / eSquareInch),
        NOTE("A label, not a zero: `PoundPerSquareInch`, `PoundPerSqInch_Atmosphere` and `PoundPerSqInch_Gauge` carry the same factor, so 14.7 psia converts to 14.7 psig, not to 0. Add or take off the atmosphere (14.696 psi) yourself.")},
    {16, UNIT(PoundPerSqInch_Gauge),             {L"psig"},                                 DEF(1 * ePoundPerSqInch_Atmosphere),
        NOTE("A label, not a zero: `PoundPerSquareInch`, `PoundPerSqInch_Atmosphere` and `PoundPerSqInch_Gauge` carry the same factor, so 14.7 psia converts to 14.7 psig, not to 0. Add or take off the atmosphere (14.696 psi) yourself.")},
    {17, UNIT(PoundPerSquareFoot),               {L"psf"},                                  DEF(ePoundForce / eSquareFoot)},
    {18, UNIT(PoundPerSquareInch),               {L"psi", L"lbfPerSquarein", L"lbfPerin2"}, DEF(1 * ePoundPerSqInch_Atmosphere)},
    {19, UNIT(Atmosphere_Standard),              {L"atm"},                                  DEF(101325 * ePascal)},
    {20, UNIT(Atmosphere_Metric),                {L"at"},                                   DEF(eKilogramForce / (1e-4 * eSquareMeter))},
    {21, UNIT(Torr),                             {L"torr"},                                 DEF(133.32236842105263 * ePascal)},
    {22, UNIT(NewtonPerSquareMillimeter),        {L"NPermm2", L"NPersqmm"},                 DEF(1e6 * ePascal)},
    {23, UNIT(NewtonPerSquareMeter),             {L"NPerm2", L"NPersqm"},                   DEF(1 * ePascal)},
    {24, UNIT(DecanewtonPerSquareMillimeter),    {L"daNPermm2", L"daNPersqmm"},             DEF(1e7 * ePascal)},
    {25, UNIT(DecanewtonPerSquareMeter),         {L"daNPerm2", L"daNPersqm"},               DEF(10 * ePascal)},
    {26, UNIT(KilonewtonPerSquareMeter),         {L"kNPerm2", L"kNPersqm"},                 DEF(1000 * ePascal)},
    {27, UNIT(MeganewtonPerSquareMeter),         {L"MNPerm2", L"MNPersqm"},                 DEF(1e6 * ePascal)},
    {28, UNIT(KilopoundPerSquareFoot),           {},                                        DEF(eKilopound / (eFoot * eFoot))},
    {29, UNIT(KilogramForcePerSquareMillimeter), {},                                        DEF((1e6 * eKilogramForce) / (eMeter * eMeter))},
    {30, UNIT(KilogramForcePerSquareCentimeter), {},                                        DEF((10000 * eKilogramForce) / (eMeter * eMeter))},
    {31, UNIT(KilogramForcePerSquareMeter),      {},                                        DEF(eKilogramForce / (eMeter * eMeter))},
    {32, UNIT(TonForcePerSquareCentimeter),      {},                                        DEF((10000 * eTonForce) / (eMeter * eMeter))},
    {33, UNIT(TonForcePerSquareMeter),           {},                                        DEF(eTonForce / (eMeter * eMeter))},
    {34, UNIT(TonForcePerSquareFoot),            {},                                        DEF(eTonForce / (eFoot * eFoot))},
    {35, UNIT(PoundForcePerSquareInch),          {},                                        DEF(ePoundForce / (eInch * eInch))},
    {36, UNIT(FootOfWater),                      {L"ftH2O"},                                DEF(12 * eInchOfWater),
        NOTE("12 `InchOfWater`, so water at 39.2 °F.")},
    {37, UNIT(KipPerSquareInch),                 {L"ksi"},                                  DEF(eKip / (eInch * eInch))},
    {38, UNIT(KipPerSquareFoot),                 {L"ksf"},                                  DEF(eKip / (eFoot * eFoot))},
    {39, UNIT(PoundForcePerSquareFoot),          {},                                        DEF(ePoundForce / (eFoot * eFoot))},
};
// clang-format on

// Velocity: group 40, code 0x28000, 22 units, dimension L·T^-1, tag (1, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kVelocity[] = {
    { 1, UNIT(MeterPerSecond),      {L"mPers", L"mPers_OneChar"},  DEF(eMeter / eSecond)},
    { 2, UNIT(MillimeterPerSecond), {L"mmPers"},                   DEF(0.001 * eMeterPerSecond)},
    { 3, UNIT(CentimeterPerSecond), {L"cmPers"},                   DEF(0.01 * eMeterPerSecond)},
    { 4, UNIT(MeterPerMinute),      {L"mPermin"},                  DEF(eMeter / eMinute)},
    { 5, UNIT(InchPerSecond),       {L"inPers"},                   DEF(eInch / eSecond)},
    { 6, UNIT(FootPerSecond),       {L"ftPers", L"fps"},           DEF(eFoot / eSecond)},
    { 7, UNIT(InchPerMinute),       {L"inPermin"},                 DEF(eInch / eMinute)},
    { 8, UNIT(FootPerMinute),       {L"ftPermin", L"fpm"},         DEF(eFoot / eMinute)},
    { 9, UNIT(KilometerPerHour),    {L"kmPerhr", L"kph", L"kmph"}, DEF((1000 * eMeter) / eHour)},
    {10, UNIT(MilePerHour),         {L"miPerhr", L"mph", L"MPH"},  DEF(eMile / eHour)},
    {11, UNIT(CentimeterPerMinute), {L"cmPermin"},                 DEF((0.01 * eMeter) / eMinute)},
    {12, UNIT(FootPerHour),         {L"ftPerhr"},                  DEF(eFoot / eHour)},
    {13, UNIT(InchPerHour),         {L"inPerhr"},                  DEF(eInch / eHour)},
    {14, UNIT(KilometerPerMinute),  {L"kmPermin"},                 DEF((1000 * eMeter) / eMinute)},
    {15, UNIT(KilometerPerSecond),  {L"kmPers"},                   DEF((1000 * eMeter) / eSecond)},
    {16, UNIT(Knot),                {L"kn"},                       DEF(eMile_Nautical_Int / eHour)},
    {17, UNIT(Knot_UK),             {L"kn_UK"},                    DEF(eMile_Nautical_UK / eHour)},
    {18, UNIT(MeterPerHour),        {L"mPerhr"},                   DEF(eMeter / eHour)},
    {19, UNIT(MilePerMinute),       {L"miPermin"},                 DEF(eMile / eMinute)},
    {20, UNIT(MilePerSecond),       {L"miPers"},                   DEF(eMile / eSecond)},
    {21, UNIT(SurveyMilePerHour),   {L"mi_SurveyPerhr"},           DEF(eMile_US_Survey / eHour)},
    {22, UNIT(SurveyFootPerSecond), {L"ft_SurveyPers"},            DEF(eFoot_US_Survey / eSecond)},
};
// clang-format on

// Acceleration: group 48, code 0x30000, 3 units, dimension L·T^-2, tag (1, 0, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAcceleration[] = {
    { 1, UNIT(MeterPerSecondSquared),      {L"mPers2", L"mPersqm", L"mPers2_OneChar"}, DEF((eMeter / eSecond) / eSecond)},
    { 2, UNIT(FootPerSecondSquared),       {L"ftPers2", L"ftPersqs"},                  DEF((eFoot / eSecond) / eSecond)},
    { 3, UNIT(SurveyFootPerSecondSquared), {},                                         DEF((eFoot_US_Survey / eSecond) / eSecond)},
};
// clang-format on

// Friction: group 58, code 0x3A000, 5 units, dimension L^-2·M·T^-2, tag (-2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kFriction[] = {
    { 1, UNIT(PascalPerMeter),                {L"PaPerm"},        DEF(ePascal / eMeter)},
    { 2, UNIT(InchOfWaterPer100Foot),         {L"inH2OPer100ft"}, DEF(8.164042 * ePascalPerMeter),
        NOTE("248.84 Pa (an inch of water at 60 °F) per 100 ft, 8.164042 Pa/m; `InchOfWater` itself is 249.082 Pa (39.2 °F).")},
    { 3, UNIT(FootOfWaterPer100Foot),         {L"ftH2OPer100ft"}, DEF(12 * eInchOfWaterPer100Foot),
        NOTE("12 `InchOfWaterPer100Foot`: 248.84 Pa per inch of water (60 °F), unlike `FootOfWater`.")},
    { 4, UNIT(InchOfMercuryPer100Foot),       {L"inHgPer100ft"},  DEF(111.10193 * ePascalPerMeter)},
    { 5, UNIT(MillimeterOfMercuryPer100Foot), {L"mmHgPer100ft"},  DEF(4.374093 * ePascalPerMeter)},
};
// clang-format on

// Torque: group 45, code 0x2D000, 16 units, dimension L^2·M·T^-2, tag (2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kTorque[] = {
    { 1, UNIT(NewtonMeter_Torque),        {}, DEF(eNewton * eMeter)},
    { 2, UNIT(NewtonCentimeter_Torque),   {}, DEF((eNewton * 0.01) * eMeter)},
    { 3, UNIT(NewtonDecameter_Torque),    {}, DEF((eNewton * 10) * eMeter)},
    { 4, UNIT(FootPound_Torque),          {}, DEF(eFoot * ePoundForce)},
    { 5, UNIT(InchPound_Torque),          {}, DEF(eInch * ePoundForce)},
    { 6, UNIT(MeterKilogram_Torque),      {}, DEF(eMeter * eKilogramForce)},
    { 7, UNIT(CentimeterKilogram_Torque), {}, DEF((0.01 * eMeter) * eKilogramForce)},
    { 8, UNIT(InchOunce_Torque),          {}, DEF(eInch * eOunceforce)},
    { 9, UNIT(GramCentimeter_Torque),     {}, DEF((0.001 * eKilogramForce) * eCentiMeter)},
    {10, UNIT(DecanewtonMeter_Torque),    {}, DEF((10 * eNewton) * eMeter)},
    {11, UNIT(KilonewtonMeter_Torque),    {}, DEF((1000 * eNewton) * eMeter)},
    {12, UNIT(MeganewtonMeter_Torque),    {}, DEF((1e6 * eNewton) * eMeter)},
    {13, UNIT(KipFoot_Torque),            {}, DEF(eKip * eFoot)},
    {14, UNIT(KilogramForceMeter_Torque), {}, DEF(eKilogramForce * eMeter)},
    {15, UNIT(TonForceMeter_Torque),      {}, DEF(eTonForce * eMeter)},
    {16, UNIT(PoundForceFoot_Torque),     {}, DEF(ePoundForce * eFoot)},
};
// clang-format on

// LinearMoment: group 37, code 0x25000, 8 units, dimension L·M·T^-2, tag (1, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kLinearMoment[] = {
    { 1, UNIT(NewtonMeterPerMeter),        {L"NmPerm"},                                                 DEF((eNewton * eMeter) / eMeter)},
    { 2, UNIT(DecanewtonMeterPerMeter),    {L"daNmPerm"},                                               DEF((eDecaNewton * eMeter) / eMeter)},
    { 3, UNIT(KilonewtonMeterPerMeter),    {L"kNmPerm"},                                                DEF((eKiloNewton * eMeter) / eMeter)},
    { 4, UNIT(MeganewtonMeterPerMeter),    {L"MNmPerm"},                                                DEF((eMegaNewton * eMeter) / eMeter)},
    { 5, UNIT(KipFootPerFoot),             {L"kipftPerft", L"kipfftPerft", L"klbfftPerft", L"klbftPerft"}, DEF((eKip * eFoot) / eFoot)},
    { 6, UNIT(KilogramForceMeterPerMeter), {L"kgfmPerm", L"kpmPerm", L"GfmPerm"},                       DEF((eKilogramForce * eMeter) / eMeter)},
    { 7, UNIT(TonForceMeterPerMeter),      {L"tnfmPerm"},                                               DEF((eTonForce * eMeter) / eMeter)},
    { 8, UNIT(PoundForceFootPerFoot),      {L"lbfftPerft"},                                             DEF((ePoundForce * eFoot) / eFoot)},
};
// clang-format on

// UnitWeight: group 18, code 0x12000, 5 units, dimension L^-2·M·T^-2, tag (-2, 1, -2, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kUnitWeight[] = {
    { 1, UNIT(NewtonPerCubicMeter),     {L"NPerm3", L"NPercum"},   DEF(eNewton / eCubicMeter)},
    { 2, UNIT(KilonewtonPerCubicMeter), {L"kNPerm3", L"kNPercum"}, DEF((1000 * eNewton) / eCubicMeter)},
    { 3, UNIT(PoundForcePerCubicFoot),  {},                        DEF(ePoundForce / eCubicFoot)},
    { 4, UNIT(KipPerCubicInch),         {},                        DEF(eKip / eCubicInch)},
    { 5, UNIT(KipPerCubicFoot),         {},                        DEF(eKip / eCubicFoot)},
};
// clang-format on

// DynamicViscosity: group 46, code 0x2E000, 5 units, dimension L^-1·M·T^-1, tag (-1, 1, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kDynamicViscosity[] = {
    { 1, UNIT(Poise),                  {L"P"},                                          DEF((0.1 * ePascal) * eSecond)},
    { 2, UNIT(Centipoise),             {L"cP", L"cPs"},                                 DEF(0.01 * ePoise)},
    { 3, UNIT(PascalSecond),           {L"Pas"},                                        DEF(ePascal * eSecond)},
    { 4, UNIT(PoundMassPerFootSecond), {L"lbmPerfts", L"lbPerfts", L"PoundSignPerfts"}, DEF(ePound / (eFoot * eSecond)),
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/(Foot*Second)` (1.488164 Pa·s).")},
    { 5, UNIT(PoundsMassPerFootHour),  {L"lbmPerfth", L"lbmPerfthr"},                   DEF(ePound / (eFoot * eHour)),
        NOTE("Built on the metric `Pound` (500 g); for the avoirdupois pound write the expression `Pound_Avoirdupois/(Foot*Hour)` (4.133789e-4 Pa·s).")},
};
// clang-format on

// KinematicViscosity: group 47, code 0x2F000, 2 units, dimension L^2·T^-1, tag (2, 0, -1, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kKinematicViscosity[] = {
    { 1, UNIT(Stokes),      {L"St"},  DEF(((1e-4 * eMeter) * eMeter) / eSecond)},
    { 2, UNIT(Centistokes), {L"cSt"}, DEF(0.01 * eStokes)},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
