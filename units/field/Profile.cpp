// Display profiles: their data, the presets, the JSON they are saved as,
// and formatting and reading through them.
#include <tivolen/units/DisplayProfile.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tivolen/units/MathUtilities.h>
#include <tivolen/units/UnitsHost.h>

#include "catalogue/Rows.h"
#include "core/CharConv.h"
#include "core/StringBlob.h"
#include "core/Utf8.h"
#include "field/Field.h"
#include "field/Json.h"
#include "field/Profile.h"
#include "names/NameTables.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
using namespace ksv::IDesignPropertyUnits;

namespace field {

namespace {

/// The first key of every profile document, whose value is its version.
const char kVersionKey[] = "tivolen-units-profile";
// Read compares the document's version with this, while ToJson spells the digit 1 inside its own
// literal, so a new version has to change both places.
const int kVersion = 1;

// A group code is a positive multiple of 0x1000 whose quotient is its catalogue index: 0x3000
// passes the mask and has index 3, while 0x3001 fails it. Find relies on this test before it
// divides a group by 0x1000 to look up the group's rows.
bool IsGroup(int group) {
    return group > 0 && (group & 0xFFF) == 0 && GroupCodeOf(group) == group &&
           group / 0x1000 <= catalogue::kGroupCount;
}

// Keeps one byte of each wide character, so it suits the ASCII global names of the tables and not
// display text. The text must end in a zero character.
std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text != L'\0'; ++text)
        out += static_cast<char>(*text);  // global names are ASCII
    return out;
}

// Walks the table up to the record whose name is null and compares exactly, case included. Zero
// stands for no such group, which is how ReadEntry tells an unknown key under "groups".
int GroupNamed(const std::string& name) {
    for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r) {
        if (Narrow(r->Name()) == name)
            return r->code;
    }
    return 0;
}

// The inverse of GroupNamed, used when a profile is written. A code that the table lacks gives an
// empty string.
std::string GroupName(int group) {
    for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r) {
        if (r->code == group)
            return Narrow(r->Name());
    }
    return std::string();
}

// Returns -1 for an unknown name, and ReadEntry tests for a negative result, so the formats in the
// table have to stay at zero or above.
int FormatNamed(const std::string& name) {
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->Name() != nullptr;
         ++r) {
        if (Narrow(r->Name()) == name)
            return r->format;
    }
    return -1;
}

// The inverse of FormatNamed for the writer; both search the same table, so a format written by
// name reads back as the same number.
std::string FormatName(int format) {
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->Name() != nullptr;
         ++r) {
        if (r->format == format)
            return Narrow(r->Name());
    }
    return std::string();
}

// A unit or symbol global name, exactly.
int UnitNamed(const std::string& name) {
    const std::wstring wide = utf::Utf8ToWide(name);
    int code = 0;
    size_t count = 0;
    // Empty text and text with a blank are turned away before Resolve is asked. No buffer is
    // passed, since just the code is wanted; 0 means the name was not resolved.
    if (wide.empty() || wide.find(L' ') != std::wstring::npos ||
        UnitsHost::Resolve(wide.c_str(), UnitsHost::kResolveExact, code, nullptr, 0, count) != eOk)
        return 0;
    return code;
}

// A code is tried as a symbol first and as a unit row second. If neither knows it the name is
// empty.
std::string CodeName(int code) {
    const catalogue::SymbolRef symbol = catalogue::FindSymbol(code);
    if (symbol)
        return Narrow(symbol.Identifier());
    const catalogue::UnitRow* row = catalogue::FindRow(code);
    return row != nullptr ? Narrow(row->Name()) : std::string();
}

// A word of the JSON and the option bits or rounding type it stands for. The value 0 in the tables
// below means that the choice sets no option bit.
struct ChoiceSource {
    const char* name;
    int value;
};
constexpr ChoiceSource kRoundingSource[] = {{"nearest", MathUtilities::eRoundNearest},
                                            {"up", MathUtilities::eRoundUp},
                                            {"down", MathUtilities::eRoundDown}};
constexpr ChoiceSource kGroupingSource[] = {{"none", 0},
                                            {"comma", ValueField::kFormatGroupComma},
                                            {"period", ValueField::kFormatGroupPeriod},
                                            {"space", ValueField::kFormatGroupSpace},
                                            {"apostrophe", ValueField::kFormatGroupApostrophe}};
constexpr ChoiceSource kDecimalSource[] = {{"point", 0},
                                           {"comma", ValueField::kFormatDecimalComma}};

// The choices compiled: their names in one blob per table.
struct Choice {
    // A position in the text blob of the table that holds this row; it has to be read through that
    // same table's texts.
    blob::Offset name;
    int value;
};
// Stores a row's name in the table's blob and keeps the offset. The blob parameter is generic, so
// the three choice tables can share this.
constexpr auto kCompileChoice = [](auto& texts, const ChoiceSource& e) {
    return Choice{texts.Add(e.name), e.value};
};
constexpr auto kRoundings = TIVOLEN_STRING_BLOB_TABLE(kRoundingSource, kCompileChoice);
constexpr auto kGroupings = TIVOLEN_STRING_BLOB_TABLE(kGroupingSource, kCompileChoice);
constexpr auto kDecimals = TIVOLEN_STRING_BLOB_TABLE(kDecimalSource, kCompileChoice);

