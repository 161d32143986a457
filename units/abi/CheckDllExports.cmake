# The Windows counterpart of CheckAbi.cmake: a DLL exports every member of an
# exported class, private ones included, so its export table is checked
# against the same list as a superset of it, holding nothing but the library's
# own names.
#
#   cmake -DLIBRARY=<dll> -DLIST=<list> -DOBJDUMP=<objdump> -DCXXFILT=<c++filt>
#         -P CheckDllExports.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var LIBRARY LIST OBJDUMP CXXFILT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckDllExports.cmake needs -D${var}=...")
    endif()
endforeach()

execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
                OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
# The names stand in the "[Ordinal/Name Pointer] Table", one "[ n] name" a line
# (no exported name holds a semicolon or a bracket).
string(FIND "${headers}" "[Ordinal/Name Pointer] Table" at)
set(mangled "")
if(NOT at EQUAL -1)
    string(SUBSTRING "${headers}" ${at} -1 table)
    string(REPLACE "\n" ";" lines "${table}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
            list(APPEND mangled "${CMAKE_MATCH_1}")
        elseif(NOT mangled STREQUAL "")
            break()
        endif()
    endforeach()
endif()
if(mangled STREQUAL "")
    message(FATAL_ERROR "${LIBRARY} exports nothing")
endif()
list(JOIN mangled "\n" mangled_text)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/dll-exports.mangled" "${mangled_text}\n")
execute_process(COMMAND "${CXXFILT}"
                INPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/dll-exports.mangled"
                OUTPUT_VARIABLE demangled RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CXXFILT} failed")
endif()

# Brackets and semicolons travel escaped through CMake lists.
function(escape text out)
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    string(REPLACE ";" "<sc>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

escape("${demangled}" demangled)
string(REPLACE "\n" ";" exported "${demangled}")
list(FILTER exported EXCLUDE REGEX "^$")

file(READ "${LIST}" list_text)
escape("${list_text}" list_text)
string(REPLACE "\n" ";" expected "${list_text}")
list(FILTER expected INCLUDE REGEX "@")
list(TRANSFORM expected REPLACE "@+[A-Z0-9_.]+$" "")
list(REMOVE_DUPLICATES expected)
# size_t is unsigned long long on 64-bit Windows; and a type's name string is
# reached only through its exported typeinfo there, not exported itself.
list(TRANSFORM expected REPLACE "unsigned long" "unsigned long long")
list(FILTER expected EXCLUDE REGEX "^typeinfo name for ")

set(report "")
foreach(symbol IN LISTS expected)
    list(FIND exported "${symbol}" at)
    if(at EQUAL -1)
        string(APPEND report "  - ${symbol}\n")
    endif()
endforeach()
set(own "^(tvu_|tivolen::platform::core::units::|(typeinfo|typeinfo name|vtable) for tivolen::platform::core::units::)")
foreach(symbol IN LISTS exported)
    if(NOT symbol MATCHES "${own}")
        string(APPEND report "  + ${symbol}\n")
    endif()
endforeach()
if(NOT report STREQUAL "")
    string(REPLACE "<lb>" "[" report "${report}")
    string(REPLACE "<rb>" "]" report "${report}")
    string(REPLACE "<sc>" ";" report "${report}")
    message(FATAL_ERROR "The exports of ${LIBRARY} do not match ${LIST}\n"
                        "(- listed but not exported, + exported but not the library's own):\n"
                        "${report}")
endif()
list(LENGTH expected count)
list(LENGTH exported total)
message(STATUS "DLL export check passed: all ${count} listed symbols among ${total} exports.")
