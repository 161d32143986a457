#include "Tool.h"

#include <string.h>
#include <unistd.h>

#include <tivolen/units/Units.h>

#include "Columns.h"
#include "Messages.h"
#include "Quote.h"

namespace unitsconv {

using tivolen::platform::core::units::eIncompatibleUnits;
using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitsConverter;

// Anything that is not one of these is a conversion.
const Tool::Command Tool::kCommands[] = {
    {"factor", 2, "two units", false, &Tool::Factor},
    {"groups", 0, "no operands", true, &Tool::Groups},
    {"units", 1, "one group", true, &Tool::Units},
    {"info", 1, "one name, code or expression", true, &Tool::Info},
    {"search", 1, "one text", true, &Tool::Search},
};

Tool::Tool(const Options& options) : m_options(options), m_out(STDOUT_FILENO) {}

int Tool::Run() {
    const Operands& args = m_options.args;
    if (args.empty())
        return Usage("nothing to do: give a value and two units, or a command");
    const Command* command = nullptr;
    for (const Command& each : kCommands) {
        if (args[0] == each.name)
            command = &each;
    }
    if (m_options.json && command == nullptr)
        return Usage("--json applies to factor, groups, units, info and search");
    if (m_options.show && command != nullptr)
        return Usage("--show applies to conversions only");
    if (m_options.difference && command != nullptr)
        return Usage("--difference applies to conversions only");
    if (m_options.precisionGiven && command != nullptr && command->lookUp)
        return Usage("--precision applies to conversions and factor only");

    if (command != nullptr) {
        if (args.size() != command->operands + 1)
            return Usage(args[0] + " takes " + command->takes);
        return Finish((this->*command->run)(Operands(args.begin() + 1, args.end())));
    }
    if (args.size() == 3)
        return Finish(Convert(args[0], args[1], args[2]));
    if (args.size() == 2)
        return Finish(ConvertInput(args[0], args[1]));
    if (args.size() == 1)
        return Usage(
            "a conversion needs a value and two units, or two units and values on "
            "standard input");
    return Usage("too many operands: a conversion takes VALUE FROM TO");
}

int Tool::Finish(int status) {
    if (!m_out.Flush()) {
        Error(std::string("cannot write standard output: ") + strerror(m_out.Error()));
        return kFailed;
    }
    return status;
}

bool Tool::Find(const std::string& text, int accept, Resolution& result) {
    result = m_catalogue.Resolve(text, accept);
    const char* what = accept == kAcceptGroups  ? "group"
                       : accept == kAcceptUnits ? "unit"
                                                : "unit or group";
    if (result.found) {
        if (result.folded && m_options.verbose)
            Error("taking " + Quote(text) + " as " + result.matched + " (" + Hex(result.code) +
                  "): no name matches exactly, and only it matches when case is ignored");
        return true;
    }
    if (!result.problem.empty()) {
        Error(result.problem);
    } else if (!result.ambiguous.empty()) {
        Error(std::string(what) + " " + Quote(text) +
              " is ambiguous when case is ignored: it could be " + Joined(result.ambiguous));
    } else if (!result.suggestions.empty()) {
        Error("unknown " + std::string(what) + " " + Quote(text) +
              "; did you mean: " + Joined(result.suggestions) + "?");
    } else {
        Error("unknown " + std::string(what) + " " + Quote(text) +
              " (unitsconv search TEXT finds names)");
    }
    return false;
}

std::string Tool::GroupAndDimension(const UnitInfo& unit) const {
    const GroupInfo* group = m_catalogue.FindGroup(unit.group);
    return (group != nullptr ? group->name : unit.name) + " [" + DimensionText(unit.tag) + "]";
}

bool Tool::Incompatible(const Resolution& found, const Resolution& target) {
    double probe = 0.0;
    const ErrorCode code = UnitsConverter::Convert(1.0, found.type, probe, target.type);
    if (code == eOk)
        return false;
    const UnitInfo& from = m_catalogue.UnitOf(found);
    const UnitInfo& to = m_catalogue.UnitOf(target);
    if (code == eIncompatibleUnits && from.convertible && to.convertible)
        Error("cannot convert " + GroupAndDimension(from) + " into " + GroupAndDimension(to));
    else
        Error("cannot convert " + from.name + " into " + to.name);
    return true;
}

}  // namespace unitsconv
