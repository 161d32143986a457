# What a test of an installed example host needs before it compiles one: the
# installed docs folder (`doc`), an empty WORK_DIR, the extra compile flags
# (`extra_flags`), the flags pkg-config gives for the package (`pc_flags`),
# and `run`, which runs a command, fails the test on a nonzero exit and
# leaves its standard output in `output`. A cross build (Windows) runs its
# hosts through LAUNCHER, with the DLL of the prefix on the search path.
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
