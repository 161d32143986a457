#include "names/NameTables.h"

#include "catalogue/Evaluated.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

using namespace ksv::IDesignPropertyUnits;

// Each group's code and global name come from one token, with its number of
// unit types.
constexpr GroupNameRecord kGroupNames[catalogue::kGroupCount + 1] = {
#define GROUP(number, name, ...) \
    {L"" #name, e##name, static_cast<size_t>(catalogue::kGroupUnitCounts[number - 1])},
#include "catalogue/Groups.def"
    {nullptr, eNoGroup, 0},
};

constexpr NumberFormatRecord kNumberFormatNames[7] = {
    {L"Exponential", eExponential}, {L"exponential", eExponentialLower},
    {L"FixedPoint", eFixedPoint},   {L"General", eGeneral},
    {L"general", eGeneralLower},    {L"Number", eNumber},
    {nullptr, eExponential},
};

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
