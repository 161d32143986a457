// Volume and mass, and the mass-per-size groups.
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

// Volume: group 4, code 0x4000, 94 units, dimension L^3, tag (3, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kVolume[] = {
    { 1, UNIT(Liter),                         {L"L"},                                                      DEF(0.001 * eCubicMeter)},
    { 2, UNIT(CubicCentimeter),               {L"cm3", L"cucm", L"cm3_OneChar", L"cc"},                    DEF(1e-6 * eCubicMeter)},
    { 3, UNIT(Tablespoon),                    {L"tbsp"},                                                   DEF(15 * eMilliliter),
        NOTE("The metric tablespoon, 15 mL; the US one is `Tablespoon_US`.")},
    { 4, UNIT(Tablespoon_Canadian),           {L"tbsp_Canadian"},                                          DEF(eFluidOunce_Imp / 2)},
    { 5, UNIT(Tablespoon_US),                 {L"tbsp_US"},                                                DEF(eFluidOunce_US / 2)},
    { 6, UNIT(FluidOunce_Imp),                {L"floz_Imp", L"FluidOz_Imp", L"flOunce_Imp"},               DEF(eGallon_Imp / 160)},
    { 7, UNIT(FluidOunce_US),                 {L"floz_US", L"FluidOz_US", L"flOunce_US"},                  DEF(eGallon_US_fluid / 128)},
    { 8, UNIT(Cup),                           {L"c"},                                                      DEF(250 * eMilliliter),
        NOTE("The metric cup, 250 mL; the US one is `Cup_US`.")},
    { 9, UNIT(Cup_Canadian),                  {L"c_CA"},                                                   DEF(8 * eFluidOunce_Imp)},
    {10, UNIT(Cup_US),                        {L"c_US"},                                                   DEF(8 * eFluidOunce_US)},
    {11, UNIT(Quart_Imp),                     {L"qt_Imp"},                                                 DEF(eGallon_Imp / 4)},
    {12, UNIT_ALIAS(Quart_US_fluid, Quart),   {L"qt_US_fluid"},                                            DEF(eGallon_US_fluid / 4)},
    {13, UNIT(Quart_US_dry),                  {L"qt_US_dry"},                                              DEF(eGallon_US_dry / 4)},
    {14, UNIT(Gallon_Imp),                    {L"gal_Imp"},                                                DEF(4.54609 * eLiter)},
    {15, UNIT_ALIAS(Gallon_US_fluid, Gallon), {L"gal_US_fluid"},                                           DEF(231 * eCubicInch)},
    {16, UNIT(Gallon_US_dry),                 {L"gal_US_dry"},                                             DEF(eBushel_US_dryLevel / 8)},
    {17, UNIT(BeerGallon),                    {L"beergal"},                                                DEF(282 * eCubicInch)},
    {18, UNIT(Bushel_Imp),                    {L"bu_Imp"},                                                 DEF(8 * eGallon_Imp)},
    {19, UNIT(Bushel_US_dryLevel),            {L"bu_US_lvl"},                                              DEF(2150.42 * eCubicInch)},
    {20, UNIT(Bushel_US_dryHeaped),           {L"bu_US"},                                                  DEF(1.25 * eBushel_US_dryLevel),
        NOTE("1.25 struck bushels (`Bushel_US_dryLevel`); other references often give 1.278.")},
    {21, UNIT(Centiliter),                    {L"cL"},                                                     DEF(0.01 * eLiter)},
    {22, UNIT(CubicFoot),                     {L"cuft", L"ft3", L"cf"},                                    DEF((eFoot * eFoot) * eFoot)},
    {23, UNIT(CubicInch),                     {L"cuin", L"in3"},                                           DEF((eInch * eInch) * eInch)},
    {24, UNIT_ALIAS(CubicMeter, Stere),       {L"m3", L"cum", L"m3_OneChar", L"cc_OneChar"},               DEF((eMeter * eMeter) * eMeter)},
    {25, UNIT(CubicYard),                     {L"cuyd", L"yd3", L"cy"},                                    DEF((eYard * eYard) * eYard)},
    {26, UNIT(FluidDram),                     {L"fldr"},                                                   DEF(eFluidOunce_US / 8)},
    {27, UNIT(Microliter),                    {L"muL", L"uL", L"mul_OneChar"},                             DEF(1e-6 * eLiter)},
    {28, UNIT(Milliliter),                    {L"mL"},                                                     DEF(1e-6 * eCubicMeter)},
    {29, UNIT(Pint_Imp),                      {L"pt_Imp"},                                                 DEF(eGallon_Imp / 8)},
    {30, UNIT_ALIAS(Pint_US_fluid, Pint),     {L"pt_USfl"},                                                DEF(eGallon_US_fluid / 8)},
    {31, UNIT(Pint_US_dry),                   {L"pt_US_dry"},                                              DEF(eGallon_US_dry / 8)},
    {32, UNIT(Teaspoon),                      {L"tsp"},                                                    DEF(5 * eMilliliter),
        NOTE("The metric teaspoon, 5 mL; the US one is `Teaspoon_US`.")},
    {33, UNIT(Teaspoon_Canadian),             {L"tsp_CA"},                                                 DEF(eFluidOunce_Imp / 6)},
    {34, UNIT(Teaspoon_US),                   {L"tsp_US"},                                                 DEF(eFluidOunce_US / 6)},
    {35, UNIT(Teaspoon_Imp),                  {L"tsp_Imp"},                                                DEF(eGill_Imp / 24),
        NOTE("A 24th of an imperial gill (`Gill_Imp`), about 5.919 mL; references disagree on the imperial teaspoon.")},
    {36, UNIT(CubicMillimeter),               {L"mm3", L"cumm", L"mm3_OneChar"},                           DEF(1e-9 * eCubicMeter)},
    {37, UNIT(Barrel_Imp),                    {L"bl_Imp", L"bbl_Imp"},                                     DEF(36 * eGallon_Imp)},
    {38, UNIT(Barrel_petroleum),              {L"bl", L"bbl"},                                             DEF(42 * eGallon_US_fluid)},
    {39, UNIT(Barrel_US_dry),                 {L"bl_US", L"bbl_US"},                                       DEF(3.28125 * eBushel_US_dryLevel),
        NOTE("3.28125 `Bushel_US_dryLevel`; the legal US dry barrel is 7056 cubic inches (0.115627123584 m³).")},
    {40, UNIT(Barrel_US_fluid),               {L"flbl_US", L"flbbl_US"},                                   DEF(31.5 * eGallon_US_fluid)},
    {41, UNIT(Board_foot),                    {L"fbm", L"bdotfdot", L"BdotFdot", L"dbdot", L"ftdot", L"bf", L"bfdot"}, DEF(144 * eCubicInch)},
    {42, UNIT(Decistere),                     {},                                                          DEF(0.1 * eCubicMeter)},
    {43, UNIT(Dekaliter),                     {L"daL"},                                                    DEF(10 * eLiter)},
    {44, UNIT(Dekastere),                     {},                                                          DEF(10 * eCubicMeter)},
    {45, UNIT(Dram),                          {L"dr"},                                                     DEF(3.6967e-6 * eCubicMeter),
        NOTE("A volume, 3.6967e-6 m³, beside the `FluidDram` (an eighth of `FluidOunce_US`); the mass dram is `Dram_Avoidupois`.")},
    {46, UNIT(Firkin),                        {},                                                          DEF(9 * eGallon_US_fluid)},
    {47, UNIT(CubicAngstrom),                 {L"cuAWithRingAbove", L"AWithRingAbove3"},                   DEF((eAngstrom * eAngstrom) * eAngstrom)},
    {48, UNIT(CubicAstronomicalUnit),         {L"cuAU", L"AU3"},                                           DEF((eAstronomicalUnit * eAstronomicalUnit) * eAstronomicalUnit),
        NOTE("Built on the older `AstronomicalUnit` (149597870691 m).")},
    {49, UNIT(CubicBolt),                     {},                                                          DEF((eBolt * eBolt) * eBolt)},
    {50, UNIT(CubicCable),                    {},                                                          DEF((eCable * eCable) * eCable)},
    {51, UNIT(CubicCaliber),                  {},                                                          DEF((eCaliber * eCaliber) * eCaliber)},
    {52, UNIT(CubicChain),                    {L"cuch", L"ch3"},                                           DEF((eChain * eChain) * eChain)},
    {53, UNIT(CubicCubit),                    {},                                                          DEF((eCubit * eCubit) * eCubit)},
    {54, UNIT(CubicFathom),                   {L"cufm", L"fm3"},                                           DEF((eFathom * eFathom) * eFathom)},
    {55, UNIT(CubicFurlong),                  {L"cufur", L"fur3"},                                         DEF((eFurlong * eFurlong) * eFurlong)},
    {56, UNIT(CubicGigameter),                {L"Gm3", L"cuGm"},                                           DEF(1e27 * eCubicMeter)},
    {57, UNIT(CubicHand),                     {},                                                          DEF((eHand * eHand) * eHand)},
    {58, UNIT(CubicHectometer),               {L"hm3", L"cuhm"},                                           DEF(1e6 * eCubicMeter)},
    {59, UNIT(CubicLeagueNautical),           {L"cuNL", L"cunl", L"NL3", L"nl3"},                          DEF((eLeagueNautical * eLeagueNautical) * eLeagueNautical)},
    {60, UNIT(CubicLeagueStatute),            {L"culea", L"lea3"},                                         DEF((eLeagueStatute * eLeagueStatute) * eLeagueStatute)},
    {61, UNIT(CubicLightYear),                {L"culy", L"culdotydot", L"ly3", L"ldotydot3"},              DEF((eLightYear * eLightYear) * eLightYear)},
    {62, UNIT(CubicLink),                     {L"culnk", L"lnk3"},                                         DEF((eLink * eLink) * eLink)},
    {63, UNIT(CubicMil),                      {L"cumil", L"mil3"},                                         DEF((eMil * eMil) * eMil)},
    {64, UNIT(CubicMileNauticalUK),           {L"cuNM_Adm", L"cunmi_Adm", L"NM3_Adm", L"nmi3_Adm"},        DEF((eMile_Nautical_UK * eMile_Nautical_UK) * eMile_Nautical_UK)},
    {65, UNIT(CubicMile),                     {L"cumi", L"mi3"},                                           DEF((eMile * eMile) * eMile)},
    {66, UNIT(CubicMileNauticalInt),          {L"cuNM", L"cunmi", L"NM3", L"nmi3"},                        DEF((eMile_Nautical_Int * eMile_Nautical_Int) * eMile_Nautical_Int)},
    {67, UNIT(CubicMileStatute),              {L"cumi_Statute", L"mi3_Statute"},                           DEF((eMile_Statute * eMile_Statute) * eMile_Statute),
        NOTE("The cube of `Mile_Statute`, the US survey mile; `CubicMile` is the international one.")},
    {68, UNIT(CubicMillimicron),              {},                                                          DEF(1e-27 * eCubicMeter)},
    {69, UNIT(CubicPace),                     {},                                                          DEF((ePace * ePace) * ePace)},
    {70, UNIT(CubicPalm),                     {},                                                          DEF((ePalm * ePalm) * ePalm)},
    {71, UNIT(CubicParsec),                   {L"cupc", L"pc3"},                                           DEF((eParsec * eParsec) * eParsec),
        NOTE("Built on `Parsec`, which inherits the older `AstronomicalUnit`.")},
    {72, UNIT(CubicPerch),                    {L"curd", L"rd3"},                                           DEF((eRod * eRod) * eRod)},
    {73, UNIT(CubicRope),                     {},                                                          DEF((eRope * eRope) * eRope)},
    {74, UNIT(CubicSkein),                    {},                                                          DEF((eSkein * eSkein) * eSkein)},
    {75, UNIT(CubicSpan),                     {},                                                          DEF((eSpan * eSpan) * eSpan)},
    {76, UNIT(CubicSurveyFoot),               {},                                                          DEF((eFoot_US_Survey * eFoot_US_Survey) * eFoot_US_Survey)},
    {77, UNIT(CubicDecimeter),                {L"dm3", L"cudm"},                                           DEF(0.001 * eCubicMeter)},
    {78, UNIT(Tun),                           {},                                                          DEF(252 * eGallon_US_fluid)},
    {79, UNIT(Peck),                          {L"pk"},                                                     DEF(1 * ePeck_US_dry)},
    {80, UNIT(Peck_US_dry),                   {L"pk_US_dry"},                                              DEF(eBushel_US_dryLevel / 4)},
    {81, UNIT(Peck_Imp),                      {L"pk_Imp"},                                                 DEF(2 * eGallon_Imp)},
    {82, UNIT(Minim_Imp),                     {L"min_Imp"},                                                DEF(eFluidOunce_Imp / 480)},
    {83, UNIT(Minim_US),                      {L"min_US"},                                                 DEF(eFluidOunce_US / 480)},
    {84, UNIT(Kiloliter),                     {L"kL", L"kl_OneChar"},                                      DEF(1000 * eLiter)},
    {85, UNIT(Hogshead_US),                   {L"hhd_US"},                                                 DEF(2 * eBarrel_US_fluid)},
    {86, UNIT(Hogshead_Imp),                  {L"hhd_Imp"},                                                DEF(2 * eBarrel_Imp),
        NOTE("72 imperial gallons (2 `Barrel_Imp`); references more often give 52.5 or 54 imperial gallons.")},
    {87, UNIT(Gill_Imp),                      {L"gi_Imp"},                                                 DEF(5 * eFluidOunce_Imp)},
    {88, UNIT(Gill_US),                       {L"gi_US"},                                                  DEF(4 * eFluidOunce_US)},
    {89, UNIT(CubicSurveyYard),               {},                                                          DEF((eSurveyYard * eSurveyYard) * eSurveyYard)},
    {90, UNIT(CordFoot),                      {},                                                          DEF(16 * eCubicFoot)},
    {91, UNIT(CordFirewood),                  {},                                                          DEF(((((8 * eFoot) * 4) * eFoot) * 4) * eFoot)},
    {92, UNIT(RegisterTon),                   {},                                                          DEF(100 * eCubicFoot)},
    {93, UNIT(AcreFoot),                      {},                                                          DEF(((1 * eAcre) * 1) * eFoot)},
    {94, UNIT(AcreInch),                      {},                                                          DEF(((1 * eAcre) * 1) * eInch)},
};
// clang-format on

