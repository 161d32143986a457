# Every place that states the project's version outside CMake states the one
# in VERSION: the npm package (and its lock file), the manual page and the
# C header's macros. Run with -DSOURCE_DIR=<source tree>.
file(STRINGS ${SOURCE_DIR}/VERSION version LIMIT_COUNT 1)
if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "VERSION holds \"${version}\", not major.minor.patch")
endif()
set(major ${CMAKE_MATCH_1})
set(minor ${CMAKE_MATCH_2})
set(patch ${CMAKE_MATCH_3})

set(failures "")
macro(expect_in file pattern)
    file(READ ${SOURCE_DIR}/${file} text)
    string(REGEX MATCH "${pattern}" found "${text}")
    if(NOT found)
        string(APPEND failures "\n  ${file} does not say ${pattern}")
    endif()
endmacro()

string(REPLACE "." "\\." escaped ${version})
expect_in(web/package/package.json "\"name\": \"tivolen-units\",\n  \"version\": \"${escaped}\"")
expect_in(web/package/package-lock.json
          "\"packages\": {\n    \"\": {\n      \"name\": \"tivolen-units\",\n      \"version\": \"${escaped}\"")
expect_in(web/package/package-lock.json "\"name\": \"tivolen-units\",\n  \"version\": \"${escaped}\"")
expect_in(tools/unitsconv/unitsconv.1 "\"tivolen-units ${escaped}\"")
expect_in(README.md "the package is version ${escaped}")
set(header units/include/tivolen/units/tivolen_units.h)
expect_in(${header} "#define TVU_VERSION_MAJOR ${major}\n")
expect_in(${header} "#define TVU_VERSION_MINOR ${minor}\n")
expect_in(${header} "#define TVU_VERSION_PATCH ${patch}\n")
expect_in(${header} "#define TVU_VERSION_STRING \"${escaped}\"\n")

if(failures)
    message(FATAL_ERROR "The version in VERSION is ${version}, but:${failures}")
endif()
