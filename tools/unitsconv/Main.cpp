// unitsconv: converts values between units, and shows the catalogue, from
// the command line. A host of the library like any other: it uses only the
// public interface.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <tivolen/units/Units.h>

#include "Catalogue.h"
#include "Stream.h"
#include "Text.h"

#ifndef UNITSCONV_VERSION
#define UNITSCONV_VERSION "unknown"
#endif

namespace unitsconv {
namespace {

using tivolen::platform::core::units::eIncompatibleUnits;
using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitsConverter;

const int kSucceeded = 0;
const int kFailed = 1;
const int kUsage = 2;

const char kHelp[] =
    R"(Usage: unitsconv [OPTIONS] VALUE FROM TO    convert one value
       unitsconv [OPTIONS] FROM TO          convert one value per line of standard input
       unitsconv [OPTIONS] factor FROM TO   the factor f with value-in-FROM * f = value-in-TO
       unitsconv [--json] groups            the unit groups
       unitsconv [--json] units GROUP       the units of a group
       unitsconv [--json] info NAME|CODE    everything about a unit, symbol or group
       unitsconv [--json] search TEXT       units whose names or symbols contain TEXT

A unit is a global name or alias (Foot, Quart), a symbol (ft, degC) or a code
in decimal or hexadecimal (8215, 0x2017, 0x202017). Names are matched exactly;
when nothing matches exactly, a name that matches when case is ignored is taken
if it is the only one.

Results are the shortest text that reads back as the same double.

Options:
  -p, --precision N  N significant digits (1 to 17) instead of the shortest text
  -s, --show         print "VALUE FROM = RESULT TO"
  -j, --json         JSON, for factor, groups, units, info and search
  -v, --verbose      say on standard error when a name matched only ignoring case
  -h, --help         this text
  -V, --version      the version
  --                 end of options (a negative value such as -40 needs none)

Examples:
  unitsconv 12 ft m                       3.6576000000000004
  unitsconv --show 100 degC degF          100 degC = 211.99999999999997 degF
  printf '1\n2.5\n' | unitsconv mi km     one result per line
  unitsconv factor in ft                  0.08333333333333334
  unitsconv units Temperature
  unitsconv info 0x202017
  unitsconv --json search psi

Exit status: 0 on success; 1 when a conversion or lookup failed (on standard
input: when any line failed); 2 for a usage error.
)";

struct Options {
    bool help = false;
    bool version = false;
    bool show = false;
    bool json = false;
    bool verbose = false;
    int precision = 0;
    bool precisionGiven = false;
    std::vector<std::string> args;
};

void Error(const std::string& message) {
    const std::string line = "unitsconv: " + message + "\n";
    fputs(line.c_str(), stderr);
}

int Usage(const std::string& message) {
    Error(message);
    fputs("Try 'unitsconv --help'.\n", stderr);
    return kUsage;
}

// A leading minus before a digit or a point is a negative value, and before
// inf or nan a value to refuse, never an option.
bool LooksLikeValue(const char* arg) {
    if (arg[0] != '-')
        return false;
    if ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.')
        return true;
    const std::string rest = LowerAscii(arg + 1);
    return rest.compare(0, 3, "inf") == 0 || rest.compare(0, 3, "nan") == 0;
}

bool ParsePrecision(std::string_view text, int& precision) {
    int value = 0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 ||
        value > 17)
        return false;
    precision = value;
    return true;
}

