# Project-wide compile options: strict warnings, and floating point kept exactly
# as written (no contraction into fused multiply-adds, no reassociation), since
# every catalogue factor must be the exact double its definition gives.
add_library(tivolen_units_options INTERFACE)
target_compile_options(tivolen_units_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -ffp-contract=off -fno-fast-math
    $<$<BOOL:${TIVOLEN_UNITS_WERROR}>:-Werror>)

# Sanitizer builds (the asan and tsan presets): every target of the tree.
set(TIVOLEN_UNITS_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(TIVOLEN_UNITS_SANITIZE)
    add_compile_options(-fsanitize=${TIVOLEN_UNITS_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TIVOLEN_UNITS_SANITIZE})
endif()
