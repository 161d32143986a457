// The units a menu offers first, per group and system. Chosen for what each
// system's users write on drawings, data sheets and forms, in the order a
// menu shows them (the everyday unit first, then smaller and larger ones):
//   SI        the coherent unit and the prefixed units in common use;
//   metric    SI plus the units accepted beside it (litre, tonne, hour,
//             bar, degree, kilowatt-hour) as metric engineering uses them;
//   US        US customary, with US fluid measures and feet-and-inches;
//   imperial  British imperial measures (imperial gallon and pint, stone).
// Pounds of mass are Pound_Avoirdupois: the catalogue's Pound is 500 g.
// A group not listed offers its SI unit in every system.
#include <string.h>

#include <vector>

#include <tivolen/units/UnitsHost.h>
#include <tivolen/units/ValueField.h>

#include "catalogue/Rows.h"
#include "field/UsualUnits.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
using namespace ksv::IDesignPropertyUnits;

namespace field {

namespace {

// A row as it is written by hand, with its names still a wide literal. kCompileList turns each row
// into a UsualList, whose names field is an offset into a shared blob instead of a pointer.
struct UsualListSource {
    int group;
    int system;
    const wchar_t* names;
};

// The order of the names within a string is the order of the codes handed out, so moving a name
// moves it in the menu. The order of the rows carries no meaning, because UsualUnits scans the
// whole table; a second row for the same group and system would replace the first one's codes, not
// add to them. A list split over two literals needs a space at the join, as the US angle row has,
// or the two names there would fuse into one word.
constexpr UsualListSource kUsualSource[] = {
    {eLength, ValueField::kSystemSi, L"Meter MilliMeter CentiMeter KiloMeter MicroMeter"},
    {eLength, ValueField::kSystemMetric, L"MilliMeter CentiMeter Meter KiloMeter"},
    {eLength, ValueField::kSystemUs,
     L"Inch_FootPrimeDashInchDoublePrime_Fraction Foot Inch Yard Mile Foot_US_Survey"},
    {eLength, ValueField::kSystemImperial,
     L"Inch_FootPrimeInchDoublePrime_Fraction Foot Inch Yard Mile"},
    {eArea, ValueField::kSystemSi,
     L"SquareMeter SquareMillimeter SquareCentimeter SquareKilometer"},
    {eArea, ValueField::kSystemMetric,
     L"SquareMeter SquareMillimeter SquareCentimeter Hectare SquareKilometer"},
    {eArea, ValueField::kSystemUs, L"SquareFoot SquareInch SquareYard Acre SquareMile"},
    {eArea, ValueField::kSystemImperial, L"SquareFoot SquareInch SquareYard Acre SquareMile"},
    {eVolume, ValueField::kSystemSi, L"CubicMeter CubicDecimeter CubicCentimeter CubicMillimeter"},
    {eVolume, ValueField::kSystemMetric, L"CubicMeter Liter Milliliter"},
    {eVolume, ValueField::kSystemUs,
     L"Gallon_US_fluid FluidOunce_US CubicInch CubicFoot CubicYard"},
    {eVolume, ValueField::kSystemImperial,
     L"Gallon_Imp Pint_Imp FluidOunce_Imp CubicFoot CubicYard"},
    {eMass, ValueField::kSystemSi, L"Kilogram Gram MilliGram MegaGram"},
    {eMass, ValueField::kSystemMetric, L"Kilogram Gram MegaGram"},
    {eMass, ValueField::kSystemUs, L"Pound_Avoirdupois Ounce_Avoirdupois ShortTon"},
    {eMass, ValueField::kSystemImperial, L"Pound_Avoirdupois Ounce_Avoirdupois Stone LongTon"},
    {eAngle, ValueField::kSystemSi, L"Radian Milliradian"},
    {eAngle, ValueField::kSystemMetric,
     L"Degree Degree_DegreeDegreeMinutePrimeSecondDoublePrime Radian"},
    {eAngle, ValueField::kSystemUs,
     L"Degree Degree_DegreeDegreeMinutePrimeSecondDoublePrime "
     L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor Radian"},
    {eAngle, ValueField::kSystemImperial,
     L"Degree Degree_DegreeDegreeMinutePrimeSecondDoublePrime Radian"},
    {eTemperature, ValueField::kSystemSi, L"DegreeKelvin DegreeCelsius"},
    {eTemperature, ValueField::kSystemMetric, L"DegreeCelsius DegreeKelvin"},
    {eTemperature, ValueField::kSystemUs, L"DegreeFahrenheit Rankine"},
    {eTemperature, ValueField::kSystemImperial, L"DegreeCelsius DegreeFahrenheit"},
    {eTime, ValueField::kSystemSi, L"Second MilliSecond MicroSecond"},
    {eTime, ValueField::kSystemMetric, L"Second Minute Hour Day"},
    {eTime, ValueField::kSystemUs, L"Second Minute Hour Day"},
    {eTime, ValueField::kSystemImperial, L"Second Minute Hour Day"},
    {eForce, ValueField::kSystemSi, L"Newton KiloNewton MegaNewton"},
    {eForce, ValueField::kSystemMetric, L"KiloNewton Newton MegaNewton KilogramForce"},
    {eForce, ValueField::kSystemUs, L"PoundForce Kip"},
    {eForce, ValueField::kSystemImperial, L"PoundForce"},
    {eLinearForce, ValueField::kSystemSi, L"NewtonPerMeter KilonewtonPerMeter"},
    {eLinearForce, ValueField::kSystemMetric, L"KilonewtonPerMeter NewtonPerMeter"},
    {eLinearForce, ValueField::kSystemUs, L"PoundForcePerFoot KipPerFoot"},
    {eLinearForce, ValueField::kSystemImperial, L"PoundForcePerFoot"},
    {ePressure, ValueField::kSystemSi, L"Pascal Kilopascal MegaPascal"},
    {ePressure, ValueField::kSystemMetric,
     L"Kilopascal MegaPascal NewtonPerSquareMillimeter Bar Pascal"},
    {ePressure, ValueField::kSystemUs,
     L"PoundPerSquareInch PoundPerSquareFoot KipPerSquareInch InchOfMercury"},
    {ePressure, ValueField::kSystemImperial, L"PoundPerSquareInch InchOfMercury"},
    {eVelocity, ValueField::kSystemSi, L"MeterPerSecond"},
    {eVelocity, ValueField::kSystemMetric, L"MeterPerSecond KilometerPerHour"},
    {eVelocity, ValueField::kSystemUs, L"FootPerSecond FootPerMinute MilePerHour"},
    {eVelocity, ValueField::kSystemImperial, L"MilePerHour FootPerSecond"},
    {eAcceleration, ValueField::kSystemSi, L"MeterPerSecondSquared"},
    {eAcceleration, ValueField::kSystemMetric, L"MeterPerSecondSquared"},
    {eAcceleration, ValueField::kSystemUs, L"FootPerSecondSquared"},
    {eAcceleration, ValueField::kSystemImperial, L"FootPerSecondSquared"},
    {eEnergy, ValueField::kSystemSi, L"Joule"},
    {eEnergy, ValueField::kSystemMetric, L"Joule KilowattHour"},
    {eEnergy, ValueField::kSystemUs, L"BritishThermalUnit_INT FootPoundForce Therm_US"},
    {eEnergy, ValueField::kSystemImperial, L"BritishThermalUnit_INT FootPoundForce"},
    {ePower, ValueField::kSystemSi, L"Watt Kilowatt Megawatt"},
    {ePower, ValueField::kSystemMetric, L"Kilowatt Watt Megawatt"},
    {ePower, ValueField::kSystemUs,
     L"IntlBritishThermalUnitPerHour Horsepower_Imperial_Mechanical TonOfRefrigeration"},
    {ePower, ValueField::kSystemImperial, L"Horsepower_Imperial_Mechanical Watt"},
    {eTorque, ValueField::kSystemSi, L"NewtonMeter_Torque KilonewtonMeter_Torque"},
    {eTorque, ValueField::kSystemMetric, L"KilonewtonMeter_Torque NewtonMeter_Torque"},
    {eTorque, ValueField::kSystemUs, L"PoundForceFoot_Torque KipFoot_Torque InchPound_Torque"},
    {eTorque, ValueField::kSystemImperial, L"PoundForceFoot_Torque"},
    {eVolumetricFlowRate, ValueField::kSystemSi, L"CubicMeterPerSecond"},
    {eVolumetricFlowRate, ValueField::kSystemMetric,
     L"LiterPerSecond CubicMeterPerHour LiterPerMinute"},
    {eVolumetricFlowRate, ValueField::kSystemUs, L"GallonPerMinute CubicFootPerMinute"},
    {eVolumetricFlowRate, ValueField::kSystemImperial, L"ImpGallonPerMinute CubicFootPerMinute"},
    {eDensity, ValueField::kSystemSi, L"KilogramPerCubicMeter"},
    {eDensity, ValueField::kSystemMetric, L"KilogramPerCubicMeter KilogramPerLiter"},
    {eUnitWeight, ValueField::kSystemSi, L"NewtonPerCubicMeter KilonewtonPerCubicMeter"},
    {eUnitWeight, ValueField::kSystemMetric, L"KilonewtonPerCubicMeter"},
    {eUnitWeight, ValueField::kSystemUs, L"PoundForcePerCubicFoot KipPerCubicFoot"},
    {eUnitWeight, ValueField::kSystemImperial, L"PoundForcePerCubicFoot"},
    {eFrequency, ValueField::kSystemSi, L"Hertz Kilohertz Megahertz"},
    {eFrequency, ValueField::kSystemMetric, L"Hertz RevolutionPerMinute"},
    {eFrequency, ValueField::kSystemUs, L"Hertz RevolutionPerMinute"},
    {eFrequency, ValueField::kSystemImperial, L"Hertz RevolutionPerMinute"},
    {eIlluminance, ValueField::kSystemSi, L"Lux_I"},
    {eIlluminance, ValueField::kSystemMetric, L"Lux_I"},
    {eIlluminance, ValueField::kSystemUs, L"Footcandle"},
    {eIlluminance, ValueField::kSystemImperial, L"Footcandle"},
};

// The lists compiled: their names in one blob.
constexpr auto kCompileList = [](auto& texts, const UsualListSource& e) {
    // Group and system are copied as they stand; only the names move, into texts, and the row
    // keeps the offset that Add returns.
    return UsualList{e.group, e.system, texts.Add(e.names)};
};
// The offsets in these rows mean something only together with kUsual.texts, which is why
// UsualCodes reads a list's names through it and cannot take a list built from another blob.
constexpr auto kUsual = TIVOLEN_STRING_BLOB_TABLE(kUsualSource, kCompileList);

}  // namespace

// Hands out the constant table itself, so the caller frees nothing and may keep the pointer. The
// rows come as they were written, several to a group, and a caller has to filter them by group and
// system.
const UsualList* UsualLists(size_t& count) {
    count = kUsual.size();
    return kUsual.begin();
}

// Splits the list's names at spaces and resolves each one by itself, keeping the written order.
// The result can be shorter than the list, since a name that fails is dropped and leaves no gap or
// zero. The registry has to be built first: without it Resolve refuses every name, and all of them
// would land in unknown.
std::vector<int> UsualCodes(const UsualList& list, std::vector<std::wstring>* unknown) {
    std::vector<int> codes;
    std::wstring word;
    // The loop has no end condition of its own because the terminator must still be handled as a
    // separator. In "Foot Inch" the space completes Foot, and the closing null completes Inch
    // before the loop is left.
    for (const wchar_t* p = kUsual.texts.Wide(list.names);; ++p) {
        if (*p != L' ' && *p != L'\0') {
            word += *p;
            continue;
        }
        // Two spaces in a row, or one at either end, give an empty word, which is skipped and not
        // reported as unknown.
        if (!word.empty()) {
            int code = 0;
            size_t count = 0;
            // Exact resolution keeps the case rule out, so a name in the wrong case is not quietly
            // accepted that way. The group test then catches a name that is a real unit but sits
            // in the wrong row, such as Kilogram in a length list. No candidates are asked for, as
            // an ambiguous name counts as a failure here.
            if (UnitsHost::Resolve(word.c_str(), UnitsHost::kResolveExact, code, nullptr, 0,
                                   count) == eOk &&
                GroupCodeOf(code) == list.group)
                codes.push_back(code);
            else if (unknown != nullptr)
                unknown->push_back(word);
            word.clear();
        }
        // Tested only after the pending word has been resolved; leaving the loop any earlier would
        // lose the last name of every list.
        if (*p == L'\0')
            break;
    }
    return codes;
}

}  // namespace field

// Returns how many codes there are, whether or not they were copied, so a caller can ask with null
// codes first and then come back with an array of that size. Zero stands for a refused argument, a
// registry not yet built, a failed allocation, or a list with nothing in it.
size_t ValueField::UsualUnits(int group, int system, int* codes, size_t capacity) {
    // Only a bare group code passes. With the low twelve bits clear, dividing by 0x1000 gives the
    // group number: 0x3000 is group 3, while 0x3001 is refused for its unit bits. The GroupCodeOf
    // comparison refuses a code with bits outside the group field.
    if (system < kSystemSi || system > kSystemImperial || !RegistryBuilt() ||
        (group & 0xFFF) != 0 || group <= 0 || GroupCodeOf(group) != group ||
        group / 0x1000 > catalogue::kGroupCount)
        return 0;
    std::vector<int> found;
    try {
        size_t count = 0;
        const field::UsualList* lists = field::UsualLists(count);
        // Set by a row of the group for whichever system, not just the one asked for. The SI
        // fallback below therefore applies only to a group with no rows at all: eDensity has rows
        // for SI and metric, so asking for its US units gives 0 codes.
        bool listed = false;
        for (size_t i = 0; i < count; ++i) {
            if (lists[i].group == group) {
                listed = true;
                if (lists[i].system == system)
                    found = field::UsualCodes(lists[i], nullptr);
            }
        }
        int si = 0;
        if (!listed && UnitsHost::GetSiUnit(group, si) == eOk)
            found.push_back(si);
    } catch (...) {
        return 0;
    }
    // All or nothing: with 5 codes found and room for 4, nothing is written and 5 is returned. The
    // empty case is kept away from memcpy because an empty vector's data pointer may be null.
    if (codes != nullptr && capacity >= found.size() && !found.empty())
        memcpy(codes, found.data(), found.size() * sizeof(int));
    return found.size();
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