// Mass: group 5, code 0x5000, 42 units, dimension M, tag (0, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kMass[] = {
    { 1, UNIT(Kilogram),            {L"kg", L"kg_OneChar"},          DEF(Base())},
    { 2, UNIT(Gram),                {L"g"},                          DEF(0.001 * eKilogram)},
    { 3, UNIT(YottaGram),           {L"Yg"},                         DEF(1e24 * eGram)},
    { 4, UNIT(ZettaGram),           {L"Zg"},                         DEF(1e21 * eGram)},
    { 5, UNIT(ExaGram),             {L"Eg"},                         DEF(1e18 * eGram)},
    { 6, UNIT(PetaGram),            {L"Pg"},                         DEF(1e15 * eGram)},
    { 7, UNIT(TeraGram),            {L"Tg"},                         DEF(1e12 * eGram)},
    { 8, UNIT(GigaGram),            {L"Gg"},                         DEF(1e9 * eGram)},
    { 9, UNIT(MegaGram),            {L"Mg"},                         DEF(1e6 * eGram)},
    {10, UNIT(HectoGram),           {L"hg"},                         DEF(100 * eGram)},
    {11, UNIT(DecaGram),            {L"dag"},                        DEF(10 * eGram)},
    {12, UNIT(DeciGram),            {L"dg"},                         DEF(0.1 * eGram)},
    {13, UNIT(CentiGram),           {L"cg"},                         DEF(0.01 * eGram)},
    {14, UNIT(MilliGram),           {L"mg", L"mg_OneChar"},          DEF(0.001 * eGram)},
    {15, UNIT(MicroGram),           {L"mug", L"ug", L"mug_OneChar"}, DEF(1e-6 * eGram)},
    {16, UNIT(NanoGram),            {L"ng"},                         DEF(1e-9 * eGram)},
    {17, UNIT(PicoGram),            {L"pg"},                         DEF(1e-12 * eGram)},
    {18, UNIT(FemtoGram),           {L"fg"},                         DEF(1e-15 * eGram)},
    {19, UNIT(AttoGram),            {L"ag"},                         DEF(1e-18 * eGram)},
    {20, UNIT(ZeptoGram),           {L"zg"},                         DEF(1e-21 * eGram)},
    {21, UNIT(YoctoGram),           {L"yg"},                         DEF(1e-24 * eGram)},
    {22, UNIT(Pound),               {L"lb"},                         DEF(500 * eGram),
        NOTE("A metric pound of 500 g, not the avoirdupois pound (`Pound_Avoirdupois`, 0.45359237 kg). The units built on it share this: `PoundPerGallon`, `PoundPerCubicFoot`, `PoundPerCubicInch`, `PoundPerSecond`, `PoundPerMinute`, `PoundPerHour`, `PoundMassPerFootSecond` and `PoundsMassPerFootHour`.")},
    {23, UNIT(Pound_Avoirdupois),   {L"lbav", L"PoundSign"},         DEF(7000 * eGrain),
        NOTE("The pound most references mean (7000 `Grain`); `Pound` is a metric 500 g.")},
    {24, UNIT(Pound_Troy),          {L"lbt"},                        DEF(5760 * eGrain)},
    {25, UNIT(Ounce_Avoirdupois),   {L"ozav"},                       DEF(ePound_Avoirdupois / 16)},
    {26, UNIT(Ounce_Troy),          {L"ozt"},                        DEF(ePound_Troy / 12)},
    {27, UNIT(Stone),               {L"st"},                         DEF(14 * ePound_Avoirdupois)},
    {28, UNIT(ShortTon),            {L"shtn"},                       DEF(2000 * ePound_Avoirdupois)},
    {29, UNIT(LongTon),             {L"longtn"},                     DEF(2240 * ePound_Avoirdupois)},
    {30, UNIT(Carat),               {L"kt"},                         DEF(3 * eGrain),
        NOTE("3 `Grain` (about 0.194 g); the metric carat of 0.2 g is `Carat_Metric`.")},
    {31, UNIT(Carat_Metric),        {L"ct"},                         DEF(0.2 * eGram)},
    {32, UNIT(Dram_Avoidupois),     {L"drav"},                       DEF(27 * eGrain),
        NOTE("27 `Grain`; other references give 27.34375 grains (a 16th of an avoirdupois ounce).")},
    {33, UNIT(Dram_Troy),           {L"drt"},                        DEF(60 * eGrain)},
    {34, UNIT(Pennyweight),         {L"pwt", L"dwt"},                DEF(eOunce_Troy / 20)},
    {35, UNIT(Tael),                {},                              DEF(50 * eGram),
        NOTE("50 g (the mainland Chinese market tael); other taels are near 37.5 g.")},
    {36, UNIT(Tola),                {},                              DEF(0.375 * eOunce_Troy)},
    {37, UNIT(Hundredweight_Long),  {L"longcwt", L"cwt"},            DEF(112 * ePound_Avoirdupois)},
    {38, UNIT(Hundredweight_Short), {L"shcwt"},                      DEF(100 * ePound_Avoirdupois)},
    {39, UNIT(Grain),               {L"gr"},                         DEF(0.06479891 * eGram)},
    {40, UNIT(PearlGrain),          {},                              DEF(0.05 * eGram)},
    {41, UNIT(Dalton),              {L"Da"},                         DEF(1.6609021e-27 * eKilogram),
        NOTE("1.6609021e-27 kg; the CODATA 2018 value is 1.66053906660e-27 kg.")},
    {42, UNIT(Kilodalton),          {L"kDa"},                        DEF(1000 * eDalton),
        NOTE("1000 `Dalton`, with its older value: 1.6609021e-24 kg; CODATA 2018 gives 1.66053906660e-24 kg.")},
};
// clang-format on

