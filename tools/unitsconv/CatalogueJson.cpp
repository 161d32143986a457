/*
 * Writes symbols, units and groups as JSON objects into a writer the caller owns. The writers
 * nest: a group can write its units, and a unit writes its symbols and a short reference to its
 * group. Each writes one complete object, so a caller inside an object must write the key first.
 */
#include "CatalogueJson.h"

namespace unitsconv {

void WriteCode(Json& json, int code, const std::string& name) {
    json.BeginObject();
    json.Key("code").Integer(code);
    json.Key("hex").String(Hex(code));
    json.Key("name").String(name);
    json.EndObject();
}

void WriteSymbol(Json& json, const SymbolInfo& symbol) {
    json.BeginObject();
    json.Key("code").Integer(symbol.code);
    json.Key("hex").String(Hex(symbol.code));
    json.Key("name").String(symbol.name);
    json.Key("text").String(symbol.text);
    json.Key("ascii").String(symbol.ascii);
    json.EndObject();
}

void WriteUnit(Json& json, const Catalogue& catalogue, const UnitInfo& unit) {
    // FindGroup may return null; the reference below then carries the code with an empty name.
    const GroupInfo* group = catalogue.FindGroup(unit.group);
    json.BeginObject();
    json.Key("code").Integer(unit.code);
    json.Key("hex").String(Hex(unit.code));
    json.Key("name").String(unit.name);
    json.Key("aliases").BeginArray();
    for (const std::string& alias : unit.aliases)
        json.String(alias);
    json.EndArray();
    json.Key("symbols").BeginArray();
    for (const SymbolInfo& symbol : unit.symbols)
        WriteSymbol(json, symbol);
    json.EndArray();
    json.Key("group");
    // Only the short form is written: a full group here could write its units, which would write
    // their group again.
    WriteCode(json, unit.group, group != nullptr ? group->name : "");
    json.Key("dimension").String(DimensionText(unit.tag));
    json.Key("exponents").BeginArray();
    for (int exponent : unit.tag)
        json.Integer(exponent);
    json.EndArray();
    json.Key("si_unit").String(SiUnitText(unit.tag));
    json.Key("factor").Number(unit.factor);
    json.Key("offset").Number(unit.offset);
    json.EndObject();
}

// `withUnits` governs only the "units" array; the key is absent, not empty, when it is false.
void WriteGroup(Json& json, const Catalogue& catalogue, const GroupInfo& group, bool withUnits) {
    json.BeginObject();
    json.Key("code").Integer(group.code);
    json.Key("hex").String(Hex(group.code));
    json.Key("name").String(group.name);
    // The count is written even when the units are not.
    json.Key("unit_count").Integer(static_cast<long long>(group.units.size()));
    json.Key("dimension").String(DimensionText(group.tag));
    json.Key("exponents").BeginArray();
    for (int exponent : group.tag)
        json.Integer(exponent);
    json.EndArray();
    json.Key("si_unit").String(SiUnitText(group.tag));
    json.Key("shares_dimension_with").BeginArray();
    for (const GroupInfo* other : catalogue.GroupsOfTag(group.tag)) {
        // Compares addresses, so `group` must be the catalogue's own object. A copy would be
        // listed as sharing a dimension with itself.
        if (other != &group)
            WriteCode(json, other->code, other->name);
    }
    json.EndArray();
    if (withUnits) {
        json.Key("units").BeginArray();
        for (const UnitInfo* unit : group.units)
            WriteUnit(json, catalogue, *unit);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace unitsconv
