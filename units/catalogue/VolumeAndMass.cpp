// Volume and mass, and the mass-per-size groups.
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

// Volume: group 4, code 0x4000, dimension L^3, tag (3, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kVolume[] = {
    { 1, UNIT(Liter, "L"),                                 DEF(0.001 * eCubicMeter), {
        {L"L",                "L"}}},
    { 2, UNIT(CubicCentimeter, "cm³", "cm^3"),             DEF(1e-6 * eCubicMeter), {
        {L"cm3",              "cm³",           "cm^3"},
        {L"cucm",             "cm³",           "cm^3"},
        {L"cm3_OneChar",      "㎤",            "cm^3"},
        {L"cc",               "cc"}}},
    { 3, UNIT(Tablespoon, "tbsp"),                         DEF(15 * eMilliliter), {
        {L"tbsp",             "tbsp"}},
        NOTE("The metric tablespoon, 15 mL; the US one is `Tablespoon_US`.")},
    { 4, UNIT(Tablespoon_Canadian, "tbsp (Canadian)"),     DEF(eFluidOunce_Imp / 2), {
        {L"tbsp_Canadian",    "tbsp (Canadian)"}}},
    { 5, UNIT(Tablespoon_US, "tbsp (US)"),                 DEF(eFluidOunce_US / 2), {
        {L"tbsp_US",          "tbsp (US)"}}},
    { 6, UNIT(FluidOunce_Imp, "fl oz (Imp)"),              DEF(eGallon_Imp / 160), {
        {L"floz_Imp",         "fl oz (Imp)"},
        {L"FluidOz_Imp",      "fl oz (Imp)"},
        {L"flOunce_Imp",      "fl oz (Imp)"}}},
    { 7, UNIT(FluidOunce_US, "fl oz (US)"),                DEF(eGallon_US_fluid / 128), {
        {L"floz_US",          "fl oz (US)"},
        {L"FluidOz_US",       "fl oz (US)"},
        {L"flOunce_US",       "fl oz (US)"}}},
    { 8, UNIT(Cup, "c"),                                   DEF(250 * eMilliliter), {
        {L"c",                "c"}},
        NOTE("The metric cup, 250 mL; the US one is `Cup_US`.")},
    { 9, UNIT(Cup_Canadian, "c (CA)"),                     DEF(8 * eFluidOunce_Imp), {
        {L"c_CA",             "c (CA)"}}},
    {10, UNIT(Cup_US, "c (US)"),                           DEF(8 * eFluidOunce_US), {
        {L"c_US",             "c (US)"}}},
    {11, UNIT(Quart_Imp, "qt (Imp)"),                      DEF(eGallon_Imp / 4), {
        {L"qt_Imp",           "qt (Imp)"}}},
    {12, UNIT_ALIAS(Quart_US_fluid, Quart, "qt (US fluid)"), DEF(eGallon_US_fluid / 4), {
        {L"qt_US_fluid",      "qt (US fluid)"}}},
    {13, UNIT(Quart_US_dry, "qt (US dry)"),                DEF(eGallon_US_dry / 4), {
        {L"qt_US_dry",        "qt (US dry)"}}},
    {14, UNIT(Gallon_Imp, "gal (Imp)"),                    DEF(4.54609 * eLiter), {
        {L"gal_Imp",          "gal (Imp)"}}},
    {15, UNIT_ALIAS(Gallon_US_fluid, Gallon, "gal (US fluid)"), DEF(231 * eCubicInch), {
        {L"gal_US_fluid",     "gal (US fluid)"}}},
    {16, UNIT(Gallon_US_dry, "gal (US dry)"),              DEF(eBushel_US_dryLevel / 8), {
        {L"gal_US_dry",       "gal (US dry)"}}},
    {17, UNIT(BeerGallon, "beer gal"),                     DEF(282 * eCubicInch), {
        {L"beergal",          "beer gal"}}},
    {18, UNIT(Bushel_Imp, "bu (Imp)"),                     DEF(8 * eGallon_Imp), {
        {L"bu_Imp",           "bu (Imp)"}}},
    {19, UNIT(Bushel_US_dryLevel, "bu (US level)"),        DEF(2150.42 * eCubicInch), {
        {L"bu_US_lvl",        "bu (US level)"}}},
    {20, UNIT(Bushel_US_dryHeaped, "bu (US)"),             DEF(1.25 * eBushel_US_dryLevel), {
        {L"bu_US",            "bu (US)"}},
        NOTE("1.25 struck bushels (`Bushel_US_dryLevel`); other references often give 1.278.")},
    {21, UNIT(Centiliter, "cL"),                           DEF(0.01 * eLiter), {
        {L"cL",               "cL"}}},
    {22, UNIT(CubicFoot, "ft³", "ft^3"),                   DEF((eFoot * eFoot) * eFoot), {
        {L"cuft",             "ft³",           "ft^3"},
        {L"ft3",              "ft³",           "ft^3"},
        {L"cf",               "cf"}}},
    {23, UNIT(CubicInch, "in³", "in^3"),                   DEF((eInch * eInch) * eInch), {
        {L"cuin",             "in³",           "in^3"},
        {L"in3",              "in³",           "in^3"}}},
    {24, UNIT_ALIAS(CubicMeter, Stere, "m³", "m^3"),       DEF((eMeter * eMeter) * eMeter), {
        {L"m3",               "m³",            "m^3"},
        {L"cum",              "m³",            "m^3"},
        {L"m3_OneChar",       "㎥",            "m^3"},
        {L"cc_OneChar",       "㏄",            "cc"}}},
    {25, UNIT(CubicYard, "yd³", "yd^3"),                   DEF((eYard * eYard) * eYard), {
        {L"cuyd",             "yd³",           "yd^3"},
        {L"yd3",              "yd³",           "yd^3"},
        {L"cy",               "cy"}}},
    {26, UNIT(FluidDram, "fldr"),                          DEF(eFluidOunce_US / 8), {
        {L"fldr",             "fldr"}}},
    {27, UNIT(Microliter, "µL", "uL"),                     DEF(1e-6 * eLiter), {
        {L"muL",              "µL",            "uL"},
        {L"uL",               "µL",            "uL"},
        {L"mul_OneChar",      "㎕",            "ul"}}},
    {28, UNIT(Milliliter, "mL"),                           DEF(1e-6 * eCubicMeter), {
        {L"mL",               "mL"}}},
    {29, UNIT(Pint_Imp, "pt (Imp)"),                       DEF(eGallon_Imp / 8), {
        {L"pt_Imp",           "pt (Imp)"}}},
    {30, UNIT_ALIAS(Pint_US_fluid, Pint, "pt (US fluid)"), DEF(eGallon_US_fluid / 8), {
        {L"pt_USfl",          "pt (US fluid)"}}},
    {31, UNIT(Pint_US_dry, "pt (US dry)"),                 DEF(eGallon_US_dry / 8), {
        {L"pt_US_dry",        "pt (US dry)"}}},
    {32, UNIT(Teaspoon, "tsp"),                            DEF(5 * eMilliliter), {
        {L"tsp",              "tsp"}},
        NOTE("The metric teaspoon, 5 mL; the US one is `Teaspoon_US`.")},
    {33, UNIT(Teaspoon_Canadian, "tsp (CA)"),              DEF(eFluidOunce_Imp / 6), {
        {L"tsp_CA",           "tsp (CA)"}}},
    {34, UNIT(Teaspoon_US, "tsp (US)"),                    DEF(eFluidOunce_US / 6), {
        {L"tsp_US",           "tsp (US)"}}},
    {35, UNIT(Teaspoon_Imp, "tsp (Imp)"),                  DEF(eGill_Imp / 24), {
        {L"tsp_Imp",          "tsp (Imp)"}},
        NOTE("A 24th of an imperial gill (`Gill_Imp`), about 5.919 mL; references disagree on the imperial teaspoon.")},
    {36, UNIT(CubicMillimeter, "mm³", "mm^3"),             DEF(1e-9 * eCubicMeter), {
        {L"mm3",              "mm³",           "mm^3"},
        {L"cumm",             "mm³",           "mm^3"},
        {L"mm3_OneChar",      "㎣",            "mm^3"}}},
    {37, UNIT(Barrel_Imp, "bl (Imp)"),                     DEF(36 * eGallon_Imp), {
        {L"bl_Imp",           "bl (Imp)"},
        {L"bbl_Imp",          "bbl (Imp)"}}},
    {38, UNIT(Barrel_petroleum, "bl"),                     DEF(42 * eGallon_US_fluid), {
        {L"bl",               "bl"},
        {L"bbl",              "bbl"}}},
    {39, UNIT(Barrel_US_dry, "bl (US)"),                   DEF(3.28125 * eBushel_US_dryLevel), {
        {L"bl_US",            "bl (US)"},
        {L"bbl_US",           "bbl (US)"}},
        NOTE("3.28125 `Bushel_US_dryLevel`; the legal US dry barrel is 7056 cubic inches (0.115627123584 m³).")},
    {40, UNIT(Barrel_US_fluid, "fl bl (US)"),              DEF(31.5 * eGallon_US_fluid), {
        {L"flbl_US",          "fl bl (US)"},
        {L"flbbl_US",         "fl bbl (US)"}}},
    {41, UNIT(Board_foot, "fbm"),                          DEF(144 * eCubicInch), {
        {L"fbm",              "fbm"},
        {L"bdotfdot",         "b.f."},
        {L"BdotFdot",         "B.F."},
        {L"dbdot",            "d.b."},
        {L"ftdot",            "ft."},
        {L"bf",               "bf"},
        {L"bfdot",            "b.f."}}},
    {42, UNIT(Decistere, "dst"),                           DEF(0.1 * eCubicMeter)},
    {43, UNIT(Dekaliter, "daL"),                           DEF(10 * eLiter), {
        {L"daL",              "daL"}}},
    {44, UNIT(Dekastere, "dast"),                          DEF(10 * eCubicMeter)},
    {45, UNIT(Dram, "dr"),                                 DEF(3.6967e-6 * eCubicMeter), {
        {L"dr",               "dr"}},
        NOTE("A volume, 3.6967e-6 m³, beside the `FluidDram` (an eighth of `FluidOunce_US`); the mass dram is `Dram_Avoidupois`.")},
    {46, UNIT(Firkin, "fir"),                              DEF(9 * eGallon_US_fluid)},
    {47, UNIT(CubicAngstrom, "Å³", "Ang^3"),               DEF((eAngstrom * eAngstrom) * eAngstrom), {
        {L"cuAWithRingAbove", "Å³",            "Ang^3"},
        {L"AWithRingAbove3",  "Å³",            "Ang^3"}}},
    {48, UNIT(CubicAstronomicalUnit, "AU³", "AU^3"),       DEF((eAstronomicalUnit * eAstronomicalUnit) * eAstronomicalUnit), {
        {L"cuAU",             "AU³",           "AU^3"},
        {L"AU3",              "AU³",           "AU^3"}},
        NOTE("Built on the older `AstronomicalUnit` (149597870691 m).")},
    {49, UNIT(CubicBolt, "bolt³", "bolt^3"),               DEF((eBolt * eBolt) * eBolt)},
    {50, UNIT(CubicCable, "cable³", "cable^3"),            DEF((eCable * eCable) * eCable)},
    {51, UNIT(CubicCaliber, "cal³", "cal^3"),              DEF((eCaliber * eCaliber) * eCaliber)},
    {52, UNIT(CubicChain, "ch³", "ch^3"),                  DEF((eChain * eChain) * eChain), {
        {L"cuch",             "ch³",           "ch^3"},
        {L"ch3",              "ch³",           "ch^3"}}},
    {53, UNIT(CubicCubit, "cubit³", "cubit^3"),            DEF((eCubit * eCubit) * eCubit)},
    {54, UNIT(CubicFathom, "fath³", "fath^3"),             DEF((eFathom * eFathom) * eFathom), {
        {L"cufm",             "fath³",         "fath^3"},
        {L"fm3",              "fath³",         "fath^3"}},
        NOTE("The cube of `Fathom`'s 1.8288000000000029 m, a rounded 6 ft: 32 ulps above the exact 6.116438863872 m³, which the exact path uses.")},
    {55, UNIT(CubicFurlong, "fur³", "fur^3"),              DEF((eFurlong * eFurlong) * eFurlong), {
        {L"cufur",            "fur³",          "fur^3"},
        {L"fur3",             "fur³",          "fur^3"}}},
    {56, UNIT(CubicGigameter, "Gm³", "Gm^3"),              DEF(1e27 * eCubicMeter), {
        {L"Gm3",              "Gm³",           "Gm^3"},
        {L"cuGm",             "Gm³",           "Gm^3"}}},
    {57, UNIT(CubicHand, "hh³", "hh^3"),                   DEF((eHand * eHand) * eHand)},
    {58, UNIT(CubicHectometer, "hm³", "hm^3"),             DEF(1e6 * eCubicMeter), {
        {L"hm3",              "hm³",           "hm^3"},
        {L"cuhm",             "hm³",           "hm^3"}}},
    {59, UNIT(CubicLeagueNautical, "NL³", "NL^3"),         DEF((eLeagueNautical * eLeagueNautical) * eLeagueNautical), {
        {L"cuNL",             "NL³",           "NL^3"},
        {L"cunl",             "nl³",           "nl^3"},
        {L"NL3",              "NL³",           "NL^3"},
        {L"nl3",              "nl³",           "nl^3"}}},
    {60, UNIT(CubicLeagueStatute, "lea³", "lea^3"),        DEF((eLeagueStatute * eLeagueStatute) * eLeagueStatute), {
        {L"culea",            "lea³",          "lea^3"},
        {L"lea3",             "lea³",          "lea^3"}}},
    {61, UNIT(CubicLightYear, "ly³", "ly^3"),              DEF((eLightYear * eLightYear) * eLightYear), {
        {L"culy",             "ly³",           "ly^3"},
        {L"culdotydot",       "l.y.³",         "l.y.^3"},
        {L"ly3",              "ly³",           "ly^3"},
        {L"ldotydot3",        "l.y.³",         "l.y.^3"}}},
    {62, UNIT(CubicLink, "lnk³", "lnk^3"),                 DEF((eLink * eLink) * eLink), {
        {L"culnk",            "lnk³",          "lnk^3"},
        {L"lnk3",             "lnk³",          "lnk^3"}}},
    {63, UNIT(CubicMil, "mil³", "mil^3"),                  DEF((eMil * eMil) * eMil), {
        {L"cumil",            "mil³",          "mil^3"},
        {L"mil3",             "mil³",          "mil^3"}}},
    {64, UNIT(CubicMileNauticalUK, "NM³ (Adm)", "NM^3 (Adm)"), DEF((eMile_Nautical_UK * eMile_Nautical_UK) * eMile_Nautical_UK), {
        {L"cuNM_Adm",         "NM³ (Adm)",     "NM^3 (Adm)"},
        {L"cunmi_Adm",        "nmi³ (Adm)",    "nmi^3 (Adm)"},
        {L"NM3_Adm",          "NM³ (Adm)",     "NM^3 (Adm)"},
        {L"nmi3_Adm",         "nmi³ (Adm)",    "nmi^3 (Adm)"}}},
    {65, UNIT(CubicMile, "mi³", "mi^3"),                   DEF((eMile * eMile) * eMile), {
        {L"cumi",             "mi³",           "mi^3"},
        {L"mi3",              "mi³",           "mi^3"}}},
    {66, UNIT(CubicMileNauticalInt, "NM³", "NM^3"),        DEF((eMile_Nautical_Int * eMile_Nautical_Int) * eMile_Nautical_Int), {
        {L"cuNM",             "NM³",           "NM^3"},
        {L"cunmi",            "nmi³",          "nmi^3"},
        {L"NM3",              "NM³",           "NM^3"},
        {L"nmi3",             "nmi³",          "nmi^3"}}},
    {67, UNIT(CubicMileStatute, "mi³ (Statute)", "mi^3 (Statute)"), DEF((eMile_Statute * eMile_Statute) * eMile_Statute), {
        {L"cumi_Statute",     "mi³ (Statute)", "mi^3 (Statute)"},
        {L"mi3_Statute",      "mi³ (Statute)", "mi^3 (Statute)"}},
        NOTE("The cube of `Mile_Statute`, the US survey mile; `CubicMile` is the international one.")},
    {68, UNIT(CubicMillimicron, "mµ³", "mu^3"),            DEF(1e-27 * eCubicMeter)},
    {69, UNIT(CubicPace, "pace³", "pace^3"),               DEF((ePace * ePace) * ePace)},
    {70, UNIT(CubicPalm, "palm³", "palm^3"),               DEF((ePalm * ePalm) * ePalm)},
    {71, UNIT(CubicParsec, "pc³", "pc^3"),                 DEF((eParsec * eParsec) * eParsec), {
        {L"cupc",             "pc³",           "pc^3"},
        {L"pc3",              "pc³",           "pc^3"}},
        NOTE("Built on `Parsec`, which inherits the older `AstronomicalUnit`.")},
    {72, UNIT(CubicPerch, "rd³", "rd^3"),                  DEF((eRod * eRod) * eRod), {
        {L"curd",             "rd³",           "rd^3"},
        {L"rd3",              "rd³",           "rd^3"}}},
    {73, UNIT(CubicRope, "rope³", "rope^3"),               DEF((eRope * eRope) * eRope)},
    {74, UNIT(CubicSkein, "skein³", "skein^3"),            DEF((eSkein * eSkein) * eSkein)},
    {75, UNIT(CubicSpan, "span³", "span^3"),               DEF((eSpan * eSpan) * eSpan), {},
        NOTE("Built on the catalogue's 6-inch `Span`: 216 in³ (0.003539605824 m³); with the 9-inch span of most references (`Span_Cloth`) it is 729 in³ (0.011946169656 m³).")},
    {76, UNIT(CubicSurveyFoot, "ft³ (US survey)", "ft^3 (US survey)"), DEF((eFoot_US_Survey * eFoot_US_Survey) * eFoot_US_Survey)},
    {77, UNIT(CubicDecimeter, "dm³", "dm^3"),              DEF(0.001 * eCubicMeter), {
        {L"dm3",              "dm³",           "dm^3"},
        {L"cudm",             "dm³",           "dm^3"}}},
    {78, UNIT(Tun, "tun"),                                 DEF(252 * eGallon_US_fluid)},
    {79, UNIT(Peck, "pk"),                                 DEF(1 * ePeck_US_dry), {
        {L"pk",               "pk"}}},
    {80, UNIT(Peck_US_dry, "pk (US dry)"),                 DEF(eBushel_US_dryLevel / 4), {
        {L"pk_US_dry",        "pk (US dry)"}}},
    {81, UNIT(Peck_Imp, "pk (Imp)"),                       DEF(2 * eGallon_Imp), {
        {L"pk_Imp",           "pk (Imp)"}}},
    {82, UNIT(Minim_Imp, "min (Imp)"),                     DEF(eFluidOunce_Imp / 480), {
        {L"min_Imp",          "min (Imp)"}}},
    {83, UNIT(Minim_US, "min (US)"),                       DEF(eFluidOunce_US / 480), {
        {L"min_US",           "min (US)"}}},
    {84, UNIT(Kiloliter, "kL"),                            DEF(1000 * eLiter), {
        {L"kL",               "kL"},
        {L"kl_OneChar",       "㎘",            "kl"}}},
    {85, UNIT(Hogshead_US, "hhd (US)"),                    DEF(2 * eBarrel_US_fluid), {
        {L"hhd_US",           "hhd (US)"}}},
    {86, UNIT(Hogshead_Imp, "hhd (Imp)"),                  DEF(2 * eBarrel_Imp), {
        {L"hhd_Imp",          "hhd (Imp)"}},
        NOTE("72 imperial gallons (2 `Barrel_Imp`); references more often give 52.5 or 54 imperial gallons.")},
    {87, UNIT(Gill_Imp, "gi (Imp)"),                       DEF(5 * eFluidOunce_Imp), {
        {L"gi_Imp",           "gi (Imp)"}}},
    {88, UNIT(Gill_US, "gi (US)"),                         DEF(4 * eFluidOunce_US), {
        {L"gi_US",            "gi (US)"}}},
    {89, UNIT(CubicSurveyYard, "yd³ (US survey)", "yd^3 (US survey)"), DEF((eSurveyYard * eSurveyYard) * eSurveyYard)},
    {90, UNIT(CordFoot, "cd ft"),                          DEF(16 * eCubicFoot)},
    {91, UNIT(CordFirewood, "cd (firewood)"),              DEF(((((8 * eFoot) * 4) * eFoot) * 4) * eFoot)},
    {92, UNIT(RegisterTon, "RT"),                          DEF(100 * eCubicFoot)},
    {93, UNIT(AcreFoot, "ac·ft", "ac*ft"),                 DEF(((1 * eAcre) * 1) * eFoot)},
    {94, UNIT(AcreInch, "ac·in", "ac*in"),                 DEF(((1 * eAcre) * 1) * eInch)},
};
// Definitions name other units by their `e` code and may point further down the table, so unit
// number order is not dependency order. `Tablespoon_Canadian` goes through `FluidOunce_Imp`,
// `Gallon_Imp` and `Liter` to `CubicMeter`: 4.54609 L / 160 / 2 = 14.20653125 mL. A change to
// `Gallon_US_fluid` thus also moves its quart, pint, fluid ounce and tun. Each chain has to end in
// a length or area unit of another group; one that came back to itself would have no value. Keep
// the brackets in the cubes: regrouped floating-point products can differ in their last bits.
ROWS(Volume);
// clang-format on