// Answers kSucceeded, or the usage status after saying why.
int ParseArguments(int argc, char** argv, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const std::string_view text(arg);
        if (optionsEnded || arg[0] != '-' || text == "-" || LooksLikeValue(arg)) {
            options.args.emplace_back(text);
        } else if (text == "--") {
            optionsEnded = true;
        } else if (text == "-h" || text == "--help") {
            options.help = true;
        } else if (text == "-V" || text == "--version") {
            options.version = true;
        } else if (text == "-s" || text == "--show") {
            options.show = true;
        } else if (text == "-j" || text == "--json") {
            options.json = true;
        } else if (text == "-v" || text == "--verbose") {
            options.verbose = true;
        } else if (text == "-p" || text == "--precision" || text.rfind("--precision=", 0) == 0) {
            std::string_view value;
            if (text.size() > 11 && text[11] == '=') {
                value = text.substr(12);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return Usage("--precision needs a number of significant digits, 1 to 17");
            }
            if (!ParsePrecision(value, options.precision))
                return Usage("--precision takes 1 to 17 significant digits, not " + Quote(value));
            options.precisionGiven = true;
        } else {
            return Usage("unknown option " + Quote(text));
        }
    }
    return kSucceeded;
}

// ---------------------------------------------------------------------------

class Tool {
public:
    explicit Tool(const Options& options) : m_options(options), m_out(STDOUT_FILENO) {}

    int Run();

private:
    int Convert(const std::string& value, const std::string& from, const std::string& to);
    int ConvertInput(const std::string& from, const std::string& to);
    int Factor(const std::string& from, const std::string& to);
    int Groups();
    int Units(const std::string& group);
    int Info(const std::string& name);
    int Search(const std::string& text);

    /// Fills `result`; false after saying on standard error why nothing was found.
    bool Find(const std::string& text, int accept, Resolution& result);
    /// Says why the pair does not convert; false when it does.
    bool Incompatible(const UnitInfo& from, const UnitInfo& to);
    std::string GroupAndDimension(const UnitInfo& unit) const;
    int Finish(int status);

    /// One line of JSON, written by `write`.
    template <class Write>
    void PutJson(Write write) {
        std::string text;
        Json json(text);
        write(json);
        m_out.Put(text);
        m_out.Put('\n');
    }
    void WriteUnit(Json& json, const UnitInfo& unit) const;
    void WriteGroup(Json& json, const GroupInfo& group, bool withUnits) const;
    void WriteCode(Json& json, int code, const std::string& name) const;

    const Options& m_options;
    Catalogue m_catalogue;
    Output m_out;
};

