/* The C interface as a C program meets it: exact results, the failure codes,
   and outputs left alone on failure. Strict C99, no test framework. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <tivolen/units/tivolen_units.h>

#include "CCheck.h"
#include "CatalogueFacts.h"

/* Each static function below exercises one family of calls through CHECK, mostly from a table of
   inputs and expected answers, and main runs them in turn and makes the exit status from the
   failures count. The constants show how codes are built: group 0x2000, its unit 0x2017, and that
   unit's symbols 0x102017 and 0x202017. Outputs are set to marker values before a call that should
   fail, so a stray write is caught. */
enum {
    kUnitless = 0x1001,
    kLength = 0x2000,
    kMeter = 0x2001,
    kInch = 0x2016,
    kFoot = 0x2017,
    kFootSymbol = 0x102017, /* "Foot" */
    kFt = 0x202017,         /* "ft" */
    kNewton = 0x17001,
    kCelsius = 0x2A002,
    kFahrenheit = 0x2A003,
    kSecond = 0x2C001,
    kSpring = 0x3C002,
    kSpringSymbol = 0x13C002,
    kNit = 0x37001,
    kNoGroup = TVU_FACTS_PAST_LAST_GROUP
};

static void test_convert(void) {
    /* A unitless value takes on the target unit unchanged, so 2.5 stays 2.5. A group code such as
       kLength is no unit and cannot be converted from. */
    struct {
        double value;
        int from;
        int to;
        int status;
        double expected;
    } cases[] = {
        {12.0, kFoot, kMeter, TVU_OK, 3.6576000000000004},
        {1.0, kFt, kMeter, TVU_OK, 0.3048},
        {1.0, kMeter, kFoot, TVU_OK, 3.280839895013123},
        {100.0, kCelsius, kFahrenheit, TVU_OK, 211.99999999999997},
        {2.5, kUnitless, kMeter, TVU_OK, 2.5},
        {1.0, kMeter, kSecond, TVU_INCOMPATIBLE_UNITS, 0.0},
        {1.0, kLength, kMeter, TVU_INCOMPATIBLE_UNITS, 0.0},
        {1.0, (TVU_FACTS_PAST_LAST_GROUP + 1), kMeter, TVU_INCOMPATIBLE_UNITS, 0.0},
    };
    size_t i;
    double r;
    for (i = 0; i < COUNT(cases); ++i) {
        /* Incompatible units do write their output: the expected 0.0 must replace the -99. */
        r = -99.0;
        CHECK(tvu_convert(cases[i].value, cases[i].from, cases[i].to, &r) == cases[i].status);
        /* Compared exactly. The expected values carry the rounding of the double arithmetic, as in
           12 feet giving 3.6576000000000004, so a change in the order of operations can fail here. */
        CHECK(r == cases[i].expected);
    }
    CHECK(tvu_convert(12.0, kFoot, kMeter, NULL) == TVU_FAILED);

    /* Non-finite values are carried through, never refused or trapped. */
    CHECK(tvu_convert(NAN, kFoot, kMeter, &r) == TVU_OK && isnan(r));
    CHECK(tvu_convert(INFINITY, kFoot, kMeter, &r) == TVU_OK && r == INFINITY);
}

static void test_factor(void) {
    /* The long literal is the double the division of factors really gives, not a typing error for
       0.0254. */
    CHECK(tvu_factor(kInch, kMeter) == 0.025400000000000002);
    CHECK(tvu_factor(kSpring, 0x3C001) == 4448.221615260501);
    /* A symbol has the scale of its unit, so the two convert one to one. */
    CHECK(tvu_factor(kFt, kFoot) == 1.0);
    CHECK(tvu_factor(kCelsius, kFahrenheit) == 0.0); /* different zero points */
    CHECK(tvu_factor(kMeter, kSecond) == 0.0);
    /* 0.0 answers every case without a single factor: different zero points, different dimensions
       and unknown codes. Callers must test for it before multiplying. */
    CHECK(tvu_factor(-1, kMeter) == 0.0);
}

