# The CAD example host as a user meets it: compiled from the installed
# examples with the flags pkg-config gives, run, and its output held to the
# expected text (which the Python example is held to by the package tests).
cmake_minimum_required(VERSION 3.25)

set(doc "${PREFIX}/${DOCDIR}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
separate_arguments(extra_flags UNIX_COMMAND "${EXTRA_FLAGS}")
if(LAUNCHER)
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineHostPath.cmake)
    tivolen_wine_host_path("${CXX_COMPILER}" "${PREFIX}/${BINDIR}")
endif()

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
run("pkg-config" "${PKG_CONFIG}" --cflags --libs tivolen-units)
separate_arguments(pc_flags UNIX_COMMAND "${output}")
run("Compiling the CAD host" "${CXX_COMPILER}" -std=c++17 -Wall -Wextra -Wpedantic -Werror
    ${extra_flags} "${doc}/examples/cad/cad.cpp" ${pc_flags} -o "${WORK_DIR}/cad${EXE_SUFFIX}")
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
run("The CAD host" ${LAUNCHER} "${WORK_DIR}/cad${EXE_SUFFIX}")
string(REPLACE "\r\n" "\n" output "${output}")
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "The CAD host printed\n${output}\nbut the expected text is\n${expected}")
endif()
message(STATUS "${output}")
