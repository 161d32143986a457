# Sanitizer builds (the asan and tsan presets): every target of the tree is
# instrumented, and the first report stops the program.
set(TIVOLEN_UNITS_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(TIVOLEN_UNITS_SANITIZE)
    add_compile_options(-fsanitize=${TIVOLEN_UNITS_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TIVOLEN_UNITS_SANITIZE})
endif()
