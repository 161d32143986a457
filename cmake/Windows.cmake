# A Windows build made on Linux (cmake/toolchains/mingw-w64-x86_64.cmake) runs
# its programs under Wine: every test, and the discovery of the GoogleTest
# cases, goes through build/<preset>/wine-run, which also serves by hand:
#   build/windows/wine-run build/windows/tools/unitsconv/unitsconv.exe 12 ft m
# Wine keeps its state in a private prefix inside the build tree and says
# nothing of its own; the library's DLL is found through WINEPATH, and the GCC
# runtime is linked statically (see the toolchain file), so nothing else is
# needed beside the programs.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING) OR CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()

find_program(TIVOLEN_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(NOT TIVOLEN_WINE)
    message(WARNING "Wine is not installed (scripts/install-deps windows): "
                    "the Windows programs are built but the tests cannot run")
    return()
endif()

set(TIVOLEN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(TIVOLEN_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
file(CONFIGURE OUTPUT ${TIVOLEN_WINE_RUN} @ONLY CONTENT [=[
#!/bin/sh
# Runs a Windows program of this build under Wine (written by cmake/Windows.cmake).
WINEPREFIX='@TIVOLEN_WINE_PREFIX@'
WINEDEBUG=-all
# No .NET or HTML engine: nothing here needs them, and wineboot would offer
# to download them.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
WINEPATH="${WINEPATH:-Z:@CMAKE_BINARY_DIR@/units}"
export WINEPREFIX WINEDEBUG WINEPATH WINEDLLOVERRIDES
# A build machine's program (an imported target such as Python3::Interpreter
# gets this launcher too) would run under Wine and lose its exit status.
if [ -f "$1" ] && [ "$(head -c 2 "$1")" != MZ ]; then
    echo "wine-run: $1 is not a Windows program; run it directly" >&2
    exit 126
fi
exec '@TIVOLEN_WINE@' "$@"
]=])
file(CHMOD ${TIVOLEN_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The prefix is made once, before the first test, so that parallel test runs
# never race to create it.
if(NOT EXISTS ${TIVOLEN_WINE_PREFIX}/system.reg)
    message(STATUS "Creating the Wine prefix ${TIVOLEN_WINE_PREFIX}")
    find_program(TIVOLEN_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
    execute_process(COMMAND ${TIVOLEN_WINE_RUN} wineboot --init
                    RESULT_VARIABLE _wine_result OUTPUT_QUIET ERROR_QUIET)
    if(TIVOLEN_WINESERVER)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${TIVOLEN_WINE_PREFIX}
                                ${TIVOLEN_WINESERVER} --wait)
    endif()
    if(NOT EXISTS ${TIVOLEN_WINE_PREFIX}/system.reg)
        message(WARNING "wineboot could not create ${TIVOLEN_WINE_PREFIX} (${_wine_result})")
    endif()
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${TIVOLEN_WINE_RUN})
