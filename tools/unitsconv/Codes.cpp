/*
 * Shows the codes that other systems give a unit, and finds the unit that such a code names. Both
 * directions walk the table kCodeSystemNames, which pairs a system's number with the word used on
 * the command line and as the JSON key. WriteCodes and the code command share WriteSystemCode, so
 * a system's entry has the same fields in both.
 */
#include "Codes.h"

#include <stdio.h>

#include <tivolen/units/Units.h>

#include "CatalogueJson.h"
#include "CodesText.h"
#include "Messages.h"
#include "Numbers.h"
#include "Quote.h"
#include "Tool.h"

namespace unitsconv {

namespace {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::UnitCodes;
using tivolen::tools::CodeSystemName;
using tivolen::tools::ExactnessWord;
using tivolen::tools::kCodeSystemNames;

struct Reference {
    int exactness = 0;
    double factor = 0.0;
    double offset = 0.0;
    double difference = 0.0;
};

// The fields start at zero, so none is read uninitialised, whatever GetReference leaves unwritten.
Reference ReferenceOf(int unit, int system) {
    Reference r;
    UnitCodes::GetReference(unit, system, r.exactness, r.factor, r.offset, r.difference);
    return r;
}

// One system's code of the unit: {"system": ..., "code": ..., ...}.
void WriteSystemCode(Json& json, int unit, const CodeSystemName& system) {
    const Reference r = ReferenceOf(unit, system.system);
    json.BeginObject();
    json.Key("system").String(system.word);
    json.Key("code").String(UnitCodes::GetCode(unit, system.system));
    json.Key("exactness").String(ExactnessWord(r.exactness));
    json.Key("factor").Number(r.factor);
    json.Key("offset").Number(r.offset);
    json.Key("relative_difference").Number(r.difference);
    json.EndObject();
}

}  // namespace

void WriteCodes(Json& json, int unit) {
    json.BeginObject();
    for (const CodeSystemName& s : kCodeSystemNames) {
        // Systems without a code for the unit are left out, which also keeps a null code from
        // reaching WriteSystemCode.
        if (UnitCodes::GetCode(unit, s.system) == nullptr)
            continue;
        json.Key(s.word);
        WriteSystemCode(json, unit, s);
    }
    json.EndObject();
}

// unitsconv code SYSTEM CODE: the unit a code of another system names.
int Tool::Code(const Operands& operands) {
    // Points into the table and stays null when no word matches; the comparison is exact, so case
    // counts.
    const CodeSystemName* system = nullptr;
    for (const CodeSystemName& s : kCodeSystemNames) {
        if (operands[0] == s.word)
            system = &s;
    }
    if (system == nullptr)
        return Usage("no code system " + Quote(operands[0]) +
                     ": give ucum, rec20, qudt, ifc or udunits");
    int unit = 0;
    int exactness = 0;
    // An unknown code is a failure, while an unknown system above is a usage error.
    if (UnitCodes::FromCode(operands[1].c_str(), system->system, unit, exactness) != eOk) {
        Error(std::string("no unit has the ") + system->word + " code " + Quote(operands[1]));
        return kFailed;
    }
    const std::string name = Catalogue::NameOf(unit);
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("unit");
            WriteCode(json, unit, name);
            json.Key("reference");
            // The entry is written from the unit found, not from the typed operand.
            WriteSystemCode(json, unit, *system);
            json.EndObject();
        });
        return kSucceeded;
    }
    std::string line = name + " (" + Hex(unit) + "), " + ExactnessWord(exactness);
    // The factor and its difference are added to the line only when the match is not exact.
    if (exactness != UnitCodes::kExact) {
        const Reference r = ReferenceOf(unit, system->system);
        char difference[32];
        // The sign is always shown, with three significant digits: 0.0000012345 prints as
        // +1.23e-06.
        snprintf(difference, sizeof difference, "%+.3g", r.difference);
        line +=
            ": the " + operands[0] + " factor is " + NumberText(r.factor) + " (" + difference + ")";
    }
    m_out.Put(line + "\n");
    return kSucceeded;
}

}  // namespace unitsconv
