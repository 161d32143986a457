// The C interface of other systems' unit codes: output arguments checked,
// the C++ answers.
#include <tivolen/units/tivolen_units.h>

#include <tivolen/units/UnitCodes.h>

#include "capi/CStrings.h"

namespace {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::UnitCodes;
namespace capi = tivolen::platform::core::units::capi;

// The C values are the C++ ones; a change to either shows up here.
constexpr bool Same(int c, int cpp) {
    return c == cpp;
}
// System and exactness values cross this interface as plain ints without translation, so each pair
// has to stay equal.
static_assert(Same(TVU_CODES_UCUM, UnitCodes::kUcum) && Same(TVU_CODES_REC20, UnitCodes::kRec20) &&
                  Same(TVU_CODES_QUDT, UnitCodes::kQudt) && Same(TVU_CODES_IFC, UnitCodes::kIfc) &&
                  Same(TVU_CODES_UDUNITS, UnitCodes::kUdunits),
              "code systems differ");
static_assert(Same(TVU_CODE_EXACT, UnitCodes::kExact) &&
                  Same(TVU_CODE_APPROXIMATE, UnitCodes::kApproximate) &&
                  Same(TVU_CODE_LABEL_ONLY, UnitCodes::kLabelOnly),
              "exactness marks differ");

}  // namespace

extern "C" {

int tvu_unit_code_in(int unit, int system, char* buffer, size_t size, size_t* needed) {
    return capi::CopyText(UnitCodes::GetCode(unit, system), buffer, size, needed);
}

int tvu_unit_from_code(const char* text, int system, int* unit, int* exactness) {
    // The unit is the one output a caller must supply; exactness may be null.
    if (unit == nullptr)
        return TVU_FAILED;
    int u = 0;
    int e = 0;
    // Every failure becomes TVU_FAILED, whatever code the C++ side gave, and returns before either
    // output is written.
    if (UnitCodes::FromCode(text, system, u, e) != eOk)
        return TVU_FAILED;
    *unit = u;
    if (exactness != nullptr)
        *exactness = e;
    return TVU_OK;
}

int tvu_unit_code_reference(int unit, int system, int* exactness, double* factor, double* offset,
                            double* relative_difference) {
    // GetReference needs four references while each pointer here may be null, so locals take the
    // answers first. The caller's variables are written only after success, and a call with all
    // four pointers null simply tells whether a reference exists for that unit and system.
    int e = 0;
    double f = 0.0;
    double o = 0.0;
    double d = 0.0;
    if (UnitCodes::GetReference(unit, system, e, f, o, d) != eOk)
        return TVU_FAILED;
    if (exactness != nullptr)
        *exactness = e;
    if (factor != nullptr)
        *factor = f;
    if (offset != nullptr)
        *offset = o;
    if (relative_difference != nullptr)
        *relative_difference = d;
    return TVU_OK;
}

}  // extern "C"
