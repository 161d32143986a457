// Other systems' codes in the tool: the JSON that info shows for a unit
// (its text line is tools/common's CodesText), and the code command.
#ifndef UNITSCONV_CODES_H
#define UNITSCONV_CODES_H

#include "Json.h"

namespace unitsconv {

/// {"ucum": {"system": "ucum", "code": ..., "exactness": ..., "factor": ...,
/// "offset": ..., "relative_difference": ...}, ...}: the systems with a code.
void WriteCodes(Json& json, int unit);

}  // namespace unitsconv

#endif
