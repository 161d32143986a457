// The command line: its options, its operands and the help text that
// describes them.
#ifndef UNITSCONV_OPTIONS_H
#define UNITSCONV_OPTIONS_H

#include <string>
#include <vector>

namespace unitsconv {

struct Options {
    bool help = false;
    bool version = false;
    bool show = false;
    bool json = false;
    bool verbose = false;
    bool difference = false;
    /// --contract: the contract path's bits instead of the exact result.
    bool contract = false;
    bool strict = false;
    int precision = 0;
    bool precisionGiven = false;
    /// --format NAME (a number format: Exponential, exponential, FixedPoint,
    /// General, general, Number) and --as SYMBOL (results written as that
    /// symbol writes a value, 5′-3 1/2″): either hands results to the
    /// library's value formatter, with --precision as its precision.
    std::string format;
    std::string as;
    /// --dialect default|ucum|udunits: the language units are written in
    /// (UnitExpression's dialect number; 0, the library's own, by default).
    int dialect = 0;
    /// The operands in order: a command and its operands, or a conversion's.
    std::vector<std::string> args;
};

/// Reads argv into `options`. Answers kSucceeded, or kUsage after saying why.
int ParseArguments(int argc, char** argv, Options& options);

/// The number formats' names, for messages.
extern const char kFormatNames[];

/// The --help text.
extern const char kHelp[];

/// The --version line, and its number alone.
extern const char kVersion[];
extern const char kVersionNumber[];

}  // namespace unitsconv

#endif
