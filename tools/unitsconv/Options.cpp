/*
 * Turns argv into an Options struct in one pass from left to right, and holds the help, version
 * and format-name texts. ParseArguments sorts each argument into an operand or an option; the
 * small helpers decide whether a leading minus starts a number, match an option's spelling and
 * fetch its value, moving the shared index when that value is the next argument. A refusal ends
 * the pass at once with what Usage returns, leaving the struct partly filled. Operands, format
 * names and symbols are stored as text and not looked up here. The precision gets its final range
 * check after the loop, because the range depends on options that may come later.
 */
#include "Options.h"

#include <charconv>
#include <string_view>

#include "Messages.h"
#include "Quote.h"

#ifndef UNITSCONV_VERSION
// Has to be a string literal, not a number or a variable: kVersion joins it to the literals on
// either side of it.
#define UNITSCONV_VERSION "unknown"
#endif

namespace unitsconv {

// The constants here have external linkage only because Options.h declares them extern first; a
// namespace-scope const is otherwise local to its file. In this raw string backslashes stand for
// themselves, so the \n in the printf example is printed as two characters, and a closing
// parenthesis directly followed by a double quote would end the text.
const char kHelp[] =
    R"(Usage: unitsconv [OPTIONS] VALUE FROM TO    convert one value
       unitsconv [OPTIONS] FROM TO          convert one value per line of standard input
       unitsconv [OPTIONS] factor FROM TO   the factor f with value-in-FROM * f = value-in-TO
       unitsconv [--json] groups            the unit groups
       unitsconv [--json] units GROUP       the units of a group
       unitsconv [--json] info NAME|CODE|EXPRESSION
                                            everything about a unit, symbol, group or expression
       unitsconv [--json] search TEXT       units whose names or symbols contain TEXT
       unitsconv [--json] code SYSTEM CODE  the unit another system's code names (SYSTEM:
                                            ucum, rec20, qudt, ifc or udunits)
       unitsconv [OPTIONS] level VALUE FROM TO
                                            a level to its linear unit or another level
                                            (30 dBm W, 0 dBW dBm, 94 'dB SPL' Pa)

A unit is a global name or alias (Foot, Quart), a symbol (ft, degC), a display
text (°F), a word of the library's vocabulary (metre, lbm, gal_US), an SI prefix
on an SI unit (kJ, hPa) or a code in hexadecimal (0x2017, 0x202017); a text of
decimal digits is a number (8215 is the factor 8215). Words are matched exactly,
then as an expression; only then is a name that matches when case is ignored
taken, if it names one unit, and never a symbol of one to three characters (FT
is not ft). Words ambiguous in practice (ton, gal, lb, MM) are refused with
their candidates.

A unit may also be an expression of names and symbols (matched exactly):
'kN/m^2', 'W/(m2*K)', 'ft*lbf', '1000 m'. '*', a middle dot or a space
multiplies, '/' divides left to right, '^N' or '**N' raises to an integer
power (|N| <= 64, also m² or s⁻¹), parentheses group and numbers scale. A
single temperature unit keeps its zero; inside an expression it counts as a
step (degC/min). A signed integer against a word is its exponent (kg m-2 s-1).
Refused as ambiguous: a multiplication after '/' without parentheses (W/m*K:
(W/m)*K or W/(m*K)?) and 10 times a whole number (10*3: 10^3 or 30?).

--dialect ucum reads units as UCUM codes ('10*3/uL', 'mm[Hg]', '[degF]',
'/min'), --dialect udunits as UDUNITS-2 and CF strings ('kg m-2 s-1',
'degree_Celsius', 'meters per second'); then no catalogue name is looked up.

Results are the shortest text that reads back as the same double.

