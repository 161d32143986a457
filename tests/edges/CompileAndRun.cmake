# Compiles one program with the command in COMPILE (a |-separated list) and
# runs PROGRAM; either failing fails the test, with the output shown.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" compile "${COMPILE}")
execute_process(COMMAND ${compile} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Compiling failed (${result}):\n${out}")
endif()
execute_process(COMMAND "${PROGRAM}" ${RUN_ARGUMENTS} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed (${result}):\n${out}")
endif()
message(STATUS "${out}")
