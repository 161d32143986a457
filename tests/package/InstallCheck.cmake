# Installs the build tree into a fresh prefix and checks what lands there:
# the library with its SONAME links, exactly the public headers, the CMake
# package (with same-major version matching), the pkg-config file, the tool
# and its man page, and the documentation.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --config "${CONFIG}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(problems "")
macro(expect_file path)
    if(NOT EXISTS "${PREFIX}/${path}" OR IS_DIRECTORY "${PREFIX}/${path}")
        string(APPEND problems "  missing ${path}\n")
    endif()
endmacro()
macro(expect_link path target)
    if(NOT IS_SYMLINK "${PREFIX}/${path}")
        string(APPEND problems "  ${path} is not a symbolic link\n")
    else()
        file(READ_SYMLINK "${PREFIX}/${path}" points_to)
        if(NOT points_to STREQUAL "${target}")
            string(APPEND problems "  ${path} points to ${points_to}, not ${target}\n")
        endif()
    endif()
endmacro()

set(exe "")
if(WINDOWS)
    # The DLL beside the programs, its import library with the other libraries.
    expect_file("${BINDIR}/tivolen-units.dll")
    expect_file("${LIBDIR}/libtivolen-units.dll.a")
    set(exe ".exe")
else()
    expect_file("${LIBDIR}/libtivolen-units.so.${VERSION}")
    expect_link("${LIBDIR}/libtivolen-units.so.${VERSION_MAJOR}" "libtivolen-units.so.${VERSION}")
    expect_link("${LIBDIR}/libtivolen-units.so" "libtivolen-units.so.${VERSION_MAJOR}")
endif()
foreach(file TivolenUnitsConfig.cmake TivolenUnitsConfigVersion.cmake TivolenUnitsTargets.cmake)
    expect_file("${CMAKE_DIR}/${file}")
endforeach()
expect_file("${LIBDIR}/pkgconfig/tivolen-units.pc")
expect_file("${DOCDIR}/README.md")
expect_file("${DOCDIR}/LICENSE")
expect_file("${DOCDIR}/docs/catalogue.md")
foreach(example c/convert.c host/host.cpp host/CMakeLists.txt python/convert.py
                csv/columns.csv csv/csv_columns.cpp csv/csv_columns.c python/csv_columns.py)
    expect_file("${DOCDIR}/examples/${example}")
endforeach()
if(TOOL)
    expect_file("${BINDIR}/unitsconv${exe}")
    expect_file("${MANDIR}/man1/unitsconv.1")
endif()

# The installed headers are exactly the public ones: none missing, no private
# header leaked.
file(GLOB_RECURSE public RELATIVE "${SOURCE_INCLUDE}" "${SOURCE_INCLUDE}/*")
file(GLOB_RECURSE installed RELATIVE "${PREFIX}/${INCLUDEDIR}" "${PREFIX}/${INCLUDEDIR}/*")
list(SORT public)
list(SORT installed)
if(NOT public STREQUAL installed)
    string(APPEND problems "  installed headers: ${installed}\n  public headers: ${public}\n")
endif()

# Any 1.x at or above the request satisfies it (this one carries the 1.1
# interface); a later minor or another major does not.
foreach(request "1.0:TRUE" "1.1:TRUE" "${VERSION_MAJOR}:TRUE" "1.2:FALSE" "0.9:FALSE" "2.0:FALSE")
    string(REPLACE ":" ";" request "${request}")
    list(GET request 0 PACKAGE_FIND_VERSION)
    list(GET request 1 want)
    string(REGEX MATCH "^[0-9]+" PACKAGE_FIND_VERSION_MAJOR "${PACKAGE_FIND_VERSION}")
    unset(PACKAGE_VERSION_COMPATIBLE)
    include("${PREFIX}/${CMAKE_DIR}/TivolenUnitsConfigVersion.cmake")
    set(got FALSE)
    if(PACKAGE_VERSION_COMPATIBLE)
        set(got TRUE)
    endif()
    if(NOT got STREQUAL want)
        string(APPEND problems
               "  a request for ${PACKAGE_FIND_VERSION} answers compatible=${PACKAGE_VERSION_COMPATIBLE}\n")
    endif()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The installation in ${PREFIX} is incomplete:\n${problems}")
endif()
message(STATUS "Installed into ${PREFIX}")
