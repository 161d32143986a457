/* The checks the C test programs share: strict C99, no test framework.
   Each program counts its failed checks and exits non-zero when any failed. */
#ifndef TIVOLEN_UNITS_TESTS_CCHECK_H
#define TIVOLEN_UNITS_TESTS_CCHECK_H

#include <stdio.h>

static int failures = 0;

#define CHECK(condition)                                                            \
    do {                                                                            \
        if (!(condition)) {                                                         \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                             \
        }                                                                           \
    } while (0)

#define COUNT(array) (sizeof(array) / sizeof((array)[0]))

#endif
