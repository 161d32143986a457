// The vocabulary of common words, the words decided as ambiguous, and the SI
// prefixes: the word service's own data (see Words.h for where each is
// consulted). One row per word, with where the word comes from.
#include "words/Vocabulary.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

namespace {

// The tables as they are written, read only while compiling them.
struct VocabularySource {
    // The spelling is written out in full, with case and plural as part of it: "hp" and "HP", or
    // "foot" and "feet", are separate rows.
    const wchar_t* word;
    // Either one catalogue word or an expression. "dl" has "L/10", so 5 dl are 0.5 L; "rev" has
    // "Degree*360", so 2 rev are 720 degrees. Code that takes a target must be ready for both
    // shapes.
    const wchar_t* target;
    // A narrow literal, unlike the two wide texts above, and for that reason read back with Text
    // and not with Wide.
    const char* source;
};
// A word with more than one reading, and the advice that goes with it. No word of this table also
// stands in the vocabulary table; a word added to one has to be kept out of the other, or it would
// be settled and undecided at once.
struct DecisionSource {
    // Spellings are decided one by one. "ton" and "tons" have a row each, and "pound" is undecided
    // here while "pounds" stands in the vocabulary as the avoirdupois pound. Nothing in the tables
    // carries a singular's row over to its plural.
    const wchar_t* word;
    // Catalogue words, filled from the front: "ton" has four, "gal" two, "nL" one. The slots a row
    // leaves out are null pointers, and a row with more than kMaxCandidates does not compile. A
    // single candidate does not make the word clear: the other reading of "nL", the nanolitre, is
    // named only in the reason.
    const wchar_t* candidates[Decision::kMaxCandidates];
    // Names the readings and the spellings that avoid the doubt. Nothing ties it to the
    // candidates, so when one of them changes, the words and numbers quoted here have to be
    // changed by hand.
    const char* reason;
};
// One spelling of an SI prefix. A prefix with several spellings takes several rows with the same
// power in each: "da" stands once with deca and once with deka, and micro has a row for the micro
// sign, one for the Greek mu and one for the letter u.
struct PrefixSource {
    // Not unique: "da" occurs twice, so the first match by symbol is enough for the power but not
    // for the name. Case tells prefixes apart, as "M" is 6 and "m" is -3, "P" is 15 and "p" is
    // -12.
    const wchar_t* symbol;
    // Belongs with the spelt-out unit names, as the symbol belongs with the unit symbols: kilo
    // with metre, k with m. The names are in lower case throughout.
    const wchar_t* name;
    // The exponent and not the factor: "k" holds 3 for 1000, "n" holds -9 for 1e-9. Exponents can
    // be added or negated without rounding, whereas a negative power of ten has no exact double.
    int power10;
};
// A unit that takes prefixes, with its spellings split by kind. The split lets a reader join "k"
// with "m" and "kilo" with "metre" without also accepting "k" with "metre".
struct PrefixBaseSource {
    // Unused slots are null. The ohm fills three, with the Greek omega, the ohm sign and the
    // letters "ohm", which are a symbol and a name at once. A text can also be a prefix and a
    // unit: "m" is milli and the metre, "T" is tera and the tesla.
    const wchar_t* symbols[PrefixBase::kMaxSpellings];
    // May be empty altogether: the volt-ampere row has none, so a loop over the names cannot count
    // on a spelling at index 0.
    const wchar_t* names[PrefixBase::kMaxSpellings];
    // What the unit means without a prefix, in the same two shapes as the vocabulary's targets:
    // "Meter" is a catalogue word, "W*h" an expression. The row for mass is the gram and not the
    // kilogram, so "kg" is 10^3 times Gram and "mg" 10^-3 times Gram.
    const wchar_t* target;
};

}  // namespace

