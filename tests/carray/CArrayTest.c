/* tvu_convert_array as a C program meets it: every unit pair of every group
   bit for bit tvu_convert, in place and overlapping, and the failure answers.
   Strict C99, no test framework. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tivolen/units/tivolen_units.h>

#include "CCheck.h"

/* These tests hold the array conversions, by unit code and by expression text, to the bits of the
   scalar calls, and check a few literal results and the failure answers besides. One shared table
   of values feeds the comparisons, so main fills it before it runs a test; left unfilled, those
   tests would compare nothing but zeros. The helpers agrees and texts_agree run one pair through
   both forms and report the first element that differs. At the end main turns the failures count
   into the exit status. */
enum {
    kUnitless = 0x1001,
    /* The group code alone, with unit number 0, so it names no unit; kMeter is this code plus 1. */
    kLength = 0x2000,
    kMeter = 0x2001,
    kFoot = 0x2017,
    /* A symbol code: 0x200000 on top of kFoot's 0x2017. */
    kFt = 0x202017,
    kCelsius = 0x2A002,
    kFahrenheit = 0x2A003,
    kSecond = 0x2C001
};

/* Enough values that the vectorised body and its tail both run, with the
   awkward ones among them. */
#define VALUES 37
static double values[VALUES];

/* The 14 special values take indexes 0 to 13 and the formula fills the rest: index 14 gives 196 /
   7 - 30 = -2.0. The special list must not outgrow VALUES, as the first loop has no other bound. */
static void fill_values(void) {
    const double special[] = {0.0,    -0.0,  1.0, -1.0,     12.0,      0.1,    1e-310,
                              -1e300, 1e308, NAN, INFINITY, -INFINITY, 273.15, -40.0};
    size_t i;
    for (i = 0; i < COUNT(special); ++i)
        values[i] = special[i];
    for (; i < VALUES; ++i)
        values[i] = (double)(i * i) / 7.0 - 30.0;
}

/* Bit for bit, so that NaN equals NaN and -0.0 differs from 0.0. */
static int same_bits(double a, double b) {
    uint64_t x, y;
    /* Copying the bytes reads the representation without breaking the aliasing rules. Two NaNs
       with different payloads count as different here. */
    memcpy(&x, &a, sizeof x);
    memcpy(&y, &b, sizeof y);
    return x == y;
}

/* The array answer and every element against the scalar call. */
static int agrees(int from, int to) {
    double array[VALUES];
    size_t i;
    int status = tvu_convert_array(values, from, array, to, VALUES);
    for (i = 0; i < VALUES; ++i) {
        /* The sentinel exposes a scalar call that leaves its result unwritten. A refused pair is
           compared too: both forms must give the same status and the same stored result. */
        double scalar = -99.0;
        if (tvu_convert(values[i], from, to, &scalar) != status || !same_bits(array[i], scalar)) {
            fprintf(stderr, "0x%X -> 0x%X, value %.17g: array %.17g, scalar %.17g\n",
                    (unsigned)from, (unsigned)to, values[i], array[i], scalar);
            return 0;
        }
    }
    return 1;
}

static void test_every_pair_of_every_group(void) {
    int groups[128];
    size_t group_count = tvu_groups(groups, COUNT(groups));
    size_t g, pairs = 0;
    /* The upper bound matters as much as the lower one, since the loop below indexes groups up to
       this count. */
    CHECK(group_count > 0 && group_count <= COUNT(groups));
    for (g = 0; g < group_count; ++g) {
        int units[256];
        size_t n = tvu_units(groups[g], units, COUNT(units));
        size_t a, b;
        CHECK(n > 0 && n <= COUNT(units));
        /* Besides its own group, each unit meets the first unit of the next group; the modulo
           wraps the last group round to the first. */
        for (a = 0; a < n; ++a) {
            for (b = 0; b < n; ++b) {
                CHECK(agrees(units[a], units[b]));
                ++pairs;
            }
            /* Across groups too: mostly refusals, and the pairs whose tags agree. */
            CHECK(agrees(units[a], groups[(g + 1) % group_count] + 1));
        }
    }
    /* Guards against a shortened enumeration passing unnoticed. A group of n units adds n * n
       pairs, so a single group of 101 would already give 10201. */
    CHECK(pairs > 10000);
}

