// A host of tivolen-units: converts a value, asks a factor, classifies a unit
// by its dimension and translates between codes and global names.
#include <tivolen/units/Units.h>

#include <cstdio>
#include <vector>

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;

int main() {
    int failures = 0;

    double metres = 0.0;
    if (UnitsConverter::Convert(12.0, eFoot, metres, eMeter) == eOk)
        std::printf("12 Foot = %.17g Meter\n", metres);
    else
        ++failures;

    std::printf("1 Inch = %.17g Meter\n", UnitsConverter::Factor(eInch, eMeter));

    // Celsius and Fahrenheit have different zero points: no pure factor.
    if (UnitsConverter::Factor(eDegreeCelsius, eDegreeFahrenheit) != 0.0)
        ++failures;

    // Names to codes and back.
    teType unit = eNoType;
    if (UnitsUtilities::GetUnitType(L"KipPerSquareInch", unit) != eOk)
        ++failures;
    size_t length = 0;
    if (UnitsUtilities::GetGlobalNameLength(unit, length) != eOk)
        ++failures;
    std::vector<wchar_t> name(length);
    if (UnitsUtilities::GetGlobalName(unit, name.data(), name.size()) != eOk)
        ++failures;
    std::printf("KipPerSquareInch = 0x%X, back to \"%ls\"\n", static_cast<unsigned>(unit),
                name.data());

    // The group a unit's dimension belongs to.
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* pascal = config->FindConverter(ePascal);
    if (pascal == nullptr)
        return 1;
    // 0 when no group, or several, carry that dimension.
    const int group = config->FindUnitGroup(pascal->GetDimTag());
    const wchar_t* groupName = config->GetGlobalName(group);
    if (group == 0 || groupName == nullptr)
        ++failures;
    else
        std::printf("Pascal belongs to %ls (0x%X)\n", groupName, static_cast<unsigned>(group));

    // Every group, and how many units each holds.
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    size_t units = 0;
    for (int g : groups)
        units += UnitsUtilities::GetUnitTypes(g, nullptr);
    std::printf("%zu groups, %zu unit types\n", groups.size(), units);

    return failures == 0 ? 0 : 1;
}
