/*
 * Turns parsed options into one conversion or one named command, and its exit status. Run matches
 * the first operand against kCommands, refuses options that do not fit, has ChooseResultFormat
 * fill m_result, and only then dispatches, passing the status through Finish. m_result is shared
 * state that ResultOrError reads, so it has to be settled before a result is written. The other
 * helpers resolve names, read values and explain failures on behalf of the commands.
 */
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
using tivolen::platform::core::units::NumberFormat;
using tivolen::platform::core::units::UnitsConverter;
using tivolen::platform::core::units::UnitsText;
using tivolen::platform::core::units::UnitsUtilities;

// Anything that is not one of these is a conversion.
const Tool::Command Tool::kCommands[] = {
    {"factor", 2, "two units", false, &Tool::Factor},
    {"groups", 0, "no operands", true, &Tool::Groups},
    {"units", 1, "one group", true, &Tool::Units},
    {"info", 1, "one name, code or expression", true, &Tool::Info},
    {"search", 1, "one text", true, &Tool::Search},
    {"code", 2, "a code system and a code", true, &Tool::Code},
    {"level", 3, "a value and two units, one of them a level", false, &Tool::Level},
};

// Only a reference to the options is kept, so the caller's Options must outlive the Tool. m_result
// holds its defaults until ChooseResultFormat fills it.
Tool::Tool(const Options& options) : m_options(options), m_out(STDOUT_FILENO) {}

int Tool::Run() {
    const Operands& args = m_options.args;
    if (args.empty())
        return Usage("nothing to do: give a value and two units, or a command");
    // Still null after the loop means a conversion. Command names are compared exactly and take
    // precedence, so a first operand spelled like a command is never read as a value or a unit.
    const Command* command = nullptr;
    for (const Command& each : kCommands) {
        if (args[0] == each.name)
            command = &each;
    }
    if (m_options.json && command == nullptr)
        return Usage("--json applies to factor, groups, units, info, search, code and level");
    if (m_options.show && command != nullptr)
        return Usage("--show applies to conversions only");
    if (m_options.difference && command != nullptr)
        return Usage("--difference applies to conversions only");
    if (m_options.precisionGiven && command != nullptr && command->lookUp)
        return Usage("--precision applies to conversions and factor only");

    // The argument is true for conversions and for factor and level, whose lookUp is false. The
    // reason for a refusal has been printed by the time this returns, so only the status is left
    // to pass on.
    if (!ChooseResultFormat(command == nullptr || !command->lookUp))
        return kUsage;
    // Look-ups with --as were already refused by the call above, so this catches factor and level.
    // The name has been resolved by then: an unknown unit is reported before the option itself is
    // refused.
    if (!m_options.as.empty() && command != nullptr)
        return Usage("--as applies to conversions only");
    // JSON numbers have one form; --precision alone sets a factor's digits there.
    if (m_options.json && !m_options.format.empty())
        return Usage("--format applies to text output, not --json");

    if (command != nullptr) {
        // The size includes the command's own name: factor needs 2 operands, so args must hold 3.
        // A bare "units" has 1 where 2 are needed and is told "units takes one group".
        if (args.size() != command->operands + 1)
            return Usage(args[0] + " takes " + command->takes);
        return Finish((this->*command->run)(Operands(args.begin() + 1, args.end())));
    }
    if (args.size() == 3)
        return Finish(Convert(args[0], args[1], args[2]));
    // With no value among the operands, both name units and ConvertInput takes the values from
    // standard input.
    if (args.size() == 2)
        return Finish(ConvertInput(args[0], args[1]));
    if (args.size() == 1)
        return Usage(
            "a conversion needs a value and two units, or two units and values on "
            "standard input");
    return Usage("too many operands: a conversion takes VALUE FROM TO");
}

// The qualified call reaches the namespace's function; unqualified, the name would find this
// member, which takes only a status.
int Tool::Finish(int status) {
    return unitsconv::Finish(m_out, status);
}

// A failure is explained by its most specific cause: a problem the catalogue reports, then an
// ambiguity, then similar names, and last a hint to search. `result` is overwritten even when
// nothing is found.
bool Tool::Find(const std::string& text, int accept, Resolution& result) {
    result = m_catalogue.Resolve(text, accept);
    const char* what = accept == kAcceptGroups  ? "group"
                       : accept == kAcceptUnits ? "unit"
                                                : "unit or group";
    if (result.found) {
        // A match that ignored case still counts as found; it is mentioned only with --verbose.
        if (result.folded && m_options.verbose)
            Error("taking " + Quote(text) + " as " + result.matched + " (" + Hex(result.code) +
                  "): no name matches exactly, and only it matches when case is ignored");
        return true;
    }
    if (!result.problem.empty()) {
        Error(result.problem);
    } else if (!result.ambiguous.empty()) {
        Error(std::string(what) + " " + Quote(text) + " is ambiguous: it could be " +
              Joined(result.ambiguous) + (result.note.empty() ? "" : " (" + result.note + ")"));
    } else if (!result.suggestions.empty()) {
        Error("unknown " + std::string(what) + " " + Quote(text) +
              "; did you mean: " + Joined(result.suggestions) + "?");
    } else {
        Error("unknown " + std::string(what) + " " + Quote(text) +
              " (unitsconv search TEXT finds names)");
    }
    return false;
}