static void test_symbols_and_shortcuts(void) {
    /* These pairs demand equal answers from both forms, whatever the answer is; no particular
       status is expected. */
    CHECK(agrees(kFt, kMeter));
    CHECK(agrees(kUnitless, kMeter));
    CHECK(agrees(0x123, 0x123)); /* equal codes pass through, even without a unit */
    CHECK(agrees(kLength, kMeter));
    CHECK(agrees(kMeter, kSecond));
}

static void test_exact_values(void) {
    const double in[] = {12.0, 100.0};
    double out[2];
    /* The comparison is exact on purpose: 12 * 0.3048 in doubles is 3.6576000000000004, not
       3.6576. */
    CHECK(tvu_convert_array(in, kFoot, out, kMeter, 1) == TVU_OK && out[0] == 3.6576000000000004);
    CHECK(tvu_convert_array(in + 1, kCelsius, out, kFahrenheit, 1) == TVU_OK &&
          out[0] == 211.99999999999997);
}

static void test_in_place_and_overlapping(void) {
    double expected[VALUES];
    /* One element more than the table, so that source and destination can be shifted by one place
       without leaving the buffer. */
    double buffer[VALUES + 1];
    size_t i;
    for (i = 0; i < VALUES; ++i)
        CHECK(tvu_convert(values[i], kFoot, kMeter, &expected[i]) == TVU_OK);

    memcpy(buffer, values, sizeof values);
    CHECK(tvu_convert_array(buffer, kFoot, buffer, kMeter, VALUES) == TVU_OK);
    for (i = 0; i < VALUES; ++i)
        CHECK(same_bits(buffer[i], expected[i]));

    /* Results one place ahead of the values, then one place behind. */
    memcpy(buffer, values, sizeof values);
    /* A plain forward loop would fail here: writing result 0 into buffer[1] destroys value 1
       before it is read. */
    CHECK(tvu_convert_array(buffer, kFoot, buffer + 1, kMeter, VALUES) == TVU_OK);
    for (i = 0; i < VALUES; ++i)
        CHECK(same_bits(buffer[i + 1], expected[i]));
    memcpy(buffer + 1, values, sizeof values);
    /* The opposite shift catches a backward loop, which would overwrite value 35 while storing
       result 36. The buffer is refilled first because the previous call replaced its contents. */
    CHECK(tvu_convert_array(buffer + 1, kFoot, buffer, kMeter, VALUES) == TVU_OK);
    for (i = 0; i < VALUES; ++i)
        CHECK(same_bits(buffer[i], expected[i]));
}

static void test_failures(void) {
    double out[3] = {7.0, 7.0, 7.0};
    const double in[3] = {1.0, 2.0, 3.0};
    size_t i;

    /* The 7.0 already in out proves that a refusal writes the zeros, and signbit rules out -0.0,
       which compares equal to 0.0. */
    CHECK(tvu_convert_array(in, kMeter, out, kSecond, 3) == TVU_INCOMPATIBLE_UNITS);
    for (i = 0; i < 3; ++i)
        CHECK(out[i] == 0.0 && !signbit(out[i]));

    for (i = 0; i < 3; ++i)
        out[i] = 7.0;
    CHECK(tvu_convert_array(NULL, kFoot, out, kMeter, 3) == TVU_FAILED);
    for (i = 0; i < 3; ++i)
        CHECK(out[i] == 0.0);
    CHECK(tvu_convert_array(in, kFoot, NULL, kMeter, 3) == TVU_FAILED);
    CHECK(tvu_convert_array(NULL, kFoot, NULL, kMeter, 3) == TVU_FAILED);

    /* Nothing to convert: the pair's answer, and nothing touched. */
    for (i = 0; i < 3; ++i)
        out[i] = 7.0;
    /* With a count of 0 null pointers are accepted, yet the pair is still judged, so metre to
       second stays incompatible. */
    CHECK(tvu_convert_array(NULL, kFoot, NULL, kMeter, 0) == TVU_OK);
    CHECK(tvu_convert_array(NULL, kMeter, NULL, kSecond, 0) == TVU_INCOMPATIBLE_UNITS);
    CHECK(tvu_convert_array(in, kMeter, out, kSecond, 0) == TVU_INCOMPATIBLE_UNITS);
    for (i = 0; i < 3; ++i)
        CHECK(out[i] == 7.0);
}

/* The expression forms against their scalar forms, text pair by text pair. */
typedef int (*ScalarTexts)(double, const char*, const char*, double*);
/* The result pointer sits between the two texts here but comes last in the scalar form, so the two
   types cannot stand in for each other. */