// Looks for the row whose value equals the given one exactly, so the caller has to mask off
// unrelated option bits first. A value in no row gives empty text.
template <class Choices>
const char* ChoiceName(const Choices& choices, int value) {
    for (const Choice& choice : choices) {
        if (choice.value == value)
            return choices.texts.Text(choice.name);
    }
    return "";
}

// Matches the name exactly and writes to value only on success, so a caller's default survives an
// unknown word.
template <class Choices>
bool Chosen(const Choices& choices, const std::string& name, int& value) {
    for (const Choice& choice : choices) {
        if (name == choices.texts.Text(choice.name)) {
            value = choice.value;
            return true;
        }
    }
    return false;
}

// Why an entry cannot be shown as it says, or 0: the unit's group, the
// precision its form takes, a step that is a number, options that agree.
int Check(const Entry& entry, const char*& key) {
    // The key is set ahead of each test, so at a refusal it names the member to blame; ReadEntry
    // uses it to build the error's path and find the offset. On success it is left at "grouping"
    // and means nothing.
    key = "unit";
    // ReadEntry has already tested this for a JSON entry, but the rows of a preset reach the test
    // only here.
    if (GroupCodeOf(entry.unit) != entry.group)
        return DisplayProfile::eProfileUnitOfOtherGroup;
    const int symbol = entry.Symbol();
    key = "format";
    // Relies on eExponential being the lowest and eNumber the highest of the formats; a format
    // added outside that range would be refused here.
    if (entry.format < eExponential || entry.format > eNumber)
        return DisplayProfile::eProfileBadValue;
    key = "precision";
    // The formatter's own refusal of the precision, asked with a harmless value.
    std::string probe;
    // The options are 0 in this probe, so a refusal cannot come from an option and is reported
    // against the precision.
    if (!Format(1.0, symbol, entry.format, entry.precision, 0, probe))
        return DisplayProfile::eProfileBadValue;
    key = "step";
    // A NaN would pass the sign test, because every comparison with it is false, so finiteness is
    // asked as well. Zero is allowed and means no rounding to a step.
    if (!isfinite(entry.step) || entry.step < 0.0)
        return DisplayProfile::eProfileBadValue;
    key = "grouping";
    // The same probe with the entry's own options. The call without them has just succeeded, so a
    // failure now comes from the options, and it is reported under "grouping" whichever of them
    // clashes.
    if (!Format(1.0, symbol, entry.format, entry.precision, entry.options, probe))
        return DisplayProfile::eProfileConflict;
    return 0;
}

// ---- The presets ------------------------------------------------------------

struct PresetRowSource {
    // A preset row has no rounding member, so the entry made from it keeps the default rounding of
    // Entry.
    int group;
    // A global name, resolved to a code when the preset is asked for and not at compile time. A
    // misspelt one compiles, and then makes Preset return false for that whole preset.
    const wchar_t* unit;
    int format;
    // What this counts depends on the unit's form: with a decimal unit 2 means two places, while
    // 16 with the feet and inch fraction unit means sixteenths of an inch.
    int precision;
    // Counted in the row's own unit, not in SI: 1.0 beside MilliMeter rounds to whole millimetres.
    // With 0.0 the value is formatted without that rounding.
    double step;
    int options;
};

constexpr int kSpace = ValueField::kFormatGroupSpace;
constexpr int kComma = ValueField::kFormatGroupComma;
// No option bits at all: no digit grouping, a decimal point, and the unit's symbol shown.
constexpr int kPlainSi = 0;

// SI: coherent units, the shortest text that reads back as the same double.
constexpr PresetRowSource kSi[] = {
    {eLength, L"Meter", eNumber, 6, 0.0, kPlainSi},
    {eArea, L"SquareMeter", eNumber, 6, 0.0, kPlainSi},
    {eVolume, L"CubicMeter", eNumber, 6, 0.0, kPlainSi},
    {eMass, L"Kilogram", eNumber, 6, 0.0, kPlainSi},
    {eAngle, L"Radian", eNumber, 6, 0.0, kPlainSi},
    {eDensity, L"KilogramPerCubicMeter", eNumber, 6, 0.0, kPlainSi},
    {eEnergy, L"Joule", eNumber, 6, 0.0, kPlainSi},
    {eVolumetricFlowRate, L"CubicMeterPerSecond", eNumber, 6, 0.0, kPlainSi},
    {eForce, L"Newton", eNumber, 6, 0.0, kPlainSi},
    {eLinearForce, L"NewtonPerMeter", eNumber, 6, 0.0, kPlainSi},
    {ePower, L"Watt", eNumber, 6, 0.0, kPlainSi},
    {ePressure, L"Pascal", eNumber, 6, 0.0, kPlainSi},
    {eVelocity, L"MeterPerSecond", eNumber, 6, 0.0, kPlainSi},
    {eTemperature, L"DegreeKelvin", eNumber, 6, 0.0, kPlainSi},
    {eTime, L"Second", eNumber, 6, 0.0, kPlainSi},
    {eTorque, L"NewtonMeter_Torque", eNumber, 6, 0.0, kPlainSi},
    {eAcceleration, L"MeterPerSecondSquared", eNumber, 6, 0.0, kPlainSi},
};

