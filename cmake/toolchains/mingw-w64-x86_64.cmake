# Cross-compiles for Windows x86-64 with Debian's MinGW-w64 (the posix thread
# model, which std::thread and std::mutex need):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake ...
# The programs it builds run on Windows, or here under Wine (see
# cmake/Windows.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TIVOLEN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TIVOLEN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TIVOLEN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TIVOLEN_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW-w64 sysroot only; programs that
# run during the build come from the build machine. CMake packages are also
# looked for where CMAKE_PREFIX_PATH points, so a host finds an installed
# Windows prefix of tivolen-units as it would on Linux.
set(CMAKE_FIND_ROOT_PATH /usr/${TIVOLEN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The GCC runtime (libgcc, libstdc++, winpthread) is linked statically into
# every DLL and program, so they need nothing beside them but Windows' own
# DLLs and tivolen-units.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