int Tool::Run() {
    const std::vector<std::string>& args = m_options.args;
    if (args.empty())
        return Usage("nothing to do: give a value and two units, or a command");
    const std::string& command = args[0];
    const bool lookAround =
        command == "groups" || command == "units" || command == "info" || command == "search";
    const bool factor = command == "factor";
    if (m_options.json && !lookAround && !factor)
        return Usage("--json applies to factor, groups, units, info and search");
    if (m_options.show && (lookAround || factor))
        return Usage("--show applies to conversions only");
    if (m_options.precisionGiven && lookAround)
        return Usage("--precision applies to conversions and factor only");

    auto expect = [&args, &command](size_t operands, const char* what) {
        if (args.size() == operands + 1)
            return true;
        Usage(command + " takes " + what);
        return false;
    };
    if (factor)
        return expect(2, "two units") ? Finish(Factor(args[1], args[2])) : kUsage;
    if (command == "groups")
        return expect(0, "no operands") ? Finish(Groups()) : kUsage;
    if (command == "units")
        return expect(1, "one group") ? Finish(Units(args[1])) : kUsage;
    if (command == "info")
        return expect(1, "one name or code") ? Finish(Info(args[1])) : kUsage;
    if (command == "search")
        return expect(1, "one text") ? Finish(Search(args[1])) : kUsage;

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
        std::string names;
        for (const std::string& name : result.ambiguous)
            names += (names.empty() ? "" : ", ") + name;
        Error(std::string(what) + " " + Quote(text) +
              " is ambiguous when case is ignored: it could be " + names);
    } else if (!result.suggestions.empty()) {
        std::string names;
        for (const std::string& name : result.suggestions)
            names += (names.empty() ? "" : ", ") + name;
        Error("unknown " + std::string(what) + " " + Quote(text) + "; did you mean: " + names +
              "?");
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

bool Tool::Incompatible(const UnitInfo& from, const UnitInfo& to) {
    double probe = 0.0;
    const ErrorCode code = UnitsConverter::Convert(1.0, from.code, probe, to.code);
    if (code == eOk)
        return false;
    if (code == eIncompatibleUnits && from.convertible && to.convertible)
        Error("cannot convert " + GroupAndDimension(from) + " into " + GroupAndDimension(to));
    else
        Error("cannot convert " + from.name + " into " + to.name);
    return true;
}

int Tool::Convert(const std::string& valueText, const std::string& fromText,
                  const std::string& toText) {
    Resolution from, to;
    if (!Find(fromText, kAcceptUnits, from) || !Find(toText, kAcceptUnits, to))
        return kFailed;
    double value = 0.0;
    const ValueError error = ParseValue(valueText, value);
    if (error != ValueError::kNone) {
        Error(std::string(ValueErrorText(error)) + ": " + Quote(valueText));
        return kFailed;
    }
    if (Incompatible(*from.unit, *to.unit))
        return kFailed;
    double result = 0.0;
    UnitsConverter::Convert(value, from.unit->code, result, to.unit->code);
    if (!std::isfinite(result)) {
        Error("the result of converting " + Quote(valueText) + " " + from.unit->name + " into " +
              to.unit->name + " is out of the range of a double");
        return kFailed;
    }
    if (m_options.show) {
        m_out.Put(TrimBlanks(valueText));
        m_out.Put(' ');
        m_out.Put(fromText);
        m_out.Put(" = ");
    }
    m_out.Put(NumberText(result, m_options.precision));
    if (m_options.show) {
        m_out.Put(' ');
        m_out.Put(toText);
    }
    m_out.Put('\n');
    return kSucceeded;
}

int Tool::ConvertInput(const std::string& fromText, const std::string& toText) {
    double ignored = 0.0;
    // `unitsconv 12 ft` lost its target, not a unit called 12.
    if (ParseValue(fromText, ignored) == ValueError::kNone &&
        !m_catalogue.Resolve(fromText, kAcceptUnits).found)
        return Usage(Quote(fromText + " " + toText) +
                     " names one unit: a conversion takes VALUE FROM TO, or FROM TO with values "
                     "on standard input");
    Resolution from, to;
    if (!Find(fromText, kAcceptUnits, from) || !Find(toText, kAcceptUnits, to))
        return kFailed;
    if (Incompatible(*from.unit, *to.unit))
        return kFailed;
    StreamJob job;
    job.from = from.unit->code;
    job.to = to.unit->code;
    job.precision = m_options.precision;
    job.show = m_options.show;
    job.fromText = fromText;
    job.toText = toText;
    Output errors(STDERR_FILENO, 1 << 14);
    const bool ok = ConvertStream(STDIN_FILENO, m_out, errors, job);
    return ok ? kSucceeded : kFailed;
}

int Tool::Factor(const std::string& fromText, const std::string& toText) {
    Resolution from, to;
    if (!Find(fromText, kAcceptUnits, from) || !Find(toText, kAcceptUnits, to))
        return kFailed;
    const double factor = UnitsConverter::Factor(from.unit->code, to.unit->code);
    if (factor == 0.0) {
        const std::string pair =
            "no linear factor between " + from.unit->name + " and " + to.unit->name + ": ";
        if (from.unit->tag != to.unit->tag)
            Error(pair + "their dimensions differ (" + GroupAndDimension(*from.unit) + ", " +
                  GroupAndDimension(*to.unit) + ")");
        else
            Error(pair + "their zero points differ");
        return kFailed;
    }
    if (!m_options.json) {
        m_out.Put(NumberText(factor, m_options.precision));
        m_out.Put('\n');
        return kSucceeded;
    }
    PutJson([&](Json& json) {
        json.BeginObject();
        json.Key("from");
        WriteCode(json, from.unit->code, from.unit->name);
        json.Key("to");
        WriteCode(json, to.unit->code, to.unit->name);
        json.Key("factor").Number(factor);
        json.EndObject();
    });
    return kSucceeded;
}

// ---------------------------------------------------------------------------
// Looking around.

std::string Pad(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

void Tool::WriteCode(Json& json, int code, const std::string& name) const {
    json.BeginObject();
    json.Key("code").Integer(code);
    json.Key("hex").String(Hex(code));
    json.Key("name").String(name);
    json.EndObject();
}

void Tool::WriteUnit(Json& json, const UnitInfo& unit) const {
    const GroupInfo* group = m_catalogue.FindGroup(unit.group);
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
        WriteCode(json, symbol.code, symbol.name);
    json.EndArray();
    json.Key("group");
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

void Tool::WriteGroup(Json& json, const GroupInfo& group, bool withUnits) const {
    json.BeginObject();
    json.Key("code").Integer(group.code);
    json.Key("hex").String(Hex(group.code));
    json.Key("name").String(group.name);
    json.Key("unit_count").Integer(static_cast<long long>(group.units.size()));
    json.Key("dimension").String(DimensionText(group.tag));
    json.Key("exponents").BeginArray();
    for (int exponent : group.tag)
        json.Integer(exponent);
    json.EndArray();
    json.Key("si_unit").String(SiUnitText(group.tag));
    json.Key("shares_dimension_with").BeginArray();
    for (const GroupInfo* other : m_catalogue.GroupsOfTag(group.tag)) {
        if (other != &group)
            WriteCode(json, other->code, other->name);
    }
    json.EndArray();
    if (withUnits) {
        json.Key("units").BeginArray();
        for (const UnitInfo* unit : group.units)
            WriteUnit(json, *unit);
        json.EndArray();
    }
    json.EndObject();
}

int Tool::Groups() {
    const std::vector<GroupInfo>& groups = m_catalogue.Groups();
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("version").String(UNITSCONV_VERSION);
            json.Key("groups").BeginArray();
            for (const GroupInfo& group : groups)
                WriteGroup(json, group, true);
            json.EndArray();
            json.EndObject();
        });
        return kSucceeded;
    }
    size_t width = 4;
    for (const GroupInfo& group : groups)
        width = std::max(width, group.name.size());
    m_out.Put(Pad("code", 9) + Pad("name", width + 2) + "units  dimension\n");
    for (const GroupInfo& group : groups) {
        m_out.Put(Pad(Hex(group.code), 9) + Pad(group.name, width + 2) +
                  PadLeft(std::to_string(group.units.size()), 5) + "  " + DimensionText(group.tag) +
                  "\n");
    }
    return kSucceeded;
}