// Metric engineering: millimetres to the millimetre, kN, MPa (to four
// significant digits, for stresses and loads alike), °C; digits grouped by
// narrow spaces.
constexpr PresetRowSource kMetricEngineering[] = {
    {eLength, L"MilliMeter", eFixedPoint, 0, 1.0, kSpace},
    {eArea, L"SquareMeter", eFixedPoint, 2, 0.0, kSpace},
    {eVolume, L"CubicMeter", eFixedPoint, 3, 0.0, kSpace},
    {eMass, L"Kilogram", eFixedPoint, 1, 0.0, kSpace},
    {eAngle, L"Degree", eFixedPoint, 2, 0.0, kSpace},
    {eDensity, L"KilogramPerCubicMeter", eFixedPoint, 0, 0.0, kSpace},
    {eUnitWeight, L"KilonewtonPerCubicMeter", eFixedPoint, 2, 0.0, kSpace},
    {eEnergy, L"KilowattHour", eFixedPoint, 2, 0.0, kSpace},
    {eVolumetricFlowRate, L"LiterPerSecond", eFixedPoint, 2, 0.0, kSpace},
    {eForce, L"KiloNewton", eFixedPoint, 2, 0.0, kSpace},
    {eLinearForce, L"KilonewtonPerMeter", eFixedPoint, 2, 0.0, kSpace},
    {ePower, L"Kilowatt", eFixedPoint, 2, 0.0, kSpace},
    {ePressure, L"MegaPascal", eGeneral, 4, 0.0, kSpace},
    {eLinearMoment, L"KilonewtonMeterPerMeter", eFixedPoint, 2, 0.0, kSpace},
    {eVelocity, L"MeterPerSecond", eFixedPoint, 2, 0.0, kSpace},
    {eTemperature, L"DegreeCelsius", eFixedPoint, 1, 0.0, kSpace},
    {eTime, L"Second", eFixedPoint, 1, 0.0, kSpace},
    {eTorque, L"KilonewtonMeter_Torque", eFixedPoint, 2, 0.0, kSpace},
    {eAcceleration, L"MeterPerSecondSquared", eFixedPoint, 2, 0.0, kSpace},
};

