// The geometry groups: Dimensionless, Length and Area.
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

// Dimensionless: group 1, code 0x1000, 1 unit, dimension 1, tag (0, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kDimensionless[] = {
    { 1, UNIT(Unitless), {}, DEF(Base()),
        NOTE("Conversions to or from `Unitless` pass the value through unchanged unless the host turns that off.")},
};
// clang-format on

// Length: group 2, code 0x2000, 66 units, dimension L, tag (1, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kLength[] = {
    { 1, UNIT(Meter),                {L"m"},                                                      DEF(Base())},
    { 2, UNIT(YottaMeter),           {L"Ym"},                                                     DEF(1e24 * eMeter)},
    { 3, UNIT(ZettaMeter),           {L"Zm"},                                                     DEF(1e21 * eMeter)},
    { 4, UNIT(ExaMeter),             {L"Em"},                                                     DEF(1e18 * eMeter)},
    { 5, UNIT(PetaMeter),            {L"Pm"},                                                     DEF(1e15 * eMeter)},
    { 6, UNIT(TeraMeter),            {L"Tm"},                                                     DEF(1e12 * eMeter)},
    { 7, UNIT(GigaMeter),            {L"Gm"},                                                     DEF(1e9 * eMeter)},
    { 8, UNIT(MegaMeter),            {L"Mm"},                                                     DEF(1e6 * eMeter)},
    { 9, UNIT(KiloMeter),            {L"km", L"km_OneChar"},                                      DEF(1000 * eMeter)},
    {10, UNIT(HectoMeter),           {L"hm"},                                                     DEF(100 * eMeter)},
    {11, UNIT(DecaMeter),            {L"dam"},                                                    DEF(10 * eMeter)},
    {12, UNIT(DeciMeter),            {L"dm"},                                                     DEF(0.1 * eMeter)},
    {13, UNIT(CentiMeter),           {L"cm", L"cm_OneChar"},                                      DEF(0.01 * eMeter)},
    {14, UNIT(MilliMeter),           {L"mm", L"mm_OneChar"},                                      DEF(0.001 * eMeter)},
    {15, UNIT(MicroMeter),           {L"mum", L"um", L"mum_OneChar"},                             DEF(1e-6 * eMeter)},
    {16, UNIT(NanoMeter),            {L"nm", L"nm_OneChar"},                                      DEF(1e-9 * eMeter)},
    {17, UNIT(PicoMeter),            {L"pm"},                                                     DEF(1e-12 * eMeter)},
    {18, UNIT(FemtoMeter),           {L"fm", L"fm_OneChar"},                                      DEF(1e-15 * eMeter)},
    {19, UNIT(AttoMeter),            {L"am"},                                                     DEF(1e-18 * eMeter)},
    {20, UNIT(ZeptoMeter),           {L"zm"},                                                     DEF(1e-21 * eMeter)},
    {21, UNIT(YoctoMeter),           {L"ym"},                                                     DEF(1e-24 * eMeter)},
    {22, UNIT(Inch),                 {L"in", L"in_OneChar", L"Inch_DoublePrime", L"Inch_FootPrimeInchDoublePrime", L"Inch_FootPrimeDashInchDoublePrime", L"Inch_FootPrimeInchDoublePrime_Fraction", L"Inch_FootPrimeDashInchDoublePrime_Fraction", L"Inch_DoublePrime_Fraction", L"Inch_DoublePrimeDash_Fraction"}, DEF(eFoot / 12)},
    {23, UNIT(Foot),                 {L"ft", L"Foot_Prime"},                                      DEF(0.3048 * eMeter)},
    {24, UNIT(Foot_Ben),             {L"ft_Ben", L"Foot_Ben_Prime"},                              DEF(0.304799735 * eMeter)},
    {25, UNIT(Foot_Clarke_Cape),     {L"ft_Clarke_Cape", L"Foot_Clarke_Cape_Prime"},              DEF(0.3047972654 * eMeter)},
    {26, UNIT(Foot_Indian),          {L"ft_Indian", L"Foot_Indian_Prime"},                        DEF(0.304799514 * eMeter)},
    {27, UNIT(Foot_Sear),            {L"ft_Sear", L"Foot_Sear_Prime"},                            DEF(0.30479947 * eMeter)},
    {28, UNIT(Foot_US_Survey),       {L"ft_US_Survey", L"Foot_US_Survey_Prime"},                  DEF(0.3048006096012192 * eMeter)},
    {29, UNIT(Yard),                 {L"yd"},                                                     DEF(3 * eFoot)},
    {30, UNIT(Chain),                {L"ch"},                                                     DEF(66 * eFoot)},
    {31, UNIT(Chain_Engineer),       {L"ch_Engineer"},                                            DEF(100 * eFoot)},
    {32, UNIT(Furlong),              {L"fur"},                                                    DEF(10 * eChain)},
    {33, UNIT(Mile),                 {L"mi"},                                                     DEF(5280 * eFoot)},
    {34, UNIT(GeographicalMile),     {L"mi_Geo"},                                                 DEF(6082 * eFoot),
        NOTE("6082 ft; other references often give 6080 ft.")},
    {35, UNIT(Mile_US_Survey),       {L"mi_US_Survey"},                                           DEF(5280 * eFoot_US_Survey)},
    {36, UNIT(Mile_Nautical_Int),    {L"NM", L"nmi", L"nmile"},                                   DEF(1852 * eMeter)},
    {37, UNIT(Mile_Statute),         {L"mi_Statute"},                                             DEF(5280 * eFoot_US_Survey),
        NOTE("The US survey mile (5280 `Foot_US_Survey`), the same value as `Mile_US_Survey`; the international mile is `Mile`.")},
    {38, UNIT(Mile_Nautical_UK),     {L"NM_Adm", L"nmi_Adm", L"nm_Adm", L"nmile_Adm"},            DEF(6080 * eFoot)},
    {39, UNIT(Micron),               {L"mu", L"u"},                                               DEF(1e-6 * eMeter)},
    {40, UNIT(MicroInch),            {L"muin", L"uin"},                                           DEF(1e-6 * eInch)},
    {41, UNIT(Angstrom),             {L"AWithRingAbove"},                                         DEF(1e-10 * eMeter)},
    {42, UNIT(AstronomicalUnit),     {L"AU", L"AU_OneChar"},                                      DEF(149597870691 * eMeter),
        NOTE("149597870691 m, an older value; the IAU 2012 value is 149597870700 m. `Parsec` and the squared and cubed units inherit it.")},
    {43, UNIT(Cable),                {},                                                          DEF(eMile_Nautical_Int / 10)},
    {44, UNIT(Cubit),                {},                                                          DEF(18 * eInch)},
    {45, UNIT(Fathom),               {L"fath"},                                                   DEF(1.8288000000000029 * eMeter)},
    {46, UNIT(Hand),                 {},                                                          DEF(4 * eInch)},
    {47, UNIT(LightYear),            {L"ly", L"ldotydot"},                                        DEF(9460730472580800 * eMeter)},
    {48, UNIT(Span),                 {},                                                          DEF(6 * eInch),
        NOTE("6 in; a span is more often reckoned as 9 in.")},
    {49, UNIT(Span_Cloth),           {},                                                          DEF(9 * eInch),
        NOTE("9 international inches (0.2286 m); references in the older British inch give 0.2285996 m.")},
    {50, UNIT(Parsec),               {L"pc", L"pc_OneChar"},                                      DEF(206264.8062 * eAstronomicalUnit),
        NOTE("206264.8062 `AstronomicalUnit`, so it inherits the older astronomical unit; the IAU value is 3.0856775814913673e16 m.")},
    {51, UNIT(LeagueNautical),       {L"NL", L"nl"},                                              DEF(3 * eMile_Nautical_Int)},
    {52, UNIT(LeagueStatute),        {L"lea"},                                                    DEF(3 * eMile),
        NOTE("3 international `Mile`, not 3 `Mile_Statute`.")},
    {53, UNIT(Mil),                  {L"thou", L"mil", L"mil_OneChar"},                           DEF(0.001 * eInch)},
    {54, UNIT(Mil_SwedenNorway),     {L"thou_SwedenNorway", L"mil_SwedenNorway"},                 DEF(10000 * eMeter)},
    {55, UNIT(Link),                 {L"lnk", L"lDot", L"liDot", L"lnkDot"},                      DEF(eChain / 100)},
    {56, UNIT(Link_RamsdenEngineer), {L"lnk_RamsdenEngineer"},                                    DEF(1 * eFoot)},
    {57, UNIT(Pace),                 {},                                                          DEF(2.5 * eFoot)},
    {58, UNIT(Palm),                 {},                                                          DEF(3 * eInch)},
    {59, UNIT(Rod),                  {L"rd", L"pole", L"perch"},                                  DEF(16.5 * eFoot)},
    {60, UNIT(Rope),                 {L"rope"},                                                   DEF(20 * eFoot),
        NOTE("20 international feet (6.096 m); references in the older British foot give 6.0959894 m.")},
    {61, UNIT(Skein),                {},                                                          DEF(360 * eFoot)},
    {62, UNIT(Caliber),              {},                                                          DEF(0.01 * eInch)},
    {63, UNIT(SurveyInch),           {},                                                          DEF(eFoot_US_Survey / 12)},
    {64, UNIT(SurveyYard),           {},                                                          DEF(3 * eFoot_US_Survey)},
    {65, UNIT(SurveyRod),            {},                                                          DEF(16.5 * eFoot_US_Survey)},
    {66, UNIT(Bolt),                 {},                                                          DEF(36.576 * eMeter)},
};
// clang-format on