// clang-format off
constexpr VocabularySource kVocabularySource[] = {
    // word                 target (a catalogue word or an expression of them)   source
    {L"metre", L"Meter", "British spelling of the SI metre"},
    {L"metres", L"Meter", "British spelling of the SI metre"},
    {L"meter", L"Meter", "US spelling of the SI metre"},
    {L"meters", L"Meter", "US spelling of the SI metre"},
    {L"kilometre", L"KiloMeter", "spellings and plurals of the kilometre"},
    {L"kilometres", L"KiloMeter", "spellings and plurals of the kilometre"},
    {L"kilometer", L"KiloMeter", "spellings and plurals of the kilometre"},
    {L"kilometers", L"KiloMeter", "spellings and plurals of the kilometre"},
    {L"centimetre", L"CentiMeter", "spellings and plurals of the centimetre"},
    {L"centimetres", L"CentiMeter", "spellings and plurals of the centimetre"},
    {L"centimeter", L"CentiMeter", "spellings and plurals of the centimetre"},
    {L"centimeters", L"CentiMeter", "spellings and plurals of the centimetre"},
    {L"millimetre", L"MilliMeter", "spellings and plurals of the millimetre"},
    {L"millimetres", L"MilliMeter", "spellings and plurals of the millimetre"},
    {L"millimeter", L"MilliMeter", "spellings and plurals of the millimetre"},
    {L"millimeters", L"MilliMeter", "spellings and plurals of the millimetre"},
    {L"micrometre", L"MicroMeter", "spellings and plurals of the micrometre"},
    {L"micrometres", L"MicroMeter", "spellings and plurals of the micrometre"},
    {L"micrometer", L"MicroMeter", "spellings and plurals of the micrometre"},
    {L"micrometers", L"MicroMeter", "spellings and plurals of the micrometre"},
    {L"microns", L"MicroMeter", "spellings and plurals of the micrometre"},
    {L"nanometre", L"NanoMeter", "spellings and plurals of the nanometre"},
    {L"nanometres", L"NanoMeter", "spellings and plurals of the nanometre"},
    {L"nanometer", L"NanoMeter", "spellings and plurals of the nanometre"},
    {L"nanometers", L"NanoMeter", "spellings and plurals of the nanometre"},
    {L"foot", L"Foot", "the international foot and its plural"},
    {L"feet", L"Foot", "the international foot and its plural"},
    {L"inch", L"Inch", "the international inch and its plural"},
    {L"inches", L"Inch", "the international inch and its plural"},
    {L"yard", L"Yard", "the international yard and its plural"},
    {L"yards", L"Yard", "the international yard and its plural"},
    {L"mile", L"Mile", "the statute mile and its plural"},
    {L"miles", L"Mile", "the statute mile and its plural"},
    {L"nautical_mile", L"Mile_Nautical_Int", "the international nautical mile, as UDUNITS and Pint spell it"},
    {L"nautical_miles", L"Mile_Nautical_Int", "the international nautical mile, as UDUNITS and Pint spell it"},
    {L"mils", L"Mil", "plural of the mil (a thousandth of an inch)"},
    {L"angstrom", L"Angstrom", "the ångström as typed without the ring, and the letter Å"},
    {L"angstroms", L"Angstrom", "the ångström as typed without the ring, and the letter Å"},
    {L"Å", L"Angstrom", "the ångström as typed without the ring, and the letter Å"},
    {L"sq_ft", L"SquareFoot", "square foot as spreadsheets write it"},
    {L"ft²", L"SquareFoot", "square foot as spreadsheets write it"},
    {L"sq_in", L"SquareInch", "square inch as spreadsheets write it"},
    {L"sqin", L"SquareInch", "square inch as spreadsheets write it"},
    {L"sq_m", L"SquareMeter", "square metre as spreadsheets write it"},
    {L"acre", L"Acre", "the acre and its plural"},
    {L"acres", L"Acre", "the acre and its plural"},
    {L"hectare", L"Hectare", "the hectare and its plural"},
    {L"hectares", L"Hectare", "the hectare and its plural"},
    {L"litre", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"litres", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"liter", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"liters", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"ltr", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"ltrs", L"Liter", "spellings, plurals and the form abbreviation of the litre"},
    {L"l", L"Liter", "the SI's alternative symbol of the litre"},
    {L"millilitre", L"Milliliter", "spellings of the millilitre, with the lower-case l"},
    {L"millilitres", L"Milliliter", "spellings of the millilitre, with the lower-case l"},
    {L"milliliter", L"Milliliter", "spellings of the millilitre, with the lower-case l"},
    {L"milliliters", L"Milliliter", "spellings of the millilitre, with the lower-case l"},
    {L"ml", L"Milliliter", "spellings of the millilitre, with the lower-case l"},
    {L"centilitre", L"Centiliter", "spellings of the centilitre"},
    {L"centilitres", L"Centiliter", "spellings of the centilitre"},
    {L"centiliter", L"Centiliter", "spellings of the centilitre"},
    {L"centiliters", L"Centiliter", "spellings of the centilitre"},
    {L"cl", L"Centiliter", "spellings of the centilitre"},
    {L"decilitre", L"L/10", "spellings of the decilitre"},
    {L"decilitres", L"L/10", "spellings of the decilitre"},
    {L"deciliter", L"L/10", "spellings of the decilitre"},
    {L"deciliters", L"L/10", "spellings of the decilitre"},
    {L"dl", L"L/10", "the decilitre with the lower-case l"},
    {L"microlitre", L"Microliter", "spellings of the microlitre"},
    {L"microlitres", L"Microliter", "spellings of the microlitre"},
    {L"microliter", L"Microliter", "spellings of the microlitre"},
    {L"microliters", L"Microliter", "spellings of the microlitre"},
    {L"nanolitre", L"L/1e9", "spellings of the nanolitre"},
    {L"nanolitres", L"L/1e9", "spellings of the nanolitre"},
    {L"nanoliter", L"L/1e9", "spellings of the nanolitre"},
    {L"nanoliters", L"L/1e9", "spellings of the nanolitre"},
    {L"kl", L"Kiloliter", "the kilolitre with the lower-case l"},
    {L"USgal", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"usgal", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"gal_US", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"US_gal", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"gallon_US", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"gallons_US", L"Gallon_US_fluid", "the US liquid gallon, qualified as data files write it"},
    {L"UKgal", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"ukgal", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"impgal", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"Impgal", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"gal_UK", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"gal_imp", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"imp_gal", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"gallon_UK", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"gallon_imp", L"Gallon_Imp", "the imperial gallon, qualified as data files write it"},
    {L"cu_ft", L"CubicFoot", "cubic foot as spreadsheets write it"},
    {L"cuft3", L"CubicFoot", "cubic foot as spreadsheets write it"},
    {L"cu_in", L"CubicInch", "cubic inch as spreadsheets write it"},
    {L"cuin", L"CubicInch", "cubic inch as spreadsheets write it"},
    {L"cu_m", L"CubicMeter", "cubic metre as spreadsheets write it"},
    {L"barrel", L"Barrel_petroleum", "the petroleum barrel of 42 US gallons, as the oil trade counts"},
    {L"barrels", L"Barrel_petroleum", "the petroleum barrel of 42 US gallons, as the oil trade counts"},
    {L"bbls", L"Barrel_petroleum", "the petroleum barrel of 42 US gallons, as the oil trade counts"},
    {L"kilogram", L"Kilogram", "spellings and plurals of the kilogram"},
    {L"kilograms", L"Kilogram", "spellings and plurals of the kilogram"},
    {L"kilogramme", L"Kilogram", "spellings and plurals of the kilogram"},
    {L"kilogrammes", L"Kilogram", "spellings and plurals of the kilogram"},
    {L"kgs", L"Kilogram", "spellings and plurals of the kilogram"},
    {L"gram", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"grams", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"gramme", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"grammes", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"gm", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"gms", L"Gram", "spellings, plurals and the form abbreviation of the gram"},
    {L"milligram", L"MilliGram", "the milligram and its plural"},
    {L"milligrams", L"MilliGram", "the milligram and its plural"},
    {L"microgram", L"MicroGram", "the microgram, and mcg as pharmacy writes it"},
    {L"micrograms", L"MicroGram", "the microgram, and mcg as pharmacy writes it"},
    {L"mcg", L"MicroGram", "the microgram, and mcg as pharmacy writes it"},
    {L"tonne", L"MegaGram", "the tonne (metric ton, 1000 kg)"},
    {L"tonnes", L"MegaGram", "the tonne (metric ton, 1000 kg)"},
    {L"metric_ton", L"MegaGram", "the tonne (metric ton, 1000 kg)"},
    {L"metric_tons", L"MegaGram", "the tonne (metric ton, 1000 kg)"},
    {L"t", L"MegaGram", "the SI symbol of the tonne; never the tesla (T)"},
    {L"lbm", L"Pound_Avoirdupois", "the avoirdupois pound (0.45359237 kg) of engineering data: pound-mass and the plural lbs"},
    {L"lbs", L"Pound_Avoirdupois", "the avoirdupois pound (0.45359237 kg) of engineering data: pound-mass and the plural lbs"},
    {L"lb_m", L"Pound_Avoirdupois", "the avoirdupois pound (0.45359237 kg) of engineering data: pound-mass and the plural lbs"},
    {L"lbmass", L"Pound_Avoirdupois", "the avoirdupois pound (0.45359237 kg) of engineering data: pound-mass and the plural lbs"},
    {L"pounds", L"Pound_Avoirdupois", "plural of the avoirdupois pound, as forms write it"},
    {L"oz", L"Ounce_Avoirdupois", "the avoirdupois ounce of mass (not the fluid ounce)"},
    {L"ounce", L"Ounce_Avoirdupois", "the avoirdupois ounce of mass (not the fluid ounce)"},
    {L"ounces", L"Ounce_Avoirdupois", "the avoirdupois ounce of mass (not the fluid ounce)"},
    {L"short_ton", L"ShortTon", "the US short ton of 2000 lb"},
    {L"short_tons", L"ShortTon", "the US short ton of 2000 lb"},
    {L"long_ton", L"LongTon", "the UK long ton of 2240 lb"},
    {L"long_tons", L"LongTon", "the UK long ton of 2240 lb"},
    {L"stone", L"Stone", "the stone of 14 lb"},
    {L"stones", L"Stone", "the stone of 14 lb"},
    {L"grain", L"Grain", "the grain and its plural"},
    {L"grains", L"Grain", "the grain and its plural"},
    {L"carat", L"Carat_Metric", "the metric carat of 200 mg, the carat of gem trade"},
    {L"carats", L"Carat_Metric", "the metric carat of 200 mg, the carat of gem trade"},
    {L"second", L"Second", "the second, its plural and the abbreviation secs"},
    {L"seconds", L"Second", "the second, its plural and the abbreviation secs"},
    {L"secs", L"Second", "the second, its plural and the abbreviation secs"},
    {L"minute", L"Minute", "the minute, its plural and the abbreviation mins"},
    {L"minutes", L"Minute", "the minute, its plural and the abbreviation mins"},
    {L"mins", L"Minute", "the minute, its plural and the abbreviation mins"},
    {L"hour", L"Hour", "the hour, its plural and the abbreviation hrs"},
    {L"hours", L"Hour", "the hour, its plural and the abbreviation hrs"},
    {L"hrs", L"Hour", "the hour, its plural and the abbreviation hrs"},
    {L"day", L"Day", "the day and its plural"},
    {L"days", L"Day", "the day and its plural"},
    {L"week", L"Week", "the week and its plural"},
    {L"weeks", L"Week", "the week and its plural"},
    {L"year", L"Year", "the year of 365 days, its plural and the abbreviation yrs"},
    {L"years", L"Year", "the year of 365 days, its plural and the abbreviation yrs"},
    {L"yrs", L"Year", "the year of 365 days, its plural and the abbreviation yrs"},
    {L"month", L"Month", "the month of 30 days and its plural"},
    {L"months", L"Month", "the month of 30 days and its plural"},
    {L"msec", L"MilliSecond", "the millisecond as logs and forms write it"},
    {L"msecs", L"MilliSecond", "the millisecond as logs and forms write it"},
    {L"millisecond", L"MilliSecond", "the millisecond as logs and forms write it"},
    {L"milliseconds", L"MilliSecond", "the millisecond as logs and forms write it"},
    {L"usec", L"MicroSecond", "the microsecond as logs and forms write it"},
    {L"usecs", L"MicroSecond", "the microsecond as logs and forms write it"},
    {L"microsecond", L"MicroSecond", "the microsecond as logs and forms write it"},
    {L"microseconds", L"MicroSecond", "the microsecond as logs and forms write it"},
    {L"nanosecond", L"NanoSecond", "the nanosecond as logs and forms write it"},
    {L"nanoseconds", L"NanoSecond", "the nanosecond as logs and forms write it"},
    {L"nsec", L"NanoSecond", "the nanosecond as logs and forms write it"},
    {L"degF", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"deg_F", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"degree_F", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"degree_Fahrenheit", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"fahrenheit", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"Fahrenheit", L"DegreeFahrenheit", "the degree Fahrenheit as data files and peers spell it"},
    {L"deg_C", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"degree_C", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"degree_Celsius", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"celsius", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"Celsius", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"centigrade", L"DegreeCelsius", "the degree Celsius as data files and peers spell it"},
    {L"degR", L"Rankine", "the degree Rankine as data files and peers spell it"},
    {L"deg_R", L"Rankine", "the degree Rankine as data files and peers spell it"},
    {L"degree_R", L"Rankine", "the degree Rankine as data files and peers spell it"},
    {L"degree_Rankine", L"Rankine", "the degree Rankine as data files and peers spell it"},
    {L"rankine", L"Rankine", "the degree Rankine as data files and peers spell it"},
    {L"kelvin", L"DegreeKelvin", "the kelvin as data files and peers spell it"},
    {L"kelvins", L"DegreeKelvin", "the kelvin as data files and peers spell it"},
    {L"deg_K", L"DegreeKelvin", "the kelvin as data files and peers spell it"},
    {L"degree_K", L"DegreeKelvin", "the kelvin as data files and peers spell it"},
    {L"pascal", L"Pascal", "the pascal and its plural"},
    {L"pascals", L"Pascal", "the pascal and its plural"},
    {L"kilopascal", L"Kilopascal", "the kilopascal and its plural"},
    {L"kilopascals", L"Kilopascal", "the kilopascal and its plural"},
    {L"bars", L"Bar", "plural of the bar"},
    {L"millibar", L"Millibar", "the millibar and its plural"},
    {L"millibars", L"Millibar", "the millibar and its plural"},
    {L"psid", L"PoundPerSquareInch", "pound-force per square inch of a differential pressure"},
    {L"PSI", L"PoundPerSquareInch", "psi written in capitals, as headers do"},
    {L"PSIG", L"PoundPerSqInch_Gauge", "psig written in capitals, as headers do"},
    {L"PSIA", L"PoundPerSqInch_Atmosphere", "psia written in capitals, as headers do"},
    {L"inWC", L"InchOfWater", "inch of water column, as HVAC data writes it"},
    {L"inwc", L"InchOfWater", "inch of water column, as HVAC data writes it"},
    {L"in_H2O", L"InchOfWater", "inch of water column, as HVAC data writes it"},
    {L"inH₂O", L"InchOfWater", "inch of water column, as HVAC data writes it"},
    {L"in_Hg", L"InchOfMercury", "inch of mercury, as weather data writes it"},
    {L"mm_Hg", L"MillimeterOfMercury", "millimetre of mercury, as medical forms write it"},
    {L"mmhg", L"MillimeterOfMercury", "millimetre of mercury, as medical forms write it"},
    {L"atmosphere", L"Atmosphere_Standard", "the standard atmosphere (101325 Pa)"},
    {L"atmospheres", L"Atmosphere_Standard", "the standard atmosphere (101325 Pa)"},
    {L"atms", L"Atmosphere_Standard", "the standard atmosphere (101325 Pa)"},
    {L"Btu", L"BritishThermalUnit_INT", "the International Table Btu, the Btu of engineering data"},
    {L"BTU", L"BritishThermalUnit_INT", "the International Table Btu, the Btu of engineering data"},
    {L"btu", L"BritishThermalUnit_INT", "the International Table Btu, the Btu of engineering data"},
    {L"Btus", L"BritishThermalUnit_INT", "the International Table Btu, the Btu of engineering data"},
    {L"BTUs", L"BritishThermalUnit_INT", "the International Table Btu, the Btu of engineering data"},
    {L"MMBtu", L"1e6*BTUIT", "a million IT Btu: the gas trade's MM is a thousand thousand"},
    {L"MMBTU", L"1e6*BTUIT", "a million IT Btu: the gas trade's MM is a thousand thousand"},
    {L"mmBtu", L"1e6*BTUIT", "a million IT Btu: the gas trade's MM is a thousand thousand"},
    {L"MMbtu", L"1e6*BTUIT", "a million IT Btu: the gas trade's MM is a thousand thousand"},
    {L"kBtu", L"1000*BTUIT", "a thousand IT Btu"},
    {L"kBTU", L"1000*BTUIT", "a thousand IT Btu"},
    {L"Wh", L"W*h", "the watt hour"},
    {L"watthour", L"W*h", "the watt hour, spelt out"},
    {L"watthours", L"W*h", "the watt hour, spelt out"},
    {L"watt_hour", L"W*h", "the watt hour, spelt out"},
    {L"watt_hours", L"W*h", "the watt hour, spelt out"},
    {L"kwh", L"KilowattHour", "the kilowatt hour as meter exports write it"},
    {L"KWh", L"KilowattHour", "the kilowatt hour as meter exports write it"},
    {L"KWH", L"KilowattHour", "the kilowatt hour as meter exports write it"},
    {L"kWhr", L"KilowattHour", "the kilowatt hour as meter exports write it"},
    {L"kwhr", L"KilowattHour", "the kilowatt hour as meter exports write it"},
    {L"kilowatthour", L"KilowattHour", "the kilowatt hour, spelt out"},
    {L"kilowatthours", L"KilowattHour", "the kilowatt hour, spelt out"},
    {L"kilowatt_hour", L"KilowattHour", "the kilowatt hour, spelt out"},
    {L"kilowatt_hours", L"KilowattHour", "the kilowatt hour, spelt out"},
    {L"MWH", L"1e6*W*h", "the megawatt hour as utility data writes it"},
    {L"joule", L"Joule", "the joule and its plural"},
    {L"joules", L"Joule", "the joule and its plural"},
    {L"calorie", L"Calorie", "the International Table calorie"},
    {L"calories", L"Calorie", "the International Table calorie"},
    {L"kilocalorie", L"Kilocalorie", "the International Table kilocalorie"},
    {L"kilocalories", L"Kilocalorie", "the International Table kilocalorie"},
    {L"kcals", L"Kilocalorie", "the International Table kilocalorie"},
    {L"ergs", L"Erg", "plural of the erg"},
    {L"electronvolt", L"Electronvolt", "the electronvolt, spelt out"},
    {L"electronvolts", L"Electronvolt", "the electronvolt, spelt out"},
    {L"hp", L"Horsepower_Imperial_Mechanical", "the mechanical horsepower (550 ft·lbf/s) of US and UK engineering data; the metric one is PS"},
    {L"bhp", L"Horsepower_Imperial_Mechanical", "the mechanical horsepower (550 ft·lbf/s) of US and UK engineering data; the metric one is PS"},
    {L"HP", L"Horsepower_Imperial_Mechanical", "the mechanical horsepower (550 ft·lbf/s) of US and UK engineering data; the metric one is PS"},
    {L"PS", L"Horsepower_Metric", "Pferdestärke, the metric horsepower"},
    {L"horsepower", L"Horsepower_Imperial_Mechanical", "the mechanical horsepower, spelt out"},
    {L"watt", L"Watt", "the watt and its plural"},
    {L"watts", L"Watt", "the watt and its plural"},
    {L"kilowatt", L"Kilowatt", "the kilowatt and its plural"},
    {L"kilowatts", L"Kilowatt", "the kilowatt and its plural"},
    {L"megawatt", L"Megawatt", "the megawatt and its plural"},
    {L"megawatts", L"Megawatt", "the megawatt and its plural"},
    {L"Btuh", L"IntlBritishThermalUnitPerHour", "IT Btu per hour as HVAC data writes it"},
    {L"BTUH", L"IntlBritishThermalUnitPerHour", "IT Btu per hour as HVAC data writes it"},
    {L"btuh", L"IntlBritishThermalUnitPerHour", "IT Btu per hour as HVAC data writes it"},
    {L"MBH", L"IntlThousandBritishThermalUnitPerHour", "a thousand Btu per hour: HVAC's M is a thousand"},
    {L"MBtuh", L"IntlThousandBritishThermalUnitPerHour", "a thousand Btu per hour: HVAC's M is a thousand"},
    {L"TR", L"TonOfRefrigeration", "the ton of refrigeration as HVAC schedules write it"},
    {L"ton_refrigeration", L"TonOfRefrigeration", "the ton of refrigeration (12,000 Btu/h)"},
    {L"tons_refrigeration", L"TonOfRefrigeration", "the ton of refrigeration (12,000 Btu/h)"},
    {L"refrigeration_ton", L"TonOfRefrigeration", "the ton of refrigeration (12,000 Btu/h)"},
    {L"GPM", L"GallonPerMinute", "US gallons a minute written in capitals, as pump data does"},
    {L"GPH", L"GallonPerHour", "US gallons an hour written in capitals"},
    {L"GPD", L"GallonPerDay", "US gallons a day written in capitals"},
    {L"lpm", L"LiterPerMinute", "litres a minute as instrument data writes it"},
    {L"LPM", L"LiterPerMinute", "litres a minute as instrument data writes it"},
    {L"lps", L"LiterPerSecond", "litres a second as instrument data writes it"},
    {L"LPS", L"LiterPerSecond", "litres a second as instrument data writes it"},
    {L"lph", L"LiterPerHour", "litres an hour as instrument data writes it"},
    {L"LPH", L"LiterPerHour", "litres an hour as instrument data writes it"},
    {L"CFM", L"CubicFootPerMinute", "cubic feet a minute written in capitals, as fan data does"},
    {L"cfh", L"CubicFootPerHour", "cubic feet an hour, as gas meters write it"},
    {L"CFH", L"CubicFootPerHour", "cubic feet an hour, as gas meters write it"},
    {L"CFS", L"CubicFootPerSecond", "cubic feet a second written in capitals, as river data does"},
    {L"m3h", L"CubicMeterPerHour", "cubic metres an hour as pump data writes it"},
    {L"cmph", L"CubicMeterPerHour", "cubic metres an hour as pump data writes it"},
    {L"mgd", L"UsMillionGallonPerDay", "a million US gallons a day, as water utilities write it"},
    {L"MGD", L"UsMillionGallonPerDay", "a million US gallons a day, as water utilities write it"},
    {L"bpd", L"bbl/d", "petroleum barrels a day"},
    {L"BPD", L"bbl/d", "petroleum barrels a day"},
    {L"pph", L"lbav/h", "avoirdupois pounds an hour, as boiler and steam data write it"},
    {L"PPH", L"lbav/h", "avoirdupois pounds an hour, as boiler and steam data write it"},
    {L"kmh", L"KilometerPerHour", "kilometres an hour as forms write it"},
    {L"knot", L"Knot", "the knot (a nautical mile an hour)"},
    {L"knots", L"Knot", "the knot (a nautical mile an hour)"},
    {L"kts", L"Knot", "the knot (a nautical mile an hour)"},
    {L"FPM", L"FootPerMinute", "feet a minute written in capitals, as duct data does"},
    {L"RPM", L"RevolutionPerMinute", "revolutions a minute"},
    {L"hertz", L"Hertz", "the hertz, spelt out"},
    {L"amp", L"Ampere", "the ampere and its short form"},
    {L"amps", L"Ampere", "the ampere and its short form"},
    {L"ampere", L"Ampere", "the ampere and its short form"},
    {L"amperes", L"Ampere", "the ampere and its short form"},
    {L"milliamp", L"MilliAmpere", "the milliampere's short form"},
    {L"milliamps", L"MilliAmpere", "the milliampere's short form"},
    {L"volt", L"Volt", "the volt and its plural"},
    {L"volts", L"Volt", "the volt and its plural"},
    {L"kilovolt", L"Kilovolt", "the kilovolt and its plural"},
    {L"kilovolts", L"Kilovolt", "the kilovolt and its plural"},
    {L"ohm", L"Ohm", "the ohm, spelt out, and its sign (Greek omega and the ohm sign)"},
    {L"ohms", L"Ohm", "the ohm, spelt out, and its sign (Greek omega and the ohm sign)"},
    {L"Ω", L"Ohm", "the ohm, spelt out, and its sign (Greek omega and the ohm sign)"},
    {L"Ω", L"Ohm", "the ohm, spelt out, and its sign (Greek omega and the ohm sign)"},
    {L"kohm", L"Kiloohm", "the kiloohm as schematics write it"},
    {L"kΩ", L"Kiloohm", "the kiloohm as schematics write it"},
    {L"kΩ", L"Kiloohm", "the kiloohm as schematics write it"},
    {L"Mohm", L"Megohm", "the megohm as schematics write it"},
    {L"MΩ", L"Megohm", "the megohm as schematics write it"},
    {L"MΩ", L"Megohm", "the megohm as schematics write it"},
    {L"Ah", L"AmpereHour", "the ampere hour as battery data writes it"},
    {L"mAh", L"MilliampereHour", "the milliampere hour as battery data writes it"},
    {L"coulomb", L"Coulomb", "the coulomb and its plural"},
    {L"coulombs", L"Coulomb", "the coulomb and its plural"},
    {L"farad", L"Farad", "the farad and its plural"},
    {L"farads", L"Farad", "the farad and its plural"},
    {L"siemens", L"Siemens", "the siemens, spelt out"},
    {L"henry", L"Henry", "the henry and its plurals"},
    {L"henries", L"Henry", "the henry and its plurals"},
    {L"henrys", L"Henry", "the henry and its plurals"},
    {L"tesla", L"Tesla", "the tesla, spelt out (its symbol is T)"},
    {L"teslas", L"Tesla", "the tesla, spelt out (its symbol is T)"},
    {L"weber", L"Weber", "the weber and its plural"},
    {L"webers", L"Weber", "the weber and its plural"},
    {L"degrees", L"Degree", "plural of the degree of angle"},
    {L"radian", L"Radian", "the radian and its plural"},
    {L"radians", L"Radian", "the radian and its plural"},
    {L"arcminute", L"AngleMinute", "the minute of arc"},
    {L"arcminutes", L"AngleMinute", "the minute of arc"},
    {L"arcsecond", L"AngleSecond", "the second of arc"},
    {L"arcseconds", L"AngleSecond", "the second of arc"},
    {L"revolution", L"Degree*360", "a full turn"},
    {L"revolutions", L"Degree*360", "a full turn"},
    {L"rev", L"Degree*360", "a full turn"},
    {L"revs", L"Degree*360", "a full turn"},
    {L"lumen", L"Lumen", "the lumen and its plural"},
    {L"lumens", L"Lumen", "the lumen and its plural"},
    {L"candela", L"Candela", "the candela and its plural"},
    {L"candelas", L"Candela", "the candela and its plural"},
    {L"nits", L"Nit", "plural of the nit (candela per square metre)"},
    {L"footcandle", L"Footcandle", "the footcandle and its plural"},
    {L"footcandles", L"Footcandle", "the footcandle and its plural"},
    {L"centipoise", L"Centipoise", "the centipoise, spelt out"},
    {L"poise", L"Poise", "the poise, spelt out"},
    {L"mole", L"Mole", "the mole and its plural"},
    {L"moles", L"Mole", "the mole and its plural"},
    {L"byte", L"Byte", "the byte and its plural"},
    {L"bytes", L"Byte", "the byte and its plural"},
    {L"bit", L"Bit", "the bit and its plural"},
    {L"bits", L"Bit", "the bit and its plural"},
};
// clang-format on