// US architectural: feet and inches to 1/16″, psf, °F; digits grouped by commas.
constexpr PresetRowSource kUsArchitectural[] = {
    {eLength, L"Inch_FootPrimeDashInchDoublePrime_Fraction", eFixedPoint, 16, 0.0, 0},
    {eArea, L"SquareFoot", eFixedPoint, 2, 0.0, kComma},
    {eVolume, L"CubicFoot", eFixedPoint, 2, 0.0, kComma},
    {eMass, L"Pound_Avoirdupois", eFixedPoint, 1, 0.0, kComma},
    {eAngle, L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime", eFixedPoint, 0, 0.0, 0},
    {eUnitWeight, L"PoundForcePerCubicFoot", eFixedPoint, 1, 0.0, kComma},
    {eEnergy, L"BritishThermalUnit_INT", eFixedPoint, 0, 0.0, kComma},
    {eVolumetricFlowRate, L"CubicFootPerMinute", eFixedPoint, 0, 0.0, kComma},
    {eForce, L"PoundForce", eFixedPoint, 0, 0.0, kComma},
    {eLinearForce, L"PoundForcePerFoot", eFixedPoint, 0, 0.0, kComma},
    {ePower, L"IntlBritishThermalUnitPerHour", eFixedPoint, 0, 0.0, kComma},
    {ePressure, L"PoundPerSquareFoot", eFixedPoint, 0, 0.0, kComma},
    {eVelocity, L"FootPerMinute", eFixedPoint, 0, 0.0, kComma},
    {eTemperature, L"DegreeFahrenheit", eFixedPoint, 0, 0.0, kComma},
    {eTime, L"Second", eFixedPoint, 1, 0.0, kComma},
    {eTorque, L"PoundForceFoot_Torque", eFixedPoint, 0, 0.0, kComma},
};

// US engineering: decimal feet, psi, kip, °F.
constexpr PresetRowSource kUsEngineering[] = {
    {eLength, L"Foot", eFixedPoint, 2, 0.0, kComma},
    {eArea, L"SquareFoot", eFixedPoint, 2, 0.0, kComma},
    {eVolume, L"CubicFoot", eFixedPoint, 2, 0.0, kComma},
    {eMass, L"Pound_Avoirdupois", eFixedPoint, 1, 0.0, kComma},
    {eAngle, L"Degree", eFixedPoint, 4, 0.0, kComma},
    {eUnitWeight, L"PoundForcePerCubicFoot", eFixedPoint, 1, 0.0, kComma},
    {eEnergy, L"BritishThermalUnit_INT", eFixedPoint, 0, 0.0, kComma},
    {eVolumetricFlowRate, L"GallonPerMinute", eFixedPoint, 1, 0.0, kComma},
    {eForce, L"Kip", eFixedPoint, 2, 0.0, kComma},
    {eLinearForce, L"KipPerFoot", eFixedPoint, 2, 0.0, kComma},
    {ePower, L"Horsepower_Imperial_Mechanical", eFixedPoint, 2, 0.0, kComma},
    {ePressure, L"PoundPerSquareInch", eFixedPoint, 2, 0.0, kComma},
    {eLinearMoment, L"KipFootPerFoot", eFixedPoint, 2, 0.0, kComma},
    {eVelocity, L"FootPerSecond", eFixedPoint, 2, 0.0, kComma},
    {eTemperature, L"DegreeFahrenheit", eFixedPoint, 1, 0.0, kComma},
    {eTime, L"Second", eFixedPoint, 2, 0.0, kComma},
    {eTorque, L"KipFoot_Torque", eFixedPoint, 2, 0.0, kComma},
    {eAcceleration, L"FootPerSecondSquared", eFixedPoint, 2, 0.0, kComma},
};

// Imperial: feet and inches to 1/8″, imperial gallons, stone-free pounds, mph.
constexpr PresetRowSource kImperial[] = {
    {eLength, L"Inch_FootPrimeInchDoublePrime_Fraction", eFixedPoint, 8, 0.0, 0},
    {eArea, L"SquareFoot", eFixedPoint, 2, 0.0, kComma},
    {eVolume, L"Gallon_Imp", eFixedPoint, 2, 0.0, kComma},
    {eMass, L"Pound_Avoirdupois", eFixedPoint, 1, 0.0, kComma},
    {eAngle, L"Degree", eFixedPoint, 2, 0.0, kComma},
    {eEnergy, L"BritishThermalUnit_INT", eFixedPoint, 0, 0.0, kComma},
    {eVolumetricFlowRate, L"ImpGallonPerMinute", eFixedPoint, 1, 0.0, kComma},
    {eForce, L"PoundForce", eFixedPoint, 0, 0.0, kComma},
    {ePower, L"Horsepower_Imperial_Mechanical", eFixedPoint, 1, 0.0, kComma},
    {ePressure, L"PoundPerSquareInch", eFixedPoint, 1, 0.0, kComma},
    {eVelocity, L"MilePerHour", eFixedPoint, 1, 0.0, kComma},
    {eTemperature, L"DegreeFahrenheit", eFixedPoint, 0, 0.0, kComma},
    {eTime, L"Second", eFixedPoint, 1, 0.0, kComma},
    {eTorque, L"PoundForceFoot_Torque", eFixedPoint, 1, 0.0, kComma},
};

// The presets compiled: each one's unit names in its own blob.
struct PresetRow {
    int group;
    // An offset into the blob of the preset this row belongs to; Preset reads it back through
    // rows.texts of the same table.
    blob::Offset unit;
    int format;
    int precision;
    double step;
    int options;
};
// Moves the unit name into the blob and copies the numbers unchanged. The values are listed in
// PresetRow's member order, so a reordering there has to be followed here.
constexpr auto kCompilePresetRow = [](auto& texts, const PresetRowSource& e) {
    return PresetRow{e.group, texts.Add(e.unit), e.format, e.precision, e.step, e.options};
};
// A new preset needs a source table, a compiled table like these, and a line in ForEachPreset;
// without the last it cannot be found by name.
constexpr auto kSiRows = TIVOLEN_STRING_BLOB_TABLE(kSi, kCompilePresetRow);
constexpr auto kMetricEngineeringRows =
    TIVOLEN_STRING_BLOB_TABLE(kMetricEngineering, kCompilePresetRow);
constexpr auto kUsArchitecturalRows =
    TIVOLEN_STRING_BLOB_TABLE(kUsArchitectural, kCompilePresetRow);
constexpr auto kUsEngineeringRows = TIVOLEN_STRING_BLOB_TABLE(kUsEngineering, kCompilePresetRow);
constexpr auto kImperialRows = TIVOLEN_STRING_BLOB_TABLE(kImperial, kCompilePresetRow);

// Calls visit(name, rows) for each preset in turn until one answers true.
template <class Visit>
bool ForEachPreset(Visit visit) {
    // The || chain stops at the first visitor that answers true, so that answer means "stop here"
    // and not "it worked". The visitor should take the rows as a generic parameter, which lets the
    // tables differ in type.
    return visit("si", kSiRows) || visit("metric-engineering", kMetricEngineeringRows) ||
           visit("us-architectural", kUsArchitecturalRows) ||
           visit("us-engineering", kUsEngineeringRows) || visit("imperial", kImperialRows);
}

// Orders entries by group code, so the saved text does not depend on the order in which they were
// read. std::sort may swap equal elements, so this counts on one entry for each group.
void SortEntries(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.group < b.group; });
}