int Tool::Units(const std::string& name) {
    Resolution found;
    if (!Find(name, kAcceptGroups, found))
        return kFailed;
    const GroupInfo& group = *found.group;
    if (m_options.json) {
        PutJson([&](Json& json) { WriteGroup(json, group, true); });
        return kSucceeded;
    }
    bool offsets = false, aliases = false, mixed = group.tags.size() > 1;
    size_t nameWidth = 4, factorWidth = 6, offsetWidth = 6, aliasWidth = 7;
    for (const UnitInfo* unit : group.units) {
        nameWidth = std::max(nameWidth, unit->name.size());
        factorWidth = std::max(factorWidth, NumberText(unit->factor).size());
        offsetWidth = std::max(offsetWidth, NumberText(unit->offset).size());
        aliasWidth = std::max(aliasWidth, Joined(unit->aliases).size());
        offsets = offsets || unit->offset != 0.0;
        aliases = aliases || !unit->aliases.empty();
    }
    m_out.Put(group.name + " (" + Hex(group.code) + "): " + std::to_string(group.units.size()) +
              (group.units.size() == 1 ? " unit" : " units") + ", dimension " +
              DimensionText(group.tag) + ", SI value = value * factor" +
              (offsets ? " + offset" : "") + " in " + SiUnitText(group.tag) + "\n");
    std::string header = Pad("code", 9) + Pad("name", nameWidth + 2) +
                         Pad("factor", factorWidth + 2) +
                         (offsets ? Pad("offset", offsetWidth + 2) : "") +
                         (aliases ? Pad("aliases", aliasWidth + 2) : "") +
                         (mixed ? "dimension  " : "") + "symbols\n";
    m_out.Put(header);
    for (const UnitInfo* unit : group.units) {
        std::vector<std::string> symbols;
        for (const SymbolInfo& symbol : unit->symbols)
            symbols.push_back(symbol.name);
        m_out.Put(Pad(Hex(unit->code), 9) + Pad(unit->name, nameWidth + 2) +
                  Pad(NumberText(unit->factor), factorWidth + 2) +
                  (offsets ? Pad(NumberText(unit->offset), offsetWidth + 2) : "") +
                  (aliases ? Pad(Joined(unit->aliases), aliasWidth + 2) : "") +
                  (mixed ? Pad(DimensionText(unit->tag), 11) : "") + Joined(symbols) + "\n");
    }
    return kSucceeded;
}