// Mass: group 5, code 0x5000, dimension M, tag (0, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kMass[] = {
    { 1, UNIT(Kilogram, "kg"),                 DEF(Base()), {
        {L"kg",          "kg"},
        {L"kg_OneChar",  "㎏", "kg"}}},
    { 2, UNIT(Gram, "g"),                      DEF(0.001 * eKilogram), {
        {L"g",           "g"}}},
    { 3, UNIT(YottaGram, "Yg"),                DEF(1e24 * eGram), {
        {L"Yg",          "Yg"}}},
    { 4, UNIT(ZettaGram, "Zg"),                DEF(1e21 * eGram), {
        {L"Zg",          "Zg"}}},
    { 5, UNIT(ExaGram, "Eg"),                  DEF(1e18 * eGram), {
        {L"Eg",          "Eg"}}},
    { 6, UNIT(PetaGram, "Pg"),                 DEF(1e15 * eGram), {
        {L"Pg",          "Pg"}}},
    { 7, UNIT(TeraGram, "Tg"),                 DEF(1e12 * eGram), {
        {L"Tg",          "Tg"}}},
    { 8, UNIT(GigaGram, "Gg"),                 DEF(1e9 * eGram), {
        {L"Gg",          "Gg"}}},
    { 9, UNIT(MegaGram, "Mg"),                 DEF(1e6 * eGram), {
        {L"Mg",          "Mg"}}},
    {10, UNIT(HectoGram, "hg"),                DEF(100 * eGram), {
        {L"hg",          "hg"}}},
    {11, UNIT(DecaGram, "dag"),                DEF(10 * eGram), {
        {L"dag",         "dag"}}},
    {12, UNIT(DeciGram, "dg"),                 DEF(0.1 * eGram), {
        {L"dg",          "dg"}}},
    {13, UNIT(CentiGram, "cg"),                DEF(0.01 * eGram), {
        {L"cg",          "cg"}}},
    {14, UNIT(MilliGram, "mg"),                DEF(0.001 * eGram), {
        {L"mg",          "mg"},
        {L"mg_OneChar",  "㎎", "mg"}}},
    {15, UNIT(MicroGram, "µg", "ug"),          DEF(1e-6 * eGram), {
        {L"mug",         "µg", "ug"},
        {L"ug",          "µg", "ug"},
        {L"mug_OneChar", "㎍", "ug"}}},
    {16, UNIT(NanoGram, "ng"),                 DEF(1e-9 * eGram), {
        {L"ng",          "ng"}}},
    {17, UNIT(PicoGram, "pg"),                 DEF(1e-12 * eGram), {
        {L"pg",          "pg"}}},
    {18, UNIT(FemtoGram, "fg"),                DEF(1e-15 * eGram), {
        {L"fg",          "fg"}}},
    {19, UNIT(AttoGram, "ag"),                 DEF(1e-18 * eGram), {
        {L"ag",          "ag"}}},
    {20, UNIT(ZeptoGram, "zg"),                DEF(1e-21 * eGram), {
        {L"zg",          "zg"}}},
    {21, UNIT(YoctoGram, "yg"),                DEF(1e-24 * eGram), {
        {L"yg",          "yg"}}},
    {22, UNIT(Pound, "lb"),                    DEF(500 * eGram), {
        {L"lb",          "lb"}},
        NOTE("A metric pound of 500 g, not the avoirdupois pound (`Pound_Avoirdupois`, 0.45359237 kg). The units built on it share this: `PoundPerGallon`, `PoundPerCubicFoot`, `PoundPerCubicInch`, `PoundPerSecond`, `PoundPerMinute`, `PoundPerHour`, `PoundMassPerFootSecond` and `PoundsMassPerFootHour`.")},
    {23, UNIT(Pound_Avoirdupois, "lbav"),      DEF(7000 * eGrain), {
        {L"lbav",        "lbav"},
        {L"PoundSign",   "℔",  "lb"}},
        NOTE("The pound most references mean (7000 `Grain`); `Pound` is a metric 500 g.")},
    {24, UNIT(Pound_Troy, "lbt"),              DEF(5760 * eGrain), {
        {L"lbt",         "lbt"}}},
    {25, UNIT(Ounce_Avoirdupois, "ozav"),      DEF(ePound_Avoirdupois / 16), {
        {L"ozav",        "ozav"}}},
    {26, UNIT(Ounce_Troy, "ozt"),              DEF(ePound_Troy / 12), {
        {L"ozt",         "ozt"}}},
    {27, UNIT(Stone, "st"),                    DEF(14 * ePound_Avoirdupois), {
        {L"st",          "st"}}},
    {28, UNIT(ShortTon, "shtn"),               DEF(2000 * ePound_Avoirdupois), {
        {L"shtn",        "shtn"}}},
    {29, UNIT(LongTon, "long tn"),             DEF(2240 * ePound_Avoirdupois), {
        {L"longtn",      "long tn"}}},
    {30, UNIT(Carat, "kt"),                    DEF(3 * eGrain), {
        {L"kt",          "kt"}},
        NOTE("3 `Grain` (about 0.194 g); the metric carat of 0.2 g is `Carat_Metric`.")},
    {31, UNIT(Carat_Metric, "ct"),             DEF(0.2 * eGram), {
        {L"ct",          "ct"}}},
    {32, UNIT(Dram_Avoidupois, "drav"),        DEF(27 * eGrain), {
        {L"drav",        "drav"}},
        NOTE("27 `Grain`; other references give 27.34375 grains (a 16th of an avoirdupois ounce).")},
    {33, UNIT(Dram_Troy, "drt"),               DEF(60 * eGrain), {
        {L"drt",         "drt"}}},
    {34, UNIT(Pennyweight, "pwt"),             DEF(eOunce_Troy / 20), {
        {L"pwt",         "pwt"},
        {L"dwt",         "dwt"}}},
    {35, UNIT(Tael, "tael"),                   DEF(50 * eGram), {},
        NOTE("50 g (the mainland Chinese market tael); other taels are near 37.5 g.")},
    {36, UNIT(Tola, "tola"),                   DEF(0.375 * eOunce_Troy)},
    {37, UNIT(Hundredweight_Long, "long cwt"), DEF(112 * ePound_Avoirdupois), {
        {L"longcwt",     "long cwt"},
        {L"cwt",         "cwt"}},
        NOTE("The long (imperial) hundredweight of 112 lb (50.80234544 kg), which the symbol `cwt` names here; in US data cwt is the short hundredweight of 100 lb (`Hundredweight_Short`, 45.359237 kg).")},
    {38, UNIT(Hundredweight_Short, "shcwt"),   DEF(100 * ePound_Avoirdupois), {
        {L"shcwt",       "shcwt"}}},
    {39, UNIT(Grain, "gr"),                    DEF(0.06479891 * eGram), {
        {L"gr",          "gr"}}},
    {40, UNIT(PearlGrain, "pearl gr"),         DEF(0.05 * eGram)},
    {41, UNIT(Dalton, "Da"),                   DEF(1.6609021e-27 * eKilogram), {
        {L"Da",          "Da"}},
        NOTE("1.6609021e-27 kg; the CODATA 2018 value is 1.66053906660e-27 kg.")},
    {42, UNIT(Kilodalton, "kDa"),              DEF(1000 * eDalton), {
        {L"kDa",         "kDa"}},
        NOTE("1000 `Dalton`, with its older value: 1.6609021e-24 kg; CODATA 2018 gives 1.66053906660e-24 kg.")},
};
// `Kilogram` is the base, and each other row reaches it through `Gram` or directly, as `Dalton`
// does. The customary units hang on `Grain`: 7000 × 0.06479891 g makes the avoirdupois pound
// 453.59237 g, and 5760 grains make the troy pound 373.2417216 g, whose 12th is the troy ounce of
// 31.1034768 g. An edit to `Grain` moves them all. The order of a row's symbols matters too, since
// a symbol code holds the symbol's number. The global name is symbol 1, so `mg_OneChar` is symbol
// 3 of type code 0x500E, which gives 0x30500E; reordering the lines would change such codes.
ROWS(Mass);
// clang-format on

