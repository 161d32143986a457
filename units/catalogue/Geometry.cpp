// The geometry groups: Dimensionless, Length and Area.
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

// Dimensionless: group 1, code 0x1000, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kDimensionless[] = {
    { 1, UNIT(Unitless, "1"), DEF(Base()), {},
        NOTE("Conversions to or from `Unitless` pass the value through unchanged unless the host turns that off.")},
};
// The initialisers are positional, which is why the row spells out an empty `{}` before its note:
// the braces hold the place of the symbol list, and without them the note would land in that slot.
// Rows with neither further symbols nor a note, such as `Cable` in the Length table, simply stop
// after the definition. `Base()` takes the place of a factor here because this unit is not
// expressed through another one; `Meter` is defined the same way, whereas `SquareMeter` is derived
// as `eMeter * eMeter`. The argument below is the array's name without its leading `k`, so the two
// must be renamed together.
ROWS(Dimensionless);
// clang-format on

// Length: group 2, code 0x2000, dimension L, tag (1, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kLength[] = {
    { 1, UNIT(Meter, "m"),                                 DEF(Base()), {
        {L"m",                               "m"}}},
    { 2, UNIT(YottaMeter, "Ym"),                           DEF(1e24 * eMeter), {
        {L"Ym",                              "Ym"}}},
    { 3, UNIT(ZettaMeter, "Zm"),                           DEF(1e21 * eMeter), {
        {L"Zm",                              "Zm"}}},
    { 4, UNIT(ExaMeter, "Em"),                             DEF(1e18 * eMeter), {
        {L"Em",                              "Em"}}},
    { 5, UNIT(PetaMeter, "Pm"),                            DEF(1e15 * eMeter), {
        {L"Pm",                              "Pm"}}},
    { 6, UNIT(TeraMeter, "Tm"),                            DEF(1e12 * eMeter), {
        {L"Tm",                              "Tm"}}},
    { 7, UNIT(GigaMeter, "Gm"),                            DEF(1e9 * eMeter), {
        {L"Gm",                              "Gm"}}},
    { 8, UNIT(MegaMeter, "Mm"),                            DEF(1e6 * eMeter), {
        {L"Mm",                              "Mm"}}},
    { 9, UNIT(KiloMeter, "km"),                            DEF(1000 * eMeter), {
        {L"km",                              "km"},
        {L"km_OneChar",                      "㎞",  "km"}}},
    {10, UNIT(HectoMeter, "hm"),                           DEF(100 * eMeter), {
        {L"hm",                              "hm"}}},
    {11, UNIT(DecaMeter, "dam"),                           DEF(10 * eMeter), {
        {L"dam",                             "dam"}}},
    {12, UNIT(DeciMeter, "dm"),                            DEF(0.1 * eMeter), {
        {L"dm",                              "dm"}}},
    {13, UNIT(CentiMeter, "cm"),                           DEF(0.01 * eMeter), {
        {L"cm",                              "cm"},
        {L"cm_OneChar",                      "㎝",  "cm"}}},
    {14, UNIT(MilliMeter, "mm"),                           DEF(0.001 * eMeter), {
        {L"mm",                              "mm"},
        {L"mm_OneChar",                      "㎜",  "mm"}}},
    {15, UNIT(MicroMeter, "µm", "um"),                     DEF(1e-6 * eMeter), {
        {L"mum",                             "µm",  "um"},
        {L"um",                              "µm",  "um"},
        {L"mum_OneChar",                     "㎛",  "um"}}},
    {16, UNIT(NanoMeter, "nm"),                            DEF(1e-9 * eMeter), {
        {L"nm",                              "nm"},
        {L"nm_OneChar",                      "㎚",  "nm"}}},
    {17, UNIT(PicoMeter, "pm"),                            DEF(1e-12 * eMeter), {
        {L"pm",                              "pm"}}},
    {18, UNIT(FemtoMeter, "fm"),                           DEF(1e-15 * eMeter), {
        {L"fm",                              "fm"},
        {L"fm_OneChar",                      "㎙",  "fm"}}},
    {19, UNIT(AttoMeter, "am"),                            DEF(1e-18 * eMeter), {
        {L"am",                              "am"}}},
    {20, UNIT(ZeptoMeter, "zm"),                           DEF(1e-21 * eMeter), {
        {L"zm",                              "zm"}}},
    {21, UNIT(YoctoMeter, "ym"),                           DEF(1e-24 * eMeter), {
        {L"ym",                              "ym"}}},
    {22, UNIT(Inch, "in"),                                 DEF(eFoot / 12), {
        {L"in",                              "in"},
        {L"in_OneChar",                      "㏌",  "in"},
        {L"Inch_DoublePrime",                "″",   "\""},
        {L"Inch_FootPrimeInchDoublePrime",   "′ ″", "' \"", SymbolForm::kFeetInches},
        {L"Inch_FootPrimeDashInchDoublePrime", "′-″", "'-\"", SymbolForm::kFeetDashInches},
        {L"Inch_FootPrimeInchDoublePrime_Fraction", "′ ″", "' \"", SymbolForm::kFeetInchesFraction},
        {L"Inch_FootPrimeDashInchDoublePrime_Fraction", "′-″", "'-\"", SymbolForm::kFeetDashInchesFraction},
        {L"Inch_DoublePrime_Fraction",       "″",   "\"",   SymbolForm::kInchesFraction},
        {L"Inch_DoublePrimeDash_Fraction",   "″",   "\"",   SymbolForm::kInchesDashFraction}}},
    {23, UNIT(Foot, "ft"),                                 DEF(0.3048 * eMeter), {
        {L"ft",                              "ft"},
        {L"Foot_Prime",                      "′",   "'"}}},
    {24, UNIT(Foot_Ben, "ft (Ben)"),                       DEF(0.304799735 * eMeter), {
        {L"ft_Ben",                          "ft (Ben)"},
        {L"Foot_Ben_Prime",                  "′",   "'"}}},
    {25, UNIT(Foot_Clarke_Cape, "ft (Clarke Cape)"),       DEF(0.3047972654 * eMeter), {
        {L"ft_Clarke_Cape",                  "ft (Clarke Cape)"},
        {L"Foot_Clarke_Cape_Prime",          "′",   "'"}}},
    {26, UNIT(Foot_Indian, "ft (Indian)"),                 DEF(0.304799514 * eMeter), {
        {L"ft_Indian",                       "ft (Indian)"},
        {L"Foot_Indian_Prime",               "′",   "'"}}},
    {27, UNIT(Foot_Sear, "ft (Sear)"),                     DEF(0.30479947 * eMeter), {
        {L"ft_Sear",                         "ft (Sear)"},
        {L"Foot_Sear_Prime",                 "′",   "'"}}},
    {28, UNIT(Foot_US_Survey, "ft (US Survey)"),           DEF(0.3048006096012192 * eMeter, Exact("eMeter * 1200 / 3937", "", "NIST HB 44 (2023), Appendix C: 1 survey foot = 1200/3937 m")), {
        {L"ft_US_Survey",                    "ft (US Survey)"},
        {L"Foot_US_Survey_Prime",            "′",   "'"}}},
    {29, UNIT(Yard, "yd"),                                 DEF(3 * eFoot), {
        {L"yd",                              "yd"}}},
    {30, UNIT(Chain, "ch"),                                DEF(66 * eFoot), {
        {L"ch",                              "ch"}}},
    {31, UNIT(Chain_Engineer, "ch (Engineer)"),            DEF(100 * eFoot), {
        {L"ch_Engineer",                     "ch (Engineer)"}}},
    {32, UNIT(Furlong, "fur"),                             DEF(10 * eChain), {
        {L"fur",                             "fur"}}},
    {33, UNIT(Mile, "mi"),                                 DEF(5280 * eFoot), {
        {L"mi",                              "mi"}}},
    {34, UNIT(GeographicalMile, "mi (Geo)"),               DEF(6082 * eFoot), {
        {L"mi_Geo",                          "mi (Geo)"}},
        NOTE("6082 ft; other references often give 6080 ft.")},
    {35, UNIT(Mile_US_Survey, "mi (US Survey)"),           DEF(5280 * eFoot_US_Survey), {
        {L"mi_US_Survey",                    "mi (US Survey)"}}},
    {36, UNIT(Mile_Nautical_Int, "NM"),                    DEF(1852 * eMeter), {
        {L"NM",                              "NM"},
        {L"nmi",                             "nmi"},
        {L"nmile",                           "nmile"}}},
    {37, UNIT(Mile_Statute, "mi (Statute)"),               DEF(5280 * eFoot_US_Survey), {
        {L"mi_Statute",                      "mi (Statute)"}},
        NOTE("The US survey mile (5280 `Foot_US_Survey`), the same value as `Mile_US_Survey`; the international mile is `Mile`.")},
    {38, UNIT(Mile_Nautical_UK, "NM (Adm)"),               DEF(6080 * eFoot), {
        {L"NM_Adm",                          "NM (Adm)"},
        {L"nmi_Adm",                         "nmi (Adm)"},
        {L"nm_Adm",                          "nm (Adm)"},
        {L"nmile_Adm",                       "nmile (Adm)"}}},
    {39, UNIT(Micron, "µ", "u"),                           DEF(1e-6 * eMeter), {
        {L"mu",                              "µ",   "u"},
        {L"u",                               "µ",   "u"}}},
    {40, UNIT(MicroInch, "µin", "uin"),                    DEF(1e-6 * eInch), {
        {L"muin",                            "µin", "uin"},
        {L"uin",                             "µin", "uin"}}},
    {41, UNIT(Angstrom, "Å", "Ang"),                       DEF(1e-10 * eMeter), {
        {L"AWithRingAbove",                  "Å",   "Ang"}}},
    {42, UNIT(AstronomicalUnit, "AU"),                     DEF(149597870691 * eMeter), {
        {L"AU",                              "AU"},
        {L"AU_OneChar",                      "㍳",  "AU"}},
        NOTE("149597870691 m, an older value; the IAU 2012 value is 149597870700 m. `Parsec` and the squared and cubed units inherit it.")},
    {43, UNIT(Cable, "cable"),                             DEF(eMile_Nautical_Int / 10)},
    {44, UNIT(Cubit, "cubit"),                             DEF(18 * eInch)},
    {45, UNIT(Fathom, "fath"),                             DEF(1.8288000000000029 * eMeter, Exact("6 * eFoot", "", "NIST HB 44 (2023), Appendix C: 1 fathom = 6 ft")), {
        {L"fath",                            "fath"}}},
    {46, UNIT(Hand, "hh"),                                 DEF(4 * eInch)},
    {47, UNIT(LightYear, "ly"),                            DEF(9460730472580800 * eMeter), {
        {L"ly",                              "ly"},
        {L"ldotydot",                        "l.y."}}},
    {48, UNIT(Span, "span"),                               DEF(6 * eInch), {},
        NOTE("6 in; a span is more often reckoned as 9 in.")},
    {49, UNIT(Span_Cloth, "span (cloth)"),                 DEF(9 * eInch), {},
        NOTE("9 international inches (0.2286 m); references in the older British inch give 0.2285996 m.")},
    {50, UNIT(Parsec, "pc"),                               DEF(206264.8062 * eAstronomicalUnit), {
        {L"pc",                              "pc"},
        {L"pc_OneChar",                      "㍶",  "pc"}},
        NOTE("206264.8062 `AstronomicalUnit`, so it inherits the older astronomical unit; the IAU value is 3.0856775814913673e16 m.")},
    {51, UNIT(LeagueNautical, "NL"),                       DEF(3 * eMile_Nautical_Int), {
        {L"NL",                              "NL"},
        {L"nl",                              "nl"}}},
    {52, UNIT(LeagueStatute, "lea"),                       DEF(3 * eMile), {
        {L"lea",                             "lea"}},
        NOTE("3 international `Mile`, not 3 `Mile_Statute`.")},
    {53, UNIT(Mil, "mil"),                                 DEF(0.001 * eInch), {
        {L"thou",                            "thou"},
        {L"mil",                             "mil"},
        {L"mil_OneChar",                     "㏕",  "mil"}}},
    {54, UNIT(Mil_SwedenNorway, "thou (Sweden, Norway)"),  DEF(10000 * eMeter), {
        {L"thou_SwedenNorway",               "thou (Sweden, Norway)"},
        {L"mil_SwedenNorway",                "mil (Sweden, Norway)"}}},
    {55, UNIT(Link, "lnk"),                                DEF(eChain / 100), {
        {L"lnk",                             "lnk"},
        {L"lDot",                            "l."},
        {L"liDot",                           "li."},
        {L"lnkDot",                          "lnk."}}},
    {56, UNIT(Link_RamsdenEngineer, "lnk (Ramsden, engineer)"), DEF(1 * eFoot), {
        {L"lnk_RamsdenEngineer",             "lnk (Ramsden, engineer)"}}},
    {57, UNIT(Pace, "pace"),                               DEF(2.5 * eFoot)},
    {58, UNIT(Palm, "palm"),                               DEF(3 * eInch)},
    {59, UNIT(Rod, "rd"),                                  DEF(16.5 * eFoot), {
        {L"rd",                              "rd"},
        {L"pole",                            "pole"},
        {L"perch",                           "perch"}}},
    {60, UNIT(Rope, "rope"),                               DEF(20 * eFoot), {
        {L"rope",                            "rope"}},
        NOTE("20 international feet (6.096 m); references in the older British foot give 6.0959894 m.")},
    {61, UNIT(Skein, "skein"),                             DEF(360 * eFoot)},
    {62, UNIT(Caliber, "caliber"),                         DEF(0.01 * eInch)},
    {63, UNIT(SurveyInch, "in (US survey)"),               DEF(eFoot_US_Survey / 12)},
    {64, UNIT(SurveyYard, "yd (US survey)"),               DEF(3 * eFoot_US_Survey)},
    {65, UNIT(SurveyRod, "rd (US survey)"),                DEF(16.5 * eFoot_US_Survey)},
    {66, UNIT(Bolt, "bolt"),                               DEF(36.576 * eMeter)},
};
// Rows follow unit numbers, not dependencies: `Inch` (22) is defined through `Foot` (23). Editing
// one factor therefore moves others. From 0.3048 m, `Inch` becomes 0.3048 / 12 = 0.0254 m and
// `Mil` 0.0000254 m; `Chain` becomes 66 * 0.3048 = 20.1168 m, `Furlong` 201.168 m and `Link`
// 0.201168 m. The regional feet, `Fathom` and `Bolt` carry their own metre literals, so their main
// definitions do not follow `Foot`. Identifiers differ by case alone in places (`Mm` and `mm`,
// `NM` and `nm`), and display text repeats: five kinds of foot share the prime mark, so that text
// cannot identify a unit.
ROWS(Length);
// clang-format on

