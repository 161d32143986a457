/* Writes the native library's answers for every unit pair of a few groups
   and a set of awkward values, for the WebAssembly build to reproduce bit for
   bit, and its value texts (below). One record per conversion, little-endian:
     int32 from, int32 to, int32 result code, int32 0,
     float64 value, float64 result, float64 factor
   after an 8-byte magic and a uint32 record count. The exact path's answers
   for every pair of every group go to a fourth file (WriteExact). */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tivolen/units/tivolen_units.h>

/* Groups with long chains of definitions, offsets (Temperature), and units
   of very different sizes: every pair with every value below. Every other
   group: every pair with a few values (kFewValues). */
static const char* const kGroups[] = {"Length", "Temperature", "Pressure",
                                      "Energy", "Angle",       "Time"};

static double Bits(uint64_t bits) {
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

static int Put(FILE* out, const void* data, size_t size) {
    return fwrite(data, 1, size, out) == size;
}

static int PutCase(FILE* out, int from, int to, double value) {
    double result = -1.0;
    const int32_t head[4] = {from, to, tvu_convert(value, from, to, &result), 0};
    const double tail[3] = {value, result, tvu_factor(from, to)};
    return Put(out, head, sizeof head) && Put(out, tail, sizeof tail);
}

/* The text cases: every symbol of the groups in each number format at a few
   precisions, and the text read back. One tab-separated line per case:
     symbol  format  precision  value-bits  format-rc  text  parse-rc  parsed-bits
   (hexadecimal codes and bits; the text is "-" when formatting failed). */
static uint64_t BitsOf(double d) {
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return bits;
}

static int WriteTexts(FILE* out, const int* units, size_t nunits, unsigned* lines) {
    static const double values[] = {0.0,  -0.0,           1e-7, 0.1,   1.0 / 3.0, 1.0,
                                    -2.5, 12.0,           63.5, -40.0, 359.99999, 123456.789,
                                    1e21, -9.87654321e15, NAN};
    static const int precisions[] = {0, 2, 6, 17, 99, 16, 256};
    char text[512];
    for (size_t u = 0; u < nunits; ++u) {
        int symbols[64];
        const size_t n = tvu_symbols(units[u], symbols, 64);
        for (size_t k = 0; k < n && k < 64; ++k) {
            for (size_t v = 0; v < sizeof values / sizeof values[0]; ++v) {
                for (int format = 0; format <= 5; ++format) {
                    for (size_t p = 0; p < sizeof precisions / sizeof precisions[0]; ++p) {
                        if (format == 5 && p > 0)
                            break; /* the shortest form has no precision */
                        const int rc = tvu_format(values[v], symbols[k], format, precisions[p],
                                                  text, sizeof text, NULL);
                        double parsed = 0.0;
                        const int parse = rc == TVU_OK
                                              ? tvu_parse_value(text, symbols[k], &parsed, NULL)
                                              : TVU_FAILED;
                        if (fprintf(out, "%x\t%d\t%d\t%016llx\t%d\t%s\t%d\t%016llx\n",
                                    (unsigned)symbols[k], format, precisions[p],
                                    (unsigned long long)BitsOf(values[v]), rc,
                                    rc == TVU_OK ? text : "-", parse,
                                    (unsigned long long)BitsOf(parsed)) < 0)
                            return 0;
                        ++*lines;
                    }
                }
            }
        }
    }
    return 1;
}

/* The expression cases: every pair of a few expressions, as values and as
   differences. One tab-separated line per case:
     from  to  value-bits  rc  result-bits  difference-rc  difference-bits */
static int WriteExpressions(FILE* out, const double* values, size_t nvalues, unsigned* lines) {
    static const char* const texts[] = {"kN/m^2",
                                        "psi",
                                        "Pa",
                                        "N/mm2",
                                        "bar",
                                        "lbf/in^2",
                                        "kgf/cm2",
                                        "inHg", /* pressure */
                                        "W/(m2·K)",
                                        "W/(m^2*K)",
                                        "Btu/(h*ft^2*DegF)",
                                        "kcal/(h·m²·K)", /* heat transfer */
                                        "ft*lbf",
                                        "J",
                                        "kW*h",
                                        "Btu",
                                        "N·m",
                                        "cal", /* energy */
                                        "degC",
                                        "DegF",
                                        "K",
                                        "Rankine", /* temperature */
                                        "m/s",
                                        "km/h",
                                        "ft/min",
                                        "mi/h",
                                        "kn", /* velocity */
                                        "m3/s",
                                        "l/min",
                                        "ft^3/min",
                                        "gal/min", /* flow */
                                        "kg/m3",
                                        "lb/ft³",
                                        "g/cm^3", /* density */
                                        "m",
                                        "ft",
                                        "mm*1000",
                                        "m^2/m",
                                        "2 ft",
                                        "0.5*yd", /* length */
                                        "",
                                        "kN/",
                                        "x",
                                        "(m",
                                        "m^65",
                                        "m^-64"}; /* errors and edges */
    const size_t ntexts = sizeof texts / sizeof texts[0];
    for (size_t i = 0; i < ntexts; ++i) {
        for (size_t j = 0; j < ntexts; ++j) {
            for (size_t v = 0; v < nvalues; ++v) {
                double result = -1.0;
                double difference = -1.0;
                const int rc = tvu_convert_expression(values[v], texts[i], texts[j], &result);
                const int drc = tvu_convert_difference(values[v], texts[i], texts[j], &difference);
                if (fprintf(out, "%s\t%s\t%016llx\t%d\t%016llx\t%d\t%016llx\n", texts[i], texts[j],
                            (unsigned long long)BitsOf(values[v]), rc,
                            (unsigned long long)BitsOf(result), drc,
                            (unsigned long long)BitsOf(difference)) < 0)
                    return 0;
                ++*lines;
            }
        }
    }
    return 1;
}

/* The exact path: every pair of every group with a few values, one record
   per conversion as above but for the factor:
     int32 from, int32 to, int32 result code, int32 0, float64 value, float64 result
   after the magic "TVUEXAC1" and a uint32 record count. */
static int WriteExact(FILE* out, unsigned* count) {
    static const double values[] = {0.0,       -0.0,           1e-310, 0.1,  1.0 / 3.0,
                                    1.0,       12.0,           -40.0,  98.6, 273.15,
                                    1234.5678, -9.87654321e15, 1e300,  NAN,  INFINITY};
    const size_t nvalues = sizeof values / sizeof values[0];
    int groups[128];
    const size_t ngroups = tvu_groups(groups, 128);
    if (ngroups == 0 || ngroups > 128)
        return 0;
    uint32_t n = 0;
    for (size_t g = 0; g < ngroups; ++g) {
        const size_t m = tvu_units(groups[g], NULL, 0);
        n += (uint32_t)(m * m * nvalues);
    }
    if (!Put(out, "TVUEXAC1", 8) || !Put(out, &n, sizeof n))
        return 0;
    for (size_t g = 0; g < ngroups; ++g) {
        int units[256];
        const size_t m = tvu_units(groups[g], units, 256);
        if (m > 256)
            return 0;
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < m; ++j)
                for (size_t v = 0; v < nvalues; ++v) {
                    double result = -1.0;
                    const int32_t head[4] = {
                        units[i], units[j],
                        tvu_convert_exact(values[v], units[i], units[j], &result), 0};
                    const double tail[2] = {values[v], result};
                    if (!Put(out, head, sizeof head) || !Put(out, tail, sizeof tail))
                        return 0;
                }
    }
    *count = n;
    return 1;
}