// LinearWeight: group 6, code 0x6000, dimension L^-1·M, tag (-1, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kLinearWeight[] = {
    { 1, UNIT(KilogramPerMeter, "kg/m"), DEF(eKilogram / eMeter), {
        {L"kgPerm",    "kg/m"}}},
    { 2, UNIT(PoundPerFoot, "lbav/ft"),  DEF(1.488163943569554 * eKilogramPerMeter, Exact("eKilogramPerMeter * 0.45359237 / 0.3048", "", "NIST SP 811 (2008), B.8: 1 lb/ft = 0.45359237 kg / 0.3048 m")), {
        {L"lbavPerft", "lbav/ft"}},
        NOTE("Uses the avoirdupois pound (`Pound_Avoirdupois` per `Foot`), unlike the density, mass-flow and viscosity units built on the metric `Pound`.")},
};
// `PoundPerFoot` states its factor twice: as a rounded decimal, and inside `Exact` as the quotient
// it comes from, 0.45359237 / 0.3048 = 1.488163943569554 to 16 digits. The two have to describe
// the same quantity, so change them together, along with the reference beside them. The literal
// does not follow `Pound_Avoirdupois` or `Foot`: an edit to either of those rows leaves this one
// where it is. `KilogramPerMeter`, by contrast, is built from its two units and comes to exactly 1
// kg/m, the scale that the factor multiplies.
ROWS(LinearWeight);
// clang-format on

