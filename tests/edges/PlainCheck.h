// Checks for the test programs that cannot use the test framework (built
// under another standard or another standard-library mode than it): each
// failed check is reported with its line, and Failures() ends the program.
#ifndef TIVOLEN_TESTS_EDGES_PLAINCHECK_H
#define TIVOLEN_TESTS_EDGES_PLAINCHECK_H

#include <stdio.h>

namespace plain_check {

inline int& FailureCount() {
    static int count = 0;
    return count;
}

inline void Expect(bool ok, const char* what, int line) {
    if (!ok) {
        fprintf(stderr, "line %d: %s\n", line, what);
        ++FailureCount();
    }
}

/// The exit status: 0 when every check held.
inline int Failures() {
    if (FailureCount() == 0)
        return 0;
    fprintf(stderr, "%d failure(s)\n", FailureCount());
    return 1;
}

}  // namespace plain_check

#define EXPECT(condition) ::plain_check::Expect((condition), #condition, __LINE__)

#endif
