# Regenerates the catalogue reference into the build tree and fails, showing
# the difference, when the committed docs/catalogue.md no longer matches it.
# Arguments: TOOL (the generator), COMMITTED (docs/catalogue.md), GENERATED.
execute_process(COMMAND ${TOOL} ${GENERATED} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
    message(FATAL_ERROR "catalogue-reference failed (${generated})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${GENERATED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${COMMITTED} ${GENERATED})
    endif()
    message(FATAL_ERROR "docs/catalogue.md is out of date. Regenerate it with\n"
                        "  cmake --build <build-dir> --target catalogue-reference-update")
endif()