// Each decision stands before the catalogue's own words: where a catalogue
// symbol is one of the readings ("ton", "lb"), its symbol code stays what it
// is for the code look-ups, but a typed text is not silently one of them.
// clang-format off
constexpr DecisionSource kDecisionSource[] = {
    {L"ton", {L"ShortTon", L"LongTon", L"MegaGram", L"TonOfRefrigeration"},
     "`ton` is the short ton (2000 lb) in US data, the long ton (2240 lb) in UK data, the tonne "
     "in metric data and the ton of refrigeration (12,000 Btu/h, the catalogue's symbol `ton`) in "
     "HVAC data: give the expected quantity, or write shtn, longtn, t or TR."},
    {L"tons", {L"ShortTon", L"LongTon", L"MegaGram", L"TonOfRefrigeration"},
     "`tons` may be short, long or metric tons of mass or tons of refrigeration: give the expected "
     "quantity, or write shtn, longtn, t or TR."},
    {L"gal", {L"Gallon_Imp", L"Gallon_US_fluid"},
     "`gal` is the US gallon (3.785 L) in US data and the imperial gallon (4.546 L) in UK data: "
     "write gal_US or gal_Imp (USgal, UKgal)."},
    {L"gallon", {L"Gallon_Imp", L"Gallon_US_fluid"},
     "a gallon is the US gallon (3.785 L) or the imperial gallon (4.546 L): write gal_US or gal_Imp."},
    {L"gallons", {L"Gallon_Imp", L"Gallon_US_fluid"},
     "gallons are US gallons (3.785 L) or imperial gallons (4.546 L): write gal_US or gal_Imp."},
    {L"lb", {L"Pound", L"Pound_Avoirdupois"},
     "the catalogue's `lb` is its metric Pound of 500 g, while data files mean the avoirdupois "
     "pound (0.45359237 kg): write lbm (or lbav) for the avoirdupois pound, Pound for 500 g."},
    {L"pound", {L"Pound", L"Pound_Avoirdupois"},
     "the catalogue's `Pound` is 500 g, while a pound in data files is the avoirdupois pound "
     "(0.45359237 kg): write lbm or Pound_Avoirdupois, or Pound for 500 g."},
    {L"MM", {L"MegaMeter", L"MilliMeter"},
     "`MM` is mm or Mm written in capitals, and before a unit in trade data a thousand thousand "
     "(MMBtu): write mm, Mm or the whole trade word."},
    {L"Cal", {L"Calorie", L"Kilocalorie"},
     "`Cal` is the food Calorie (a kilocalorie) on labels and a calorie elsewhere: write cal or kcal."},
    {L"cp", {L"Candlepower", L"Centipoise"},
     "`cp` is the display text of the candlepower, and the centipoise in viscosity data: write "
     "Candlepower or cP."},
    {L"lx", {L"Lux_I", L"Lux_LE"},
     "the lux stands for illuminance (Lux_I) and luminous emittance (Lux_LE): give the expected "
     "quantity, or write lx_I or lx_LE."},
    {L"lux", {L"Lux_I", L"Lux_LE"},
     "the lux stands for illuminance (Lux_I) and luminous emittance (Lux_LE): give the expected "
     "quantity, or write lx_I or lx_LE."},
    {L"therm", {L"Therm_EC", L"Therm_US"},
     "the US therm (105,480,400 J) and the EC therm (105,505,585.262 J) differ: write thm or Therm_EC."},
    {L"therms", {L"Therm_EC", L"Therm_US"},
     "the US therm (105,480,400 J) and the EC therm (105,505,585.262 J) differ: write thm or Therm_EC."},
    {L"nL", {L"LeagueNautical"},
     "the catalogue's `nL` is the nautical league, while SI data means the nanolitre (1e-9 L): "
     "write LeagueNautical, or nanolitre."},
    {L"\u33C4", {L"CubicMeter", L"CubicCentimeter"},
     "\u33C4 (SQUARE CC) is the display text of CubicMeter's cc_OneChar, but every reader takes it "
     "for the cubic centimetre: write m3 or cm3."},
    {L"\u33D4", {L"Bar", L"Millibar"},
     "\u33D4 (SQUARE MB) is the display text of Bar's mb_OneChar, but every reader takes it for the "
     "millibar: write bar or mbar."},
    {L"\u33AD", {L"Radian"},
     "\u33AD (SQUARE RAD) is the display text of Radian's rad_OneChar, and also the rad of absorbed "
     "dose (0.01 Gy): write rad for the radian."},
    {L"\u3399", {L"FemtoMeter"},
     "\u3399 (SQUARE FM) is the display text of FemtoMeter's fm_OneChar, and fm is also the fathom: "
     "write fm for the femtometre or fath for the fathom."},
};
// clang-format on

