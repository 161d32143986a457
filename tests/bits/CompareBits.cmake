# Builds same_bits natively (the library and the program only, with the
# build machine's compiler), runs it and the Windows same_bits under Wine, and
# fails, showing the first differences, unless both print the same bytes.
cmake_minimum_required(VERSION 3.25)

set(native "${WORK_DIR}/native")
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

# A fresh environment's compilers, not the cross compilers.
unset(ENV{CC})
unset(ENV{CXX})
set(gtest "")
if(GTEST_SOURCE_DIR)
    set(gtest "-DTIVOLEN_UNITS_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}")
endif()
run("Configuring the native build"
    "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${native}" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
    -DTIVOLEN_UNITS_BUILD_TOOLS=OFF -DTIVOLEN_UNITS_BUILD_BENCHMARKS=OFF ${gtest})
run("Building the native same_bits" "${CMAKE_COMMAND}" --build "${native}" --target same_bits)

set(linux "${WORK_DIR}/bits-linux.txt")
set(windows "${WORK_DIR}/bits-windows.txt")
run("The native same_bits" "${native}/tests/bits/same_bits" "${linux}")
set(summary "${output}")
run("The Windows same_bits" ${LAUNCHER} "${WINDOWS_PROGRAM}" "${windows}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${linux}" "${windows}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    find_program(DIFF diff)
    set(shown "")
    if(DIFF)
        execute_process(COMMAND "${DIFF}" "${linux}" "${windows}" OUTPUT_VARIABLE shown)
        string(SUBSTRING "${shown}" 0 4000 shown)
    endif()
    message(FATAL_ERROR "The Windows build answers differently from the Linux build "
                        "(${linux} against ${windows}):\n${shown}")
endif()
string(STRIP "${summary}" summary)
message(STATUS "Linux and Windows agree bit for bit: ${summary}")
