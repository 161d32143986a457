// Other systems' codes in the tool: the lines and JSON that info shows for a
// unit, and the names of the code systems as the command line writes them.
#ifndef UNITSCONV_CODES_H
#define UNITSCONV_CODES_H

#include <string>

#include "Json.h"

namespace unitsconv {

/// The system a command-line word names (ucum, rec20, qudt, ifc, udunits);
/// 0 for none.
int CodeSystemOf(const std::string& word);
/// "ucum, rec20, qudt, ifc or udunits", for messages.
std::string CodeSystemWords();

/// "UCUM [ft_i], Rec 20 FOT, ..., IFC acre (approximate: 4046.86 m², +8.84e-07)";
/// empty for a unit without codes.
std::string CodesLine(int unit);
/// {"ucum": {"code": ..., "exactness": ..., "factor": ..., "offset": ...,
/// "relative_difference": ...}, ...}: the systems with a code only.
void WriteCodes(Json& json, int unit);
/// One system's code of the unit as WriteCodes writes it (with "system").
void WriteSystemCode(Json& json, int unit, int system);

}  // namespace unitsconv

#endif