// LinearWeight: group 6, code 0x6000, 2 units, dimension L^-1·M, tag (-1, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kLinearWeight[] = {
    { 1, UNIT(KilogramPerMeter), {L"kgPerm"},    DEF(eKilogram / eMeter)},
    { 2, UNIT(PoundPerFoot),     {L"lbavPerft"}, DEF(1.488163943569554 * eKilogramPerMeter),
        NOTE("Uses the avoirdupois pound (`Pound_Avoirdupois` per `Foot`), unlike the density, mass-flow and viscosity units built on the metric `Pound`.")},
};
// clang-format on

// AreaDensity: group 10, code 0xA000, 2 units, dimension L^-2·M, tag (-2, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kAreaDensity[] = {
    { 1, UNIT(GramPerSquareMeter), {L"gPersqm", L"gPerm2"},   DEF(eGram / eSquareMeter)},
    { 2, UNIT(GramPerSquareInch),  {L"gPersqin", L"gPerin2"}, DEF(eGram / eSquareInch)},
};
// clang-format on

// Concentration: group 11, code 0xB000, 4 units, dimension L^-3·M, tag (-3, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kConcentration[] = {
    { 1, UNIT(NanogramPerLiter),      {L"ngPerL"},               DEF((1e-9 * eGram) / eLiter)},
    { 2, UNIT(NanogramPerDeciliter),  {L"ngPerdL"},              DEF((1e-8 * eGram) / eLiter)},
    { 3, UNIT(NanogramPerMilliliter), {L"ngPermL"},              DEF((1e-6 * eGram) / eLiter)},
    { 4, UNIT(NanogramPerMicroliter), {L"ngPermuL", L"ngPeruL"}, DEF((0.001 * eGram) / eLiter)},
};
// clang-format on