// AreaDensity: group 10, code 0xA000, dimension L^-2·M, tag (-2, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kAreaDensity[] = {
    { 1, UNIT(GramPerSquareMeter, "g/m²", "g/m^2"),  DEF(eGram / eSquareMeter), {
        {L"gPersqm",  "g/m²",  "g/m^2"},
        {L"gPerm2",   "g/m²",  "g/m^2"}}},
    { 2, UNIT(GramPerSquareInch, "g/in²", "g/in^2"), DEF(eGram / eSquareInch), {
        {L"gPersqin", "g/in²", "g/in^2"},
        {L"gPerin2",  "g/in²", "g/in^2"}}},
};
// Both rows divide the same gram by an area, so they differ only by the size of that area: 1 g/m²
// is 0.001 kg/m², while 1 g/in² is 0.001 kg / 0.00064516 m², about 1.55 kg/m². Symbols of one row
// may share a display text, as `gPersqm` and `gPerm2` do, so only the identifier or the symbol
// number tells them apart. The third text is the ASCII form, given here because ² is not ASCII; a
// row whose display text is ASCII already leaves it out, and `SymbolRecord::Ascii` then answers
// the text itself.
ROWS(AreaDensity);
// clang-format on

// Concentration: group 11, code 0xB000, dimension L^-3·M, tag (-3, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kConcentration[] = {
    { 1, UNIT(NanogramPerLiter, "ng/L"),                DEF((1e-9 * eGram) / eLiter), {
        {L"ngPerL",   "ng/L"}}},
    { 2, UNIT(NanogramPerDeciliter, "ng/dL"),           DEF((1e-8 * eGram) / eLiter), {
        {L"ngPerdL",  "ng/dL"}}},
    { 3, UNIT(NanogramPerMilliliter, "ng/mL"),          DEF((1e-6 * eGram) / eLiter), {
        {L"ngPermL",  "ng/mL"}}},
    { 4, UNIT(NanogramPerMicroliter, "ng/µL", "ng/uL"), DEF((0.001 * eGram) / eLiter), {
        {L"ngPermuL", "ng/µL", "ng/uL"},
        {L"ngPeruL",  "ng/µL", "ng/uL"}}},
};
// The rows keep the litre as denominator and fold the smaller volume into the factor. A decilitre
// is 0.1 L, so 1 ng/dL is 1e-9 g / 0.1 L = 1e-8 g/L; a millilitre gives 1e-6 and a microlitre
// 1e-3. Since 1 g/L equals 1 kg/m³, the same factors are also the values in kg/m³. The group
// shares its dimension and tag with Density, so the tag alone can't say which of the two a unit
// belongs to; the type code does, 0xB001 for the first row here against 0x11001 there.
ROWS(Concentration);
// clang-format on

