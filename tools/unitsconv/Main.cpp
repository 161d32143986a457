// unitsconv: converts values between units, and shows the catalogue, from
// the command line. A host of the library like any other: it uses only the
// public interface.
#include <unistd.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "Messages.h"
#include "Options.h"
#include "Tool.h"

int main(int argc, char** argv) {
    using namespace unitsconv;
#if defined(_WIN32)
    // The same bytes as everywhere else: no CR added before each line feed,
    // and no Ctrl-Z taken for the end of the input (a CR before a line feed
    // in the input is blank space anyway).
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
#endif
    Options options;
    const int parsed = ParseArguments(argc, argv, options);
    if (parsed != kSucceeded)
        return parsed;
    if (options.help || options.version) {
        Output out(STDOUT_FILENO);
        out.Put(options.help ? kHelp : kVersion);
        return Finish(out, kSucceeded);
    }
    Tool tool(options);
    return tool.Run();
}
