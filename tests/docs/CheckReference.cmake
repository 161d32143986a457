# Regenerates a committed, generated file into the build tree and fails,
# showing the difference, when the committed one no longer matches it.
# Arguments: TOOL (the generator), TOOL_ARGS (what it takes before the file
# to write; may be empty), COMMITTED, GENERATED, UPDATE_TARGET (the target
# that rewrites it; catalogue-reference-update by default), and LAUNCHER,
# which runs the generator of a cross build (may be empty).
if(NOT UPDATE_TARGET)
    set(UPDATE_TARGET catalogue-reference-update)
endif()
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${TOOL_ARGS} ${GENERATED} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed (${generated})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${GENERATED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${COMMITTED} ${GENERATED})
    endif()
    message(FATAL_ERROR "${COMMITTED} is out of date. Regenerate it with\n"
                        "  cmake --build <build-dir> --target ${UPDATE_TARGET}")
endif()