static void test_codes_of_names(void) {
    /* The function pointer lets one table drive the three lookups. The spring unit's name really
       ends in a comma and three spaces; without them the text names only its symbol, so the same
       string fails as a unit and succeeds as a symbol. */
    struct {
        int (*lookup)(const char*, int*);
        const char* name;
        int status;
        int code;
    } cases[] = {
        {tvu_unit_code, "Foot", TVU_OK, kFoot},
        {tvu_unit_code, "Nit", TVU_OK, kNit}, /* an alias */
        {tvu_unit_code, "KipFootPerDegreePerFoot,   ", TVU_OK, kSpring},
        {tvu_unit_code, "KipFootPerDegreePerFoot", TVU_FAILED, 0},
        {tvu_symbol_code, "KipFootPerDegreePerFoot", TVU_OK, kSpringSymbol},
        {tvu_symbol_code, "ft", TVU_OK, kFt},
        {tvu_group_code, "Length", TVU_OK, kLength},
        {tvu_group_code, "length", TVU_FAILED, 0},  /* exact case */
        {tvu_group_code, " Length", TVU_FAILED, 0}, /* no trimming */
        {tvu_unit_code, "", TVU_FAILED, 0},
        {tvu_unit_code, "Meter\xC2\xB2", TVU_FAILED, 0},    /* valid UTF-8, no such name */
        {tvu_unit_code, "Foo\xC1\xB4", TVU_FAILED, 0},      /* overlong "t": refused, not "Foot" */
        {tvu_unit_code, "Foot\xE2\x82", TVU_FAILED, 0},     /* truncated sequence */
        {tvu_unit_code, "\xED\xA0\x80", TVU_FAILED, 0},     /* a surrogate */
        {tvu_unit_code, "\xF4\x90\x80\x80", TVU_FAILED, 0}, /* beyond U+10FFFF */
        {tvu_symbol_code, "\xFF", TVU_FAILED, 0},
    };
    size_t i;
    for (i = 0; i < COUNT(cases); ++i) {
        int code = 12345;
        CHECK(cases[i].lookup(cases[i].name, &code) == cases[i].status);
        /* A failed lookup must leave the marker 12345 in place. */
        CHECK(code == (cases[i].status == TVU_OK ? cases[i].code : 12345));
        /* A null output is refused even when the name is good. */
        CHECK(cases[i].lookup(cases[i].name, NULL) == TVU_FAILED);
    }
    {
        int code = 12345;
        CHECK(tvu_unit_code(NULL, &code) == TVU_FAILED && code == 12345);
        CHECK(tvu_group_code(NULL, &code) == TVU_FAILED && code == 12345);
        CHECK(tvu_symbol_code(NULL, &code) == TVU_FAILED && code == 12345);
    }
}

