// A unit's codes in other systems as the tools write them, in one place:
// "UCUM [ft_i], Rec 20 FOT, QUDT FT, IFC foot, UDUNITS ft", with the mark of
// each code that is not exact.
#ifndef TIVOLEN_UNITS_TOOLS_CODESTEXT_H
#define TIVOLEN_UNITS_TOOLS_CODESTEXT_H

#include <string>

namespace tivolen {
namespace tools {

/// One code system as the tools name it.
struct CodeSystemName {
    int system;         ///< UnitCodes::System
    const char* word;   ///< on command lines and in JSON: "ucum"
    const char* title;  ///< in text: "UCUM"
};
extern const CodeSystemName kCodeSystemNames[5];

/// "exact", "approximate" or "label-only".
const char* ExactnessWord(int exactness);

/// The unit's codes in every system, with "(approximate: factor 4046.86,
/// +8.84e-07)" or "(label only: factor ...)" after the codes that are not
/// exact; each code between backquotes when `markdown`. Empty for a unit
/// without codes.
std::string CodesText(int unit, bool markdown);

}  // namespace tools
}  // namespace tivolen

#endif