// Density: group 17, code 0x11000, dimension L^-3·M, tag (-3, 1, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kDensity[] = {
    { 1, UNIT(KilogramPerCubicMeter, "kg/m³", "kg/m^3"), DEF(eKilogram / eCubicMeter), {
        {L"kmPerm3",  "kg/m³", "kg/m^3"},
        {L"kmPercum", "kg/m³", "kg/m^3"}}},
    { 2, UNIT(KilogramPerLiter, "kg/L"),                 DEF(eKilogram / eLiter), {
        {L"kgPerL",   "kg/L"}}},
    { 3, UNIT(GramPerLiter, "g/L"),                      DEF(0.001 * eKilogramPerLiter), {
        {L"gPerL",    "g/L"}}},
    { 4, UNIT(MicrogramPerMilliliter, "µg/mL", "ug/mL"), DEF((1e-6 * eGram) / (0.001 * eLiter)), {
        {L"mugPermL", "µg/mL", "ug/mL"},
        {L"ugPermL",  "µg/mL", "ug/mL"}}},
    { 5, UNIT(MilligramPerMilliliter, "mg/mL"),          DEF((0.001 * eGram) / (0.001 * eLiter)), {
        {L"mgPermL",  "mg/mL"}}},
    { 6, UNIT(PoundPerGallon, "lb/gal"),                 DEF(ePound / eGallon_US_fluid), {},
        NOTE("Built on the metric `Pound` (500 g) per `Gallon_US_fluid`; with the avoirdupois pound, written as the expression `Pound_Avoirdupois/Gallon_US_fluid`, it is 119.826 kg/m³.")},
    // Our choice where the definition is open: the avoirdupois ounce per US gallon, beside PoundPerGallon.
    { 7, UNIT(OuncePerGallon, "oz/gal"),                 DEF(eOunce_Avoirdupois / eGallon_US_fluid), {},
        NOTE("Chosen definition: `Ounce_Avoirdupois` per `Gallon_US_fluid`. It is therefore not a 16th of `PoundPerGallon`, which uses the metric `Pound`.")},
    { 8, UNIT(PoundPerCubicFoot, "lb/ft³", "lb/ft^3"),   DEF(ePound / eCubicFoot), {},
        NOTE("Built on the metric `Pound` (500 g); with the avoirdupois pound, written as the expression `Pound_Avoirdupois/CubicFoot`, it is 16.0185 kg/m³.")},
    { 9, UNIT(PoundPerCubicInch, "lb/in³", "lb/in^3"),   DEF(ePound / eCubicInch), {},
        NOTE("Built on the metric `Pound` (500 g); with the avoirdupois pound, written as the expression `Pound_Avoirdupois/CubicInch`, it is 27679.9 kg/m³.")},
};
// These rows rest on the Mass and Volume tables, so an edit there carries through: `Pound` moves
// rows 6, 8 and 9, `Ounce_Avoirdupois` moves row 7, and `Gallon_US_fluid` moves rows 6 and 7. In
// numbers, `PoundPerGallon` is 0.5 kg / 0.003785411784 m³, about 132.086 kg/m³, and
// `OuncePerGallon` about 7.489 kg/m³. The metric rows meet at simple values: `KilogramPerLiter` is
// 1000 kg/m³, `GramPerLiter` and `MilligramPerMilliliter` are both 1, and `MicrogramPerMilliliter`
// is 0.001, the same size as `NanogramPerMicroliter` in Concentration. Equal sizes do not make
// them one unit, as each row has its own type code.
ROWS(Density);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