Results written as a drawing writes them: --format NAME picks a number format
(Exponential and exponential as printf's %E and %e, FixedPoint as %f, General
and general as %G and %g, Number the shortest text); --as SYMBOL writes the
result as that symbol writes a value (the result's unit must be the symbol's).
--precision N is then the format's precision: 0 to 99 digits (decimals unless
--format says otherwise; 6 when --format is given without it, as in printf),
or for the fractions the denominator (2, 4, ... 256).
Values in a feet-and-inches, degrees-minutes-seconds or minutes-seconds symbol
may be written that way (5'-3 1/2", 12d34'56").

Options:
  -p, --precision N  N significant digits (1 to 17) instead of the shortest text;
                     with --format or --as, the format's precision
      --format NAME  write results in a number format
      --as SYMBOL    write results as SYMBOL writes a value
  -s, --show         print "VALUE FROM = RESULT TO"
  -j, --json         JSON, for factor, groups, units, info, search and code
  -d, --difference   convert a difference of values: offsets left out (10 degF = 5.55... K)
      --contract     the contract path's bits (what the library's APIs answer by default)
                     instead of the exact result, the double nearest the true value
  -S, --strict       convert only within one group: no torque into energy, no
                     angle into bit rate, no Unitless passed through
      --dialect D    units written in dialect D: default, ucum or udunits
  -v, --verbose      say on standard error when a name matched only ignoring case
  -h, --help         this text
  -V, --version      the version
  --                 end of options (a negative value such as -40 needs none)

Examples:
  unitsconv 12 ft m                       3.6576 (the exact result)
  unitsconv --contract 12 ft m            3.6576000000000004 (the contract's bits)
  unitsconv --show 100 degC degF          100 degC = 212 degF
  unitsconv --as Inch_FootPrimeDashInchDoublePrime_Fraction -p 16 1.6 m in
                                          5′-3″
  unitsconv --format FixedPoint -p 2 1 mi km   1.61
  unitsconv --as Degree_DegreeDegreeMinutePrimeSecondDoublePrime -p 1 1 rad deg
                                          57°17′44.8″
  unitsconv "5'-3 1/2\"" Inch_FootPrimeDashInchDoublePrime m   1.6129
  printf '1\n2.5\n' | unitsconv mi km     one result per line
  unitsconv factor in ft                  0.08333333333333334
  unitsconv 1 kN/m^2 psi                  0.14503773773020923
  unitsconv --difference 10 DegF K        5.555555555555555
  unitsconv --dialect ucum 1 '10*3/uL' '/m3'   1e+12
  unitsconv info 'N*m'                    the factor, dimension and equal units
  unitsconv units Temperature
  unitsconv info 0x202017
  unitsconv --json search psi

Exit status: 0 on success; 1 when a conversion or lookup failed (on standard
input: when any line failed); 2 for a usage error.
)";

const char kFormatNames[] = "Exponential, exponential, FixedPoint, General, general or Number";

// Ends with its own newline, while kVersionNumber has none. With the fallback the line reads
// "unitsconv (tivolen-units) unknown".
const char kVersion[] = "unitsconv (tivolen-units) " UNITSCONV_VERSION "\n";
const char kVersionNumber[] = UNITSCONV_VERSION;

namespace {

// A leading minus before a digit or a point is a negative value, and before
// inf or nan a value to refuse, never an option.
bool LooksLikeValue(const char* arg) {
    // Once the first character is known to be a minus, arg[1] exists, if only as the terminating
    // null, so the next test may read it even for "-" alone.
    if (arg[0] != '-')
        return false;
    if ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.')
        return true;
    // Only the first three letters are compared, so -infinity is an operand as well. A shorter
    // rest, such as the "p" of -p, compares unequal and stays an option.
    const std::string rest = LowerAscii(arg + 1);
    return rest.compare(0, 3, "inf") == 0 || rest.compare(0, 3, "nan") == 0;
}

// A whole number from 0 to 256; which of them a conversion takes depends on
// --format and --as, and is checked once all options are read.
bool ParsePrecision(std::string_view text, int& precision) {
    // from_chars skips no blanks and takes no plus sign, and it reports an empty text or an int
    // overflow through ec. The pointer test refuses trailing characters: "12x" stops at the x. The
    // caller's precision is written only on success.
    int value = 0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0 ||
        value > 256)
        return false;
    precision = value;
    return true;
}

// The value of an option written "--name VALUE" or "--name=VALUE"; false
// when it is missing.
bool OptionValue(int argc, char** argv, int& i, std::string_view name, std::string_view& value) {
    // For "--precision=4" the character after the name is '=', and the value is the "4" behind it;
    // "--format=" gives an empty value and still succeeds. The view points into argv, so nothing
    // is copied here.
    const std::string_view text(argv[i]);
    if (text.size() > name.size() && text[name.size()] == '=') {
        value = text.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= argc)
        return false;
    // Advancing the caller's index keeps the loop from reading the value again as an argument of
    // its own. The next argument is taken whatever it looks like, so "--precision -1" hands over
    // "-1", which ParsePrecision then refuses.
    value = argv[++i];
    return true;
}