static void test_names_of_codes(void) {
    char buffer[64];
    size_t needed = 99;

    CHECK(tvu_name(kSpring, buffer, sizeof buffer, &needed) == TVU_OK);
    CHECK(strcmp(buffer, "KipFootPerDegreePerFoot,   ") == 0);
    /* 23 letters, a comma and three spaces make 27; the size needed adds the terminating null. */
    CHECK(strlen(buffer) == 27 && needed == 28);

    /* A short buffer is refused, untouched, with the size it needs. */
    memset(buffer, 'x', sizeof buffer);
    /* Four bytes would hold "Foot" but not its terminating null, so nothing is copied, not even a
       cut name. */
    CHECK(tvu_name(kFoot, buffer, 4, &needed) == TVU_FAILED);
    CHECK(needed == 5);
    CHECK(buffer[0] == 'x' && buffer[3] == 'x' && buffer[4] == 'x');
    CHECK(tvu_name(kFoot, buffer, 5, &needed) == TVU_OK && strcmp(buffer, "Foot") == 0);

    needed = 99;
    CHECK(tvu_name(kFoot, NULL, 0, &needed) == TVU_FAILED && needed == 5);
    /* With a null buffer the stated size of 64 does not matter: the call only reports what it
       needs. */
    CHECK(tvu_name(kFoot, NULL, 64, &needed) == TVU_FAILED && needed == 5);
    CHECK(tvu_name(kFoot, buffer, sizeof buffer, NULL) == TVU_OK);

    /* A code without a name reports 0 needed. */
    memset(buffer, 'x', sizeof buffer);
    needed = 99;
    CHECK(tvu_name(kNoGroup, buffer, sizeof buffer, &needed) == TVU_FAILED);
    CHECK(needed == 0 && buffer[0] == 'x');
    CHECK(tvu_name(0, buffer, sizeof buffer, NULL) == TVU_FAILED);

    CHECK(tvu_name(kLength, buffer, sizeof buffer, NULL) == TVU_OK &&
          strcmp(buffer, "Length") == 0);
    /* The alias "Nit" finds this code, but the code gives back its main name, so name to code to
       name need not return the same text. */
    CHECK(tvu_name(kNit, buffer, sizeof buffer, NULL) == TVU_OK &&
          strcmp(buffer, "CandelasPerSquareMeter") == 0);
    CHECK(tvu_name(kFt, buffer, sizeof buffer, NULL) == TVU_OK && strcmp(buffer, "ft") == 0);
    /* This symbol has the same name as its unit; only the code tells them apart. */
    CHECK(tvu_name(kFootSymbol, buffer, sizeof buffer, NULL) == TVU_OK &&
          strcmp(buffer, "Foot") == 0);
}

static void test_enumeration(void) {
    int groups[TVU_FACTS_GROUPS];
    /* Must have at least the TVU_FACTS_GROUPS - 1 entries claimed for it below, so it has to grow
       if the catalogue passes 81 groups. */
    int sentinel[80];
    int symbols[3];
    size_t i, units = 0, symbolTotal = 0;

    CHECK(tvu_groups(NULL, 0) == TVU_FACTS_GROUPS);
    CHECK(tvu_groups(groups, COUNT(groups)) == TVU_FACTS_GROUPS);
    CHECK(groups[0] == TVU_FACTS_FIRST_GROUP && groups[1] == kLength &&
          groups[TVU_FACTS_GROUPS - 1] == TVU_FACTS_LAST_GROUP);

    /* A short array is refused whole. */
    for (i = 0; i < COUNT(sentinel); ++i)
        sentinel[i] = -7;
    /* The full count comes back even when the array is refused, so callers compare it with their
       capacity to learn whether anything was written. */
    CHECK(tvu_groups(sentinel, TVU_FACTS_GROUPS - 1) == TVU_FACTS_GROUPS && sentinel[0] == -7);
    CHECK(tvu_symbols(kFoot, sentinel, 2) == 3 && sentinel[0] == -7);

    CHECK(tvu_symbols(kFoot, symbols, COUNT(symbols)) == 3);
    /* Symbols come in the order of their numbers, 0x1, 0x2 and 0x3 above the unit code 0x2017. */
    CHECK(symbols[0] == kFootSymbol && symbols[1] == kFt && symbols[2] == 0x302017);

    for (i = 0; i < COUNT(groups); ++i) {
        int types[200];
        size_t n = tvu_units(groups[i], NULL, 0), k;
        CHECK(n > 0 && n <= COUNT(types));
        /* Skips the group when n is outside 1 to 200, since types[n - 1] would then fall outside
           the array. */
        if (n == 0 || n > COUNT(types))
            continue;
        CHECK(tvu_units(groups[i], types, COUNT(types)) == n);
        /* Units are numbered without gaps from the group code plus one: a group 0x2000 with n
           units ends at 0x2000 + n. Only the two ends are checked. */
        CHECK(types[0] == groups[i] + 1 && types[n - 1] == groups[i] + (int)n);
        units += n;
        for (k = 0; k < n; ++k)
            symbolTotal += tvu_symbols(types[k], NULL, 0);
    }
    CHECK(units == TVU_FACTS_UNITS);
    CHECK(symbolTotal == TVU_FACTS_SYMBOLS);

    /* Codes of the wrong kind have no members. */
    CHECK(tvu_units(kFoot, sentinel, COUNT(sentinel)) == 0 && sentinel[0] == -7);
    CHECK(tvu_units(kNoGroup, NULL, 0) == 0);
    CHECK(tvu_symbols(kLength, NULL, 0) == 0);
    CHECK(tvu_symbols(kFt, NULL, 0) == 0);
}

