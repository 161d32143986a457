/* A host that defines its own units: loads a definitions text, converts and
   formats readings, stores them as (code, value) records by its own codes,
   and reads the records back into SI. host.py and host.mjs read the same
   text and print the same lines, codes and bits.

       cc host.c $(pkg-config --cflags --libs tivolen-units) -o host
       ./host plant.units */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tivolen/units/tivolen_units.h>

/* A reading as a host's record stores it: the unit's code and the value. */
struct record {
    int unit;
    double value;
};

/* A double's bits as 0x and 16 hexadecimal digits (two 32-bit halves, which
   every C runtime's printf writes alike). */
static const char* bits(double value) {
    static char text[4][19];
    static int next = 0;
    unsigned char b[8];
    unsigned long high = 0, low = 0;
    memcpy(b, &value, sizeof b);
    for (int i = 7; i >= 4; --i)
        high = (high << 8) | (unsigned long)b[i];
    for (int i = 3; i >= 0; --i)
        low = (low << 8) | (unsigned long)b[i];
    next = (next + 1) % 4;
    snprintf(text[next], sizeof text[next], "0x%08lX%08lX", high, low);
    return text[next];
}

static char* read_file(const char* path) {
    FILE* f = fopen(path, "rb");
    if (f == NULL)
        return NULL;
    char* text = NULL;
    size_t size = 0;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        char* grown = realloc(text, size + n + 1);
        if (grown == NULL) {
            free(text);
            fclose(f);
            return NULL;
        }
        text = grown;
        memcpy(text + size, chunk, n);
        size += n;
    }
    fclose(f);
    if (text == NULL)
        text = calloc(1, 1);
    else
        text[size] = '\0';
    return text;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: host DEFINITIONS\n");
        return 2;
    }
    char* text = read_file(argv[1]);
    if (text == NULL) {
        fprintf(stderr, "host: cannot read %s\n", argv[1]);
        return 1;
    }
    tvu_definitions* defs = tvu_definitions_new();
    size_t line = 0, column = 0;
    if (tvu_definitions_load(defs, text, &line, &column) != TVU_OK) {
        char reason[256] = "";
        tvu_definitions_error(defs, NULL, reason, sizeof reason, NULL);
        fprintf(stderr, "%s:%lu:%lu: %s\n", argv[1], (unsigned long)line, (unsigned long)column,
                reason);
        return 1;
    }
    free(text);

    /* The units and their codes, which the records store. */
    int codes[16];
    const size_t count = tvu_definitions_units(defs, codes, 16);
    for (size_t i = 0; i < count && i < 16; ++i) {
        char name[64], symbol[64];
        tvu_name_in(defs, codes[i], name, sizeof name, NULL);
        tvu_unit_text_in(defs, codes[i], symbol, sizeof symbol, NULL);
        printf("unit 0x%05X %s %s\n", (unsigned)codes[i], name, symbol);
    }

    /* Readings as they come in, each converted for the report and stored
       as a record of its unit's code and its value. */
    static const struct {
        double value;
        const char* unit;
        const char* to;
    } readings[] = {{1250.0, "BOPD", "m3/h"},
                    {37.0, "spm", "L/s"},
                    {0.75, "tank", "m3"},
                    {16.0, "degRe", "degC"}};
    struct record records[4];
    for (int i = 0; i < 4; ++i) {
        double converted = 0.0;
        tvu_unit_expression parsed;
        if (tvu_convert_expression_in(defs, readings[i].value, readings[i].unit, readings[i].to,
                                      &converted) != TVU_OK ||
            tvu_parse_unit_in(defs, readings[i].unit, &parsed, NULL) != TVU_OK) {
            fprintf(stderr, "host: cannot convert %s to %s\n", readings[i].unit, readings[i].to);
            return 1;
        }
        printf("convert %s %s %s\n", readings[i].unit, readings[i].to, bits(converted));
        records[i].unit = parsed.unit; /* the defined code of the word */
        records[i].value = readings[i].value;
    }

    /* The stored records, read back by their codes alone: into SI, into a
       catalogue unit, and written with the unit's symbol. */
    int liter = 0;
    tvu_unit_code("Liter", &liter);
    for (int i = 0; i < 4; ++i) {
        double si = 0.0;
        char shown[64] = "";
        tvu_to_si_in(defs, records[i].value, records[i].unit, &si);
        tvu_format_in(defs, records[i].value, records[i].unit, 5, 0, shown, sizeof shown, NULL);
        printf("record 0x%05X %s si %s %s\n", (unsigned)records[i].unit, bits(records[i].value),
               bits(si), shown);
    }
    double liters = 0.0;
    if (tvu_convert_in(defs, records[2].value, records[2].unit, liter, &liters) == TVU_OK)
        printf("tank in L %s\n", bits(liters));

    /* A level beside them: the pump motor's supply and a signal. */
    double watts = 0.0;
    tvu_convert_level(43.0, "dBm", "W", &watts);
    printf("level dBm W %s\n", bits(watts));
    tvu_definitions_free(defs);
    return 0;
}