constexpr PrefixSource kPrefixSource[] = {
    {L"Y", L"yotta", 24},      {L"Z", L"zetta", 21},  {L"E", L"exa", 18},
    {L"P", L"peta", 15},       {L"T", L"tera", 12},   {L"G", L"giga", 9},
    {L"M", L"mega", 6},        {L"k", L"kilo", 3},    {L"h", L"hecto", 2},
    {L"da", L"deca", 1},       {L"da", L"deka", 1},   {L"d", L"deci", -1},
    {L"c", L"centi", -2},      {L"m", L"milli", -3},  {L"\u00B5", L"micro", -6},
    {L"\u03BC", L"micro", -6}, {L"u", L"micro", -6},  {L"n", L"nano", -9},
    {L"p", L"pico", -12},      {L"f", L"femto", -15}, {L"a", L"atto", -18},
    {L"z", L"zepto", -21},     {L"y", L"yocto", -24},
};

// The SI units and the metric units accepted beside them; customary units
// (the foot, the pound, the Btu) take no prefix.
// clang-format off
constexpr PrefixBaseSource kPrefixBaseSource[] = {
    {{L"m"},            {L"metre", L"metres", L"meter", L"meters"}, L"Meter"},
    {{L"g"},            {L"gram", L"grams", L"gramme"},         L"Gram"},
    {{L"s"},            {L"second", L"seconds"},                L"Second"},
    {{L"A"},            {L"ampere", L"amperes", L"amp", L"amps"}, L"Ampere"},
    {{L"K"},            {L"kelvin", L"kelvins"},                L"DegreeKelvin"},
    {{L"mol"},          {L"mole", L"moles"},                    L"Mole"},
    {{L"cd"},           {L"candela", L"candelas"},              L"Candela"},
    {{L"Hz"},           {L"hertz"},                             L"Hertz"},
    {{L"N"},            {L"newton", L"newtons"},                L"Newton"},
    {{L"Pa"},           {L"pascal", L"pascals"},                L"Pascal"},
    {{L"J"},            {L"joule", L"joules"},                  L"Joule"},
    {{L"W"},            {L"watt", L"watts"},                    L"Watt"},
    {{L"Wh"},           {L"watthour", L"watthours"},            L"W*h"},
    {{L"C"},            {L"coulomb", L"coulombs"},              L"Coulomb"},
    {{L"V"},            {L"volt", L"volts"},                    L"Volt"},
    {{L"F"},            {L"farad", L"farads"},                  L"Farad"},
    {{L"\u03A9", L"\u2126", L"ohm"}, {L"ohm", L"ohms"},         L"Ohm"},
    {{L"S"},            {L"siemens"},                           L"Siemens"},
    {{L"Wb"},           {L"weber", L"webers"},                  L"Weber"},
    {{L"T"},            {L"tesla", L"teslas"},                  L"Tesla"},
    {{L"H"},            {L"henry", L"henries", L"henrys"},      L"Henry"},
    {{L"lm"},           {L"lumen", L"lumens"},                  L"Lumen"},
    {{L"L", L"l"},      {L"litre", L"litres", L"liter", L"liters"}, L"Liter"},
    {{L"bar"},          {L"bar", L"bars"},                      L"Bar"},
    {{L"eV"},           {L"electronvolt", L"electronvolts"},    L"Electronvolt"},
    {{L"VA"},           {},                                     L"VoltAmpere"},
};
// clang-format on

