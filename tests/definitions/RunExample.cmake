# Runs the example host on its definitions text and compares what it prints
# with the expected lines.
execute_process(COMMAND ${LAUNCHER} ${HOST} ${TEXT}
    OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the example host failed (${status}): ${errors}")
endif()
string(REPLACE "\r\n" "\n" printed "${printed}")
file(READ ${EXPECTED} expected)
if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "the example host printed\n${printed}\nexpected\n${expected}")
endif()
