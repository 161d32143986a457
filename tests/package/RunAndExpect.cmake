# Runs PROGRAM with ARGUMENTS (separated by |) and fails unless it exits with
# 0 and prints every line of EXPECT (separated by |).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" arguments "${ARGUMENTS}")
string(REPLACE "|" ";" expected "${EXPECT}")
execute_process(COMMAND "${PROGRAM}" ${arguments}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${result}")
endif()
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} did not print \"${line}\"")
    endif()
endforeach()
