# Installation: the shared library with its SONAME links, the public headers,
# the CMake package, the pkg-config file and the documentation. The tools
# install themselves from their own folders.
include(CMakePackageConfigHelpers)

set(TIVOLEN_UNITS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TivolenUnits)

install(TARGETS tivolen-units
    EXPORT TivolenUnitsTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
            NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/units/include/tivolen
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    COMPONENT development
    FILES_MATCHING PATTERN "*.h")

# The package: TivolenUnits::units, and any 1.x release satisfies a request
# for 1.0.
install(EXPORT TivolenUnitsTargets
    NAMESPACE TivolenUnits::
    FILE TivolenUnitsTargets.cmake
    DESTINATION ${TIVOLEN_UNITS_CMAKE_DIR}
    COMPONENT development)

set(_tivolen_config_in ${PROJECT_BINARY_DIR}/packaging/TivolenUnitsConfig.cmake.in)
file(WRITE ${_tivolen_config_in} [=[
# The CMake package of tivolen-units: gives the imported target TivolenUnits::units.
@PACKAGE_INIT@

include("${CMAKE_CURRENT_LIST_DIR}/TivolenUnitsTargets.cmake")
check_required_components(TivolenUnits)
]=])
configure_package_config_file(${_tivolen_config_in}
    ${PROJECT_BINARY_DIR}/packaging/TivolenUnitsConfig.cmake
    INSTALL_DESTINATION ${TIVOLEN_UNITS_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/packaging/TivolenUnitsConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/packaging/TivolenUnitsConfig.cmake
        ${PROJECT_BINARY_DIR}/packaging/TivolenUnitsConfigVersion.cmake
    DESTINATION ${TIVOLEN_UNITS_CMAKE_DIR}
    COMPONENT development)

# The pkg-config file names the prefix given at install time (cmake --install
# --prefix may differ from the configured one), so it is written while
# installing, just before it is copied.
set(_tivolen_pc_in ${PROJECT_BINARY_DIR}/packaging/tivolen-units.pc.in)
set(_tivolen_pc ${PROJECT_BINARY_DIR}/packaging/tivolen-units.pc)
file(WRITE ${_tivolen_pc_in} [=[
prefix=@PC_PREFIX@
libdir=@PC_LIBDIR@
includedir=@PC_INCLUDEDIR@

Name: @PROJECT_NAME@
Description: @PROJECT_DESCRIPTION@
Version: @PROJECT_VERSION@
Libs: -L${libdir} -ltivolen-units
Cflags: -I${includedir}
]=])
install(CODE "
    set(PROJECT_NAME [[${PROJECT_NAME}]])
    set(PROJECT_DESCRIPTION [[${PROJECT_DESCRIPTION}]])
    set(PROJECT_VERSION [[${PROJECT_VERSION}]])
    set(PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(_LIBDIR [[${CMAKE_INSTALL_LIBDIR}]])
    set(_INCLUDEDIR [[${CMAKE_INSTALL_INCLUDEDIR}]])
    foreach(_dir LIBDIR INCLUDEDIR)
        set(_value \"\${_\${_dir}}\")
        if(NOT IS_ABSOLUTE \"\${_value}\")
            set(_value \"\\\${prefix}/\${_value}\")
        endif()
        set(PC_\${_dir} \"\${_value}\")
    endforeach()
    configure_file([[${_tivolen_pc_in}]] [[${_tivolen_pc}]] @ONLY)
" COMPONENT development)
install(FILES ${_tivolen_pc}
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT runtime)

# Rewrites the checked-in list of exported symbols from the built library:
#   cmake --build <build-dir> --target update-abi-list
add_custom_target(update-abi-list
    COMMAND ${CMAKE_COMMAND}
        -DLIBRARY=$<TARGET_FILE:tivolen-units>
        -DLIST=${PROJECT_SOURCE_DIR}/units/abi/tivolen-units.symbols
        -DNM=${CMAKE_NM}
        -DMODE=update
        -P ${PROJECT_SOURCE_DIR}/units/abi/CheckAbi.cmake
    DEPENDS tivolen-units
    COMMENT "Rewriting units/abi/tivolen-units.symbols from the built library"
    VERBATIM)