int Tool::Info(const std::string& name) {
    Resolution found;
    if (!Find(name, kAcceptAll, found))
        return kFailed;
    const GroupInfo& group = *found.group;

    if (found.kind == Kind::kGroup) {
        const std::vector<const GroupInfo*> same = m_catalogue.GroupsOfTag(group.tag);
        if (m_options.json) {
            PutJson([&](Json& json) {
                json.BeginObject();
                json.Key("kind").String("group");
                json.Key("group");
                WriteGroup(json, group, true);
                json.EndObject();
            });
            return kSucceeded;
        }
        std::vector<std::string> others;
        for (const GroupInfo* other : same) {
            if (other != &group)
                others.push_back(other->name);
        }
        m_out.Put(group.name + "\n");
        m_out.Put("  kind:       group\n");
        m_out.Put("  code:       " + Hex(group.code) + " (" + std::to_string(group.code) + ")\n");
        m_out.Put("  units:      " + std::to_string(group.units.size()) + "\n");
        m_out.Put("  dimension:  " + DimensionText(group.tag) + "\n");
        m_out.Put("  SI unit:    " + SiUnitText(group.tag) + "\n");
        m_out.Put("  same dimension as: " + (others.empty() ? "no other group" : Joined(others)) +
                  "\n");
        return kSucceeded;
    }

    const UnitInfo& unit = *found.unit;
    const std::vector<const GroupInfo*> into = m_catalogue.GroupsOfTag(unit.tag);
    // Unitless is passed through unchanged into any unit.
    const bool passesThrough = unit.code == ksv::IDesignPropertyUnits::eUnitless;
    const SymbolInfo* symbol = nullptr;
    for (const SymbolInfo& candidate : unit.symbols) {
        if (found.kind == Kind::kSymbol && candidate.code == found.code)
            symbol = &candidate;
    }

    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("kind").String(symbol != nullptr ? "symbol" : "unit");
            if (symbol != nullptr) {
                json.Key("symbol").BeginObject();
                json.Key("code").Integer(symbol->code);
                json.Key("hex").String(Hex(symbol->code));
                json.Key("name").String(symbol->name);
                json.Key("number").Integer(
                    tivolen::platform::core::units::SymbolNumberOf(symbol->code));
                json.EndObject();
            }
            json.Key("unit");
            WriteUnit(json, unit);
            json.Key("converts_into").BeginArray();
            for (const GroupInfo* other : into)
                WriteCode(json, other->code, other->name);
            json.EndArray();
            json.Key("passes_through_to_any_unit").Bool(passesThrough);
            json.EndObject();
        });
        return kSucceeded;
    }

    std::vector<std::string> intoNames;
    for (const GroupInfo* other : into)
        intoNames.push_back(other->name);
    std::vector<std::string> symbols;
    for (const SymbolInfo& each : unit.symbols)
        symbols.push_back(Hex(each.code) + " " + each.name);
    const std::string si = SiUnitText(unit.tag);

    if (symbol != nullptr) {
        m_out.Put(symbol->name + "\n");
        m_out.Put("  kind:       symbol " +
                  std::to_string(tivolen::platform::core::units::SymbolNumberOf(symbol->code)) +
                  " of the unit " + unit.name + "\n");
        m_out.Put("  code:       " + Hex(symbol->code) + " (" + std::to_string(symbol->code) +
                  ")\n");
        m_out.Put("  unit:       " + unit.name + ", " + Hex(unit.code) + " (" +
                  std::to_string(unit.code) + ")\n");
    } else {
        m_out.Put(unit.name + "\n");
        m_out.Put("  kind:       unit type\n");
        m_out.Put("  code:       " + Hex(unit.code) + " (" + std::to_string(unit.code) + ")\n");
    }
    m_out.Put("  group:      " + group.name + " (" + Hex(group.code) + ")\n");
    m_out.Put("  dimension:  " + DimensionText(unit.tag) + "\n");
    m_out.Put("  factor:     " + NumberText(unit.factor) + "\n");
    m_out.Put("  offset:     " + NumberText(unit.offset) + "\n");
    m_out.Put("  SI value:   value * " + NumberText(unit.factor) +
              (unit.offset != 0.0 ? " + " + NumberText(unit.offset) : std::string()) +
              (si == "1" ? "" : " " + si) + "\n");
    m_out.Put("  names:      " + unit.name + "\n");
    if (!unit.aliases.empty())
        m_out.Put("  aliases:    " + Joined(unit.aliases) + "\n");
    m_out.Put("  symbols:    " + Joined(symbols) + "\n");
    m_out.Put("  converts into: " + Joined(intoNames) +
              (passesThrough ? " (and, passed through unchanged, into any unit)" : "") + "\n");
    return kSucceeded;
}

