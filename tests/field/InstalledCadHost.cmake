# The CAD example host as a user meets it: compiled from the installed
# examples with the flags pkg-config gives, run, and its output held to the
# expected text (which the Python example is held to by the package tests).
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../package/InstalledHostSetup.cmake)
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
