// unitsconv: converts values between units, and shows the catalogue, from
// the command line. A host of the library like any other: it uses only the
// public interface.
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>
#endif

#include "Messages.h"
#include "Options.h"
#include "Tool.h"

namespace {

// Everything is written by now: the library's indexes and caches need no
// tearing down, which would cost a one-shot conversion a good part of its
// time. Sanitized builds exit normally, so that their checks at exit run.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define UNITSCONV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define UNITSCONV_SANITIZED 1
#endif
#endif

int Leave(int status) {
#if defined(UNITSCONV_SANITIZED)
    return status;
#else
    fflush(stderr);
    std::_Exit(status);
#endif
}

}  // namespace

#if defined(_WIN32)
namespace {

// Windows hands main() its arguments in the ANSI code page, which cannot hold
// every name (m², µm, °F); the wide command line can, and becomes UTF-8 here.
// False, leaving the arguments alone, when Windows cannot give it.
bool Utf8Arguments(std::vector<std::string>& out) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return false;
    for (int i = 0; i < count; ++i) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(bytes > 1 ? static_cast<size_t>(bytes - 1) : 0, '\0');
        if (bytes > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, &argument[0], bytes, nullptr, nullptr);
        out.push_back(argument);
    }
    LocalFree(wide);
    return true;
}

}  // namespace
#endif

int main(int argc, char** argv) {
    using namespace unitsconv;
#if defined(_WIN32)
    std::vector<std::string> utf8;
    std::vector<char*> pointers;
    if (Utf8Arguments(utf8)) {
        for (std::string& argument : utf8)
            pointers.push_back(&argument[0]);
        pointers.push_back(nullptr);
        argc = static_cast<int>(utf8.size());
        argv = pointers.data();
    }
    // The same bytes as everywhere else: no CR added before each line feed,
    // and no Ctrl-Z taken for the end of the input (a CR before a line feed
    // in the input is blank space anyway).
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    // Unbuffered, as C wants standard error and as it is elsewhere (the C
    // runtime buffers it when it is a pipe), so messages keep their order
    // beside what is written to the descriptor directly.
    setvbuf(stderr, nullptr, _IONBF, 0);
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
    int status = kSucceeded;
    {
        Tool tool(options);
        status = tool.Run();
    }
    return Leave(status);
}
