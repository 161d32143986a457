// The notes of the catalogue reference, one per unit. Each states what the
// catalogue's value is and how it differs from the usual reference value; the
// values themselves stay as they are, since stored codes and factors rely on
// them. Keep a note true to the factor printed beside it.
#include "Notes.h"

namespace catalogue_reference {

using namespace ksv::IDesignPropertyUnits;

// clang-format off
const UnitNote kUnitNotes[] = {
    // Dimensionless
    {eUnitless, "Conversions to or from `Unitless` pass the value through unchanged unless the host turns that off."},

    // Length
    {eGeographicalMile, "6082 ft; other references often give 6080 ft."},
    {eMile_Statute, "The US survey mile (5280 `Foot_US_Survey`), the same value as `Mile_US_Survey`; the international mile is `Mile`."},
    {eAstronomicalUnit, "149597870691 m, an older value; the IAU 2012 value is 149597870700 m. `Parsec` and the squared and cubed units inherit it."},
    {eSpan, "6 in; a span is more often reckoned as 9 in."},
    {eParsec, "206264.8062 `AstronomicalUnit`, so it inherits the older astronomical unit; the IAU value is 3.0856775814913673e16 m."},
    {eLeagueStatute, "3 international `Mile`, not 3 `Mile_Statute`."},

    // Area
    {eSection, "One square international `Mile`, while `Township` is built on the US survey `Mile_Statute`; a `Township` is 36.000144 `Section`s here, not 36."},
    {eTownship, "36 square `Mile_Statute` (the US survey mile), while `Section` uses the international `Mile`; so a `Township` is not 36 `Section`s here."},
    {eSquareMileStatute, "The square of `Mile_Statute`, the US survey mile; `SquareMile` is the international one."},
    {eSquareAstronomicalUnit, "Built on the older `AstronomicalUnit` (149597870691 m)."},
    {eSquareParsec, "Built on `Parsec`, which inherits the older `AstronomicalUnit`."},
    {eCord, "An area here: 192 `Board` (1.48644864 m²), not the 128 cubic-foot volume of stacked wood."},

    // Volume
    {eTablespoon, "The metric tablespoon, 15 mL; the US one is `Tablespoon_US`."},
    {eCup, "The metric cup, 250 mL; the US one is `Cup_US`."},
    {eBushel_US_dryHeaped, "1.25 struck bushels (`Bushel_US_dryLevel`); other references often give 1.278."},
    {eCubicAstronomicalUnit, "Built on the older `AstronomicalUnit` (149597870691 m)."},
    {eCubicParsec, "Built on `Parsec`, which inherits the older `AstronomicalUnit`."},
    {eCubicMileStatute, "The cube of `Mile_Statute`, the US survey mile; `CubicMile` is the international one."},
    {eTeaspoon, "The metric teaspoon, 5 mL; the US one is `Teaspoon_US`."},
    {eTeaspoon_Imp, "A 24th of an imperial gill (`Gill_Imp`), about 5.919 mL; references disagree on the imperial teaspoon."},
    {eBarrel_US_dry, "3.28125 `Bushel_US_dryLevel`; the legal US dry barrel is 7056 cubic inches (0.115627123584 m³)."},
    {eDram, "A volume, 3.6967e-6 m³, beside the `FluidDram` (an eighth of `FluidOunce_US`); the mass dram is `Dram_Avoidupois`."},
    {eHogshead_Imp, "72 imperial gallons (2 `Barrel_Imp`); references more often give 52.5 or 54 imperial gallons."},

    // Mass
    {ePound, "A metric pound of 500 g, not the avoirdupois pound (`Pound_Avoirdupois`, 0.45359237 kg). The units built on it share this: `PoundPerGallon`, `PoundPerCubicFoot`, `PoundPerCubicInch`, `PoundPerSecond`, `PoundPerMinute`, `PoundPerHour`, `PoundMassPerFootSecond` and `PoundsMassPerFootHour`."},
    {ePound_Avoirdupois, "The pound most references mean (7000 `Grain`); `Pound` is a metric 500 g."},
    {eCarat, "3 `Grain` (about 0.194 g); the metric carat of 0.2 g is `Carat_Metric`."},
    {eDram_Avoidupois, "27 `Grain`; other references give 27.34375 grains (a 16th of an avoirdupois ounce)."},
    {eTael, "50 g (the mainland Chinese market tael); other taels are near 37.5 g."},
    {eDalton, "1.6609021e-27 kg; the CODATA 2018 value is 1.66053906660e-27 kg."},

    // LinearWeight
    {ePoundPerFoot, "Uses the avoirdupois pound (`Pound_Avoirdupois` per `Foot`), unlike the density, mass-flow and viscosity units built on the metric `Pound`."},

    // Frequency
    {eRevolutionPerMinute, "1/60 Hz: one revolution counts as one cycle, not 2π rad."},

    // ElectricCharge
    {eFaraday, "96485.3383 C, an older CODATA value; CODATA 2018 gives 96485.33212 C."},

    // BitRate
    {eBitPerSecond, "1.25 `Baud`: the bit rates count ten baud per eight-bit byte."},
    {eBytePerSecond, "10 `Baud`: the bit rates count ten baud per byte."},
    {eKilobitsPerSecond, "1000 `BitPerSecond` (1250 `Baud`), a decimal kilo, while `Kilobit` is 1024 bits."},
    {eKilobytesPerSecond, "1024 `BytePerSecond` (10240 `Baud`), a binary kilo."},
    {eMegabitPerSec, "10^6 `BitPerSecond` (1250000 `Baud`), a decimal mega, while `Megabit` is 1024² bits."},
    {eMegabytePerSecond, "1024² `BytePerSecond` (10485760 `Baud`), a binary mega."},

    // Density
    {ePoundPerGallon, "Built on the metric `Pound` (500 g) per `Gallon_US_fluid`; with the avoirdupois pound it would be 119.826 kg/m³."},
    {eOuncePerGallon, "Chosen definition: `Ounce_Avoirdupois` per `Gallon_US_fluid`. It is therefore not a 16th of `PoundPerGallon`, which uses the metric `Pound`."},
    {ePoundPerCubicFoot, "Built on the metric `Pound` (500 g); with the avoirdupois pound it would be 16.0185 kg/m³."},
    {ePoundPerCubicInch, "Built on the metric `Pound` (500 g); with the avoirdupois pound it would be 27679.9 kg/m³."},

    // Energy
    {eCalorie, "The International Table calorie, 4.1868 J (the thermochemical calorie is `Calorie_Thermochemical`)."},
    {eBritishThermalUnit_ISO, "1054.5 J; the International Table Btu is `BritishThermalUnit_INT` (1055.05585262 J)."},
    {eElectronvolt, "1.602176487e-19 J, the CODATA 2006 value; the exact SI value is 1.602176634e-19 J. `KiloElectronVolt` and `MegaElectronVolt` inherit it."},
    {eCalorie_15C, "4.1855 J; NIST gives 4.18580 J for the 15 °C calorie."},
    {eCalorie_3p98C, "4.2045 J, a value few references share."},

    // MassFlowRate
    {ePoundPerSecond, "Built on the metric `Pound` (500 g)."},
    {ePoundPerMinute, "Built on the metric `Pound` (500 g)."},
    {ePoundPerHour, "Built on the metric `Pound` (500 g)."},

    // Power
    {eHorsepower_European_Electrical, "Chosen definition: 736 W."},

    // Pressure
    {eInchOfWater, "249.082 Pa, water at 39.2 °F; `InchOfWaterPer100Foot` and `FootOfWaterPer100Foot` use 248.84 Pa per inch (water at 60 °F)."},
    {eFootOfWater, "12 `InchOfWater`, so water at 39.2 °F."},

    // ComputerStorage
    {eKilobyte, "1024 bytes, like `Kibibyte`."},
    {eMegabyte, "1024² bytes, like `Mebibyte`."},
    {eGigabyte, "1024³ bytes, like `Gibibyte`."},
    {eTerabyte, "1024⁴ bytes, like `Tebibyte`."},
    {eKilobit, "1024 bits, a binary kilo (the bit rates use a decimal one)."},
    {eMegabit, "1024² bits, a binary mega (the bit rates use a decimal one)."},
    {eGigabit, "1024³ bits, a binary giga."},
    {ePetabyte, "1024⁵ bytes, like `Pebibyte`."},
    {eExabyte, "1024⁶ bytes, like `Exbibyte`."},
    {eZettabyte, "1024⁷ bytes, like `Zebibyte`."},
    {eYottabyte, "1024⁸ bytes, like `Yobibyte`."},

    // Time
    {eMonth, "30 days."},
    {eYear, "365 days; the longer years are `Year_Gregorian`, `Year_Julian` and the astronomical ones."},
    {eAnnum, "Chosen definition: 365.25 `Day`, the Julian year (the same value as `Year_Julian`)."},
    {eDecade, "10 years of 365 days."},
    {eCentury, "100 years of 365 days; `Century_Julian` uses 365.25."},
    {eMillenium, "1000 years of 365 days; see `Millenium_Gregorian` and `Millenium_Julian`."},

    // DynamicViscosity
    {ePoundMassPerFootSecond, "Built on the metric `Pound` (500 g)."},
    {ePoundsMassPerFootHour, "Built on the metric `Pound` (500 g)."},

    // Friction
    {eInchOfWaterPer100Foot, "248.84 Pa (an inch of water at 60 °F) per 100 ft, 8.164042 Pa/m; `InchOfWater` itself is 249.082 Pa (39.2 °F)."},
    {eFootOfWaterPer100Foot, "12 `InchOfWaterPer100Foot`: 248.84 Pa per inch of water (60 °F), unlike `FootOfWater`."},

    // RotationalLineSpringCoefficient
    {eKipFootPerDegreePerFoot, "The global name is exactly `KipFootPerDegreePerFoot,` followed by three blanks; the plain `KipFootPerDegreePerFoot` is its symbol 1, not a unit name."},
};
// clang-format on

const size_t kUnitNoteCount = sizeof(kUnitNotes) / sizeof(kUnitNotes[0]);

}  // namespace catalogue_reference