static FILE* Open(const char* path, const char* mode) {
    FILE* file = fopen(path, mode);
    if (file == NULL)
        perror(path);
    return file;
}

/* Closes a written file; false (with a message) when writing or closing failed. */
static int Close(FILE* file, const char* path, int written) {
    if (fclose(file) != 0 || !written) {
        fprintf(stderr, "cannot write %s\n", path);
        return 0;
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fprintf(stderr, "usage: %s CASES TEXTS EXPRESSIONS EXACT\n", argv[0]);
        return 2;
    }
    const double values[] = {0.0,
                             -0.0,
                             Bits(1),                      /* smallest subnormal */
                             -Bits(0x000fffffffffffffULL), /* largest subnormal, negative */
                             Bits(0x0010000000000000ULL),  /* smallest normal */
                             1e-300,
                             0.1,
                             1.0 / 3.0,
                             1.0,
                             -1.0,
                             12.0,
                             -40.0,
                             273.15,
                             123456.789,
                             -9.87654321e15,
                             1e300,
                             Bits(0x7fefffffffffffffULL), /* largest finite */
                             -Bits(0x7fefffffffffffffULL),
                             NAN,
                             -NAN,
                             INFINITY,
                             -INFINITY};
    const size_t nvalues = sizeof values / sizeof values[0];

    /* The unit codes: each group's units, then a unit of each group against a
       unit of the next (no conversion) and against Unitless (passed through);
       then every pair of every other group with a few values. */
    int units[4096];
    size_t nunits = 0;
    size_t starts[sizeof kGroups / sizeof kGroups[0] + 1];
    const size_t ngroups = sizeof kGroups / sizeof kGroups[0];
    for (size_t g = 0; g < ngroups; ++g) {
        int group;
        if (tvu_group_code(kGroups[g], &group) != TVU_OK) {
            fprintf(stderr, "no group %s\n", kGroups[g]);
            return 1;
        }
        starts[g] = nunits;
        const size_t n = tvu_units(group, NULL, 0);
        if (n == 0 || nunits + n > sizeof units / sizeof units[0] ||
            tvu_units(group, units + nunits, n) != n) {
            fprintf(stderr, "cannot list %s\n", kGroups[g]);
            return 1;
        }
        nunits += n;
    }
    starts[ngroups] = nunits;

    uint32_t count = 0;
    for (size_t g = 0; g < ngroups; ++g) {
        const size_t n = starts[g + 1] - starts[g];
        count += (uint32_t)(n * n * nvalues);
    }
    count += (uint32_t)(ngroups * 2 * nvalues);

    static const double kFewValues[] = {0.0, -0.0, 1.0 / 3.0, -40.0, 1e300, NAN};
    const size_t nfew = sizeof kFewValues / sizeof kFewValues[0];
    int others[1024];
    size_t nothers = 0;
    size_t otherStarts[128];
    size_t nothergroups = 0;
    {
        int groups[128];
        const size_t n = tvu_groups(groups, 128);
        if (n == 0 || n > 128)
            return 1;
        for (size_t g = 0; g < n; ++g) {
            char name[128];
            int listed = 0;
            if (tvu_name(groups[g], name, sizeof name, NULL) != TVU_OK)
                return 1;
            for (size_t k = 0; k < ngroups; ++k)
                listed |= strcmp(name, kGroups[k]) == 0;
            const size_t m = tvu_units(groups[g], NULL, 0);
            if (listed || m == 0)
                continue;
            if (nothers + m > sizeof others / sizeof others[0] ||
                tvu_units(groups[g], others + nothers, m) != m)
                return 1;
            otherStarts[nothergroups++] = nothers;
            nothers += m;
            count += (uint32_t)(m * m * nfew);
        }
        otherStarts[nothergroups] = nothers;
    }

    FILE* out = Open(argv[1], "wb");
    if (out == NULL)
        return 1;
    int ok = Put(out, "TVUCASE1", 8) && Put(out, &count, sizeof count);
    for (size_t g = 0; ok && g < ngroups; ++g) {
        for (size_t i = starts[g]; ok && i < starts[g + 1]; ++i)
            for (size_t j = starts[g]; ok && j < starts[g + 1]; ++j)
                for (size_t v = 0; ok && v < nvalues; ++v)
                    ok = PutCase(out, units[i], units[j], values[v]);
        const int first = units[starts[g]];
        const int other = units[starts[(g + 1) % ngroups]];
        for (size_t v = 0; ok && v < nvalues; ++v)
            ok = PutCase(out, first, other, values[v]) && PutCase(out, 0x1001, first, values[v]);
    }
    for (size_t g = 0; ok && g < nothergroups; ++g)
        for (size_t i = otherStarts[g]; ok && i < otherStarts[g + 1]; ++i)
            for (size_t j = otherStarts[g]; ok && j < otherStarts[g + 1]; ++j)
                for (size_t v = 0; ok && v < nfew; ++v)
                    ok = PutCase(out, others[i], others[j], kFewValues[v]);
    if (!Close(out, argv[1], ok))
        return 1;
    printf("%u cases\n", count);

    unsigned lines = 0;
    FILE* texts = Open(argv[2], "w");
    if (texts == NULL || !Close(texts, argv[2], WriteTexts(texts, units, nunits, &lines)))
        return 1;
    printf("%u text cases\n", lines);

    lines = 0;
    FILE* expressions = Open(argv[3], "w");
    if (expressions == NULL ||
        !Close(expressions, argv[3], WriteExpressions(expressions, values, nvalues, &lines)))
        return 1;
    printf("%u expression cases\n", lines);

    lines = 0;
    FILE* exact = Open(argv[4], "wb");
    if (exact == NULL || !Close(exact, argv[4], WriteExact(exact, &lines)))
        return 1;
    printf("%u exact cases\n", lines);
    return 0;
}
