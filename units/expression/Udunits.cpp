// The UDUNITS dialect's words: the names, symbols and plurals that UDUNITS-2
// and CF strings use, each defined by a text of the default language (read
// once, on first use), with the SI prefixes on the metric ones. Names (and
// never symbols) are also matched ignoring ASCII case, as UDUNITS does.
#include <stddef.h>
#include <string.h>
#include <wchar.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/StringBlob.h"
#include "expression/Dialects.h"
#include "expression/Parser.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

namespace {

// Flags of a table row, joined with |. A row may carry both kinds: "bar" is a name and a symbol,
// so it takes name prefixes ("millibar") as well as symbol prefixes ("mbar").
enum : unsigned {
    kName = 1,        // a name: plurals, prefix names, case ignored
    kSymbol = 2,      // a symbol: prefix symbols, case kept
    kMetric = 4,      // prefixes join it
    kNoPlural = 8,    // a name without a plural form ("celsius", "lux")
    kAmbiguous = 16,  // refused: UDUNITS and people read it as different units
};

// One row as written by hand. In a kAmbiguous row the definition is an explanation instead of a
// unit; FromEntry tests that flag before it looks at what the text parsed to.
struct UdunitsWord {
    const wchar_t* word;
    // In the default language, with numbers and SI units, so that no word of
    // the catalogue whose value differs (its 500 g "lb") can slip in.
    const wchar_t* definition;
    // Must hold kName, kSymbol or kAmbiguous: Find passes over a row with none of the three.
    unsigned flags;
};

// Prefixes join by kind: "kilo" goes before a kMetricName word and "k" before a kMetricSymbol one,
// while "kmeter" and "kilom" match nothing.
const unsigned kMetricName = kName | kMetric;
const unsigned kMetricSymbol = kSymbol | kMetric;

// The table as written (read by the peer test too); compiled into kTable.
// clang-format off
constexpr const UdunitsWord kWords[] = {
    // The SI base units.
    {L"meter", L"m", kMetricName}, {L"metre", L"m", kMetricName}, {L"m", L"m", kMetricSymbol},
    {L"gram", L"g", kMetricName}, {L"g", L"g", kMetricSymbol},
    {L"kilogram", L"kg", kName}, {L"kg", L"kg", kSymbol},
    {L"second", L"s", kMetricName}, {L"s", L"s", kMetricSymbol}, {L"sec", L"s", kSymbol},
    {L"ampere", L"A", kMetricName}, {L"A", L"A", kMetricSymbol}, {L"amp", L"A", kName},
    {L"kelvin", L"K", kMetricName}, {L"K", L"K", kMetricSymbol},
    {L"degree_kelvin", L"K", kName | kNoPlural}, {L"degrees_kelvin", L"K", kName | kNoPlural},
    {L"degK", L"K", kSymbol}, {L"degreeK", L"K", kSymbol}, {L"degree_K", L"K", kSymbol},
    {L"mole", L"mol", kMetricName}, {L"mol", L"mol", kMetricSymbol},
    {L"candela", L"cd", kMetricName}, {L"cd", L"cd", kMetricSymbol},
    // SI derived units.
    {L"radian", L"rad", kMetricName}, {L"rad", L"rad", kMetricSymbol},
    {L"steradian", L"sr", kMetricName}, {L"sr", L"sr", kMetricSymbol},
    {L"hertz", L"s^-1", kMetricName | kNoPlural}, {L"Hz", L"s^-1", kMetricSymbol},
    {L"newton", L"kg*m*s^-2", kMetricName}, {L"N", L"kg*m*s^-2", kMetricSymbol},
    {L"pascal", L"kg*m^-1*s^-2", kMetricName}, {L"Pa", L"kg*m^-1*s^-2", kMetricSymbol},
    {L"joule", L"kg*m^2*s^-2", kMetricName}, {L"J", L"kg*m^2*s^-2", kMetricSymbol},
    {L"watt", L"kg*m^2*s^-3", kMetricName}, {L"W", L"kg*m^2*s^-3", kMetricSymbol},
    {L"coulomb", L"A*s", kMetricName}, {L"C", L"A*s", kMetricSymbol},
    {L"volt", L"kg*m^2*s^-3*A^-1", kMetricName}, {L"V", L"kg*m^2*s^-3*A^-1", kMetricSymbol},
    {L"farad", L"kg^-1*m^-2*s^4*A^2", kMetricName}, {L"F", L"kg^-1*m^-2*s^4*A^2", kMetricSymbol},
    {L"ohm", L"kg*m^2*s^-3*A^-2", kMetricName}, {L"\u03A9", L"kg*m^2*s^-3*A^-2", kMetricSymbol},
    {L"siemens", L"kg^-1*m^-2*s^3*A^2", kMetricName | kNoPlural},
    {L"S", L"kg^-1*m^-2*s^3*A^2", kMetricSymbol},
    {L"weber", L"kg*m^2*s^-2*A^-1", kMetricName}, {L"Wb", L"kg*m^2*s^-2*A^-1", kMetricSymbol},
    {L"tesla", L"kg*s^-2*A^-1", kMetricName}, {L"T", L"kg*s^-2*A^-1", kMetricSymbol},
    {L"henry", L"kg*m^2*s^-2*A^-2", kMetricName}, {L"H", L"kg*m^2*s^-2*A^-2", kMetricSymbol},
    {L"degree_Celsius", L"degC", kName | kNoPlural}, {L"degrees_Celsius", L"degC", kName | kNoPlural},
    {L"celsius", L"degC", kName | kNoPlural}, {L"degree_C", L"degC", kSymbol},
    {L"degreeC", L"degC", kSymbol}, {L"degC", L"degC", kSymbol}, {L"deg_C", L"degC", kSymbol},
    {L"\u00B0C", L"degC", kSymbol}, {L"\u2103", L"degC", kSymbol},
    {L"lumen", L"cd*sr", kMetricName}, {L"lm", L"cd*sr", kMetricSymbol},
    {L"lux", L"cd*sr*m^-2", kMetricName | kNoPlural}, {L"lx", L"cd*sr*m^-2", kMetricSymbol},
    {L"becquerel", L"s^-1", kMetricName}, {L"Bq", L"s^-1", kMetricSymbol},
    {L"gray", L"m^2*s^-2", kMetricName}, {L"Gy", L"m^2*s^-2", kMetricSymbol},
    {L"sievert", L"m^2*s^-2", kMetricName}, {L"Sv", L"m^2*s^-2", kMetricSymbol},
    {L"katal", L"mol*s^-1", kMetricName}, {L"kat", L"mol*s^-1", kMetricSymbol},
    // Units accepted beside the SI.
    {L"minute", L"60 s", kName}, {L"min", L"60 s", kSymbol},
    {L"hour", L"3600 s", kName}, {L"h", L"3600 s", kSymbol}, {L"hr", L"3600 s", kSymbol},
    {L"day", L"86400 s", kName}, {L"d", L"86400 s", kSymbol},
    {L"week", L"604800 s", kName},
    {L"year", L"31556925.9747 s", kName}, {L"yr", L"31556925.9747 s", kSymbol},
    {L"common_year", L"31536000 s", kName}, {L"leap_year", L"31622400 s", kName},
    {L"Julian_year", L"31557600 s", kName},
    {L"month", L"2629743.831225 s", kName},
    {L"arc_degree", L"0.017453292519943295", kName}, {L"angular_degree", L"0.017453292519943295", kName},
    {L"degree", L"0.017453292519943295", kName}, {L"arcdeg", L"0.017453292519943295", kSymbol},
    {L"\u00B0", L"0.017453292519943295", kSymbol},
    {L"degree_north", L"0.017453292519943295", kName | kNoPlural},
    {L"degrees_north", L"0.017453292519943295", kName | kNoPlural},
    {L"degree_N", L"0.017453292519943295", kSymbol}, {L"degreeN", L"0.017453292519943295", kSymbol},
    {L"degree_east", L"0.017453292519943295", kName | kNoPlural},
    {L"degrees_east", L"0.017453292519943295", kName | kNoPlural},
    {L"degree_E", L"0.017453292519943295", kSymbol}, {L"degreeE", L"0.017453292519943295", kSymbol},
    {L"arc_minute", L"2.908882086657216e-4", kName}, {L"arcmin", L"2.908882086657216e-4", kSymbol},
    {L"arc_second", L"4.84813681109536e-6", kName}, {L"arcsec", L"4.84813681109536e-6", kSymbol},
    {L"liter", L"1e-3 m^3", kMetricName}, {L"litre", L"1e-3 m^3", kMetricName},
    {L"L", L"1e-3 m^3", kMetricSymbol}, {L"l", L"1e-3 m^3", kMetricSymbol},
    {L"tonne", L"1000 kg", kMetricName}, {L"metric_ton", L"1000 kg", kName},
    {L"t", L"1000 kg", kMetricSymbol},
    {L"electronvolt", L"1.60217733e-19 kg*m^2*s^-2", kMetricName},
    {L"eV", L"1.60217733e-19 kg*m^2*s^-2", kMetricSymbol},
    {L"hectare", L"1e4 m^2", kName}, {L"ha", L"1e4 m^2", kSymbol},
    {L"bar", L"1e5 kg*m^-1*s^-2", kMetricName | kSymbol},
    {L"angstrom", L"1e-10 m", kName}, {L"\u00C5", L"1e-10 m", kSymbol},
    {L"nautical_mile", L"1852 m", kName}, {L"knot", L"0.5144444444444445 m*s^-1", kName},
    {L"barn", L"1e-28 m^2", kMetricName},
    {L"micron", L"1e-6 m", kName},
    // Other units of UDUNITS' common list.
    {L"percent", L"0.01", kName}, {L"%", L"0.01", kSymbol},
    {L"inch", L"0.0254 m", kName}, {L"in", L"0.0254 m", kSymbol},
    {L"foot", L"0.3048 m", kName}, {L"feet", L"0.3048 m", kName | kNoPlural},
    {L"ft", L"0.3048 m", kSymbol},
    {L"yard", L"0.9144 m", kName}, {L"yd", L"0.9144 m", kSymbol},
    {L"mile", L"1609.344 m", kName}, {L"mi", L"1609.344 m", kSymbol},
    {L"pound", L"0.45359237 kg", kName}, {L"lb", L"0.45359237 kg", kSymbol},
    {L"gallon", L"3.785412e-3 m^3", kName},
    // Symbols of UDUNITS' own that would otherwise read as a prefixed tonne.
    {L"pint", L"0.125*3.785412e-3 m^3", kName}, {L"pt", L"0.125*3.785412e-3 m^3", kSymbol},
    {L"technical_atmosphere", L"98066.5 kg*m^-1*s^-2", kName},
    {L"at", L"98066.5 kg*m^-1*s^-2", kSymbol},
    {L"nit", L"cd*m^-2", kName}, {L"nt", L"cd*m^-2", kSymbol},
    {L"pound_force", L"4.4482216152605 kg*m*s^-2", kName},
    {L"lbf", L"4.4482216152605 kg*m*s^-2", kSymbol},
    {L"psi", L"6894.757293168361 kg*m^-1*s^-2", kSymbol},
    {L"atmosphere", L"101325 kg*m^-1*s^-2", kName}, {L"atm", L"101325 kg*m^-1*s^-2", kSymbol},
    {L"torr", L"133.322387415 kg*m^-1*s^-2", kName | kNoPlural},
    {L"mmHg", L"133.322387415 kg*m^-1*s^-2", kSymbol},
    {L"millimeter_Hg", L"133.322387415 kg*m^-1*s^-2", kName | kNoPlural},
    {L"calorie", L"4.1868 kg*m^2*s^-2", kMetricName}, {L"cal", L"4.1868 kg*m^2*s^-2", kMetricSymbol},
    {L"thermochemical_calorie", L"4.184 kg*m^2*s^-2", kName},
    {L"Btu", L"1055.05585262 kg*m^2*s^-2", kSymbol}, {L"BTU", L"1055.05585262 kg*m^2*s^-2", kSymbol},
    {L"horsepower", L"745.6999 kg*m^2*s^-3", kName | kNoPlural},
    {L"hp", L"745.6999 kg*m^2*s^-3", kSymbol},
    {L"degree_Fahrenheit", L"DegF", kName | kNoPlural}, {L"degrees_Fahrenheit", L"DegF", kName | kNoPlural},
    {L"fahrenheit", L"DegF", kName | kNoPlural}, {L"degree_F", L"DegF", kSymbol},
    {L"degreeF", L"DegF", kSymbol}, {L"degF", L"DegF", kSymbol}, {L"deg_F", L"DegF", kSymbol},
    {L"\u00B0F", L"DegF", kSymbol}, {L"\u2109", L"DegF", kSymbol},
    {L"degree_Rankine", L"DegR", kName | kNoPlural}, {L"degrees_Rankine", L"DegR", kName | kNoPlural},
    {L"degree_R", L"DegR", kSymbol},
    {L"degreeR", L"DegR", kSymbol}, {L"degR", L"DegR", kSymbol},
    {L"dyne", L"1e-5 kg*m*s^-2", kMetricName}, {L"erg", L"1e-7 kg*m^2*s^-2", kMetricName | kSymbol},
    {L"poise", L"0.1 kg*m^-1*s^-1", kMetricName},
    {L"stokes", L"1e-4 m^2*s^-1", kMetricName | kNoPlural}, {L"St", L"1e-4 m^2*s^-1", kMetricSymbol},
    {L"gauss", L"1e-4 kg*s^-2*A^-1", kMetricName}, {L"maxwell", L"1e-8 kg*m^2*s^-2*A^-1", kMetricName},
    {L"curie", L"3.7e10 s^-1", kMetricName}, {L"Ci", L"3.7e10 s^-1", kMetricSymbol},
    {L"roentgen", L"2.58e-4 A*s*kg^-1", kName}, {L"R", L"2.58e-4 A*s*kg^-1", kSymbol},
    {L"rem", L"0.01 m^2*s^-2", kMetricName}, {L"sverdrup", L"1e6 m^3*s^-1", kName},
    {L"gravity", L"9.80665 m*s^-2", kName | kNoPlural},
    {L"ppm", L"1e-6", kSymbol}, {L"ppb", L"1e-9", kSymbol},
    {L"count", L"1", kName},
    // UDUNITS reads these as other units than people mean by them: refused
    // as ambiguous, never guessed either way.
    {L"gal", L"gal: galileo (UDUNITS) or gallon", kAmbiguous},
    {L"oz", L"oz: fluid ounce (UDUNITS) or ounce", kAmbiguous},
    {L"kt", L"kt: knot (UDUNITS) or kilotonne", kAmbiguous},
    {L"mb", L"mb: millibarn (UDUNITS) or millibar", kAmbiguous},
};
// clang-format on

struct PrefixSource {
    // Null in the last row, which only adds U+03BC as one more symbol for 10^-6.
    const wchar_t* name;
    // Null for "deca", a second spelling of "deka", whose row already has the symbol "da".
    const wchar_t* symbol;
    const wchar_t* other;  // a second symbol (micro's micro sign), or null
    int tens;              // the factor, a power of ten
};

// Tried from top to bottom, and the first prefix that leaves a metric word wins. Deka stands
// before deci, so "dam" is tested as "da" + "m" (ten metres) before "d" + "am".
constexpr PrefixSource kPrefixSource[] = {
    {L"yotta", L"Y", nullptr, 24},   {L"zetta", L"Z", nullptr, 21},
    {L"exa", L"E", nullptr, 18},     {L"peta", L"P", nullptr, 15},
    {L"tera", L"T", nullptr, 12},    {L"giga", L"G", nullptr, 9},
    {L"mega", L"M", nullptr, 6},     {L"kilo", L"k", nullptr, 3},
    {L"hecto", L"h", nullptr, 2},    {L"deka", L"da", nullptr, 1},
    {L"deca", nullptr, nullptr, 1},  {L"deci", L"d", nullptr, -1},
    {L"centi", L"c", nullptr, -2},   {L"milli", L"m", nullptr, -3},
    {L"micro", L"u", L"\u00B5", -6}, {L"nano", L"n", nullptr, -9},
    {L"pico", L"p", nullptr, -12},   {L"femto", L"f", nullptr, -15},
    {L"atto", L"a", nullptr, -18},   {L"zepto", L"z", nullptr, -21},
    {L"yocto", L"y", nullptr, -24},  {nullptr, L"\u03BC", nullptr, -6},
};

// The compiled tables: offsets into one blob each (16 bits for the words,
// whose blob is short).
struct Word {
    blob::ShortOffset word;
    blob::ShortOffset definition;
    unsigned flags;
};
// Both texts go into the blob and the row keeps only their offsets, so a Word holds no pointers.
constexpr auto kCompileWord = [](auto& texts, const UdunitsWord& e) {
    return Word{texts.Add(e.word), texts.Add(e.definition), e.flags};
};
// A row's index in this table stands for the word from here on: the lookup maps store it, and
// Definitions keeps its results in the same order.
constexpr auto kTable = TIVOLEN_STRING_BLOB_TABLE(kWords, kCompileWord);

const wchar_t* Spelling(size_t entry) {
    return kTable.texts.Wide(kTable[entry].word);
}
// The entry must be a real index: Find's -1 would turn into a huge size_t here, so callers test
// for it first.
unsigned Flags(int entry) {
    return kTable[static_cast<size_t>(entry)].flags;
}

// The compiled form of a PrefixSource row. A text that is null there has to read back as null,
// since UdunitsAtom and StartsWith skip a missing name or symbol by that test.
struct Prefix {
    blob::Offset name;
    blob::Offset symbol;
    blob::Offset other;
    int tens;
};
constexpr auto kCompilePrefix = [](auto& texts, const PrefixSource& e) {
    return Prefix{texts.Add(e.name), texts.Add(e.symbol), texts.Add(e.other), e.tens};
};
constexpr auto kPrefixes = TIVOLEN_STRING_BLOB_TABLE(kPrefixSource, kCompilePrefix);

// Each word's definition, read once.
struct Defined {
    // False when the default language refused the definition; FromEntry then answers as for an
    // unknown word.
    bool valid;
    double factor;
    // The exponents of the base dimensions, copied because the expression they come from lives for
    // one turn of the loop only.
    int tag[7];
    int unit;  // the catalogue unit when the definition is one catalogue word
};

// Parses the whole table on the first call and keeps the results until the program ends;
// concurrent first calls wait for the one build, as for any function-local static. Entry i belongs
// to row i of kTable, so a row that fails to parse is still pushed, with `valid` false, or all
// later entries would shift.
const std::vector<Defined>& Definitions() {
    static const std::vector<Defined> definitions = [] {
        std::vector<Defined> all;
        for (const Word& word : kTable) {
            const wchar_t* definition = kTable.texts.Wide(word.definition);
            UnitExpression e;
            // Called without a dialect, so the definition is read in the default language and not
            // by the words of this table.
            ParseWide(definition, wcslen(definition), e);
            Defined d = {e.IsValid(), e.GetFactor(), {0, 0, 0, 0, 0, 0, 0}, e.GetUnit()};
            for (int i = 0; i < 7; ++i)
                d.tag[i] = e.GetDimTag()[i];
            all.push_back(d);
        }
        return all;
    }();
    return definitions;
}

// Folds A to Z only, whatever the locale: L'M' becomes L'm', while U+00C5 and other letters
// outside ASCII stay as they are.
wchar_t Fold(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Compares a counted text with a terminated one. The length test comes first and makes the loop's
// bound hold for both, so `a` needs no terminator.
bool Same(const wchar_t* a, size_t length, const wchar_t* b, bool fold) {
    if (wcslen(b) != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (fold ? Fold(a[i]) != Fold(b[i]) : a[i] != b[i])
            return false;
    }
    return true;
}

// The words by their spelling, and the names by their spelling with ASCII
// case folded; built once, on first use.
struct Index {
    // The keys are views, not copies: they rely on the table's texts staying in place as long as
    // the map does.
    std::unordered_map<std::wstring_view, int> exact;
    // Owns its keys, because the folded spelling is stored nowhere else. It holds names only, so
    // "KG" does not find "kg": in symbols the case carries meaning, as with the prefixes "m" and
    // "M".
    std::unordered_map<std::wstring, int> folded;
};

std::wstring Folded(const wchar_t* word, size_t length) {
    std::wstring folded(word, length);
    for (wchar_t& c : folded)
        c = Fold(c);
    return folded;
}

// Filled from kTable in row order. emplace does not replace a key that is already there, so of two
// rows with one spelling, or two names that differ only in case, the earlier would win.
const Index& Words() {
    static const Index index = [] {
        Index built;
        for (size_t i = 0; i < kTable.size(); ++i) {
            const int entry = static_cast<int>(i);
            built.exact.emplace(std::wstring_view(Spelling(i)), entry);
            if ((kTable[i].flags & kName) != 0)
                built.folded.emplace(Folded(Spelling(i), wcslen(Spelling(i))), entry);
        }
        return built;
    }();
    return index;
}

// The entry of a word spelt exactly (any entry) or, for names, ignoring
// ASCII case; -1 when none. `want` restricts to names or symbols.
int Find(const wchar_t* word, size_t length, unsigned want) {
    const Index& index = Words();
    const auto exact = index.exact.find(std::wstring_view(word, length));
    // Ambiguous rows count for either kind. Otherwise "kt" would go on to the prefixes and come
    // out as a thousand tonnes. An exact hit of the wrong kind is no answer: "m" asked for as a
    // name goes on to the folded names and ends as -1.
    if (exact != index.exact.end() && (Flags(exact->second) & (want | kAmbiguous)) != 0)
        return exact->second;
    if ((want & kName) == 0)
        return -1;
    // The flags need no test here, since the folded map holds nothing but names.
    const auto folded = index.folded.find(Folded(word, length));
    return folded != index.folded.end() ? folded->second : -1;
}

// The English plural UDUNITS forms from a name.
std::wstring Plural(const wchar_t* name) {
    // Expects the table's own spelling, whose last letters are lower case, so the tests below need
    // no folding. "henry" gives "henries", "day" has a vowel before its y and gives "days", "inch"
    // gives "inches" and "gauss" gives "gausses".
    std::wstring plural(name);
    const size_t n = plural.size();
    // For names of fewer than two characters the zeros stand in for letters that are not there, so
    // nothing is read before the start.
    const wchar_t last = n > 0 ? plural[n - 1] : 0;
    const wchar_t before = n > 1 ? plural[n - 2] : 0;
    const bool vowel =
        before == L'a' || before == L'e' || before == L'i' || before == L'o' || before == L'u';
    if (last == L'y' && !vowel) {
        plural.replace(n - 1, 1, L"ies");
    } else if (last == L's' || last == L'x' || last == L'z' ||
               ((last == L'h') && (before == L'c' || before == L's'))) {
        plural += L"es";
    } else {
        plural += L's';
    }
    return plural;
}

// A name, singular or plural.
int FindName(const wchar_t* word, size_t length) {
    // Spellings that stand in the table come first, so "siemens" and "feet" are taken as they are
    // and not cut as plurals.
    const int exact = Find(word, length, kName);
    if (exact >= 0)
        return exact;
    // A plural: its singular is one of the shorter spellings.
    const std::wstring text(word, length);
    // The lengths of the endings Plural makes: "s", "es", and "ies" in place of "y". For "henries"
    // the first two cuts leave "henrie" and "henri", which are no names; the third leaves "henr",
    // which becomes "henry" once the y is put back.
    const size_t cuts[] = {1, 2, 3};
    for (size_t cut : cuts) {
        // Leaves a stem of at least two characters and keeps length - cut from wrapping below
        // zero.
        if (length <= cut + 1)
            continue;
        std::wstring stem = text.substr(0, length - cut);
        if (cut == 3)
            stem += L'y';
        const int singular = Find(stem.data(), stem.size(), kName);
        // kNoPlural stops "luxes", whose stem "lux" is a name. Ambiguous words lack that flag, so
        // "gals" leads to "gal" and is refused like it.
        if (singular < 0 || (Flags(singular) & kNoPlural) != 0)
            continue;
        // The cut does not look at the letters it removes: "inchs" loses one and leaves "inch". So
        // the plural is formed afresh from the entry, here "inches", and only a text equal to it,
        // ignoring ASCII case, is accepted.
        const std::wstring plural = Plural(Spelling(static_cast<size_t>(singular)));
        if (Same(text.data(), length, plural.c_str(), true))
            return singular;
    }
    return -1;
}

// The answer for a word this dialect does not know. FromEntry starts from it too, so the fields it
// leaves alone hold zeros.
DialectAtom None() {
    DialectAtom atom = {DialectAtom::kNone,    0.0, 0,
                        {0, 0, 0, 0, 0, 0, 0}, 0,   UnitExpression::eUnknownWord};
    return atom;
}

// Turns a table entry into the parser's atom; `tens` is the prefix's power of ten, or 0 for a word
// without one.
DialectAtom FromEntry(int entry, int tens) {
    const Defined& d = Definitions()[static_cast<size_t>(entry)];
    DialectAtom atom = None();
    // Comes before the test of `valid`, because whatever an ambiguous row's explanation happened
    // to parse to must not count.
    if ((Flags(entry) & kAmbiguous) != 0) {
        atom.kind = DialectAtom::kRefused;
        atom.problem = UnitExpression::eAmbiguousWord;
        return atom;
    }
    if (!d.valid)
        return atom;
    // A single catalogue word keeps what the catalogue says of it (its note,
    // the offset of a temperature) unless a prefix scales it.
    if (d.unit != 0 && tens == 0) {
        atom.kind = DialectAtom::kUnit;
        atom.unit = d.unit;
        return atom;
    }
    // Reached by prefixed words and by definitions that are more than one catalogue word, such as
    // the "60 s" of "minute".
    atom.kind = DialectAtom::kValue;
    atom.factor = d.factor;
    // The power of ten travels beside the factor and is not multiplied in, so nothing is rounded
    // here: "millipoise" keeps the factor of "poise" and gets a `tens` of -3.
    atom.tens = tens;
    memcpy(atom.tag, d.tag, sizeof atom.tag);
    return atom;
}

// Matches with case kept, as "m" and "M" are different prefixes. The prefix must be shorter than
// the word, so that something is left for the unit; the same test keeps wmemcmp inside the word.
// With a null prefix `size` is left as it was.
bool StartsWith(const wchar_t* word, size_t length, const wchar_t* prefix, size_t& size) {
    if (prefix == nullptr)
        return false;
    size = wcslen(prefix);
    return size < length && wmemcmp(word, prefix, size) == 0;
}

}  // namespace

// Tries the word whole before any prefix, and the first reading that fits wins. That makes "ft" a
// foot and not a femtotonne, and lets "kg" use its own row instead of a thousand grams.
DialectAtom UdunitsAtom(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0)
        return None();
    const int symbol = Find(word, length, kSymbol);
    if (symbol >= 0)
        return FromEntry(symbol, 0);
    const int name = FindName(word, length);
    if (name >= 0)
        return FromEntry(name, 0);
    // A prefix and a metric unit: names with names, symbols with symbols.
    for (const Prefix& prefix : kPrefixes) {
        size_t size = 0;
        const wchar_t* symbols[] = {kPrefixes.texts.Wide(prefix.symbol),
                                    kPrefixes.texts.Wide(prefix.other)};
        const wchar_t* prefixName = kPrefixes.texts.Wide(prefix.name);
        for (const wchar_t* text : symbols) {
            if (!StartsWith(word, length, text, size))
                continue;
            // The remainder is looked up as it stands, never with a second prefix: "mkg" fails
            // because the row "kg" is not kMetric.
            const int entry = Find(word + size, length - size, kSymbol);
            // Find may return a word that takes no prefix, or an ambiguous one: "kft" and "mgal"
            // are turned away here for want of kMetric.
            if (entry >= 0 && (Flags(entry) & kMetric) != 0)
                return FromEntry(entry, prefix.tens);
        }
        // "kilometers" fails above as "k" + "ilometers"; here "kilo" leaves "meters", which
        // FindName resolves to "meter", and the atom gets a `tens` of 3. The strict comparison
        // keeps a bare "kilo" from matching with nothing after it.
        if (prefixName != nullptr && length > wcslen(prefixName)) {
            size = wcslen(prefixName);
            // Prefix names ignore case as unit names do, so "KILOMETERS" is read too.
            if (!Same(word, size, prefixName, true))
                continue;
            const int entry = FindName(word + size, length - size);
            if (entry >= 0 && (Flags(entry) & kMetric) != 0)
                return FromEntry(entry, prefix.tens);
        }
    }
    return None();
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