// ---- Reading the JSON --------------------------------------------------------

class ProfileReader {
public:
    // Keeps a reference to the caller's error record, which has to outlive the reader.
    explicit ProfileReader(ProfileError& error) : m_error(error) {}

    // Checks the version, then takes the members in document order and stops at the first refusal.
    // Both "name" and "groups" may be missing, which leaves that part of out as it was. On failure
    // out may be partly filled, so FromJson passes a local and moves it on after success.
    bool Read(const json::Value& document, ProfileData& out) {
        if (document.kind != json::Value::kObject)
            return Refuse(DisplayProfile::eProfileWrongType, "", document);
        // The version is looked up before the other keys are judged, so a document of another
        // version is refused for its version and not for some key that this reader does not know.
        const json::Value* version = Member(document, kVersionKey);
        if (version == nullptr)
            return Refuse(DisplayProfile::eProfileMissingKey, kVersionKey, document);
        // The number has to be written as an integer: 1 is accepted, but 1.0 and 1e0 are refused
        // although they are equal to it.
        if (version->kind != json::Value::kNumber || !version->integral ||
            version->number != kVersion)
            return Refuse(DisplayProfile::eProfileBadVersion, kVersionKey, *version);
        for (const auto& member : document.members) {
            const std::string& key = member.first;
            const json::Value& value = member.second;
            if (key == kVersionKey)
                continue;
            if (key == "name") {
                if (value.kind != json::Value::kString)
                    return Refuse(DisplayProfile::eProfileWrongType, key, value);
                out.name = value.text;
            } else if (key == "groups") {
                if (value.kind != json::Value::kObject)
                    return Refuse(DisplayProfile::eProfileWrongType, key, value);
                for (const auto& group : value.members) {
                    Entry entry;
                    // ReadEntry has already filled in the error, so the failure is passed up
                    // without touching it again.
                    if (!ReadEntry(group.first, group.second, entry))
                        return false;
                    out.entries.push_back(entry);
                }
            } else {
                // Unknown keys are refused and not skipped, so a misspelt key is reported instead
                // of silently losing its setting.
                return Refuse(DisplayProfile::eProfileUnknownKey, key, value);
            }
        }
        SortEntries(out.entries);
        return true;
    }

private:
    // The result points into the object's own member list and is valid while that object stays
    // unchanged. It is null when the key is absent.
    static const json::Value* Member(const json::Value& object, const char* key) {
        for (const auto& member : object.members) {
            if (member.first == key)
                return &member.second;
        }
        return nullptr;
    }

    // Records the reason, the offset of the value at fault and its path, and returns false so that
    // callers can return its result directly.
    bool Refuse(int reason, const std::string& key, const json::Value& at) {
        m_error.reason = reason;
        m_error.offset = at.offset;
        // The path contains names from the document and can have any length, so it is cut to leave
        // one byte for the terminator.
        const size_t n = std::min(key.size(), sizeof(m_error.key) - 1);
        memcpy(m_error.key, key.data(), n);
        m_error.key[n] = '\0';
        return false;
    }