// Area: group 3, code 0x3000, dimension L^2, tag (2, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRowSource kArea[] = {
    { 1, UNIT(SquareMeter, "m²", "m^2"),                   DEF(eMeter * eMeter), {
        {L"m2",               "m²",            "m^2"},
        {L"sqm",              "m²",            "m^2"},
        {L"m2_OneChar",       "㎡",            "m^2"}}},
    { 2, UNIT(SquareInch, "in²", "in^2"),                  DEF(eInch * eInch), {
        {L"sqin",             "in²",           "in^2"},
        {L"in2",              "in²",           "in^2"}}},
    { 3, UNIT(SquareFoot, "ft²", "ft^2"),                  DEF(eFoot * eFoot), {
        {L"sqft",             "ft²",           "ft^2"},
        {L"ft2",              "ft²",           "ft^2"},
        {L"sf",               "sf"}}},
    { 4, UNIT(SquareYard, "yd²", "yd^2"),                  DEF(eYard * eYard), {
        {L"sqyd",             "yd²",           "yd^2"},
        {L"yd2",              "yd²",           "yd^2"}}},
    { 5, UNIT(Acre, "ac"),                                 DEF(10 * eSquareChain), {
        {L"ac",               "ac"}}},
    { 6, UNIT(Section, "section"),                         DEF(1 * eSquareMile), {},
        NOTE("One square international `Mile`, while `Township` is built on the US survey `Mile_Statute`; a `Township` is 36.000144 `Section`s here, not 36.")},
    { 7, UNIT(Township, "twp"),                            DEF(36 * (eMile_Statute * eMile_Statute)), {
        {L"twp",              "twp"}},
        NOTE("36 square `Mile_Statute` (the US survey mile), while `Section` uses the international `Mile`; so a `Township` is not 36 `Section`s here.")},
    { 8, UNIT(Hectare, "ha"),                              DEF(10000 * eSquareMeter), {
        {L"ha",               "ha"},
        {L"ha_OneChar",       "㏊",            "ha"}}},
    { 9, UNIT(SquareKilometer, "km²", "km^2"),             DEF(1e6 * eSquareMeter), {
        {L"km2",              "km²",           "km^2"},
        {L"sqkm",             "km²",           "km^2"},
        {L"km2_OneChar",      "㎢",            "km^2"}}},
    {10, UNIT(SquareMile, "mi²", "mi^2"),                  DEF(eMile * eMile), {
        {L"sqmi",             "mi²",           "mi^2"},
        {L"mi2",              "mi²",           "mi^2"}}},
    {11, UNIT(SquareCentimeter, "cm²", "cm^2"),            DEF(1e-4 * eSquareMeter), {
        {L"cm2",              "cm²",           "cm^2"},
        {L"sqcm",             "cm²",           "cm^2"},
        {L"cm2_OneChar",      "㎠",            "cm^2"}}},
    {12, UNIT(SquareMillimeter, "mm²", "mm^2"),            DEF(1e-6 * eSquareMeter), {
        {L"mm2",              "mm²",           "mm^2"},
        {L"sqmm",             "mm²",           "mm^2"},
        {L"mm2_OneChar",      "㎟",            "mm^2"}}},
    {13, UNIT(CircularMil, "cmil"),                        DEF((pi / 4) * eSquareMil), {
        {L"cmil",             "cmil"},
        {L"circmil",          "circ mil"}}},
    {14, UNIT(KiloCircularMil, "kcmil"),                   DEF(1000 * eCircularMil), {
        {L"kcmil",            "kcmil"}}},
    {15, UNIT(Are, "a"),                                   DEF(100 * eSquareMeter), {
        {L"a",                "a"}}},
    {16, UNIT(Barn, "b"),                                  DEF(1e-28 * eSquareMeter), {
        {L"b",                "b"}}},
    {17, UNIT(Centare, "ca"),                              DEF(1 * eSquareMeter)},
    {18, UNIT(SquareAngstrom, "Å²", "Ang^2"),              DEF(eAngstrom * eAngstrom), {
        {L"sqAWithRingAbove", "Å²",            "Ang^2"},
        {L"AWithRingAbove2",  "Å²",            "Ang^2"}}},
    {19, UNIT(SquareBolt, "bolt²", "bolt^2"),              DEF(eBolt * eBolt)},
    {20, UNIT(SquareCable, "cable²", "cable^2"),           DEF(eCable * eCable)},
    {21, UNIT(SquareCaliber, "cal²", "cal^2"),             DEF(eCaliber * eCaliber)},
    {22, UNIT(SquareCubit, "cubit²", "cubit^2"),           DEF(eCubit * eCubit)},
    {23, UNIT(SquareDecimeter, "dm²", "dm^2"),             DEF(0.01 * eSquareMeter), {
        {L"dm2",              "dm²",           "dm^2"},
        {L"sqdm",             "dm²",           "dm^2"}}},
    {24, UNIT(SquareFathom, "fath²", "fath^2"),            DEF(eFathom * eFathom), {},
        NOTE("The square of `Fathom`'s 1.8288000000000029 m, a rounded 6 ft: 24 ulps above the exact 3.34450944 m², which the exact path uses.")},
    {25, UNIT(SquareFurlong, "fur²", "fur^2"),             DEF(eFurlong * eFurlong), {
        {L"sqfur",            "fur²",          "fur^2"},
        {L"fur2",             "fur²",          "fur^2"}}},
    {26, UNIT(SquareGigameter, "Gm²", "Gm^2"),             DEF(1e18 * eSquareMeter), {
        {L"Gm2",              "Gm²",           "Gm^2"},
        {L"sqGm",             "Gm²",           "Gm^2"}}},
    {27, UNIT(SquareHand, "hh²", "hh^2"),                  DEF(eHand * eHand)},
    {28, UNIT(SquareLeagueNautical, "NL²", "NL^2"),        DEF(eLeagueNautical * eLeagueNautical), {
        {L"sqNL",             "NL²",           "NL^2"},
        {L"sqnl",             "nl²",           "nl^2"},
        {L"NL2",              "NL²",           "NL^2"},
        {L"nl2",              "nl²",           "nl^2"}}},
    {29, UNIT(SquareLeagueStatute, "lea²", "lea^2"),       DEF(eLeagueStatute * eLeagueStatute), {
        {L"sqlea",            "lea²",          "lea^2"},
        {L"lea2",             "lea²",          "lea^2"}}},
    {30, UNIT(SquareLightYear, "ly²", "ly^2"),             DEF(eLightYear * eLightYear), {
        {L"sqly",             "ly²",           "ly^2"},
        {L"sqldotydot",       "l.y.²",         "l.y.^2"},
        {L"ly2",              "ly²",           "ly^2"},
        {L"sqdotydot2",       "l.y.²",         "l.y.^2"}}},
    {31, UNIT(SquareLink, "lnk²", "lnk^2"),                DEF(eLink * eLink), {
        {L"sqlnk",            "lnk²",          "lnk^2"},
        {L"lnk2",             "lnk²",          "lnk^2"}}},
    {32, UNIT(SquareMicron, "µ²", "u^2"),                  DEF(eMicron * eMicron), {
        {L"sqmu",             "µ²",            "u^2"},
        {L"sqmu2",            "µ²",            "u^2"},
        {L"squ",              "µ²",            "u^2"},
        {L"squ2",             "µ²",            "u^2"}}},
    {33, UNIT(SquareMileNautical_UK, "NM² (Adm)", "NM^2 (Adm)"), DEF(eMile_Nautical_UK * eMile_Nautical_UK), {
        {L"sqNM_Adm",         "NM² (Adm)",     "NM^2 (Adm)"},
        {L"sqnmi_Adm",        "nmi² (Adm)",    "nmi^2 (Adm)"},
        {L"NM2_Adm",          "NM² (Adm)",     "NM^2 (Adm)"},
        {L"nmi2_Adm",         "nmi² (Adm)",    "nmi^2 (Adm)"}}},
    {34, UNIT(SquareMileStatute, "mi² (Statute)", "mi^2 (Statute)"), DEF(eMile_Statute * eMile_Statute), {
        {L"sqmi_Statute",     "mi² (Statute)", "mi^2 (Statute)"},
        {L"mi2_Statute",      "mi² (Statute)", "mi^2 (Statute)"}},
        NOTE("The square of `Mile_Statute`, the US survey mile; `SquareMile` is the international one.")},
    {35, UNIT(SquareMillimicron, "mµ²", "mu^2"),           DEF(1e-18 * eSquareMeter)},
    {36, UNIT(SquarePace, "pace²", "pace^2"),              DEF(ePace * ePace)},
    {37, UNIT(SquarePalm, "palm²", "palm^2"),              DEF(ePalm * ePalm)},
    {38, UNIT(SquareParsec, "pc²", "pc^2"),                DEF(eParsec * eParsec), {
        {L"sqpc",             "pc²",           "pc^2"},
        {L"pc2",              "pc²",           "pc^2"}},
        NOTE("Built on `Parsec`, which inherits the older `AstronomicalUnit`.")},
    {39, UNIT(SquarePerch, "rd²", "rd^2"),                 DEF(eRod * eRod), {
        {L"sqrd",             "rd²",           "rd^2"},
        {L"rd2",              "rd²",           "rd^2"}}},
    {40, UNIT(SquareRope, "rope²", "rope^2"),              DEF(eRope * eRope)},
    {41, UNIT(SquareSkein, "skein²", "skein^2"),           DEF(eSkein * eSkein)},
    {42, UNIT(SquareSpan, "span²", "span^2"),              DEF(eSpan * eSpan), {},
        NOTE("Built on the catalogue's 6-inch `Span`: 36 in² (0.02322576 m²); with the 9-inch span of most references (`Span_Cloth`) it is 81 in² (0.05225796 m²).")},
    {43, UNIT(SquareSurveyFoot, "ft² (US survey)", "ft^2 (US survey)"), DEF(eFoot_US_Survey * eFoot_US_Survey)},
    {44, UNIT(SquareChain, "ch²", "ch^2"),                 DEF(eChain * eChain)},
    {45, UNIT(SquareMil, "mil²", "mil^2"),                 DEF(eMil * eMil), {
        {L"sqmil",            "mil²",          "mil^2"}}},
    {46, UNIT(SquareAstronomicalUnit, "AU²", "AU^2"),      DEF(eAstronomicalUnit * eAstronomicalUnit), {
        {L"sqAU",             "AU²",           "AU^2"},
        {L"AU2",              "AU²",           "AU^2"}},
        NOTE("Built on the older `AstronomicalUnit` (149597870691 m).")},
    {47, UNIT(SurveyAcre, "ac (US survey)"),               DEF(4046.872609874252 * eSquareMeter, Exact("43560 * (eFoot_US_Survey * eFoot_US_Survey)", "", "NIST HB 44 (2023), Appendix C: 1 acre = 43 560 survey ft²"))},
    {48, UNIT(SquareSurveyYard, "yd² (US survey)", "yd^2 (US survey)"), DEF(eSurveyYard * eSurveyYard)},
    {49, UNIT(Board, "bd"),                                DEF(eInch * eFoot), {
        {L"bd",               "bd"}}},
    {50, UNIT(Cord, "cord"),                               DEF(192 * eBoard), {},
        NOTE("An area here: 192 `Board` (1.48644864 m²), not the 128 cubic-foot volume of stacked wood.")},
};
ROWS(Area);
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