// Density: group 17, code 0x11000, 9 units, dimension L^-3·M, tag (-3, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kDensity[] = {
    { 1, UNIT(KilogramPerCubicMeter),  {L"kmPerm3", L"kmPercum"}, DEF(eKilogram / eCubicMeter)},
    { 2, UNIT(KilogramPerLiter),       {L"kgPerL"},               DEF(eKilogram / eLiter)},
    { 3, UNIT(GramPerLiter),           {L"gPerL"},                DEF(0.001 * eKilogramPerLiter)},
    { 4, UNIT(MicrogramPerMilliliter), {L"mugPermL", L"ugPermL"}, DEF((1e-6 * eGram) / (0.001 * eLiter))},
    { 5, UNIT(MilligramPerMilliliter), {L"mgPermL"},              DEF((0.001 * eGram) / (0.001 * eLiter))},
    { 6, UNIT(PoundPerGallon),         {},                        DEF(ePound / eGallon_US_fluid),
        NOTE("Built on the metric `Pound` (500 g) per `Gallon_US_fluid`; with the avoirdupois pound, written as the expression `Pound_Avoirdupois/Gallon_US_fluid`, it is 119.826 kg/m³.")},
    // Our choice where the definition is open: the avoirdupois ounce per US gallon, beside PoundPerGallon.
    { 7, UNIT(OuncePerGallon),         {},                        DEF(eOunce_Avoirdupois / eGallon_US_fluid),
        NOTE("Chosen definition: `Ounce_Avoirdupois` per `Gallon_US_fluid`. It is therefore not a 16th of `PoundPerGallon`, which uses the metric `Pound`.")},
    { 8, UNIT(PoundPerCubicFoot),      {},                        DEF(ePound / eCubicFoot),
        NOTE("Built on the metric `Pound` (500 g); with the avoirdupois pound, written as the expression `Pound_Avoirdupois/CubicFoot`, it is 16.0185 kg/m³.")},
    { 9, UNIT(PoundPerCubicInch),      {},                        DEF(ePound / eCubicInch),
        NOTE("Built on the metric `Pound` (500 g); with the avoirdupois pound, written as the expression `Pound_Avoirdupois/CubicInch`, it is 27679.9 kg/m³.")},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