// Area: group 3, code 0x3000, 50 units, dimension L^2, tag (2, 0, 0, 0, 0, 0, 0).
// clang-format off
constexpr UnitRow kArea[] = {
    { 1, UNIT(SquareMeter),            {L"m2", L"sqm", L"m2_OneChar"},                       DEF(eMeter * eMeter)},
    { 2, UNIT(SquareInch),             {L"sqin", L"in2"},                                    DEF(eInch * eInch)},
    { 3, UNIT(SquareFoot),             {L"sqft", L"ft2", L"sf"},                             DEF(eFoot * eFoot)},
    { 4, UNIT(SquareYard),             {L"sqyd", L"yd2"},                                    DEF(eYard * eYard)},
    { 5, UNIT(Acre),                   {L"ac"},                                              DEF(10 * eSquareChain)},
    { 6, UNIT(Section),                {},                                                   DEF(1 * eSquareMile),
        NOTE("One square international `Mile`, while `Township` is built on the US survey `Mile_Statute`; a `Township` is 36.000144 `Section`s here, not 36.")},
    { 7, UNIT(Township),               {L"twp"},                                             DEF(36 * (eMile_Statute * eMile_Statute)),
        NOTE("36 square `Mile_Statute` (the US survey mile), while `Section` uses the international `Mile`; so a `Township` is not 36 `Section`s here.")},
    { 8, UNIT(Hectare),                {L"ha", L"ha_OneChar"},                               DEF(10000 * eSquareMeter)},
    { 9, UNIT(SquareKilometer),        {L"km2", L"sqkm", L"km2_OneChar"},                    DEF(1e6 * eSquareMeter)},
    {10, UNIT(SquareMile),             {L"sqmi", L"mi2"},                                    DEF(eMile * eMile)},
    {11, UNIT(SquareCentimeter),       {L"cm2", L"sqcm", L"cm2_OneChar"},                    DEF(1e-4 * eSquareMeter)},
    {12, UNIT(SquareMillimeter),       {L"mm2", L"sqmm", L"mm2_OneChar"},                    DEF(1e-6 * eSquareMeter)},
    {13, UNIT(CircularMil),            {L"cmil", L"circmil"},                                DEF((pi / 4) * eSquareMil)},
    {14, UNIT(KiloCircularMil),        {L"kcmil"},                                           DEF(1000 * eCircularMil)},
    {15, UNIT(Are),                    {L"a"},                                               DEF(100 * eSquareMeter)},
    {16, UNIT(Barn),                   {L"b"},                                               DEF(1e-28 * eSquareMeter)},
    {17, UNIT(Centare),                {},                                                   DEF(1 * eSquareMeter)},
    {18, UNIT(SquareAngstrom),         {L"sqAWithRingAbove", L"AWithRingAbove2"},            DEF(eAngstrom * eAngstrom)},
    {19, UNIT(SquareBolt),             {},                                                   DEF(eBolt * eBolt)},
    {20, UNIT(SquareCable),            {},                                                   DEF(eCable * eCable)},
    {21, UNIT(SquareCaliber),          {},                                                   DEF(eCaliber * eCaliber)},
    {22, UNIT(SquareCubit),            {},                                                   DEF(eCubit * eCubit)},
    {23, UNIT(SquareDecimeter),        {L"dm2", L"sqdm"},                                    DEF(0.01 * eSquareMeter)},
    {24, UNIT(SquareFathom),           {},                                                   DEF(eFathom * eFathom)},
    {25, UNIT(SquareFurlong),          {L"sqfur", L"fur2"},                                  DEF(eFurlong * eFurlong)},
    {26, UNIT(SquareGigameter),        {L"Gm2", L"sqGm"},                                    DEF(1e18 * eSquareMeter)},
    {27, UNIT(SquareHand),             {},                                                   DEF(eHand * eHand)},
    {28, UNIT(SquareLeagueNautical),   {L"sqNL", L"sqnl", L"NL2", L"nl2"},                   DEF(eLeagueNautical * eLeagueNautical)},
    {29, UNIT(SquareLeagueStatute),    {L"sqlea", L"lea2"},                                  DEF(eLeagueStatute * eLeagueStatute)},
    {30, UNIT(SquareLightYear),        {L"sqly", L"sqldotydot", L"ly2", L"sqdotydot2"},      DEF(eLightYear * eLightYear)},
    {31, UNIT(SquareLink),             {L"sqlnk", L"lnk2"},                                  DEF(eLink * eLink)},
    {32, UNIT(SquareMicron),           {L"sqmu", L"sqmu2", L"squ", L"squ2"},                 DEF(eMicron * eMicron)},
    {33, UNIT(SquareMileNautical_UK),  {L"sqNM_Adm", L"sqnmi_Adm", L"NM2_Adm", L"nmi2_Adm"}, DEF(eMile_Nautical_UK * eMile_Nautical_UK)},
    {34, UNIT(SquareMileStatute),      {L"sqmi_Statute", L"mi2_Statute"},                    DEF(eMile_Statute * eMile_Statute),
        NOTE("The square of `Mile_Statute`, the US survey mile; `SquareMile` is the international one.")},
    {35, UNIT(SquareMillimicron),      {},                                                   DEF(1e-18 * eSquareMeter)},
    {36, UNIT(SquarePace),             {},                                                   DEF(ePace * ePace)},
    {37, UNIT(SquarePalm),             {},                                                   DEF(ePalm * ePalm)},
    {38, UNIT(SquareParsec),           {L"sqpc", L"pc2"},                                    DEF(eParsec * eParsec),
        NOTE("Built on `Parsec`, which inherits the older `AstronomicalUnit`.")},
    {39, UNIT(SquarePerch),            {L"sqrd", L"rd2"},                                    DEF(eRod * eRod)},
    {40, UNIT(SquareRope),             {},                                                   DEF(eRope * eRope)},
    {41, UNIT(SquareSkein),            {},                                                   DEF(eSkein * eSkein)},
    {42, UNIT(SquareSpan),             {},                                                   DEF(eSpan * eSpan)},
    {43, UNIT(SquareSurveyFoot),       {},                                                   DEF(eFoot_US_Survey * eFoot_US_Survey)},
    {44, UNIT(SquareChain),            {},                                                   DEF(eChain * eChain)},
    {45, UNIT(SquareMil),              {L"sqmil"},                                           DEF(eMil * eMil)},
    {46, UNIT(SquareAstronomicalUnit), {L"sqAU", L"AU2"},                                    DEF(eAstronomicalUnit * eAstronomicalUnit),
        NOTE("Built on the older `AstronomicalUnit` (149597870691 m).")},
    {47, UNIT(SurveyAcre),             {},                                                   DEF(4046.872609874252 * eSquareMeter)},
    {48, UNIT(SquareSurveyYard),       {},                                                   DEF(eSurveyYard * eSurveyYard)},
    {49, UNIT(Board),                  {L"bd"},                                              DEF(eInch * eFoot)},
    {50, UNIT(Cord),                   {},                                                   DEF(192 * eBoard),
        NOTE("An area here: 192 `Board` (1.48644864 m²), not the 128 cubic-foot volume of stacked wood.")},
};
// clang-format on

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
