// A host that names every unit by its enumerator, never by a number, built
// as C++11 against the library as a host links it.
#include <stdio.h>
#include <wchar.h>

#include <tivolen/units/Units.h>

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;

namespace {

// Compares conversions, factors and name lookups with exact expected values, without a test
// framework. Check and ExpectConversion print each miss to stderr and raise this one counter, so a
// run reports all its misses instead of stopping at the first. At the end main turns the counter
// into the exit status: 1 if anything missed, otherwise 0 after a success line.
int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// The comparison has no tolerance, so expected values must carry the rounding of the library's own
// arithmetic, such as 211.99999999999997 for 212. Starting r at -1.0 exposes a call that answers
// eOk without writing a result.
void ExpectConversion(double value, teType from, teType to, double expected, const char* what) {
    double r = -1.0;
    const ErrorCode code = UnitsConverter::Convert(value, from, r, to);
    if (code != eOk || r != expected) {
        fprintf(stderr, "FAILED: %s: code %d, %.17g instead of %.17g\n", what,
                static_cast<int>(code), r, expected);
        ++failures;
    }
}

}  // namespace

int main() {
    ExpectConversion(12.0, eFoot, eMeter, 3.6576000000000004, "12 Foot in Meter");
    ExpectConversion(1.0, eAcre, eSquareFoot, 43560.00000000001, "1 Acre in SquareFoot");
    ExpectConversion(100.0, eDegreeCelsius, eDegreeFahrenheit, 211.99999999999997,
                     "100 DegreeCelsius in DegreeFahrenheit");
    ExpectConversion(1.0, eKipPerSquareInch, ePascal, 6894757.293168361, "1 ksi in Pascal");
    ExpectConversion(1.0, eGallon, eQuart, 4.0, "1 Gallon in Quart (aliases)");
    ExpectConversion(1.0, eKipFootPerDegreePerFoot, eNewtonMeterPerDegreePerMeter,
                     4448.221615260501, "the unit with the irregular name");

    double r = -1.0;
    // The left operand of && runs first, so r is read after the call; 0.0 shows that the refused
    // conversion overwrote the -1.0.
    Check(UnitsConverter::Convert(1.0, eSecond, r, eHertz) == eIncompatibleUnits && r == 0.0,
          "Second and Hertz do not convert");
    // Writing 1.0 / 12.0 here would compare against a different double.
    Check(UnitsConverter::Factor(eInch, eFoot) == 0.08333333333333334, "Factor Inch to Foot");

    // A converter object set up once and applied to many values.
    UnitsConverter miles(eMile, eKiloMeter);
    Check(miles.Convert(1.0) == 1.609344, "a converter object from Mile to KiloMeter");

    // Enumerators agree with the names the library answers.
    teGroup group = eNoGroup;
    Check(UnitsUtilities::GetUnitGroup(L"Length", group) == eOk && group == eLength,
          "Length by name");
    teType type = eNoType;
    Check(UnitsUtilities::GetUnitType(L"Stere", type) == eOk && type == eCubicMeter,
          "Stere is CubicMeter");
    Check(UnitsUtilities::GetUnitType(L"Nit", type) == eOk && type == eNit &&
              eNit == eCandelasPerSquareMeter,
          "Nit is CandelasPerSquareMeter");
    Check(UnitsUtilities::GetUnitGroup(eFoot, group) == eOk && group == eLength,
          "the group of Foot");
    wchar_t name[8];
    Check(UnitsUtilities::GetGlobalName(eFoot, name, 8) == eOk && wcscmp(name, L"Foot") == 0,
          "the name of Foot");
    // A null buffer asks for the count alone.
    Check(UnitsUtilities::GetUnitTypes(eTemperature, nullptr) == 4, "four temperatures");

    if (failures != 0)
        return 1;
    printf("host with enumerators: all checks passed\n");
    return 0;
}
