/*
 * Works out conversions and factors through the registry's converter objects, giving the tests a
 * reference to compare bit for bit with the library's static routes. It also supplies their
 * inputs: unit codes, ordered pairs with equal dimension tags, and awkward doubles. Each list is
 * built on first call and then shared by reference, the pairs being drawn from the codes.
 */
#include "Reference.h"

#include <limits>

namespace perf {

namespace {
const int kUnitless = 0x1001;
}

ErrorCode VirtualConvert(double value, int from, double& result, int to, bool unitlessPassThrough) {
    // Settled before any lookup, so equal codes succeed even when they name no unit: 0x123 to
    // 0x123 copies the value.
    if (SameUnitType(from, to) ||
        (unitlessPassThrough && (TypeCodeOf(from) == kUnitless || TypeCodeOf(to) == kUnitless))) {
        result = value;
        return eOk;
    }
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    ErrorCode code = eIncompatibleUnits;
    if (source != nullptr && target != nullptr)
        code = source->ConvertFrom(value, result, target);
    // Every failure ends in 0.0, whatever ConvertFrom may have stored, so results can be compared
    // as well as codes.
    if (code != eOk)
        result = 0.0;
    return code;
}

double VirtualFactor(int from, int to) {
    // Must precede the same-type test, or -1 to -1 could answer 1.0.
    if (from == -1 || to == -1)
        return 0.0;
    if (SameUnitType(from, to))
        return 1.0;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    double factor = 0.0;
    if (source == nullptr || target == nullptr || source->GetFactor(target, factor) != eOk)
        return 0.0;
    return factor;
}

const std::vector<int>& AllTypes() {
    static const std::vector<int> types = [] {
        std::vector<int> all;
        // A null buffer asks only for the count, which sizes the vector that the second call
        // fills.
        std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
        UnitsUtilities::GetUnitGroups(groups.data());
        for (int group : groups) {
            std::vector<int> units(UnitsUtilities::GetUnitTypes(group, nullptr));
            UnitsUtilities::GetUnitTypes(group, units.data());
            all.insert(all.end(), units.begin(), units.end());
        }
        return all;
    }();
    return types;
}

const std::vector<std::pair<int, int> >& PairsSharingATag() {
    static const std::vector<std::pair<int, int> > pairs = [] {
        std::vector<std::pair<int, int> > shared;
        const UnitsConfig* config = UnitsConfig::GetInstance();
        // Both loops cover the full list, so three units sharing a tag give nine pairs: both
        // directions and each unit with itself.
        for (int a : AllTypes()) {
            for (int b : AllTypes()) {
                const UnitConverter* ca = config->FindConverter(a);
                const UnitConverter* cb = config->FindConverter(b);
                if (ca != nullptr && cb != nullptr && TagEqual(ca->GetDimTag(), cb->GetDimTag()))
                    shared.push_back(std::make_pair(a, b));
            }
        }
        return shared;
    }();
    return pairs;
}

const std::vector<double>& Spread() {
    typedef std::numeric_limits<double> L;
    // Compare results through Bits: == would miss a lost sign of zero and reject matching NaNs.
    static const std::vector<double> values = {
        0.0,
        -0.0,
        L::denorm_min(),
        -L::denorm_min(),
        FromBits(0x000fffffffffffffull),  // the largest subnormal
        L::min(),
        1.0,
        -1.0,
        12.0,
        -40.0,
        273.15,
        0.1,
        1e-300,
        -1e-300,
        1e300,
        -1e300,
        L::max(),
        L::lowest(),
        L::infinity(),
        -L::infinity(),
        L::quiet_NaN(),
        -L::quiet_NaN(),
        FromBits(0x7ff8000000abcdefull),  // a quiet NaN with a payload
        FromBits(0xfff0000000000123ull),  // a signalling NaN
        L::signaling_NaN(),
    };
    return values;
}

}  // namespace perf
