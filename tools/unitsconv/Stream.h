// Conversion of one value per line, from a file descriptor to a writer,
// without holding more than one buffer of input.
#ifndef UNITSCONV_STREAM_H
#define UNITSCONV_STREAM_H

#include <string>

#include <tivolen/units/UnitExpression.h>

#include "Numbers.h"
#include "Output.h"
#include "Path.h"

namespace unitsconv {

struct StreamJob {
    // Read once, already checked to convert into each other.
    tivolen::platform::core::units::UnitExpression from;
    tivolen::platform::core::units::UnitExpression to;
    bool difference = false;  // offsets left out
    ConversionPath path;      // the path and units the results come from
    bool scales = false;      // no offset between them (a zero result from non-zero underflowed)
    int precision = 0;
    /// With `result.byLibrary`, results are written by the library's value
    /// formatter instead.
    ResultFormat result;
    /// A symbol that writes values in a form of its own (5'-3 1/2"): lines
    /// that are no plain number are read that way. 0 for none.
    int fromSymbol = 0;
    bool show = false;  // "VALUE FROM = RESULT TO"
    std::string fromText;
    std::string toText;
};

/// Converts every line of `input` into one line of `out`: a line that is no
/// number, or whose result is refused, gets an empty line there and a message
/// on `errors` naming its line number. Answers false when any line failed or
/// reading failed; stops early once writing `out` fails (the caller reports
/// that).
bool ConvertStream(int input, Output& out, Output& errors, const StreamJob& job);

}  // namespace unitsconv

#endif
