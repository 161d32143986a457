/*
 * Builds the tables the benchmarks loop over and keeps them for the whole run. Unit pairs are the
 * source: MixedPairs extends GenericPairs, and MakeCalls turns a list of code pairs into kBatch
 * calls with varying values and ready factors. GenericCalls and MixedCalls do this once each and
 * hand out references, as ArrayValues does for each array length. Since tables are built on first
 * use, a benchmark should fetch its table before its timed loop.
 */
#include "Inputs.h"

#include <map>

#include <tivolen/units/Units.h>

#include "Figures.h"

namespace bench {

using namespace tivolen::platform::core::units;
namespace U = ksv::IDesignPropertyUnits;

// Each row follows the field order of UnitPair: two codes, the library's names for them, then the
// UDUNITS-2 names. A new row must keep all three forms on the same two units and add no scale with
// its own zero point.
const std::vector<UnitPair>& GenericPairs() {
    static const std::vector<UnitPair> pairs = {
        {U::eFoot, U::eMeter, L"Foot", L"Meter", "foot", "meter"},
        {U::eInch, U::eFoot, L"Inch", L"Foot", "inch", "foot"},
        {U::eMile, U::eMeter, L"Mile", L"Meter", "mile", "meter"},
        {U::eYard, U::eInch, L"Yard", L"Inch", "yard", "inch"},
        {U::eHour, U::eSecond, L"Hour", L"Second", "hour", "second"},
        {U::ePound_Avoirdupois, U::eKilogram, L"Pound_Avoirdupois", L"Kilogram", "pound",
         "kilogram"},
        {U::eLiter, U::eGallon_US_fluid, L"Liter", L"Gallon_US_fluid", "liter", "gallon"},
        {U::eBar, U::ePascal, L"Bar", L"Pascal", "bar", "pascal"},
        {U::eAtmosphere_Standard, U::eBar, L"Atmosphere_Standard", L"Bar", "atmosphere", "bar"},
        {U::eCalorie, U::eJoule, L"Calorie", L"Joule", "calorie", "joule"},
        {U::eWatt, U::eHorsepower_Metric, L"Watt", L"Horsepower_Metric", "watt", "horsepower"},
        {U::ePoundForce, U::eNewton, L"PoundForce", L"Newton", "pound_force", "newton"},
        {U::eAcre, U::eHectare, L"Acre", L"Hectare", "acre", "hectare"},
    };
    return pairs;
}

// The generic rows are copied first, so indices 0 to 12 mean the same pair in both tables and the
// temperatures follow as 13 to 16.
const std::vector<UnitPair>& MixedPairs() {
    static const std::vector<UnitPair> pairs = [] {
        std::vector<UnitPair> p = GenericPairs();
        p.insert(p.end(), {
                              {U::eDegreeCelsius, U::eDegreeFahrenheit, L"DegreeCelsius",
                               L"DegreeFahrenheit", "degree_Celsius", "degree_Fahrenheit"},
                              {U::eDegreeFahrenheit, U::eDegreeCelsius, L"DegreeFahrenheit",
                               L"DegreeCelsius", "degree_Fahrenheit", "degree_Celsius"},
                              {U::eDegreeKelvin, U::eDegreeCelsius, L"DegreeKelvin",
                               L"DegreeCelsius", "kelvin", "degree_Celsius"},
                              {U::eDegreeFahrenheit, U::eRankine, L"DegreeFahrenheit", L"Rankine",
                               "degree_Fahrenheit", "degree_Rankine"},
                          });
        return p;
    }();
    return pairs;
}

namespace {
// A factor of the size the library multiplies by: the unit in its group's first unit.
double SiFactor(int code) {
    double factor = 0.0;
    // Setting the low bit of the group's code gives the code of the group's first unit, and
    // converting 1.0 into it yields the factor.
    UnitsConverter::Convert(1.0, code, factor, GroupCodeOf(code) | 1);
    return factor;
}
}  // namespace

// The list must not be empty, because its size is the divisor that cycles the pairs. With 13
// pairs, 256 calls make 19 full rounds and 9 more, so the first nine pairs occur 20 times and the
// others 19.
std::vector<Call> MakeCalls(const std::vector<std::pair<int, int> >& pairs) {
    std::vector<Call> calls;
    for (int i = 0; i < kBatch; ++i) {
        const size_t p = static_cast<size_t>(i) % pairs.size();
        // Values climb from 1.0 in steps of 0.37 to 95.35. The initialisers go by position and
        // must follow the field order of Call.
        const Call call = {1.0 + 0.37 * i,
                           pairs[p].first,
                           pairs[p].second,
                           SiFactor(pairs[p].first),
                           SiFactor(pairs[p].second),
                           static_cast<int>(p)};
        calls.push_back(call);
    }
    return calls;
}

const std::vector<Call>& GenericCalls() {
    static const std::vector<Call> calls = [] {
        std::vector<std::pair<int, int> > codes;
        for (const UnitPair& p : GenericPairs())
            codes.push_back(std::make_pair(p.from, p.to));
        return MakeCalls(codes);
    }();
    return calls;
}

// With 17 pairs there are 15 full rounds and one call more, so 60 of the 256 calls convert
// temperatures.
const std::vector<Call>& MixedCalls() {
    static const std::vector<Call> calls = [] {
        std::vector<std::pair<int, int> > codes;
        for (const UnitPair& p : MixedPairs())
            codes.push_back(std::make_pair(p.from, p.to));
        return MakeCalls(codes);
    }();
    return calls;
}

const std::vector<double>& ArrayValues(size_t count) {
    static std::map<size_t, std::vector<double> > arrays;
    // A map keeps its elements in place when others are added, so a reference returned for one
    // length stays valid after another length is asked for.
    std::vector<double>& values = arrays[count];
    // A vector just inserted is empty and differs from the count, so it is filled on the first
    // request only. For a million values it runs from 1.0 to about 1000.999.
    if (values.size() != count) {
        values.resize(count);
        for (size_t i = 0; i < count; ++i)
            values[i] = 1.0 + 0.001 * static_cast<double>(i);
    }
    return values;
}

}  // namespace bench