    // Reads one member of "groups". Just "unit" is required; other settings keep Entry's defaults,
    // except that a missing precision is derived from the unit. Members are tested one by one as
    // they come, and the finished entry is then tested as a whole by Check, since some settings
    // are valid only in combination.
    bool ReadEntry(const std::string& groupName, const json::Value& value, Entry& entry) {
        const std::string path = "groups." + groupName;
        entry.group = GroupNamed(groupName);
        if (entry.group == 0)
            return Refuse(DisplayProfile::eProfileUnknownGroup, path, value);
        if (value.kind != json::Value::kObject)
            return Refuse(DisplayProfile::eProfileWrongType, path, value);
        // Looked for ahead of the loop, so an entry without a unit is refused for that first. The
        // offset is that of the entry itself, as there is no value to point at.
        const json::Value* unit = Member(value, "unit");
        if (unit == nullptr)
            return Refuse(DisplayProfile::eProfileMissingKey, path + ".unit", value);
        // The default precision depends on the unit, which may come after the other members, so it
        // is worked out after the loop. The flag tells a precision that was given from one that
        // was not.
        bool precisionGiven = false;
        for (const auto& member : value.members) {
            const std::string& key = member.first;
            const json::Value& v = member.second;
            const std::string at = path + "." + key;
            // Copies out the member's string, or records a wrong type under the member's path and
            // returns false.
            const auto text = [&](std::string& out) {
                if (v.kind != json::Value::kString)
                    return Refuse(DisplayProfile::eProfileWrongType, at, v);
                out = v.text;
                return true;
            };
            // Sets the option when the boolean equals whenTrue. "symbol" is passed with false, so
            // "symbol": false sets kFormatNoSymbol and true leaves it clear, whereas "ascii": true
            // sets kFormatAscii.
            const auto flag = [&](int option, bool whenTrue) {
                if (v.kind != json::Value::kBool)
                    return Refuse(DisplayProfile::eProfileWrongType, at, v);
                if (v.boolean == whenTrue)
                    entry.options |= option;
                return true;
            };
            std::string s;
            int chosen = 0;
            if (key == "unit") {
                if (!text(s))
                    return false;
                entry.unit = UnitNamed(s);
                if (entry.unit == 0)
                    return Refuse(DisplayProfile::eProfileUnknownUnit, at, v);
                // Tested here as well as in Check, so that it is reported before later members are
                // read.
                if (GroupCodeOf(entry.unit) != entry.group)
                    return Refuse(DisplayProfile::eProfileUnitOfOtherGroup, at, v);
            } else if (key == "format") {
                if (!text(s))
                    return false;
                entry.format = FormatNamed(s);
                if (entry.format < 0)
                    return Refuse(DisplayProfile::eProfileBadValue, at, v);
            } else if (key == "precision") {
                if (v.kind != json::Value::kNumber)
                    return Refuse(DisplayProfile::eProfileWrongType, at, v);
                // The range is tested before the cast, since converting a double that does not fit
                // an int is undefined. 256 passes and 257 does not, and 2.0 is refused because it
                // is written with a fraction. This is a coarse limit; whether the unit's form
                // takes the precision is left to Check.
                if (!v.integral || v.number < 0 || v.number > 256)
                    return Refuse(DisplayProfile::eProfileBadValue, at, v);
                entry.precision = static_cast<int>(v.number);
                precisionGiven = true;
            } else if (key == "step") {
                if (v.kind != json::Value::kNumber)
                    return Refuse(DisplayProfile::eProfileWrongType, at, v);
                // A written -0 gets past this test, because -0.0 < 0.0 is false; adding 0.0 below
                // turns it into plain zero, so it is not saved again with a sign.
                if (v.number < 0.0)
                    return Refuse(DisplayProfile::eProfileBadValue, at, v);
                entry.step = v.number + 0.0;  // + 0.0: no step of -0
            } else if (key == "rounding") {
                if (!text(s))
                    return false;
                if (!Chosen(kRoundings, s, entry.rounding))
                    return Refuse(DisplayProfile::eProfileBadValue, at, v);
            } else if (key == "grouping" || key == "decimal") {
                if (!text(s))
                    return false;
                // "none" and "point" are 0 and add no bits. As the parser refuses a repeated key,
                // one entry cannot gather the bits of two groupings.
                if (!(key == "grouping" ? Chosen(kGroupings, s, chosen)
                                        : Chosen(kDecimals, s, chosen)))
                    return Refuse(DisplayProfile::eProfileBadValue, at, v);
                entry.options |= chosen;
            } else if (key == "symbol") {
                if (!flag(ValueField::kFormatNoSymbol, false))
                    return false;
            } else if (key == "ascii") {
                if (!flag(ValueField::kFormatAscii, true))
                    return false;
            } else if (key == "zeroFeet") {
                if (!flag(ValueField::kFormatNoZeroFeet, false))
                    return false;
            } else if (key == "zeroInches") {
                if (!flag(ValueField::kFormatNoZeroInches, false))
                    return false;
            } else {
                return Refuse(DisplayProfile::eProfileUnknownKey, at, v);
            }
        }
        // The loop has met "unit" by now and resolved it, or it would have returned, so the symbol
        // and its form can be looked up.
        if (!precisionGiven)
            entry.precision = DefaultPrecision(catalogue::FindSymbol(entry.Symbol()).record->form);
        const char* key = "";
        // Check names the member it blames. If the entry has that member, the offset is the
        // member's value; if the setting was a default, the offset falls back to the entry's
        // object, while the path still names the member.
        const int problem = Check(entry, key);
        if (problem != 0) {
            const json::Value* v = Member(value, key);
            return Refuse(problem, path + "." + key, v != nullptr ? *v : value);
        }
        return true;
    }

    ProfileError& m_error;
};

// ---- Writing the JSON ---------------------------------------------------------

void AppendNumber(double value, std::string& out) {
    // The text is taken as the range from buffer to written.ptr, so no terminating zero is relied
    // on.
    char buffer[64];
    const auto written = ToChars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, written.ptr);
}