// ---------------------------------------------------------------------------
// The compiled tables: each table's texts in its own blob.

namespace {

// Turns one source row into a record of offsets by adding the row's texts to the blob. The blob
// comes in by reference, so that what one row adds is still there for the next, and as auto&,
// since the lambda does not name its type. Another text per word needs a field in the source
// struct, an Add here and an offset in the record.
constexpr auto kCompileWord = [](auto& texts, const VocabularySource& e) {
    // The values follow the order of the record's members. Swapping the first two would still
    // compile, and every word would then answer with its target. Inside braces the Add calls run
    // from left to right, which the arguments of an ordinary function call do not promise, so the
    // texts enter the blob in a fixed order.
    return VocabularyWord{texts.Add(e.word), texts.Add(e.target), texts.Add(e.source)};
};
// Being constexpr, the table is finished before the program starts: it costs no work at start-up,
// and static objects elsewhere can use it without regard to the order of initialisation. A row
// that cannot be evaluated as a constant stops the build.
constexpr auto kVocabulary = TIVOLEN_STRING_BLOB_TABLE(kVocabularySource, kCompileWord);

// Fills a record step by step instead of in one braced expression, because the candidates are an
// array that needs a loop. "gal" with two candidates and "ton" with four become records of the
// same shape.
constexpr auto kCompileDecision = [](auto& texts, const DecisionSource& e) {
    // The empty braces are needed: before C++20 a constant expression may not contain an
    // uninitialised variable, and this lambda runs in one to build kDecisions.
    Decision d{};
    // An offset has a meaning only in the blob that issued it. Decision::Word therefore has to
    // look this one up in kDecisions.texts; the same number in another table's blob would lead to
    // some other text.
    d.word = texts.Add(e.word);
    // Runs over the full width and not just over the candidates written, so Add also receives null
    // pointers: "gal" passes two words and then a null for each slot left. Every slot of the
    // record thus holds a value made by Add, and position i of the row stays position i of the
    // record.
    for (size_t i = 0; i < Decision::kMaxCandidates; ++i)
        d.candidates[i] = texts.Add(e.candidates[i]);
    // Narrow text, read back by Reason. Some reasons contain characters beyond ASCII, such as
    // U+33C4, which takes three bytes in UTF-8, so a length in bytes is not a number of
    // characters.
    d.reason = texts.Add(e.reason);
    return d;
};
// The type of the table is deduced and the table is local to this file. That is why the accessors
// of Decision are defined here and could not be inline in the header.
constexpr auto kDecisions = TIVOLEN_STRING_BLOB_TABLE(kDecisionSource, kCompileDecision);

// Only the two spellings go into the blob. The power stays in the record as a number, so reading
// it needs no look-up and no accessor below.
constexpr auto kCompilePrefix = [](auto& texts, const PrefixSource& e) {
    // Braces refuse a narrowing conversion, so the record's power member has to be able to hold an
    // int; a smaller type there would stop the build at this line. The values in use run from -24
    // for yocto to 24 for yotta.
    return Prefix{texts.Add(e.symbol), texts.Add(e.name), e.power10};
};
// Twenty prefixes fill 23 rows, with one extra for deka and two for micro. The number of records
// is therefore not the number of prefixes, and a list made for display has to drop the repeats
// itself.
constexpr auto kPrefixes = TIVOLEN_STRING_BLOB_TABLE(kPrefixSource, kCompilePrefix);

// Gathers the symbols, the names and the target of one unit. The vocabulary holds many of the same
// names, but the two tables are independent: a spelling added to one does not appear in the other.
// "grammes", for instance, is a word of the vocabulary and not a name of the gram here.
constexpr auto kCompilePrefixBase = [](auto& texts, const PrefixBaseSource& e) {
    // Value-initialised because this too runs in a constant expression; the loop and the line
    // after it then overwrite the arrays and the target.
    PrefixBase b{};
    // One index serves both arrays because both are declared with kMaxSpellings. The entries at
    // one index are not pairs, though: for the ohm, index 0 holds the Greek omega and "ohm", index
    // 1 the ohm sign and "ohms", index 2 the letters "ohm" and a null.
    for (size_t i = 0; i < PrefixBase::kMaxSpellings; ++i) {
        b.symbols[i] = texts.Add(e.symbols[i]);
        // For the volt-ampere this adds a null on every turn, while the line above does so only
        // from the second turn on.
        b.names[i] = texts.Add(e.names[i]);
    }
    // Added once per row, after the spellings. For "Wh" it is the expression "W*h", so "kWh" comes
    // to 10^3 times W*h, which is 1000 watt hours.
    b.target = texts.Add(e.target);
    return b;
};
// Each table has to stand after its lambda and before the accessors that read it, since a variable
// with a deduced type cannot be used ahead of its initialiser.
constexpr auto kPrefixBases = TIVOLEN_STRING_BLOB_TABLE(kPrefixBaseSource, kCompilePrefixBase);

// Looks up a whole array of offsets, for the two kinds of record that hold arrays. Taken by
// reference, the array keeps its bound, so N is deduced, the result is as long as the member, and
// a bare pointer does not compile. The caller has to pass the table whose blob issued the offsets;
// the compiler cannot check this, because the arrays of both records have the same element type.
template <class Table, size_t N>
std::array<const wchar_t*, N> WideAll(const Table& table, const blob::ShortOffset (&offsets)[N]) {
    // Starts uninitialised, which is allowed because this function is not constexpr, and the loop
    // writes all N slots before the return.
    std::array<const wchar_t*, N> texts;
    // Empty slots are looked up like the others and neither skipped nor moved, so index i of the
    // result belongs to index i of the source row. "gal" has its two words at 0 and 1, followed by
    // whatever Wide gives for the slots that were null.
    for (size_t i = 0; i < N; ++i)
        texts[i] = table.texts.Wide(offsets[i]);
    // The array goes back by value, so the caller holds its own set of pointers and nothing refers
    // to this function's locals.
    return texts;
}

}  // namespace