static void test_classification(void) {
    /* The foot has three symbols, so 0x302017 is one and 0x402017 is nothing. kNoGroup still
       answers 1 as a group although tvu_units finds no members for it: tvu_is_group alone does not
       prove that the catalogue has the group. */
    struct {
        int code;
        int group;
        int unit;
        int symbol;
    } cases[] = {
        {kLength, 1, 0, 0},  {kFoot, 0, 1, 0},    {kFt, 0, 0, 1},
        {0x302017, 0, 0, 1}, {0x402017, 0, 0, 0}, {kNoGroup, 1, 0, 0},
        {0, 0, 0, 0},        {-1, 0, 0, 0},       {0x7FFFFFFF, 0, 0, 0},
    };
    size_t i;
    int out;
    for (i = 0; i < COUNT(cases); ++i) {
        CHECK(tvu_is_group(cases[i].code) == cases[i].group);
        CHECK(tvu_is_unit(cases[i].code) == cases[i].unit);
        CHECK(tvu_is_symbol(cases[i].code) == cases[i].symbol);
    }

    out = 12345;
    CHECK(tvu_group_of_unit(kFoot, &out) == TVU_OK && out == kLength);
    /* Set again because the successful call above has overwritten the marker. */
    out = 12345;
    CHECK(tvu_group_of_unit(kLength, &out) == TVU_FAILED && out == 12345);
    CHECK(tvu_group_of_unit(0x017, &out) == TVU_FAILED && out == 12345); /* no group field */
    CHECK(tvu_group_of_unit(kFoot, NULL) == TVU_FAILED);
    CHECK(tvu_unit_of_symbol(kFt, &out) == TVU_OK && out == kFoot);
    out = 12345;
    /* A unit is not accepted as its own symbol. */
    CHECK(tvu_unit_of_symbol(kFoot, &out) == TVU_FAILED && out == 12345);
    CHECK(tvu_unit_of_symbol(0x402017, &out) == TVU_FAILED && out == 12345);
    CHECK(tvu_unit_of_symbol(kFt, NULL) == TVU_FAILED);
}

static void test_dimensions(void) {
    int tag[7] = {9, 9, 9, 9, 9, 9, 9};
    const int length[7] = {1, 0, 0, 0, 0, 0, 0};
    /* No group has this tag, so it serves both as a marker for untouched output and as a dimension
       that must find nothing. */
    const int nothing[7] = {9, 0, 0, 0, 0, 0, 0};

    CHECK(tvu_dimension(kFt, tag) == TVU_OK && memcmp(tag, length, sizeof tag) == 0);
    CHECK(tvu_group_of_dimension(tag) == kLength);
    CHECK(tvu_dimension(kNewton, tag) == TVU_OK);
    /* The first three exponents are length, mass and time: a newton is kg m/s2, hence 1, 1, -2. */
    CHECK(tag[0] == 1 && tag[1] == 1 && tag[2] == -2);
    CHECK(tvu_group_of_dimension(tag) == 0); /* Force shares its tag with other groups */

    memcpy(tag, nothing, sizeof tag);
    /* Two failures are kept apart: a code that has no dimension gives TVU_INCOMPATIBLE_UNITS, a
       null output TVU_FAILED. */
    CHECK(tvu_dimension((TVU_FACTS_PAST_LAST_GROUP + 1), tag) == TVU_INCOMPATIBLE_UNITS);
    CHECK(memcmp(tag, nothing, sizeof tag) == 0);
    CHECK(tvu_dimension(kLength, tag) == TVU_INCOMPATIBLE_UNITS);
    CHECK(tvu_dimension(kMeter, NULL) == TVU_FAILED);
    CHECK(tvu_group_of_dimension(nothing) == 0);
    CHECK(tvu_group_of_dimension(NULL) == 0);
}