// Writes every setting of each stored entry, defaults included, so a saved profile does not depend
// on the defaults of whoever reads it. Groups without an entry, which Find serves by fallback, are
// not written. Unit, group and format go out as names, and ReadEntry takes the same keys back.
std::string ToJson(const ProfileData& data) {
    std::string out = "{\n  \"";
    out += kVersionKey;
    out += "\": 1,\n  \"name\": ";
    json::AppendString(data.name, out);
    out += ",\n  \"groups\": {";
    bool first = true;
    for (const Entry& e : data.entries) {
        // The separator goes before an entry, not after it, because strict JSON allows no trailing
        // comma.
        out += first ? "\n    " : ",\n    ";
        first = false;
        json::AppendString(GroupName(e.group), out);
        out += ": {\"unit\": ";
        json::AppendString(CodeName(e.unit), out);
        out += ", \"format\": ";
        json::AppendString(FormatName(e.format), out);
        out += ", \"precision\": " + std::to_string(e.precision);
        out += ", \"step\": ";
        AppendNumber(e.step, out);
        out += ", \"rounding\": ";
        json::AppendString(ChoiceName(kRoundings, e.rounding), out);
        out += ", \"grouping\": ";
        // The mask leaves the grouping bits alone, so other options do not spoil ChoiceName's
        // exact match; with none set the value is 0, which is "none".
        json::AppendString(ChoiceName(kGroupings, e.options & kGroupingOptions), out);
        out += ", \"decimal\": ";
        json::AppendString(ChoiceName(kDecimals, e.options & ValueField::kFormatDecimalComma), out);
        // The mirror of the flag lambda in ReadEntry, and the two have to agree on whenSet and
        // whenTrue for each key. With kFormatNoSymbol set, the test is true == false, so "symbol"
        // is written as false.
        const auto flag = [&out, &e](const char* key, int option, bool whenSet) {
            out += ", \"";
            out += key;
            out += ((e.options & option) != 0) == whenSet ? "\": true" : "\": false";
        };
        flag("symbol", ValueField::kFormatNoSymbol, false);
        flag("ascii", ValueField::kFormatAscii, true);
        flag("zeroFeet", ValueField::kFormatNoZeroFeet, false);
        flag("zeroInches", ValueField::kFormatNoZeroInches, false);
        out += "}";
    }
    // If first is still true nothing was written, and the braces close on the same line as an
    // empty object.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

// The needed size counts the terminator and is reported whether or not the copy succeeds, so a
// caller can ask with a null buffer, allocate, and call again. For a text of 4 bytes needed is 5;
// a size of 4 fails and leaves the buffer untouched.
ErrorCode CopyOut(const std::string& text, char* buffer, size_t size, size_t* needed) {
    if (needed != nullptr)
        *needed = text.size() + 1;
    if (buffer == nullptr || size <= text.size())
        return eFailed;
    memcpy(buffer, text.c_str(), text.size() + 1);
    return eOk;
}

}  // namespace

int Entry::Symbol() const {
    return FieldSymbol(unit);
}

// Gives the stored entry for a group, or else makes one up, so a profile need not cover all
// groups. It fails for a code that is no group, or for a group with neither an SI unit nor any
// catalogue row, and then leaves out unchanged.
bool ProfileData::Find(int group, Entry& out) const {
    if (!IsGroup(group))
        return false;
    for (const Entry& e : entries) {
        if (e.group == group) {
            out = e;
            return true;
        }
    }
    // Apart from group and unit, this keeps Entry's default settings. It is returned by value and
    // not added to the profile.
    Entry fallback;
    fallback.group = group;
    // The SI unit is preferred; a group without one takes the first row of its catalogue section,
    // found by index, as 0x3000 / 0x1000 = 3.
    if (UnitsHost::GetSiUnit(group, fallback.unit) != eOk) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(group / 0x1000);
        if (rows.count == 0)
            return false;
        fallback.unit = rows.rows[0].code;
    }
    out = fallback;
    return true;
}

// Turns the untyped m_data back into a ProfileData. It hands out a mutable reference even for a
// const profile, so code should go through the DataOf overloads, which put the const back.
struct ProfileAccess {
    static ProfileData& Of(const DisplayProfile& profile) {
        return *static_cast<ProfileData*>(profile.m_data);
    }
};

ProfileData& DataOf(DisplayProfile& profile) {
    return ProfileAccess::Of(profile);
}
const ProfileData& DataOf(const DisplayProfile& profile) {
    return ProfileAccess::Of(profile);
}

}  // namespace field

// Every constructor here allocates a ProfileData that this object alone owns, so m_data can be
// used without a null test and is freed once by the destructor.
DisplayProfile::DisplayProfile() : m_data(new field::ProfileData()) {}
// Copies the data itself, not the pointer; two profiles sharing one block would both delete it.
DisplayProfile::DisplayProfile(const DisplayProfile& other)
    : m_data(new field::ProfileData(field::DataOf(other))) {}
// Assigns into the block this profile already owns, so m_data keeps its address. Self-assignment
// has nothing to copy.
DisplayProfile& DisplayProfile::operator=(const DisplayProfile& other) {
    if (this != &other)
        field::DataOf(*this) = field::DataOf(other);
    return *this;
}
// The cast matters: deleting through an untyped pointer would not run the destructors of the name
// and the entries.
DisplayProfile::~DisplayProfile() {
    delete static_cast<field::ProfileData*>(m_data);
}

