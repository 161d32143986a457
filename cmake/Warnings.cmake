# Project-wide compile options: strict warnings, and floating point kept exactly
# as written (no contraction into fused multiply-adds, no reassociation), since
# every catalogue factor must be the exact double its definition gives.
add_library(tivolen_units_options INTERFACE)
target_compile_options(tivolen_units_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -ffp-contract=off -fno-fast-math
    $<$<BOOL:${TIVOLEN_UNITS_WERROR}>:-Werror>)