/* Display texts and values written and read back as symbols write them. */
static void test_text(void) {
    const char feet_inches_name[] = "Inch_FootPrimeDashInchDoublePrime_Fraction";
    /* The prime signs take three bytes each in UTF-8, so the text is 13 bytes and sizeof, with the
       null, is 14. */
    const char expected[] = "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3"; /* 5′-3 1/2″ */
    int feet_inches = 0;
    char text[64] = "untouched";
    size_t needed = 0;
    size_t offset = 0;
    double value = -1.0;

    CHECK(tvu_symbol_text(kFt, 0, text, sizeof text, &needed) == TVU_OK);
    CHECK(strcmp(text, "ft") == 0 && needed == 3);
    /* Display texts belong to symbols; a unit code has none and reports 0 needed. */
    CHECK(tvu_symbol_text(kFoot, 0, text, sizeof text, &needed) == TVU_FAILED && needed == 0);

    CHECK(tvu_symbol_code(feet_inches_name, &feet_inches) == TVU_OK);
    /* 63.5 inches are 5 feet (60) and 3 1/2 inches. Four bytes are too few, yet the full size is
       reported. */
    CHECK(tvu_format(63.5, feet_inches, 5, 16, text, 4, &needed) == TVU_FAILED);
    CHECK(needed == sizeof expected);
    CHECK(tvu_format(63.5, feet_inches, 5, 16, text, sizeof text, &needed) == TVU_OK);
    CHECK(strcmp(text, expected) == 0);
    /* Unlike tvu_convert, formatting refuses NaN, and the text of the call before must survive. */
    CHECK(tvu_format(NAN, feet_inches, 5, 16, text, sizeof text, &needed) == TVU_FAILED);
    CHECK(needed == 0 && strcmp(text, expected) == 0);

    /* Plain quote marks are read in place of the prime signs, and 5 * 12 + 3 + 1/2 gives 63.5
       again. */
    CHECK(tvu_parse_value("5'-3 1/2\"", feet_inches, &value, &offset) == TVU_OK);
    CHECK(value == 63.5);
    CHECK(tvu_parse_value("5 ft 3 1/2 in", feet_inches, &value, &offset) == TVU_OK);
    CHECK(value == 63.5);
    value = -1.0;
    CHECK(tvu_parse_value("5'-3 x", feet_inches, &value, &offset) == TVU_FAILED);
    /* The offset is written even on failure and points at the offending character: the x is at
       index 5, counted from 0. The value keeps its marker. */
    CHECK(value == -1.0 && offset == 5);
    CHECK(tvu_parse_value(NULL, feet_inches, &value, &offset) == TVU_FAILED);
    CHECK(tvu_parse_value("1", feet_inches, NULL, &offset) == TVU_FAILED);
}

static void test_version(void) {
    CHECK(tvu_version() != NULL);
    /* The function answers for the linked library and the macro for the header compiled against,
       so a mismatched pair of the two fails here. */
    CHECK(strcmp(tvu_version(), TVU_VERSION_STRING) == 0);
    CHECK(strcmp(tvu_version(), TVU_EXPECTED_VERSION) == 0);
    {
        char macros[32];
        snprintf(macros, sizeof macros, "%d.%d.%d", TVU_VERSION_MAJOR, TVU_VERSION_MINOR,
                 TVU_VERSION_PATCH);
        /* The three number macros are separate definitions from the string and must spell the same
           version. */
        CHECK(strcmp(macros, TVU_EXPECTED_VERSION) == 0);
    }
}

int main(void) {
    test_convert();
    test_factor();
    test_codes_of_names();
    test_names_of_codes();
    test_enumeration();
    test_classification();
    test_dimensions();
    test_text();
    test_version();
    /* Looked at only after all the functions have run; the nonzero exit status is what tells a
       test runner of the failure. */
    if (failures != 0) {
        fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    printf("all checks passed\n");
    return 0;
}
