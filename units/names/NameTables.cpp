#include "names/NameTables.h"

#include "catalogue/Evaluated.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

using namespace ksv::IDesignPropertyUnits;

namespace {

// The tables as written, with their names as texts.
struct GroupNameSource {
    const wchar_t* name;
    teGroup code;
    size_t unitCount;
};
struct NumberFormatSource {
    const wchar_t* name;
    NumberFormat format;
};

// Each group's code and global name come from one token, with its number of
// unit types.
constexpr GroupNameSource kGroupNameSource[catalogue::kGroupCount + 1] = {
#define GROUP(number, name, ...) \
    {L"" #name, e##name, static_cast<size_t>(catalogue::kGroupUnitCounts[number - 1])},
#include "catalogue/Groups.def"
    {nullptr, eNoGroup, 0},
};

constexpr NumberFormatSource kNumberFormatSource[7] = {
    {L"Exponential", eExponential}, {L"exponential", eExponentialLower},
    {L"FixedPoint", eFixedPoint},   {L"General", eGeneral},
    {L"general", eGeneralLower},    {L"Number", eNumber},
    {nullptr, eExponential},
};

// Compiled: the names in one blob per table.
constexpr auto kCompileGroup = [](auto& texts, const GroupNameSource& e) {
    return GroupNameRecord{texts.Add(e.name), e.code, e.unitCount};
};
constexpr auto kGroupTable = TIVOLEN_STRING_BLOB_TABLE(kGroupNameSource, kCompileGroup);

constexpr auto kCompileFormat = [](auto& texts, const NumberFormatSource& e) {
    return NumberFormatRecord{texts.Add(e.name), e.format};
};
constexpr auto kFormatTable = TIVOLEN_STRING_BLOB_TABLE(kNumberFormatSource, kCompileFormat);

}  // namespace

constexpr GroupNameRecord kGroupNames[catalogue::kGroupCount + 1] = {
#define GROUP(number, ...) kGroupTable[number - 1],
#include "catalogue/Groups.def"
    kGroupTable[catalogue::kGroupCount],
};

constexpr NumberFormatRecord kNumberFormatNames[7] = {
    kFormatTable[0], kFormatTable[1], kFormatTable[2], kFormatTable[3],
    kFormatTable[4], kFormatTable[5], kFormatTable[6],
};

const wchar_t* GroupNameRecord::Name() const {
    return kGroupTable.texts.Wide(name);
}

const wchar_t* NumberFormatRecord::Name() const {
    return kFormatTable.texts.Wide(name);
}

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