// Gives access to the whole table for code that searches or indexes the words. The records hold
// offsets and no characters; Word, Target and Source turn them into text.
blob::Span<VocabularyWord> Vocabulary() {
    // The table is constant and lasts as long as the program, so there is no first-use step as in
    // DisplayTexts and no order of calls to keep.
    return kVocabulary.Records();
}
// The member is a bare offset and needs the blob of kVocabulary to become text. The method is thus
// meaningful only for a record that comes from Vocabulary; one filled with offsets of another
// table would lead to the wrong characters.
const wchar_t* VocabularyWord::Word() const {
    return kVocabulary.texts.Wide(word);
}
// Returns the target as the table has it, not yet resolved: "Foot" for "feet", "1e6*BTUIT" for
// "MMBtu". The caller still has to evaluate it, and a look-up that knows only catalogue words does
// not cover the expressions.
const wchar_t* VocabularyWord::Target() const {
    return kVocabulary.texts.Wide(target);
}
// Goes through Text because the note was added as a narrow string. Words can share a note: "acre"
// and "acres" carry the same sentence, so it cannot serve to identify a row.
const char* VocabularyWord::Source() const {
    return kVocabulary.texts.Text(source);
}

// The words that have no single meaning on their own. A reader has to find a typed word here
// before it accepts a catalogue symbol of the same spelling, or "lb" would quietly become the
// Pound of 500 g.
blob::Span<Decision> Decisions() {
    return kDecisions.Records();
}
// The text as typed, which need not be a letter or a word: some rows are for one-character squares
// such as U+33D4. These lie below U+10000 and so fit one wchar_t whether it has 16 or 32 bits.
const wchar_t* Decision::Word() const {
    return kDecisions.texts.Wide(word);
}
// The result has kMaxCandidates entries however few the row names, so its size is not the number
// of readings. For "therm" only the first two entries are candidates, and the caller has to leave
// out the rest.
std::array<const wchar_t*, Decision::kMaxCandidates> Decision::Candidates() const {
    return WideAll(kDecisions, candidates);
}
// A finished sentence that includes its own backquotes around the spellings. It is written for the
// exact word: "gallon" and "gallons" have the same candidates but differently worded reasons.
const char* Decision::Reason() const {
    return kDecisions.texts.Text(reason);
}

