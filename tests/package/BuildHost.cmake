# Builds a host of the installed library the way a consumer would, runs it
# and checks its output:
#   MODE=find_package: examples/host configured with CMake against the prefix;
#   MODE=pkg_config: the C++ host and the C example compiled with the flags
#   pkg-config gives for tivolen-units.
# A cross build (Windows) passes its TOOLCHAIN_FILE and the LAUNCHER that runs
# its programs; they find the installed DLL on the search path (WINEPATH).
cmake_minimum_required(VERSION 3.25)

if(LAUNCHER)
    include(${SOURCE_DIR}/cmake/WineHostPath.cmake)
    tivolen_wine_host_path("${CXX_COMPILER}" "${PREFIX}/${BINDIR}")
endif()

set(work "${WORK_DIR}/${MODE}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
separate_arguments(extra_flags UNIX_COMMAND "${EXTRA_FLAGS}")
set(strict -Wall -Wextra -Wpedantic -Werror ${extra_flags})

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output program)
    foreach(pattern IN LISTS ARGN)
        string(FIND "${output}" "${pattern}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${program} did not print \"${pattern}\":\n${output}")
        endif()
    endforeach()
    message(STATUS "${program}:\n${output}")
endfunction()

include(${SOURCE_DIR}/tests/support/catalogue-facts.cmake)
set(host_lines "12 Foot = 3.6576000000000004 Meter" "1 Inch = 0.025400000000000002 Meter"
               "${TVU_FACTS_GROUPS} groups, ${TVU_FACTS_UNITS} unit types")

if(MODE STREQUAL "find_package")
    list(JOIN strict " " flags)
    run("Configuring examples/host"
        "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples/host" -B "${work}" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
        "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}"
        "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_FLAGS=${flags}"
        "-DCMAKE_PREFIX_PATH=${PREFIX}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
    # The package found must be the one just installed, not some other copy.
    file(STRINGS "${work}/CMakeCache.txt" found REGEX "^TivolenUnits_DIR:")
    string(REGEX REPLACE "^[^=]*=" "" found "${found}")
    file(REAL_PATH "${PREFIX}" real_prefix)
    file(REAL_PATH "${found}" real_found)
    string(FIND "${real_found}" "${real_prefix}/" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "find_package found TivolenUnits in ${found}, not in ${PREFIX}")
    endif()
    run("Building examples/host" "${CMAKE_COMMAND}" --build "${work}" --config "${CONFIG}")
    run("Running the host" ${LAUNCHER} "${work}/host${EXE_SUFFIX}")
    expect_output(host ${host_lines})
elseif(MODE STREQUAL "pkg_config")
    if(NOT EXISTS "${PKG_CONFIG}")
        message(STATUS "pkg-config is not installed; skipped")
        return()
    endif()
    set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
    run("pkg-config --modversion" "${PKG_CONFIG}" --modversion tivolen-units)
    string(STRIP "${output}" version)
    if(NOT version STREQUAL VERSION)
        message(FATAL_ERROR "pkg-config reports version ${version}, not ${VERSION}")
    endif()
    run("pkg-config --cflags --libs" "${PKG_CONFIG}" --cflags --libs tivolen-units)
    separate_arguments(pc_flags UNIX_COMMAND "${output}")
    run("Compiling the C++ host" "${CXX_COMPILER}" -std=c++17 ${strict}
        "${SOURCE_DIR}/examples/host/host.cpp" ${pc_flags} -o "${work}/host${EXE_SUFFIX}")
    run("Compiling the C example" "${C_COMPILER}" -std=c99 ${strict}
        "${SOURCE_DIR}/examples/c/convert.c" ${pc_flags} -o "${work}/convert${EXE_SUFFIX}")
    # pkg-config gives no run path; the loader finds the library the usual way.
    set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
    run("Running the host" ${LAUNCHER} "${work}/host${EXE_SUFFIX}")
    expect_output(host ${host_lines})
    run("Running the C example" ${LAUNCHER} "${work}/convert${EXE_SUFFIX}")
    expect_output(convert "12 Foot = 3.6576000000000004 Meter"
                  "0x3C002 is \"KipFootPerDegreePerFoot,   \" (28 bytes with its NUL)"
                  "Meter belongs to group 0x2000; library ${VERSION}")
else()
    message(FATAL_ERROR "BuildHost.cmake: unknown MODE '${MODE}'")
endif()
