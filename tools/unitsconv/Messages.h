// What the tool says on standard error, and the exit statuses it answers.
#ifndef UNITSCONV_MESSAGES_H
#define UNITSCONV_MESSAGES_H

#include <string>

#include "Output.h"

namespace unitsconv {

const int kSucceeded = 0;
const int kFailed = 1;  // a conversion or look-up failed
const int kUsage = 2;   // the command line is wrong

/// "unitsconv: MESSAGE" on standard error.
void Error(const std::string& message);

/// Text on standard error as it stands (already made safe to show).
void ErrorText(const std::string& text);

/// Error(message) and a pointer to --help; answers kUsage.
int Usage(const std::string& message);

/// Writes out what `out` holds; a failed write is said and turns `status`
/// into kFailed.
int Finish(Output& out, int status);

}  // namespace unitsconv

#endif
