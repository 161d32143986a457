/* Reads a CSV file whose header names each column's unit in brackets
   ("length [ft]", or an expression: "density [lbm/ft3]"), converts every
   column to SI, and lists each column's group with the display texts of
   its units.

       csv_columns FILE.csv */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tivolen/units/tivolen_units.h>

#define MAX_COLUMNS 16
#define MAX_ROWS 256
#define MAX_LINE 1024

struct column {
    char heading[128];
    char text[128]; /* the unit as the header writes it */
    int unit;       /* the catalogue unit it names, or 0 for an expression */
    int si_unit;
    int group;
    char si_text[128]; /* an expression's SI unit, "m^-3·kg" */
    double si[MAX_ROWS];
};

/* The SI base units of a dimension, "m^-3·kg" (UTF-8), which the library
   reads as an expression too. */
static void si_text_of(const int dimension[7], char* out, size_t size) {
    static const char* const base[7] = {"m", "kg", "s", "A", "K", "mol", "cd"};
    size_t used = 0;
    int i;
    out[0] = '\0';
    for (i = 0; i < 7; ++i) {
        if (dimension[i] == 0)
            continue;
        used += (size_t)snprintf(out + used, used < size ? size - used : 0, "%s%s",
                                 used > 0 ? "\xC2\xB7" : "", base[i]);
        if (dimension[i] != 1)
            used += (size_t)snprintf(out + used, used < size ? size - used : 0, "^%d", dimension[i]);
    }
    if (used == 0)
        snprintf(out, size, "1");
}

/* Copies the text of a name or display text into `out`, or "?" / `missing`. */
static const char* text_of(int (*copy)(int, char*, size_t, size_t*), int code, char* out,
                           size_t size, const char* missing) {
    if (copy(code, out, size, NULL) != TVU_OK)
        return missing;
    return out;
}

/* Splits a line on commas in place; answers the number of cells. */
static int split(char* line, char** cells) {
    int count = 0;
    char* cell = line;
    while (count < MAX_COLUMNS) {
        char* comma = strchr(cell, ',');
        cells[count++] = cell;
        if (comma == NULL)
            break;
        *comma = '\0';
        cell = comma + 1;
    }
    return count;
}

int main(int argc, char** argv) {
    FILE* file;
    char line[MAX_LINE];
    char* cells[MAX_COLUMNS];
    static struct column columns[MAX_COLUMNS];
    int count, rows = 0, i, k;

    if (argc != 2) {
        fprintf(stderr, "usage: csv_columns FILE.csv\n");
        return 2;
    }
    file = fopen(argv[1], "r");
    if (file == NULL || fgets(line, sizeof line, file) == NULL) {
        fprintf(stderr, "csv_columns: cannot read %s\n", argv[1]);
        return 1;
    }
    line[strcspn(line, "\r\n")] = '\0';
    count = split(line, cells);
    for (i = 0; i < count; ++i) {
        struct column* column = &columns[i];
        char unit_text[128] = "";
        const char* open = strrchr(cells[i], '[');
        const char* close = strrchr(cells[i], ']');
        size_t candidates = 0;
        snprintf(column->heading, sizeof column->heading, "%s", cells[i]);
        if (open != NULL && close != NULL && close > open && (size_t)(close - open) < sizeof unit_text)
            memcpy(unit_text, open + 1, (size_t)(close - open - 1));
        snprintf(column->text, sizeof column->text, "%s", unit_text);
        /* What the word service reads: a unit, or an expression of units. */
        if (tvu_resolve(unit_text, TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS, &column->unit,
                        NULL, 0, &candidates) == TVU_OK) {
            tvu_group_of_unit(column->unit & 0xFFFFF, &column->group);
        } else {
            tvu_unit_expression read;
            if (tvu_parse_unit(unit_text, &read, NULL) != TVU_OK) {
                fprintf(stderr, "csv_columns: no single unit is named in \"%s\"\n", cells[i]);
                return 1;
            }
            column->unit = 0;
            column->group = tvu_group_of_dimension(read.dimension);
            si_text_of(read.dimension, column->si_text, sizeof column->si_text);
        }
        if (tvu_si_unit(column->group, &column->si_unit) != TVU_OK)
            column->si_unit = 0;
    }
    while (rows < MAX_ROWS && fgets(line, sizeof line, file) != NULL) {
        int cellCount;
        line[strcspn(line, "\r\n")] = '\0';
        cellCount = split(line, cells);
        for (i = 0; i < count && i < cellCount; ++i) {
            const double value = strtod(cells[i], NULL);
            const int done =
                columns[i].unit != 0
                    ? tvu_to_si(value, columns[i].unit, &columns[i].si[rows])
                    : tvu_convert_expression(value, columns[i].text, columns[i].si_text,
                                             &columns[i].si[rows]);
            if (done != TVU_OK)
                columns[i].si[rows] = 0.0;
        }
        ++rows;
    }
    fclose(file);

    for (i = 0; i < count; ++i) {
        const struct column* column = &columns[i];
        char name[128], text[64], group[128], si_name[128], si_text[64];
        int units[256];
        size_t unit_count = column->group != 0 ? tvu_units(column->group, units, 256) : 0;
        if (column->unit != 0)
            printf("%s: %s (%s), group %s, SI unit %s (%s)\n", column->heading,
                   text_of(tvu_name, column->unit & 0xFFFFF, name, sizeof name, "?"),
                   text_of(tvu_unit_text, column->unit, text, sizeof text, "?"),
                   text_of(tvu_name, column->group, group, sizeof group, "?"),
                   text_of(tvu_name, column->si_unit, si_name, sizeof si_name, "none"),
                   text_of(tvu_unit_text, column->si_unit, si_text, sizeof si_text, "-"));
        else /* an expression no catalogue unit equals */
            printf("%s: the expression %s, group %s, SI unit %s\n", column->heading, column->text,
                   text_of(tvu_name, column->group, group, sizeof group, "none"), column->si_text);
        printf("  in SI:");
        for (k = 0; k < rows; ++k)
            printf(" %.17g", column->si[k]);
        printf("\n  units of the group:");
        for (k = 0; k < (int)unit_count && unit_count <= 256; ++k)
            printf(" %s", text_of(tvu_unit_text, units[k], text, sizeof text, "?"));
        printf("\n");
    }
    return 0;
}