// The prefixes, to be combined with the units of PrefixBases. The two tables together cover
// prefixed units that have no row of their own: "n" with -9 and "F" with Farad make the nanofarad,
// 10^-9 times Farad.
blob::Span<Prefix> Prefixes() {
    return kPrefixes.Records();
}
// Which spelling comes back depends on the record: micro answers U+00B5, U+03BC or "u". The first
// two look alike in many fonts but compare unequal, which is why each has a record.
const wchar_t* Prefix::Symbol() const {
    return kPrefixes.texts.Wide(symbol);
}
// Names repeat as well, since three records answer "micro", and one power can have two names, as 1
// has deca and deka. Neither the name nor the power alone picks out a single record.
const wchar_t* Prefix::Name() const {
    return kPrefixes.texts.Wide(name);
}

// The units a prefix may stand before. For a unit that is absent, such as the Btu, a prefixed form
// has to come from elsewhere, as "kBtu" does from its own vocabulary row.
blob::Span<PrefixBase> PrefixBases() {
    return kPrefixBases.Records();
}
// The first entry is filled for every row; further ones are filled only for the litre, with "L"
// and "l", and for the ohm. The member array fixes the length of the result, not the number of
// symbols.
std::array<const wchar_t*, PrefixBase::kMaxSpellings> PrefixBase::Symbols() const {
    return WideAll(kPrefixBases, symbols);
}
// Between none, for the volt-ampere, and four, as for the metre with its British and US spellings
// in singular and plural. "hertz" and "siemens" have a single entry.
std::array<const wchar_t*, PrefixBase::kMaxSpellings> PrefixBase::Names() const {
    return WideAll(kPrefixBases, names);
}
// The meaning of the bare unit, without any prefix's power, which the caller applies to the target
// as a whole. "mm" is Meter times 10^-3, and "mWh" is the product W*h times 10^-3, not a power
// applied to W and h separately.
const wchar_t* PrefixBase::Target() const {
    return kPrefixBases.texts.Wide(target);
}

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
