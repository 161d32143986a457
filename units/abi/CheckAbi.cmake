# Compares the dynamic symbols a built library exports with the checked-in
# list, or rewrites the list from the library.
#
#   cmake -DLIBRARY=<lib.so> -DLIST=<list> -DNM=<nm> [-DMODE=check|update]
#         [-DACTUAL=<file>] [-DOBJDUMP=<objdump> -DSONAME=<soname>]
#         [-DUPDATE_HINT=<text>] -P CheckAbi.cmake
#
# The list holds one demangled symbol a line with its version, sorted by byte
# value; lines starting with # are comments. A constructor or destructor
# appears once for each of its ABI variants (complete, base, deleting).
cmake_minimum_required(VERSION 3.25)

foreach(var LIBRARY LIST NM)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckAbi.cmake needs -D${var}=...")
    endif()
endforeach()
if(NOT DEFINED MODE)
    set(MODE check)
endif()

execute_process(
    COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
    OUTPUT_VARIABLE nm_output
    ERROR_VARIABLE nm_error
    RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${nm_error}")
endif()

# Demangled names hold brackets ("int const (&) [7]"), which CMake lists
# treat specially; they travel escaped until the list is written out.
function(escape_brackets text out)
    string(REPLACE "[" "<tvu-lb>" text "${text}")
    string(REPLACE "]" "<tvu-rb>" text "${text}")
    string(REPLACE ";" "<tvu-sc>" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(unescape_brackets text out)
    string(REPLACE "<tvu-lb>" "[" text "${text}")
    string(REPLACE "<tvu-rb>" "]" text "${text}")
    string(REPLACE "<tvu-sc>" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Address and symbol type are dropped: they change with every build.
escape_brackets("${nm_output}" nm_output)
string(REPLACE "\n" ";" nm_lines "${nm_output}")
set(actual "")
foreach(line IN LISTS nm_lines)
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" symbol "${line}")
    string(STRIP "${symbol}" symbol)
    if(NOT symbol STREQUAL "")
        list(APPEND actual "${symbol}")
    endif()
endforeach()
list(SORT actual COMPARE STRING CASE SENSITIVE)

function(write_list file)
    set(text "${ARGN}")
    list(JOIN text "\n" text)
    unescape_brackets("${text}" text)
    file(WRITE "${file}" "${text}\n")
endfunction()

if(DEFINED ACTUAL)
    write_list("${ACTUAL}" ${actual})
endif()

if(MODE STREQUAL "update")
    file(READ "${LIST}" old_text)
    string(REGEX MATCHALL "(^|\n)#[^\n]*" header "${old_text}")
    set(head "")
    foreach(comment IN LISTS header)
        string(REGEX REPLACE "^\n" "" comment "${comment}")
        string(APPEND head "${comment}\n")
    endforeach()
    set(text "${actual}")
    list(JOIN text "\n" text)
    unescape_brackets("${text}" text)
    file(WRITE "${LIST}" "${head}${text}\n")
    list(LENGTH actual count)
    message(STATUS "Wrote ${count} symbols to ${LIST}")
    return()
endif()

file(READ "${LIST}" list_text)
escape_brackets("${list_text}" list_text)
string(REPLACE "\n" ";" list_lines "${list_text}")
set(expected "")
foreach(line IN LISTS list_lines)
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "" AND NOT line MATCHES "^#")
        list(APPEND expected "${line}")
    endif()
endforeach()

# Multiset difference, so a lost constructor variant shows as well.
set(unexpected ${actual})
set(missing "")
foreach(symbol IN LISTS expected)
    list(FIND unexpected "${symbol}" at)
    if(at EQUAL -1)
        list(APPEND missing "${symbol}")
    else()
        list(REMOVE_AT unexpected ${at})
    endif()
endforeach()

set(report "")
foreach(symbol IN LISTS missing)
    unescape_brackets("${symbol}" symbol)
    string(APPEND report "  - ${symbol}\n")
endforeach()
foreach(symbol IN LISTS unexpected)
    unescape_brackets("${symbol}" symbol)
    string(APPEND report "  + ${symbol}\n")
endforeach()

set(failed FALSE)
if(NOT report STREQUAL "")
    set(failed TRUE)
    message("The exported symbols of ${LIBRARY} differ from ${LIST}\n"
            "(- listed but not exported, + exported but not listed):\n${report}"
            "If the change is intended, rewrite the list with ${UPDATE_HINT} "
            "and commit it with the change.")
endif()

if(DEFINED OBJDUMP AND DEFINED SONAME AND NOT OBJDUMP STREQUAL "")
    execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
                    OUTPUT_VARIABLE headers RESULT_VARIABLE objdump_result)
    string(REGEX MATCH "SONAME +([^\n]+)" found "${headers}")
    if(NOT objdump_result EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL SONAME)
        set(failed TRUE)
        message("${LIBRARY} carries SONAME '${CMAKE_MATCH_1}', expected '${SONAME}'.")
    endif()
endif()

if(failed)
    message(FATAL_ERROR "ABI check failed.")
endif()
list(LENGTH expected count)
message(STATUS "ABI check passed: ${count} symbols as listed.")