// The character after the name must be '=' or the end of the text, so "--formats" does not pass
// for "--format".
bool IsOption(std::string_view text, std::string_view name) {
    return text == name || (text.size() > name.size() && text.compare(0, name.size(), name) == 0 &&
                            text[name.size()] == '=');
}

}  // namespace

int ParseArguments(int argc, char** argv, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const std::string_view text(arg);
        // This test comes before the option names, so -40 and -.5 become operands without a
        // preceding "--". A lone "-" and an empty argument are operands too.
        if (optionsEnded || arg[0] != '-' || text == "-" || LooksLikeValue(arg)) {
            options.args.emplace_back(text);
        } else if (text == "--") {
            // The marker itself is not stored, but a second "--" after it is an operand like the
            // rest.
            optionsEnded = true;
        } else if (text == "-h" || text == "--help") {
            // Does not stop the loop: an unknown option after --help is still a usage error.
            options.help = true;
        } else if (text == "-V" || text == "--version") {
            options.version = true;
        } else if (text == "-s" || text == "--show") {
            options.show = true;
        } else if (text == "-j" || text == "--json") {
            options.json = true;
        } else if (text == "-v" || text == "--verbose") {
            options.verbose = true;
        } else if (text == "--contract") {
            options.contract = true;
        } else if (text == "-d" || text == "--difference") {
            options.difference = true;
        } else if (text == "-S" || text == "--strict") {
            options.strict = true;
        } else if (text == "-p" || IsOption(text, "--precision")) {
            std::string_view value;
            if (!OptionValue(argc, argv, i, text == "-p" ? "-p" : "--precision", value))
                return Usage("--precision needs a number of significant digits, 1 to 17");
            // At this point 0 to 256 is accepted, since a --format or --as that allows such a
            // value may still follow.
            if (!ParsePrecision(value, options.precision))
                return Usage("--precision takes 1 to 17 significant digits, not " + Quote(value));
            // Tells an explicit "-p 0" from the default 0: without --format or --as the first is
            // refused after the loop, while the default means the shortest text.
            options.precisionGiven = true;
        } else if (IsOption(text, "--format")) {
            std::string_view value;
            if (!OptionValue(argc, argv, i, "--format", value))
                return Usage("--format needs a number format: " + std::string(kFormatNames));
            options.format = std::string(value);
        } else if (IsOption(text, "--dialect")) {
            std::string_view value;
            // The position in this list is the number stored in options.dialect, which FindOperand
            // casts to UnitExpression::Dialect. The order must therefore follow that enumeration,
            // and the loop bound the length of the list.
            const char* const names[] = {"default", "ucum", "udunits"};
            if (!OptionValue(argc, argv, i, "--dialect", value))
                return Usage("--dialect needs default, ucum or udunits");
            // Marks "no name matched" until the loop finds one: "ucum" sets 1, while "UCUM" leaves
            // -1 and is refused, as the comparison is exact.
            options.dialect = -1;
            for (int d = 0; d < 3; ++d) {
                if (value == names[d])
                    options.dialect = d;
            }
            if (options.dialect < 0)
                return Usage("--dialect takes default, ucum or udunits, not " + Quote(value));
        } else if (IsOption(text, "--as")) {
            std::string_view value;
            if (!OptionValue(argc, argv, i, "--as", value))
                return Usage("--as needs a symbol, such as Inch_FootPrimeDashInchDoublePrime");
            options.as = std::string(value);
        } else {
            // Joined short options such as "-sj", and "-p4" or "-p=4", end here too, because short
            // options are compared as whole arguments.
            return Usage("unknown option " + Quote(text));
        }
    }
    // Without --format or --as, --precision counts significant digits.
    if (options.precisionGiven && options.format.empty() && options.as.empty() &&
        (options.precision < 1 || options.precision > 17))
        return Usage("--precision takes 1 to 17 significant digits, not " +
                     Quote(std::to_string(options.precision)));
    // Success means only that the options could be read; the number of operands and their meaning
    // have not been checked.
    return kSucceeded;
}

}  // namespace unitsconv
