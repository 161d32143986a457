/*
 * Builds the one-line list of a unit's codes in other systems. CodesText walks the fixed system
 * table, asks the library for each code and its reference data, and skips a system when either is
 * missing.
 */
#include "CodesText.h"

#include <stdio.h>

#include <charconv>

#include <tivolen/units/Units.h>

namespace tivolen {
namespace tools {

using platform::core::units::eOk;
using platform::core::units::UnitCodes;

// The order here is the order of the codes in the text.
const CodeSystemName kCodeSystemNames[5] = {
    {UnitCodes::kUcum, "ucum", "UCUM"},          {UnitCodes::kRec20, "rec20", "Rec 20"},
    {UnitCodes::kQudt, "qudt", "QUDT"},          {UnitCodes::kIfc, "ifc", "IFC"},
    {UnitCodes::kUdunits, "udunits", "UDUNITS"},
};

const char* ExactnessWord(int exactness) {
    return exactness == UnitCodes::kExact         ? "exact"
           : exactness == UnitCodes::kApproximate ? "approximate"
                                                  : "label-only";
}

namespace {

// Without a precision, to_chars writes the fewest digits that read back as the same double. It
// adds no terminator, so the end comes from r.ptr.
std::string Shortest(double value) {
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

}  // namespace

std::string CodesText(int unit, bool markdown) {
    std::string text;
    for (const CodeSystemName& s : kCodeSystemNames) {
        const char* code = UnitCodes::GetCode(unit, s.system);
        int exactness = 0;
        double factor = 0.0, offset = 0.0, difference = 0.0;
        if (code == nullptr ||
            UnitCodes::GetReference(unit, s.system, exactness, factor, offset, difference) != eOk)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(s.title) + " " + (markdown ? "`" + std::string(code) + "`" : code);
        if (exactness == UnitCodes::kApproximate) {
            char d[32];
            // The sign is always printed and the difference is cut to three significant digits, so
            // -0.00012345 becomes "-0.000123"; the factor keeps all its digits.
            snprintf(d, sizeof d, "%+.3g", difference);
            text += " (approximate: factor " + Shortest(factor) + ", " + d + ")";
        } else if (exactness == UnitCodes::kLabelOnly) {
            text += " (label only: factor " + Shortest(factor) + ")";
        }
    }
    return text;
}

}  // namespace tools
}  // namespace tivolen