int Tool::Search(const std::string& text) {
    if (text.empty())
        return Usage("search needs a text to look for");
    const std::vector<SearchHit> hits = m_catalogue.Search(text);
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("query").String(text);
            json.Key("units").BeginArray();
            for (const SearchHit& hit : hits) {
                json.BeginObject();
                json.Key("matches").BeginArray();
                for (const std::string& match : hit.matches)
                    json.String(match);
                json.EndArray();
                json.Key("unit");
                WriteUnit(json, *hit.unit);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        });
    } else {
        size_t nameWidth = 4, groupWidth = 5;
        for (const SearchHit& hit : hits) {
            nameWidth = std::max(nameWidth, hit.unit->name.size());
            groupWidth = std::max(groupWidth, m_catalogue.FindGroup(hit.unit->group)->name.size());
        }
        for (const SearchHit& hit : hits) {
            m_out.Put(Pad(Hex(hit.unit->code), 9) + Pad(hit.unit->name, nameWidth + 2) +
                      Pad(m_catalogue.FindGroup(hit.unit->group)->name, groupWidth + 2) +
                      Joined(hit.matches) + "\n");
        }
    }
    if (hits.empty()) {
        Error("no unit name or symbol contains " + Quote(text));
        return kFailed;
    }
    return kSucceeded;
}

}  // namespace
}  // namespace unitsconv

int main(int argc, char** argv) {
    using namespace unitsconv;
    Options options;
    const int parsed = ParseArguments(argc, argv, options);
    if (parsed != kSucceeded)
        return parsed;
    if (options.help) {
        fputs(kHelp, stdout);
        return fflush(stdout) == 0 ? kSucceeded : kFailed;
    }
    if (options.version) {
        fputs("unitsconv (tivolen-units) " UNITSCONV_VERSION "\n", stdout);
        return fflush(stdout) == 0 ? kSucceeded : kFailed;
    }
    Tool tool(options);
    return tool.Run();
}