typedef int (*ArrayTexts)(const double*, const char*, double*, const char*, size_t);

static int texts_agree(ArrayTexts array_form, ScalarTexts scalar_form, const char* from,
                       const char* to) {
    double array[VALUES];
    size_t i;
    int status = array_form(values, from, array, to, VALUES);
    for (i = 0; i < VALUES; ++i) {
        double scalar = -99.0;
        if (scalar_form(values[i], from, to, &scalar) != status || !same_bits(array[i], scalar)) {
            fprintf(stderr, "%s -> %s, value %.17g: array %.17g, scalar %.17g\n", from, to,
                    values[i], array[i], scalar);
            return 0;
        }
    }
    return 1;
}

static void test_expression_arrays(void) {
    /* The pairs mix convertible texts with a malformed one, an unknown name and differing
       dimensions. The \xC2\xB7 bytes are the UTF-8 middle dot; the K after them is no hex digit,
       so the escape ends there. */
    const char* pairs[][2] = {
        {"kN/m^2", "psi"},
        {"ft*lbf", "N*m"},
        {"degC", "DegreeFahrenheit"},
        {"W/(m2\xC2\xB7K)", "BTU/(h*ft2*DegF)"},
        {"ft", "m"},
        {"m", "s"},
        {"m/", "ft"},
        {"ft", "Fooot"},
        {"1000 m", "km"},
        /* one catalogue word and one expression, with and without an offset */
        {"degC", "K*1"},
        {"ft*1", "in"},
        {"m^3/s", "ft^3/min"},
    };
    double buffer[VALUES + 1];
    double expected[VALUES];
    size_t i;
    for (i = 0; i < COUNT(pairs); ++i) {
        CHECK(texts_agree(tvu_convert_expression_array, tvu_convert_expression, pairs[i][0],
                          pairs[i][1]));
        CHECK(texts_agree(tvu_convert_difference_array, tvu_convert_difference, pairs[i][0],
                          pairs[i][1]));
    }

    /* Refusals set every result to 0.0, and nothing is touched for no values. */
    buffer[0] = buffer[1] = 7.0;
    CHECK(tvu_convert_expression_array(values, "m/", buffer, "ft", 2) == TVU_FAILED);
    CHECK(buffer[0] == 0.0 && buffer[1] == 0.0);
    buffer[0] = 7.0;
    CHECK(tvu_convert_difference_array(values, "m", buffer, "s", 1) == TVU_INCOMPATIBLE_UNITS);
    CHECK(buffer[0] == 0.0);
    buffer[0] = 7.0;
    CHECK(tvu_convert_expression_array(NULL, "ft", buffer, "m", 1) == TVU_FAILED);
    CHECK(buffer[0] == 0.0);
    CHECK(tvu_convert_expression_array(values, NULL, buffer, "m", 1) == TVU_FAILED);
    buffer[0] = 7.0;
    CHECK(tvu_convert_expression_array(NULL, "ft", NULL, "m", 0) == TVU_OK);
    CHECK(tvu_convert_difference_array(values, "m", buffer, "s", 0) == TVU_INCOMPATIBLE_UNITS);
    CHECK(buffer[0] == 7.0);

    /* In place and overlapping either way. */
    for (i = 0; i < VALUES; ++i)
        CHECK(tvu_convert_expression(values[i], "degC", "K", &expected[i]) == TVU_OK);
    memcpy(buffer, values, sizeof values);
    /* This pair carries an offset, so the overlap check covers the addition as well as the scaling
       that foot to metre exercises. */
    CHECK(tvu_convert_expression_array(buffer, "degC", buffer + 1, "K", VALUES) == TVU_OK);
    for (i = 0; i < VALUES; ++i)
        CHECK(same_bits(buffer[i + 1], expected[i]));
    memcpy(buffer + 1, values, sizeof values);
    CHECK(tvu_convert_expression_array(buffer + 1, "degC", buffer, "K", VALUES) == TVU_OK);
    for (i = 0; i < VALUES; ++i)
        CHECK(same_bits(buffer[i], expected[i]));
}

int main(void) {
    fill_values();
    test_every_pair_of_every_group();
    test_symbols_and_shortcuts();
    test_exact_values();
    test_in_place_and_overlapping();
    test_failures();
    test_expression_arrays();
    if (failures != 0) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return EXIT_FAILURE;
    }
    printf("tvu_convert_array and the expression arrays: all checks passed\n");
    return EXIT_SUCCESS;
}
