# The CSV example hosts as a user meets them: the C++ and C hosts compiled
# from the installed examples with the flags pkg-config gives, the Python
# host run from the installed examples with no library path given. All three
# must print the same, and the expected lines.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../package/InstalledHostSetup.cmake)
set(work "${WORK_DIR}")
set(strict -Wall -Wextra -Wpedantic -Werror ${extra_flags})
run("Compiling the C++ CSV host" "${CXX_COMPILER}" -std=c++17 ${strict}
    "${doc}/examples/csv/csv_columns.cpp" ${pc_flags} -o "${work}/csv_columns_cpp${EXE_SUFFIX}")
run("Compiling the C CSV host" "${C_COMPILER}" -std=c99 ${strict}
    "${doc}/examples/csv/csv_columns.c" ${pc_flags} -o "${work}/csv_columns_c${EXE_SUFFIX}")

set(data "${doc}/examples/csv/columns.csv")
# pkg-config gives no run path: the loader finds the library through
# LD_LIBRARY_PATH (or an rpath, or ldconfig for a system prefix).
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
run("The C++ CSV host" ${LAUNCHER} "${work}/csv_columns_cpp${EXE_SUFFIX}" "${data}")
set(cpp "${output}")
run("The C CSV host" ${LAUNCHER} "${work}/csv_columns_c${EXE_SUFFIX}" "${data}")
set(c "${output}")

set(outputs cpp c)
if(PYTHON)
    # The Python examples find the installed library on their own.
    unset(ENV{LD_LIBRARY_PATH})
    run("The Python CSV host" "${PYTHON}" "${doc}/examples/python/csv_columns.py" "${data}")
    set(python "${output}")
    list(APPEND outputs python)
    run("The installed convert.py" "${PYTHON}" "${doc}/examples/python/convert.py")
    string(FIND "${output}" "12 Foot = 3.6576000000000004 Meter" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "convert.py printed:\n${output}")
    endif()
endif()

foreach(name IN LISTS outputs)
    if(NOT "${${name}}" STREQUAL "${cpp}")
        message(FATAL_ERROR "The ${name} host printed\n${${name}}\nbut the C++ host\n${cpp}")
    endif()
endforeach()
foreach(line
        "length [ft]: Foot (ft), group Length, SI unit Meter (m)"
        "  in SI: 0 0.45720000000000005 3.6576000000000004 -0.99060000000000004"
        "pressure [psi]: PoundPerSquareInch (psi), group Pressure, SI unit Pascal (Pa)"
        "  in SI: 101352.93220957489 689475.72931683611 3447.3786465841804 13789514.586336721"
        "temperature [degF]: DegreeFahrenheit (°F), group Temperature, SI unit DegreeKelvin (K)"
        "  in SI: 273.14999999999998 293.14999999999998 373.14999999999998 233.14999999999998"
        "  units of the group: K °C °F °R"
        # Headers written as expressions, as the word service reads them: one
        # that is a catalogue unit, and one that no catalogue unit equals.
        "stress [kN/m^2]: Kilopascal (kPa), group Pressure, SI unit Pascal (Pa)"
        "  in SI: 1000 2500 100000 -1000"
        "density [lbm/ft3]: the expression lbm/ft3, group none, SI unit m^-3·kg"
        "  in SI: 999.55211453511276 1.2013847530470105 7849.0470532404697 16.018463373960142")
    string(FIND "${cpp}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The CSV hosts did not print \"${line}\":\n${cpp}")
    endif()
endforeach()
# A header the word service refuses (lb is the 500 g pound or the
# avoirdupois one) is refused by every host.
file(WRITE "${work}/ambiguous.csv" "density [lb/ft3]\n1\n")
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
foreach(host csv_columns_cpp csv_columns_c)
    execute_process(COMMAND ${LAUNCHER} "${work}/${host}${EXE_SUFFIX}" "${work}/ambiguous.csv"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(status EQUAL 0 OR NOT err MATCHES "no single unit is named in")
        message(FATAL_ERROR "${host} read lb/ft3 (${status}):\n${out}${err}")
    endif()
endforeach()
message(STATUS "${cpp}")
