/*
 * Writes the tool's messages to standard error and settles its exit status: a usage message also
 * answers kUsage, and Finish replaces the status it was given when the last flush fails.
 */
#include "Messages.h"

#include <stdio.h>
#include <string.h>

namespace unitsconv {

void Error(const std::string& message) {
    const std::string line = "unitsconv: " + message + "\n";
    fputs(line.c_str(), stderr);
}

void ErrorText(const std::string& text) {
    fputs(text.c_str(), stderr);
}

int Usage(const std::string& message) {
    Error(message);
    fputs("Try 'unitsconv --help'.\n", stderr);
    return kUsage;
}

int Finish(Output& out, int status) {
    if (!out.Flush()) {
        Error(std::string("cannot write standard output: ") + strerror(out.Error()));
        return kFailed;
    }
    return status;
}

}  // namespace unitsconv
