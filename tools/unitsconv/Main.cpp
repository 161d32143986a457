// unitsconv: converts values between units, and shows the catalogue, from
// the command line. A host of the library like any other: it uses only the
// public interface.
#include <stdio.h>

#include "Messages.h"
#include "Options.h"
#include "Tool.h"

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
        fputs(kVersion, stdout);
        return fflush(stdout) == 0 ? kSucceeded : kFailed;
    }
    Tool tool(options);
    return tool.Run();
}
