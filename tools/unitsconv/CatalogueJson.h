// The JSON shapes of the catalogue's things, one writer each, so that every
// command that shows a unit, a group or a code shows it the same way.
#ifndef UNITSCONV_CATALOGUEJSON_H
#define UNITSCONV_CATALOGUEJSON_H

#include <string>

#include "Catalogue.h"
#include "Json.h"

namespace unitsconv {

/// {"code":..,"hex":..,"name":..}
void WriteCode(Json& json, int code, const std::string& name);
/// A symbol: its code and name, and how it is written ("text", "ascii").
void WriteSymbol(Json& json, const SymbolInfo& symbol);
/// A unit with its names, symbols, group, dimension, factor and offset.
void WriteUnit(Json& json, const Catalogue& catalogue, const UnitInfo& unit);
/// A group with its dimension, the groups sharing it and, if asked, its units.
void WriteGroup(Json& json, const Catalogue& catalogue, const GroupInfo& group, bool withUnits);

}  // namespace unitsconv

#endif
