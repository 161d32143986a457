#include "Codes.h"

#include <tivolen/units/Units.h>

#include "CatalogueJson.h"
#include "Messages.h"
#include "Numbers.h"
#include "Tool.h"

namespace unitsconv {

namespace {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::UnitCodes;

struct SystemName {
    int system;
    const char* word;   // on the command line and in JSON
    const char* title;  // in text
};
const SystemName kSystems[] = {
    {UnitCodes::kUcum, "ucum", "UCUM"},          {UnitCodes::kRec20, "rec20", "Rec 20"},
    {UnitCodes::kQudt, "qudt", "QUDT"},          {UnitCodes::kIfc, "ifc", "IFC"},
    {UnitCodes::kUdunits, "udunits", "UDUNITS"},
};

const char* ExactnessWord(int exactness) {
    return exactness == UnitCodes::kExact         ? "exact"
           : exactness == UnitCodes::kApproximate ? "approximate"
                                                  : "label-only";
}

struct Reference {
    int exactness = 0;
    double factor = 0.0;
    double offset = 0.0;
    double difference = 0.0;
};

bool ReferenceOf(int unit, int system, Reference& r) {
    return UnitCodes::GetReference(unit, system, r.exactness, r.factor, r.offset, r.difference) ==
           eOk;
}

// "+8.84e-07": the relative difference to three digits, signed.
std::string Difference(double difference) {
    char text[32];
    snprintf(text, sizeof text, "%+.3g", difference);
    return text;
}

}  // namespace

int CodeSystemOf(const std::string& word) {
    for (const SystemName& s : kSystems) {
        if (word == s.word)
            return s.system;
    }
    return 0;
}

std::string CodeSystemWords() {
    return "ucum, rec20, qudt, ifc or udunits";
}

std::string CodesLine(int unit) {
    std::string line;
    for (const SystemName& s : kSystems) {
        const char* code = UnitCodes::GetCode(unit, s.system);
        Reference r;
        if (code == nullptr || !ReferenceOf(unit, s.system, r))
            continue;
        if (!line.empty())
            line += ", ";
        line += std::string(s.title) + " " + code;
        if (r.exactness == UnitCodes::kApproximate)
            line += " (approximate: factor " + NumberText(r.factor) + ", " +
                    Difference(r.difference) + ")";
        else if (r.exactness == UnitCodes::kLabelOnly)
            line += " (label only: factor " + NumberText(r.factor) + ")";
    }
    return line;
}

void WriteSystemCode(Json& json, int unit, int system) {
    Reference r;
    ReferenceOf(unit, system, r);
    json.BeginObject();
    for (const SystemName& s : kSystems) {
        if (s.system == system)
            json.Key("system").String(s.word);
    }
    json.Key("code").String(UnitCodes::GetCode(unit, system));
    json.Key("exactness").String(ExactnessWord(r.exactness));
    json.Key("factor").Number(r.factor);
    json.Key("offset").Number(r.offset);
    json.Key("relative_difference").Number(r.difference);
    json.EndObject();
}

void WriteCodes(Json& json, int unit) {
    json.BeginObject();
    for (const SystemName& s : kSystems) {
        if (UnitCodes::GetCode(unit, s.system) == nullptr)
            continue;
        json.Key(s.word);
        WriteSystemCode(json, unit, s.system);
    }
    json.EndObject();
}

// unitsconv code SYSTEM TEXT: the unit a code of another system names.
int Tool::Code(const Operands& operands) {
    const int system = CodeSystemOf(operands[0]);
    if (system == 0)
        return Usage("no code system " + operands[0] + ": give " + CodeSystemWords());
    int unit = 0;
    int exactness = 0;
    if (UnitCodes::FromCode(operands[1].c_str(), system, unit, exactness) != eOk) {
        Error("no unit has the " + operands[0] + " code " + operands[1]);
        return kFailed;
    }
    const std::string name = Catalogue::NameOf(unit);
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("unit");
            WriteCode(json, unit, name);
            json.Key("reference");
            WriteSystemCode(json, unit, system);
            json.EndObject();
        });
        return kSucceeded;
    }
    Reference r;
    ReferenceOf(unit, system, r);
    std::string line = name + " (" + Hex(unit) + "), " + ExactnessWord(exactness);
    if (exactness != UnitCodes::kExact)
        line += ": the " + operands[0] + " factor is " + NumberText(r.factor) + " (" +
                Difference(r.difference) + ")";
    m_out.Put(line + "\n");
    return kSucceeded;
}

}  // namespace unitsconv
