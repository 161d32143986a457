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

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TivolenUnitsConfig.cmake.in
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

# The pkg-config file names the prefix given at install time, so a script
# written now fills it in while installing, just before it is copied.
set(TIVOLEN_UNITS_PC_IN ${CMAKE_CURRENT_LIST_DIR}/tivolen-units.pc.in)
set(TIVOLEN_UNITS_PC ${PROJECT_BINARY_DIR}/packaging/tivolen-units.pc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WritePkgConfig.cmake.in
    ${PROJECT_BINARY_DIR}/packaging/WritePkgConfig.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/packaging/WritePkgConfig.cmake COMPONENT development)
install(FILES ${TIVOLEN_UNITS_PC}
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT runtime)
# The catalogue reference, the page's picture and the examples sit where the
# README's relative links point from its installed copy.
install(FILES ${PROJECT_SOURCE_DIR}/docs/catalogue.md ${PROJECT_SOURCE_DIR}/docs/web-page.png
    DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
    COMPONENT runtime)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
    DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
    COMPONENT development
    PATTERN "__pycache__" EXCLUDE)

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
