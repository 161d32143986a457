// The least a call of the scalar Convert's shape costs: an exported function
// in a shared library of its own that takes a value, two codes and the result
// by reference, and answers a code, doing the floor's one operation (the
// absolute value) and nothing else.
#include <math.h>

__attribute__((visibility("default"))) int tivolen_bench_convert_shape(double value, int from,
                                                                       double& result, int to) {
    (void)from;
    (void)to;
    result = fabs(value);
    return 0;
}