// When the catalogue has no such group, the unit's own name stands before the brackets instead.
std::string Tool::GroupAndDimension(const UnitInfo& unit) const {
    const GroupInfo* group = m_catalogue.FindGroup(unit.group);
    return (group != nullptr ? group->name : unit.name) + " [" + DimensionText(unit.tag) + "]";
}

// Without --format or --as only the precision is set. With either, byLibrary is turned on and the
// digits depend on what was given: --format alone uses 6, --format with --precision 3 uses 3, and
// --as alone keeps the precision held in the options.
bool Tool::ChooseResultFormat(bool conversion) {
    m_result.precision = m_options.precision;
    if (m_options.format.empty() && m_options.as.empty())
        return true;
    if (!conversion) {
        Usage("--format and --as apply to conversions and factor only");
        return false;
    }
    m_result.byLibrary = true;
    // A precision alone asks for that many decimals: 12°34′56.2″ at -p 1.
    if (m_options.precisionGiven)
        m_result.numberFormat = tivolen::platform::core::units::eFixedPoint;
    if (!m_options.format.empty()) {
        // Each byte becomes one wide character with no decoding, which suits names in ASCII.
        const std::wstring wide(m_options.format.begin(), m_options.format.end());
        NumberFormat format = tivolen::platform::core::units::eNoNumberFormat;
        if (UnitsUtilities::GetNumericFormat(wide.c_str(), format) != eOk) {
            Usage("--format takes " + std::string(kFormatNames) + ", not " +
                  Quote(m_options.format));
            return false;
        }
        // An explicit --format wins over the fixed-point form that --precision selected above.
        m_result.numberFormat = format;
        // As printf: six digits unless told otherwise, so that no value is
        // silently written as 0.
        if (!m_options.precisionGiven)
            m_result.precision = 6;
    }
    // Find prints its own message, so a failure here returns without a usage text.
    if (!m_options.as.empty()) {
        Resolution symbol;
        if (!Find(m_options.as, kAcceptUnits, symbol))
            return false;
        // A unit stands for its global name, which is its symbol 1.
        m_result.symbol = symbol.kind == Kind::kSymbol ? symbol.code : symbol.type + 0x100000;
    }
    return true;
}

// Tries a plain number first, and the symbol's composite form only if the text is no number at
// all; other value errors are final. `problem` is meaningful only when the answer is false: it
// stays filled when the composite reading succeeds.
bool Tool::ReadValue(std::string_view text, const Resolution& from, double& value,
                     std::string& problem) {
    const ValueError error = ParseValue(text, value);
    if (error == ValueError::kNone)
        return true;
    problem = std::string(ValueErrorText(error)) + ": " + Quote(text);
    // A symbol with a form of its own also reads values written that way.
    if (error != ValueError::kNotANumber || from.kind != Kind::kSymbol ||
        !UnitsText::IsComposite(from.code))
        return false;
    size_t offset = 0;
    if (ParseSymbolValue(text, from.code, value, offset))
        return true;
    // The composite reading failed too, so its message, with the byte where reading stopped,
    // replaces the plain-number one.
    problem = "cannot read " + Quote(text) + " as " + Catalogue::NameOf(from.code) +
              " writes a value: unreadable from byte " + std::to_string(offset);
    return false;
}

bool Tool::ResultOrError(double result, std::string& text) {
    if (!ResultText(result, m_result, text)) {
        // A form of its own (feet and inches, degrees and minutes) writes
        // whole parts exactly, so only values below 2^53: when 1 can be
        // written with these settings, the value's size is what failed.
        std::string one;
        // Writing 1 with the same settings tells the two causes apart. If 1 works, the digits and
        // the form are acceptable and the size of the value is to blame; if 1 fails as well, the
        // precision message below applies.
        if (!m_options.as.empty() && UnitsText::IsComposite(m_result.symbol) &&
            ResultText(1.0, m_result, one)) {
            Error("cannot write " + NumberText(result) + " as " +
                  Catalogue::NameOf(m_result.symbol) +
                  ": its form writes values of magnitude below 2^53 (9007199254740992) only");
            return false;
        }
        Error("cannot write " + NumberText(result) + " with --precision " +
              std::to_string(m_result.precision) +
              (m_options.as.empty() ? " in the format " + m_options.format
                                    : " as " + Catalogue::NameOf(m_result.symbol) +
                                          " (its fractions take a denominator of 2 to 256, a "
                                          "power of two; other forms 0 to 99 digits)"));
        return false;
    }
    return true;
}

// Tests the pair by converting 1.0 and looking only at the error code. The answer is true when the
// units do not convert, so a caller stops on true.
bool Tool::Incompatible(const Resolution& found, const Resolution& target) {
    double probe = 0.0;
    const ErrorCode code = UnitsConverter::Convert(1.0, found.type, probe, target.type);
    if (code == eOk)
        return false;
    const UnitInfo& from = m_catalogue.UnitOf(found);
    const UnitInfo& to = m_catalogue.UnitOf(target);
    // Dimensions explain the refusal only when both units are convertible and the dimensions are
    // what differ; any other failure names just the units.
    if (code == eIncompatibleUnits && from.convertible && to.convertible)
        Error("cannot convert " + GroupAndDimension(from) + " into " + GroupAndDimension(to));
    else
        Error("cannot convert " + from.name + " into " + to.name);
    return true;
}

}  // namespace unitsconv