// Finds a preset by its exact name and resolves its units into a new profile. It returns false for
// a null or unknown name, before the registry is built, or when a row does not pass, and in these
// cases out keeps its earlier contents.
bool DisplayProfile::Preset(const char* name, DisplayProfile& out) {
    if (name == nullptr || !RegistryBuilt())
        return false;
    try {
        bool made = false;
        // The visitor answers true once the name has matched, even if a row then fails, because no
        // later preset can match. Success is therefore kept apart, in made.
        field::ForEachPreset([&](const char* presetName, const auto& rows) {
            if (strcmp(presetName, name) != 0)
                return false;
            // Collected in a local and moved to out after the last row, so a failing row cannot
            // leave a half-filled profile.
            field::ProfileData data;
            data.name = presetName;
            for (const field::PresetRow& row : rows) {
                field::Entry entry;
                entry.group = row.group;
                entry.unit = field::UnitNamed(field::Narrow(rows.texts.Wide(row.unit)));
                entry.format = row.format;
                entry.precision = row.precision;
                entry.step = row.step;
                entry.options = row.options;
                const char* key = "";
                if (entry.unit == 0 || field::Check(entry, key) != 0)
                    return true;  // a preset that names what is not there: held by a test
                data.entries.push_back(entry);
            }
            // The tables are written in reading order, so they are sorted here just as entries
            // from JSON are.
            field::SortEntries(data.entries);
            field::DataOf(out) = std::move(data);
            made = true;
            return true;
        });
        // Exceptions, such as a failed allocation, end in this function as a plain false.
        return made;
    } catch (...) {
    }
    return false;
}

// Parses the text, then has ProfileReader check its meaning, and replaces out only when both
// succeed. The error is cleared first, so its fields do not carry over from an earlier call.
bool DisplayProfile::FromJson(const char* json, size_t length, DisplayProfile& out,
                              ProfileError& error) {
    error.reason = eProfileOk;
    error.offset = 0;
    error.key[0] = '\0';
    try {
        json::Value document;
        size_t at = 0;
        const char* why = "";
        if (!json::Parse(json, length, document, at, why)) {
            error.reason = eProfileNotJson;
            error.offset = at;
            return false;
        }
        // Asked after parsing, so malformed text is reported as such even without a registry. The
        // refusal has offset 0 and an empty key, as no single value is to blame.
        if (!RegistryBuilt()) {
            error.reason = eProfileUnknownUnit;
            return false;
        }
        field::ProfileData data;
        if (!field::ProfileReader(error).Read(document, data))
            return false;
        field::DataOf(out) = std::move(data);
        return true;
    } catch (...) {
        // An exception gets the same reason as text that is not JSON.
        error.reason = eProfileNotJson;
        return false;
    }
}

// Fails both for a short or null buffer and for an exception. The two differ in needed: the size
// to allocate in the first case, 0 in the second.
ErrorCode DisplayProfile::ToJson(char* buffer, size_t size, size_t* needed) const {
    try {
        return field::CopyOut(field::ToJson(field::DataOf(*this)), buffer, size, needed);
    } catch (...) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
}

// Finds the group's entry, converts from SI to its unit, rounds to its step and formats. With
// MilliMeter, a step of 1 and rounding to nearest, 1.2346 m becomes 1234.6 and then 1235. If any
// stage fails needed is 0; a buffer that is too small reports the real size instead.
ErrorCode DisplayProfile::FormatSi(double si, int group, char* buffer, size_t size,
                                   size_t* needed) const {
    field::Entry entry;
    double value = 0.0;
    std::string text;
    bool ok = false;
    try {
        ok = field::DataOf(*this).Find(group, entry) &&
             UnitsHost::FromSi(si, entry.unit, value) == eOk;
        // Rounding comes after the conversion because the step is in the display unit. A step of 0
        // means no rounding and must not reach _round as an interval.
        if (ok && entry.step > 0.0)
            value = MathUtilities::_round(value, entry.step,
                                          static_cast<MathUtilities::RoundingType>(entry.rounding));
        ok = ok && field::Format(value, entry.Symbol(), entry.format, entry.precision,
                                 entry.options, text);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
    // Stands outside the try block because it just copies bytes into the caller's buffer and
    // allocates nothing.
    return field::CopyOut(text, buffer, size, needed);
}

// Reads text in the unit and number style that FormatSi would use for the group. The step is not
// applied, so a typed value is not rounded to it.
ErrorCode DisplayProfile::ReadSi(const char* text, size_t length, int group, double& si,
                                 ValueField::ReadError& error) const {
    field::Entry entry;
    if (!field::DataOf(*this).Find(group, entry)) {
        error = {ValueField::eReadUnknownField, 0, 0};
        return eFailed;
    }
    double value = 0.0;
    double read = 0.0;
    // Formatting and reading have separate option bits, so the decimal comma is translated and not
    // passed through. The grouping bits go to Read as an argument of their own.
    const int options =
        (entry.options & ValueField::kFormatDecimalComma) != 0 ? ValueField::kReadDecimalComma : 0;
    const ErrorCode code = field::Read(text, length, entry.Symbol(), options,
                                       entry.options & field::kGroupingOptions, value, read, error);
    // The reader works on a local, so si keeps its earlier value when the text is refused.
    if (code == eOk)
        si = read;
    return code;
}

// Goes through Find like the other calls, so a group that the profile does not list still gives
// the symbol of its fallback unit.
ErrorCode DisplayProfile::GetSymbol(int group, int& symbol) const {
    field::Entry entry;
    if (!field::DataOf(*this).Find(group, entry))
        return eFailed;
    symbol = entry.Symbol();
    return eOk;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
