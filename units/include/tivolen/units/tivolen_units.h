/* The C interface of tivolen-units: plain C99, callable from C and from any
   language with a C foreign-function interface (Python's ctypes, C#'s P/Invoke,
   Rust's extern "C"). It answers exactly what the C++ classes answer; names
   travel as NUL-terminated UTF-8.

   Every function may be called from any number of threads at once. None
   crashes on a null pointer or a short buffer: it answers TVU_FAILED (or the
   documented "nothing found" value) instead. An output argument is written
   only when the function succeeds, except where a function says otherwise. */
#ifndef TIVOLEN_UNITS_TIVOLEN_UNITS_H
#define TIVOLEN_UNITS_TIVOLEN_UNITS_H

#include <stddef.h>

#include <tivolen/units/UnitsExport.h>

#define TVU_API TIVOLEN_UNITS_API

/* The library version these declarations belong to; tvu_version() answers
   the version of the library actually loaded. */
#define TVU_VERSION_MAJOR 1
#define TVU_VERSION_MINOR 2
#define TVU_VERSION_PATCH 0
#define TVU_VERSION_STRING "1.2.0"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes; the same values as the C++ ErrorCode. No function answers 2. */
enum {
    TVU_OK = 0,                /* success */
    TVU_FAILED = 1,            /* missing argument, unknown name or code, short buffer, no factor */
    TVU_NOT_INITIALIZED = 3,   /* the registry is not available */
    TVU_INCOMPATIBLE_UNITS = 4 /* a code has no converter, or the dimensions differ */
};

/* Codes are the library's stable unit codes: group code = g * 0x1000, unit
   type code = group code + u, symbol code = type code + k * 0x100000. A
   symbol code stands for its unit type wherever a unit is expected. */

/* Converts `value` from unit `from` into unit `to` and stores it in *result.
   Equal unit types, and Unitless (0x1001) on either side, pass the value
   through. On TVU_INCOMPATIBLE_UNITS *result is set to 0.0; a null `result`
   answers TVU_FAILED.

   Called before the library has finished loading (from a host's
   pre-initialiser), conversions, factors, names, counts and classification
   by code answer as usual, from constant data; tvu_dimension and the lookups
   by name answer TVU_NOT_INITIALIZED until then. */
TVU_API int tvu_convert(double value, int from, int to, double* result);

/* The factor f with value-in-from * f = value-in-to; 0.0 when there is none
   (a code without a unit, different dimensions, different zero points). */
TVU_API double tvu_factor(int from, int to);

/* The code of a global name, matched exactly (case-sensitive, no trimming).
   TVU_FAILED, *code untouched, for a null, empty, unknown or malformed
   (not UTF-8) name, or a null `code`; a name longer than any global name is
   refused without being read to its end. A unit name may be an alias; its
   code is that of the name it stands beside. */
TVU_API int tvu_group_code(const char* name, int* code);
TVU_API int tvu_unit_code(const char* name, int* code);
TVU_API int tvu_symbol_code(const char* name, int* code);

/* Copies the global name of a group, unit-type or symbol code, with its NUL,
   into `buffer` (`size` bytes). When the code has a name, *needed (if
   `needed` is not null) receives the bytes the name needs with its NUL, even
   when the copy is refused; for a code without a name it receives 0.
   TVU_FAILED, buffer untouched, for a null buffer, a code without a name or
   a size smaller than needed. Call with a null buffer to learn the size. */
TVU_API int tvu_name(int code, char* buffer, size_t size, size_t* needed);

/* Enumeration. Each answers the number of codes, ascending; it writes them to
   `codes` only when `codes` is not null and `capacity` holds them all, and
   writes nothing otherwise. A code of the wrong kind has 0 members. */
TVU_API size_t tvu_groups(int* codes, size_t capacity);
TVU_API size_t tvu_units(int group, int* codes, size_t capacity);
TVU_API size_t tvu_symbols(int unit, int* codes, size_t capacity);

/* Classification: 1 or 0. A group code has only the group field set; a unit
   code has a unit number and no symbol number; a symbol code must name a
   symbol of the catalogue. */
TVU_API int tvu_is_group(int code);
TVU_API int tvu_is_unit(int code);
TVU_API int tvu_is_symbol(int code);

/* The group of a unit-type code, and the unit type of a symbol code.
   TVU_FAILED, output untouched, for a code of the wrong kind or a null
   output. */
TVU_API int tvu_group_of_unit(int unit, int* group);
TVU_API int tvu_unit_of_symbol(int symbol, int* unit);

/* The dimension of a unit (type or symbol code): seven exponents over length,
   mass, time, electric current, temperature, amount of substance and
   luminous intensity. TVU_INCOMPATIBLE_UNITS for a code without a unit,
   TVU_FAILED for a null `exponents`; untouched on failure. */
TVU_API int tvu_dimension(int unit, int exponents[7]);

/* The group registered for exactly this dimension; 0 when none is, when
   several groups share it, or for a null `exponents`. */
TVU_API int tvu_group_of_dimension(const int exponents[7]);

/* The version of the loaded library, "major.minor.patch"; never null. */
TVU_API const char* tvu_version(void);

/* ---- Arrays ---------------------------------------------------------- */

/* Converts values[i] from unit `from` into results[i] in unit `to` for every
   i below `count`; each result is bit for bit what tvu_convert gives for that
   value. `results` may be `values` (in place) or overlap it: each result is
   the conversion of the value that stood at its index before the call.
   Answers what tvu_convert answers for the pair; on TVU_INCOMPATIBLE_UNITS
   every result is set to 0.0, as tvu_convert sets its one result. A null
   `values` or `results` with a nonzero `count` answers TVU_FAILED (the
   results, when there, set to 0.0); a `count` of 0 touches nothing. */
TVU_API int tvu_convert_array(const double* values, int from, double* results, int to,
                              size_t count);

/* ---- Symbols as text ---------------------------------------------- */

/*
   Display texts of symbols, and values formatted and read back the way each
   symbol writes them (see UnitsText.h for the forms). `symbol` is a symbol
   code as tvu_symbol_code gives; `number_format` is 0-5: 0 "Exponential"
   (%E), 1 "exponential" (%e), 2 "FixedPoint" (%f), 3 "General" (%G),
   4 "general" (%g), 5 "Number" (the shortest text that reads back as the
   same double; the precision is not used). */

/* Copies the display text of a symbol (UTF-8, or its ASCII form when `ascii`
   is not 0) with its NUL into `buffer`. Size rules as for tvu_name. */
TVU_API int tvu_symbol_text(int symbol, int ascii, char* buffer, size_t size, size_t* needed);

/* Writes `value` (in the symbol's unit) as the symbol writes it: "1.50 kg/cm²",
   "5′-3 1/2″", "12°34′56″". The decimal point is '.' in every locale. The
   precision is 0-99 digits, or for the fraction forms the denominator (2, 4,
   ... 256). *needed (when not null) receives the bytes the text needs with
   its NUL, even when the buffer is too small, or 0 when the value cannot be
   written. TVU_FAILED, buffer untouched, for a code that is no symbol, NaN or
   an infinity, a format or precision out of range, a composite value of 2^53
   or more (bearings wrap instead), or a null or short buffer. */
TVU_API int tvu_format(double value, int symbol, int number_format, int precision,
                       char* buffer, size_t size, size_t* needed);

/* Reads a value written for `symbol`: what tvu_format writes, its ASCII forms
   (5'-3 1/2") and common typed variants (5 ft 3 in, or a number with any
   symbol of its unit). The whole text must be read. TVU_FAILED, *value
   untouched, for a code that is no symbol, a null text or value, or a text
   that cannot be read; *error_offset (when not null) then receives the byte
   offset of the first character that cannot be read. */
TVU_API int tvu_parse_value(const char* text, int symbol, double* value, size_t* error_offset);

/* ------------------------------------------------------------------------
   Unit expressions (since 1.1): texts such as "kN/m^2", "W/(m2·K)" or
   "ft*lbf", in UTF-8. Atoms are the catalogue's global names, aliases and
   symbols, matched exactly; numbers scale; "*", "·", "⋅", "×" or a space
   multiply, "/" divides (left to right), "^n", "**n" and superscripts raise
   to an integer power (|n| <= 64), parentheses group. A text that is a
   single linear unit ("degC") keeps its offset. Since 1.2: a signed integer
   against a word is its exponent ("kg m-2 s-1"); every exponent of the
   dimension stays within +-64 at every step; "deg C", "deg F", "deg K",
   "deg R" are the temperature symbols; a multiplication after a solidus
   without parentheses ("W/m*K") and 10 times a whole number ("10*3") are
   refused as ambiguous (TVU_FAILED here, TVU_AMBIGUOUS from
   tvu_parse_unit_dialect). Words are read against the
   library's registry: called before the library has finished loading, these
   functions answer TVU_NOT_INITIALIZED (with *result 0.0, every result 0.0,
   or *error_offset 0). */

/* A parsed expression: SI value = value * factor + offset. */
typedef struct tvu_unit_expression {
    double factor;    /* SI value = value * factor + offset */
    double offset;
    int dimension[7]; /* the exponents in the library's tag order */
    int unit;         /* the unit itself when the text is one catalogue word; otherwise
                         the first catalogue unit, in code order, equal to it exactly, when
                         every equal unit is of one group; 0 if none is, or if they are of
                         several groups or the whole text is a word of several units ("N*m",
                         "N·m": energy or torque; tvu_resolve gives the candidates) */
} tvu_unit_expression;

/* Parses `text`. TVU_OK with *out filled, or TVU_FAILED with *out untouched
   and *error_offset (when not null) set to the byte offset of the offending
   token. A null `text` fails at offset 0; a null `out` answers TVU_FAILED
   and writes nothing. A text longer than 4 MiB (4,194,304 bytes) is no
   expression: refused at that offset without being read to its end. */
TVU_API int tvu_parse_unit(const char* text, tvu_unit_expression* out, size_t* error_offset);

/* Converts `value` from expression `from` into expression `to`, with the
   arithmetic of tvu_convert (bit for bit tvu_convert of the codes when both
   texts are single catalogue words). TVU_FAILED for a text that does not
   parse or a null `result`, TVU_INCOMPATIBLE_UNITS for different
   dimensions; *result is 0.0 on failure. */
TVU_API int tvu_convert_expression(double value, const char* from, const char* to,
                                   double* result);

/* Converts a difference of values (a temperature step, say) from `from` into
   `to`, leaving every offset out: 10 DegF of difference is 5.555555555555555
   K. Answers as tvu_convert_expression does. */
TVU_API int tvu_convert_difference(double value, const char* from, const char* to,
                                   double* result);

/* The array forms of the two conversions above: values[i] into results[i]
   for every i below `count`, each bit for bit what the scalar form gives,
   with each text parsed once. The rules of tvu_convert_array hold (in place
   and overlapping blocks, the answer of the pair, every result 0.0 on
   failure, TVU_FAILED for null arrays with a nonzero count). */
TVU_API int tvu_convert_expression_array(const double* values, const char* from,
                                         double* results, const char* to, size_t count);
TVU_API int tvu_convert_difference_array(const double* values, const char* from,
                                         double* results, const char* to, size_t count);

/* ---- Host layer --------------------------------------------------------
   What hosts would otherwise write themselves. A unit argument is a type or
   symbol code (the symbol field and bits 28-31 are not examined). Before the
   library has finished loading, the functions that need its registry answer
   TVU_NOT_INITIALIZED. */

enum {
    TVU_DIFFERENT_GROUPS = 5, /* tvu_convert_strict: the units belong to different groups */
    TVU_AMBIGUOUS = 6         /* tvu_resolve: the text names several units */
};

/* The value in the coherent SI unit of the unit's dimension (value * factor
   + offset), bit for bit what every conversion computes on its way; and back.
   tvu_from_si(tvu_to_si(v, a), b) gives tvu_convert(v, a, b) exactly for
   units of different types, neither of them Unitless; where tvu_convert
   passes the value through (equal types, Unitless) the round trip through
   SI may differ from the value in its last bit (12.5 ZettaMeter comes back
   12.499999999999998).
   TVU_INCOMPATIBLE_UNITS with the output set to 0.0 for a code without a
   unit; TVU_FAILED for a null output. */
TVU_API int tvu_to_si(double value, int unit, double* si);
TVU_API int tvu_from_si(double si, int unit, double* value);

/* SI = value * factor + offset (the offset is 0.0 except for temperatures
   with a shifted zero). TVU_INCOMPATIBLE_UNITS for a code without a unit,
   TVU_FAILED for a null output; untouched on failure. */
TVU_API int tvu_unit_factor(int unit, double* factor, double* offset);

/* The group's coherent SI unit: its first unit with factor exactly 1 and
   offset 0. TVU_FAILED, untouched, for a group without one and for a code
   that is no group. */
TVU_API int tvu_si_unit(int group, int* unit);

/* tvu_convert, refusing units of different groups even when their
   dimensions agree (torque and energy, angle and bit rate) and the Unitless
   pass-through: those answer TVU_DIFFERENT_GROUPS with *result 0.0. */
TVU_API int tvu_convert_strict(double value, int from, int to, double* result);

/* The unit's note (Markdown, UTF-8): where its value departs from the one
   most references give, or what a reader would otherwise guess wrong. A unit
   without a note gives "" with TVU_OK. Buffer, size and *needed as for
   tvu_name; TVU_FAILED with *needed 0 for a code without a unit. */
TVU_API int tvu_unit_note(int unit, char* buffer, size_t size, size_t* needed);

/* The unit's alias (a second global name with the same code), as tvu_name
   copies names; TVU_FAILED with *needed 0 for a unit without one. */
TVU_API int tvu_alias(int unit, char* buffer, size_t size, size_t* needed);

/* The unit types that have an alias, as tvu_units lists codes. */
TVU_API size_t tvu_aliased_units(int* codes, size_t capacity);

/* The symbol to show for a unit (its display text is the unit's usual one:
   "ft" for Foot), and that text in UTF-8 (as tvu_name copies). TVU_FAILED,
   untouched (*needed 0), for a code without a unit. */
TVU_API int tvu_preferred_symbol(int unit, int* symbol);
TVU_API int tvu_unit_text(int unit, char* buffer, size_t size, size_t* needed);

/* Options of tvu_resolve, combined with |. */
enum {
    TVU_RESOLVE_EXACT = 0,       /* the exact words (see "The word service" below) */
    TVU_RESOLVE_IGNORE_CASE = 1, /* then the case rule: names, never short symbols */
    TVU_RESOLVE_GROUPS = 2,      /* group names count too, after units and symbols */
    TVU_RESOLVE_EXPRESSIONS = 4  /* a unit expression equal to catalogue units, before the case rule */
};

/* The code a typed text names, in the one resolution order the word
   service's section below writes down. Exact words first: a word decided as
   ambiguous ("ton", "lb", "MM", "㏄") gives TVU_AMBIGUOUS with its
   candidates (type codes, however few); a unit name or alias the type code,
   a symbol its symbol code, a display text or vocabulary word ("°F",
   "metre", "lbm") its unit's type code, a prefixed word ("kJ") the
   catalogue unit it equals; a group name (with TVU_RESOLVE_GROUPS) the group
   code. With TVU_RESOLVE_EXPRESSIONS, the text is then read as a unit
   expression ("kN/m^2"): the catalogue unit equal to it exactly (of several
   in one group the first), or TVU_AMBIGUOUS when units of several groups
   are ("N*m": Joule, NewtonMeter_Torque); a text of digits is a number
   there, never a code. With TVU_RESOLVE_IGNORE_CASE, last, the case rule
   for a text of one word: names (and symbols of four or more characters)
   equal to it when ASCII case is ignored, all of one unit giving its code,
   several units TVU_AMBIGUOUS; a symbol of one to three characters is never
   read in another case ("FT" is not "ft", "t" never "T"). *count (when
   `count` is not null) receives the number of candidates (1 on TVU_OK, 0 on
   TVU_FAILED); `candidates` receives their codes in catalogue order when it
   is not null and `capacity` holds them all. TVU_FAILED, *code untouched,
   for a null, empty, unknown or malformed text, one longer than 4 MiB (an
   expression may be longer than any name), or a null `code`. With
   TVU_RESOLVE_EXPRESSIONS, a text the language reads two ways ("W/m·K",
   "10*3") is TVU_AMBIGUOUS with the units its readings name, if any
   ("kg/m*s": the unit kg/(m*s) is, as (kg/m)*s is none; tvu_unit_notes
   gives both readings). */
TVU_API int tvu_resolve(const char* text, int options, int* code, int* candidates,
                        size_t capacity, size_t* count);

/* ---- Since 1.2 ---- */

/* ---- The word service: suggestions, search, the expected quantity, notes (since 1.2) ---- */

/* A text names a unit in one order, the same in every call that reads one
   (tvu_resolve, tvu_resolve_for, tvu_parse_unit and the conversions of
   expressions), in the tool and in the bindings:
   1. exact words: the words decided as ambiguous in practice ("ton", "tons",
      "gal", "gallon", "lb", "pound", "MM", "Cal", "cp", "lx", "therm" and the
      display texts "㏄", "㏔", "㎭", "㎙": TVU_AMBIGUOUS with their
      candidates, tvu_word_note telling why), then the catalogue's global
      names, aliases and symbols (case-sensitive), the symbols' display texts,
      the vocabulary of common words ("metre", "feet", "litres", "lbm", "lbs",
      "tonne", "t", "gal_US", "gal_Imp", "hp", "degF", "MMBtu", "lpm", ...),
      an SI prefix on an SI or metric unit ("kJ", "MWh", "hPa", "dL", "mK",
      "kilojoule"), never on a customary unit and never where a word above
      answers, and last the defined words (built-in and a host's);
   2. an expression of such words ("lbm/ft3", "gal_US/min"); a text of
      digits is a number there ("1000" is the factor 1000), never a code;
   3. the case rule, for a text of one word only: ASCII case is ignored for
      names and for symbols of four or more characters, never for a symbol of
      one to three, so "t" is never "T" (tesla) and "MM" never "mm". */

enum {
    TVU_OTHER_GROUP = 7 /* tvu_resolve_for: the text names units of other groups only */
};

/* Catalogue words close to an unknown text (edits, swapped neighbours,
   case), best first: answers how many were found (at most 8) and writes the
   first `capacity` of their codes to `codes` when it is not null (the type
   code for a global name or alias, the symbol code for a
   symbol; tvu_name gives the word). 0 for a null, empty, malformed or
   over-long text. */
TVU_API size_t tvu_suggest(const char* text, int* codes, size_t capacity);

/* The one search: the unit types whose global name, alias, symbol, or
   symbol's display text or its ASCII form contains `text` with ASCII case
   ignored ("°F" finds the Fahrenheit units by how they are written).
   Answers the count, in code order, and writes the first `capacity` type
   codes to `codes` when it is not null. 0 for a null, empty, blank (only
   white space) or malformed text. */
TVU_API size_t tvu_search(const char* text, int* codes, size_t capacity);

/* tvu_resolve with the quantity the caller expects, `expected_group` (a
   group code, or 0 for none, which is tvu_resolve): of the text's
   candidates, the one of that group gives TVU_OK ("t" where a Mass is
   expected is the tonne, "ton" where a Power is expected the ton of
   refrigeration, "N*m" where a Torque is expected NewtonMeter_Torque);
   several of that group give TVU_AMBIGUOUS with those ("ton" where a Mass is
   expected: short, long or metric); none gives TVU_OTHER_GROUP, with *code
   set to the group of the first unit the text names and `candidates` to the
   units it names. *count and `candidates` as tvu_resolve writes them.
   TVU_FAILED, *code untouched, as for tvu_resolve, and for an
   `expected_group` that is neither 0 nor a group code. */
TVU_API int tvu_resolve_for(const char* text, int options, int expected_group, int* code,
                            int* candidates, size_t capacity, size_t* count);

/* The notes of every word of a unit text whose unit carries one (its value
   departs from the usual, or a reader would guess it wrong): one line per
   word and unit, "<word as written>: <note>", lines joined by "\n", no
   final line break; "" (TVU_OK) when no word has a note. Buffer, size and
   *needed as for tvu_name; TVU_FAILED (*needed 0) for a null text or one
   that does not parse (an ambiguous word among them: tvu_word_note tells
   why), TVU_NOT_INITIALIZED before the library has finished loading. A
   text the language reads two ways answers TVU_AMBIGUOUS with one line
   naming both readings, "<part>: it may be <one> or <other>; ..." ("W/m·K:
   it may be (W/m)·K or W/(m·K); write the parentheses", "10*3: it may be
   10^3 or 30; ..."), written when the buffer holds it (*needed its size). */
TVU_API int tvu_unit_notes(const char* text, char* buffer, size_t size, size_t* needed);

/* Why the word service reads one word as it does, for a word decided as
   ambiguous ("ton", "lb", "㏄"): Markdown in UTF-8, "" for a word without a
   reason. Buffer, size and *needed as for tvu_name; TVU_FAILED for a null,
   empty, malformed or over-long word. */
TVU_API int tvu_word_note(const char* word, char* buffer, size_t size, size_t* needed);

/* ---- Value fields, display profiles and rounding to a step (since 1.2) ---- */

/* A value field reads what a person types into the field's unit and into
   SI. `field` is a unit type code (shown with its preferred symbol) or a
   symbol code, whose form the field takes: a feet-and-inches symbol reads
   5'-3 1/2", a degrees symbol 12°34'56". What is read:
     - a bare number, in the field's unit ("1600", "-2.5e3");
     - the field's composite forms, and in any length field feet and inches
       ("5' 3 1/2\"", "5 ft 3 in"), in any angle field degrees, minutes and
       seconds ("12°34'56\"");
     - a number and any unit or expression of the field's quantity,
       converted ("12 kN/m^2" in a psi field, "1600 mm" in a feet-inch field,
       "70 degF"). The unit is resolved as tvu_resolve resolves it with
       TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS; of several
       candidates the one of the field's group is taken, and a unit of
       another group is refused, even of the same dimension (torque in an
       energy field, bit/s in an angle field). An expression equal to no
       catalogue unit is taken when its dimension is the field's.
   The value in the field's own unit passes through unchanged (as
   tvu_convert passes equal units through); SI is what tvu_to_si gives. */

/* Why a text was refused: tvu_read_error.reason. */
enum {
    TVU_READ_OK = 0,                /* read */
    TVU_READ_EMPTY = 1,             /* nothing but blanks, or a null text */
    TVU_READ_NOT_A_NUMBER = 2,      /* no number where one must stand */
    TVU_READ_UNKNOWN_UNIT = 3,      /* a word that names no unit (the span is the word) */
    TVU_READ_AMBIGUOUS_UNIT = 4,    /* a word naming units of several other groups */
    TVU_READ_OTHER_QUANTITY = 5,    /* a unit of another quantity: the span is the unit's
                                       text, which tvu_resolve names (tvu_group_of_unit
                                       of its code is that quantity) */
    TVU_READ_BAD_UNIT = 6,          /* a unit expression that cannot be read ("m^", "(m") */
    TVU_READ_INCHES_OVER_FOOT = 7,  /* inches of 12 or more after feet (5'-13") */
    TVU_READ_PART_OVER_SIXTY = 8,   /* minutes or seconds of 60 or more */
    TVU_READ_FRACTIONAL_PART = 9,   /* a fraction on a part that a smaller one follows
                                       (5.5'-3", 12.5°30') */
    TVU_READ_BAD_FRACTION = 10,     /* a denominator of 0 or not whole, or 3 5/4 */
    TVU_READ_BAD_BEARING = 11,      /* a bearing's angle over 90° */
    TVU_READ_OUT_OF_RANGE = 12,     /* a value beyond a double, in the field or in SI */
    TVU_READ_DECIMAL_SEPARATOR = 13, /* "1,5" without TVU_READ_DECIMAL_COMMA, or "1.5" with it */
    TVU_READ_TOO_LONG = 14,         /* more than 4096 bytes */
    TVU_READ_MALFORMED_TEXT = 15,   /* not UTF-8, or a control character */
    TVU_READ_UNKNOWN_FIELD = 16,    /* a field code without a unit, or unknown options */
    TVU_READ_NOT_LOADED = 17        /* called before the library has finished loading */
};

/* A refusal: its reason and the bytes of the text it is about. */
typedef struct tvu_read_error {
    int reason;    /* TVU_READ_ */
    size_t offset; /* byte offset into the text */
    size_t length; /* bytes from the offset */
} tvu_read_error;

/* Options of tvu_read_value. */
enum {
    TVU_READ_DECIMAL_COMMA = 1 /* ',' is the decimal separator; '.' in a number is refused */
};

/* Reads `text` for `field`: TVU_OK with *value in the field's unit and *si
   in SI; otherwise TVU_FAILED (TVU_NOT_INITIALIZED before the library has
   loaded), the values untouched. *error (when not null) is written on every
   call: reason TVU_READ_OK on success. A null text, value or si answers
   TVU_FAILED with TVU_READ_EMPTY. */
TVU_API int tvu_read_value(const char* text, int field, int options, double* value, double* si,
                           tvu_read_error* error);

/* A short English text for a TVU_READ_ reason ("inches must be under 12");
   never null. */
TVU_API const char* tvu_read_reason(int reason);

/* Options of tvu_format_value, combined with | (one grouping at most). */
enum {
    TVU_FORMAT_ASCII = 1,              /* ASCII only: 5'-3 1/2", 12d34'56", deg C */
    TVU_FORMAT_NO_SYMBOL = 2,          /* the number alone (plain symbols) */
    TVU_FORMAT_DECIMAL_COMMA = 4,      /* ',' as the decimal separator */
    TVU_FORMAT_NO_ZERO_FEET = 8,       /* 6" rather than 0'-6" */
    TVU_FORMAT_NO_ZERO_INCHES = 16,    /* 5' rather than 5'-0" */
    TVU_FORMAT_GROUP_COMMA = 32,       /* 1,234,567 (not with the decimal comma) */
    TVU_FORMAT_GROUP_PERIOD = 64,      /* 1.234.567 (only with the decimal comma) */
    TVU_FORMAT_GROUP_SPACE = 128,      /* 1 234 567 by U+202F, or a space in ASCII */
    TVU_FORMAT_GROUP_APOSTROPHE = 256  /* 1'234'567 (plain symbols only) */
};

/* tvu_format with display options; tvu_read_value reads back what it
   writes (given the same decimal comma; digit groups through a profile).
   A negative precision is the form's default: 16 (sixteenths) for the
   fraction forms, 6 otherwise. TVU_FAILED as tvu_format fails, and for
   unknown options or options that contradict each other. */
TVU_API int tvu_format_value(double value, int symbol, int number_format, int precision,
                             int options, char* buffer, size_t size, size_t* needed);

/* Rounding modes of tvu_round and of the profiles' steps. */
enum {
    TVU_ROUND_NEAREST = 0, /* the nearer multiple; halves towards +infinity */
    TVU_ROUND_UP = 1,      /* towards +infinity */
    TVU_ROUND_DOWN = 2     /* towards -infinity */
};

/* `value` rounded to a whole multiple of `step` (the value itself for a
   step of 0), bit for bit MathUtilities::_round: the quotient value / step
   is rounded and multiplied back. TVU_FAILED, *result untouched, for a
   mode outside 0-2 or a null result. */
TVU_API int tvu_round(double value, double step, int mode, double* result);

/* Systems of tvu_usual_units. */
enum {
    TVU_SYSTEM_SI = 1,       /* the coherent unit and prefixed units in common use */
    TVU_SYSTEM_METRIC = 2,   /* SI and the units used beside it (L, t, h, bar, kWh) */
    TVU_SYSTEM_US = 3,       /* US customary (US gallons, feet and inches, psi, kip) */
    TVU_SYSTEM_IMPERIAL = 4  /* British imperial (imperial gallons, stone) */
};

/* A short list of a group's usual units in a system, in menu order (the
   everyday unit first): type codes, or a symbol code where a composite form
   is the usual display (feet and inches). A group without a list answers
   its SI unit for every system. Answers the count (0 for a code that is no
   group or an unknown system); writes the codes when `codes` is not null
   and `capacity` holds them all. README lists the tables. */
TVU_API size_t tvu_usual_units(int group, int system, int* codes, size_t capacity);

/* A display profile says for each group how values are shown: the display
   unit (a unit, or a symbol for its form), the number format, precision,
   rounding step and mode, and the options of tvu_format_value. It is saved
   as JSON (version 1):
     {"tivolen-units-profile": 1, "name": "mine", "groups": {
       "Length": {"unit": "MilliMeter", "format": "FixedPoint", "precision": 0,
                  "step": 5, "rounding": "nearest", "grouping": "space",
                  "decimal": "point", "symbol": true, "ascii": false,
                  "zeroFeet": true, "zeroInches": true}}}
   Only "unit" is required in a group; "format" defaults to "Number",
   "precision" to the form's default, "step" to 0, "grouping" to "none",
   "decimal" to "point", the flags to true (zeroFeet, zeroInches, symbol)
   and false (ascii). A group the profile does not list is shown in its SI
   unit as the shortest text. Presets: "si", "metric-engineering",
   "us-architectural", "us-engineering", "imperial" (README lists them).
   A profile is the host's: free it with tvu_profile_free. Reading one from
   several threads at once is safe. */
typedef struct tvu_profile tvu_profile;

/* Why a profile's JSON was refused: tvu_profile_error.reason. */
enum {
    TVU_PROFILE_OK = 0,
    TVU_PROFILE_NOT_JSON = 1,            /* not strict JSON (RFC 8259), not UTF-8, a key twice,
                                            deeper than 16 or longer than 1 MiB */
    TVU_PROFILE_BAD_VERSION = 2,         /* "tivolen-units-profile" is not 1 */
    TVU_PROFILE_UNKNOWN_KEY = 3,         /* a key the version does not have */
    TVU_PROFILE_MISSING_KEY = 4,         /* the version key, or a group's "unit" */
    TVU_PROFILE_WRONG_TYPE = 5,          /* a string where a number belongs, ... */
    TVU_PROFILE_BAD_VALUE = 6,           /* a format, precision, step or choice out of range */
    TVU_PROFILE_UNKNOWN_GROUP = 7,       /* a key of "groups" that is no group name */
    TVU_PROFILE_UNKNOWN_UNIT = 8,        /* a "unit" that is no unit or symbol global name */
    TVU_PROFILE_UNIT_OF_OTHER_GROUP = 9, /* a "unit" of another group */
    TVU_PROFILE_CONFLICT = 10            /* options that contradict each other */
};

typedef struct tvu_profile_error {
    int reason;    /* TVU_PROFILE_ */
    size_t offset; /* byte offset of the value refused */
    char key[96];  /* its key, as "groups.Length.precision" (cut to 95 bytes), NUL-terminated */
} tvu_profile_error;

/* A preset by name; null for another name, or before the library has loaded. */
TVU_API tvu_profile* tvu_profile_preset(const char* name);

/* Reads a profile's JSON; null when it is refused, with *error (when not
   null) saying why; *error is written on every call (reason 0 on success). */
TVU_API tvu_profile* tvu_profile_from_json(const char* json, tvu_profile_error* error);

/* The profile's JSON: every group it lists with every key in a fixed order,
   so a profile read and written again is the same text. Buffer rules as
   for tvu_name; TVU_FAILED for a null profile. */
TVU_API int tvu_profile_to_json(const tvu_profile* profile, char* buffer, size_t size,
                                size_t* needed);

/* `si` (in the group's coherent SI unit, as tvu_to_si gives) written as the
   profile shows `group`: tvu_from_si into the display unit, tvu_round to
   the step, tvu_format_value. Buffer rules as for tvu_format. */
TVU_API int tvu_profile_format_si(const tvu_profile* profile, double si, int group, char* buffer,
                                  size_t size, size_t* needed);

/* What a person typed for `group`, read as tvu_read_value reads it for the
   profile's display symbol (with its decimal separator, and past its digit
   groups), into SI. Failure answers and *error as for tvu_read_value
   (TVU_READ_UNKNOWN_FIELD for a null profile or a code that is no group). */
TVU_API int tvu_profile_read_si(const tvu_profile* profile, const char* text, int group,
                                double* si, tvu_read_error* error);

/* The symbol the profile shows `group` with. TVU_FAILED, untouched, for a
   null profile or output or a code that is no group. */
TVU_API int tvu_profile_symbol(const tvu_profile* profile, int group, int* symbol);

/* Frees a profile; a null profile is ignored. */
TVU_API void tvu_profile_free(tvu_profile* profile);

/* ---- Exact conversions (since 1.2) ---- */

/* The exact path, beside the contract path of tvu_convert: the result is the
   double nearest (ties to even) the exact value of converting `value` under
   the units' exact values (each unit's definition evaluated without
   rounding, or the exact value its row states; tvu_unit_exact shows them),
   offsets included, rounded once: 1 L is 1000 mL, 100 degC is 212 degF,
   5.5 mm is 0.55 cm. Failure answers, pass-throughs and *result on failure
   are tvu_convert's. */
TVU_API int tvu_convert_exact(double value, int from, int to, double* result);

/* The array form, with tvu_convert_array's rules (in place and overlapping
   blocks, every result 0.0 on failure, TVU_FAILED for null arrays with a
   nonzero count); each result is what tvu_convert_exact gives. */
TVU_API int tvu_convert_exact_array(const double* values, int from, double* results, int to,
                                    size_t count);

/* The exact forms of tvu_convert_expression and tvu_convert_difference (and
   their array forms), with their answers. Each word counts with its exact
   value and each number as the decimal it spells ("0.1*m" is exactly a
   tenth of a metre). A text whose exact value needs more than 65,536 bits
   ("ft^64/in^63*…") answers TVU_FAILED. */
TVU_API int tvu_convert_expression_exact(double value, const char* from, const char* to,
                                         double* result);
TVU_API int tvu_convert_difference_exact(double value, const char* from, const char* to,
                                         double* result);
TVU_API int tvu_convert_expression_exact_array(const double* values, const char* from,
                                               double* results, const char* to, size_t count);
TVU_API int tvu_convert_difference_exact_array(const double* values, const char* from,
                                               double* results, const char* to, size_t count);

/* A value given as decimal text ("-273.15", "1e-3": an optional sign, digits
   with an optional point, an optional exponent; at most 800 digits, an
   exponent within 800 of zero) converted exactly as the decimal it spells,
   not as the double nearest it: "-273.15" degC is 0 K, where the double
   -273.15 gives 2.2737367544323207e-14 K. For outputs people read (unitsconv,
   python -m tivolen_units). TVU_FAILED, *result 0.0, for any other text;
   otherwise tvu_convert_expression_exact's answers. */
TVU_API int tvu_convert_decimal_exact(const char* value, const char* from, const char* to,
                                      double* result);
TVU_API int tvu_convert_decimal_difference_exact(const char* value, const char* from,
                                                 const char* to, double* result);

/* A unit's exact value as text, UTF-8 with its NUL: three lines,
   "factor F\noffset O\nsource S\n", F and O written as "0.3048", "5/9",
   "pi/180" or "625000/(58064*pi)", S "definition" where the value is the
   row's definition evaluated exactly, else the standard the row names
   ("NIST SP 811 (2008), B.9"). Buffer, size and *needed as for tvu_name;
   TVU_FAILED with *needed 0 for a code without a unit. */
TVU_API int tvu_unit_exact(int unit, char* buffer, size_t size, size_t* needed);

/* ---- Dialects and other systems' unit codes (since 1.2) ---- */

/* The languages of tvu_parse_unit_dialect. */
enum {
    TVU_DIALECT_DEFAULT = 0, /* this library's language, as tvu_parse_unit reads it */
    TVU_DIALECT_UCUM = 1,    /* UCUM's case-sensitive codes: "10*3/uL", "mm[Hg]", "kg/m2",
                                "24.h", "/min", "[ft_i]", "Cel", "{count}" */
    TVU_DIALECT_UDUNITS = 2  /* UDUNITS-2 and CF strings: "kg m-2 s-1", "W m-2 sr-1",
                                "1e-3 kg m-2", "meters per second", "degree_Celsius" */
};

/* Parses `text` written in `dialect`, as tvu_parse_unit does: TVU_OK with
   *out filled; otherwise *out untouched and *error_offset (when not null)
   set to the byte offset of the offending token. TVU_AMBIGUOUS for a text
   a reader may take for two units: a word of several units, a solidus
   followed by a multiplication without parentheses ("W/m*K": (W/m)*K or
   W/(m*K)?), 10 times a whole number ("10*3": 10^3 or 30?; in UCUM any two
   numbers multiplied, "2.3"); TVU_FAILED
   for any other refusal: an unknown word, a unit no factor converts (UCUM's
   special units such as "[pH]", logarithmic ones, offsets and reference
   times such as "days since 1970-01-01"), a unit of arbitrary value
   ("[IU]"), an unknown dialect (offset 0), a null `out`.
   TVU_NOT_INITIALIZED (offset 0) before the library has finished loading.
   UCUM atoms are evaluated from UCUM's own definitions (ucum-essence.xml,
   © Regenstrief Institute, under the UCUM licence); "Cel" and "[degF]" are
   the catalogue's DegreeCelsius and DegreeFahrenheit with their offsets.
   In every dialect |exponent| <= 64, for each written exponent and each
   exponent of the dimension at every step. */
TVU_API int tvu_parse_unit_dialect(const char* text, int dialect, tvu_unit_expression* out,
                                   size_t* error_offset);

/* Other systems' codes for the catalogue's units, from the library's own
   table (generated from QUDT.org's data, CC BY 4.0, and the buildingSMART
   IFC 4.3 tables). They answer from constant data, even before the library
   has finished loading. A unit argument is a type or symbol code; codes are
   UTF-8 and matched exactly, case and all. */
enum {
    TVU_CODES_UCUM = 1,   /* UCUM case-sensitive codes: "m", "[ft_i]", "Cel" */
    TVU_CODES_REC20 = 2,  /* UN/ECE Recommendation 20 common codes: "MTR", "KGM" */
    TVU_CODES_QUDT = 3,   /* QUDT unit identifiers: "M", "FT", "DEG_C" */
    TVU_CODES_IFC = 4,    /* IFC: "METRE", "MILLI METRE" (prefix, space, name), "foot" */
    TVU_CODES_UDUNITS = 5 /* UDUNITS-2 strings: "m", "ft", "lbf" */
};

/* How exactly a code names its unit. */
enum {
    TVU_CODE_EXACT = 1,       /* the system's factor and offset are the catalogue's (within 1e-12) */
    TVU_CODE_APPROXIMATE = 2, /* the same unit with a factor that departs (IFC's acre, 4046.86 m2) */
    TVU_CODE_LABEL_ONLY = 3   /* the same name; the system's value is not to be converted with */
};

/* Copies the unit's code in `system` (its first where the system has
   several) with its NUL into `buffer`; size rules as for tvu_name.
   TVU_FAILED, *needed 0, for a unit without a code there, an unknown system
   or a code without a unit. */
TVU_API int tvu_unit_code_in(int unit, int system, char* buffer, size_t size, size_t* needed);

/* The unit a code names in `system`, with its TVU_CODE_ exactness; each
   code names one unit, so tvu_unit_code_in of the answer names it again.
   `exactness` may be null. TVU_FAILED, outputs untouched, for a null or
   unknown text or system, or a null `unit`; a text longer than any code is
   refused without being read to its end. */
TVU_API int tvu_unit_from_code(const char* text, int system, int* unit, int* exactness);

/* What the system itself states for the unit's code: SI = value * factor +
   offset, its exactness, and the relative difference of its factor from the
   catalogue's, (factor - catalogue factor) / catalogue factor (about 8.8e-7
   for IFC's acre). Any output may be null. TVU_FAILED, outputs untouched,
   where tvu_unit_code_in fails. */
TVU_API int tvu_unit_code_reference(int unit, int system, int* exactness, double* factor,
                                    double* offset, double* relative_difference);

/* ---- Units a host defines, and levels (since 1.2) ---- */

/* A definitions object: units a host defines over the catalogue and over
   each other, read from a text, one definition a line:

       name [(symbol, symbol, ...)] = expression [@ offset]   [# note]

   ("bbl_d (bbl/d) = 42 gal/d", "degRe = 1.25 K @ 218.52"). `@ offset` puts
   the new unit's zero at `offset` of the expression's unit (v of it is
   v + offset of the expression's). `#` starts a comment; a definition's
   comment is its note. A definition may use the catalogue, the built-in
   definitions and the definitions above it. A name or symbol the library
   already reads (a catalogue word, a display text, any text that parses as
   an expression, a built-in definition or a level) is refused.
   Codes: unit type codes of groups 0xC0 to 0xFF, which the catalogue never
   uses. The built-in definitions ("%", "‰", "Gy", "Sv", "Bq", "kat",
   "slug", ...; readable through every call without definitions too) are
   0xC0001, 0xC0002, ... for ever; a host's definition takes its code from a
   hash of its name alone (groups 0xC1 to 0xFF), so a name has the same code
   in every text that loads: a host may store it. Two names of one text that
   hash alike are refused.
   An object is immutable once loaded: any number of threads may read it at
   once, but a load must not run while others read it. Every call below that
   takes a `tvu_definitions*` accepts null for the built-in definitions only. */
typedef struct tvu_definitions tvu_definitions;

/* Why a definitions text was refused (tvu_definitions_error). */
enum {
    TVU_DEFINITION_OK = 0,
    TVU_DEFINITION_MISSING_EQUALS = 1, /* a line that is no "name = expression" */
    TVU_DEFINITION_BAD_NAME = 2,       /* a name that is no word, starts with a digit or sign, or is
                                          longer than 128 characters */
    TVU_DEFINITION_WORD_IN_USE = 3,    /* a name or symbol the library already reads */
    TVU_DEFINITION_DUPLICATE = 4,      /* a name or symbol defined twice in the text */
    TVU_DEFINITION_BAD_SYMBOLS = 5,    /* a symbol list that is not "(a, b, ...)" */
    TVU_DEFINITION_BAD_EXPRESSION = 6, /* the expression does not parse */
    TVU_DEFINITION_BAD_OFFSET = 7,     /* an offset that is no finite decimal number */
    TVU_DEFINITION_CODE_COLLISION = 8, /* two names of the text hash to the same code */
    TVU_DEFINITION_MALFORMED_TEXT = 9, /* not UTF-8, a control character, or a null text */
    TVU_DEFINITION_TOO_LONG = 10,      /* more than 1 MiB (1,048,576 bytes) */
    TVU_DEFINITION_NOT_LOADED = 11     /* called before the library has finished loading */
};

/* A new, empty object (it reads the built-in definitions); null when memory
   is short. Free it with tvu_definitions_free (null is ignored). */
TVU_API tvu_definitions* tvu_definitions_new(void);
TVU_API void tvu_definitions_free(tvu_definitions* defs);

/* Reads a definitions text (UTF-8, NUL-terminated), replacing what the
   object held. TVU_OK; or TVU_FAILED with the object as it was (nothing is
   half-loaded) and *error_line, *error_column (when not null) the place of
   the problem, from 1, the column counting characters (0, 0 for a problem of
   the whole text); TVU_NOT_INITIALIZED before the library has finished
   loading. A null `defs` answers TVU_FAILED. */
TVU_API int tvu_definitions_load(tvu_definitions* defs, const char* text, size_t* error_line,
                                 size_t* error_column);

/* The object's last failed load: its TVU_DEFINITION_ problem (TVU_DEFINITION_OK
   after a load that succeeded, or none) and an English reason copied as
   tvu_name copies names. Either output may be null. */
TVU_API int tvu_definitions_error(const tvu_definitions* defs, int* problem, char* buffer,
                                  size_t size, size_t* needed);

/* The object's own units' codes in text order (for a null `defs`, the
   built-in ones), as tvu_units lists codes. */
TVU_API size_t tvu_definitions_units(const tvu_definitions* defs, int* codes, size_t capacity);

/* The code a name or symbol names: defined, built in, or a catalogue word
   (its type code). TVU_FAILED, *code untouched, for an unknown word. */
TVU_API int tvu_definitions_code(const tvu_definitions* defs, const char* word, int* code);

/* The twins of the calls that read a unit or an expression, reading the
   definitions too; with catalogue codes and texts they answer what their
   twins answer, bit for bit. A unit argument may be a defined code. In
   tvu_parse_unit_in, out->unit is the defined code when the whole text is
   one defined word. tvu_name_in copies a defined unit's name,
   tvu_unit_text_in its first symbol (its name when it has none),
   tvu_unit_note_in its note (its line's comment; "" when it has none) and
   tvu_format_in writes a value with that symbol ("42.5 bbl/d"; a catalogue
   unit with its preferred symbol's form). Not twinned: the array, exact and
   dialect forms, the resolver and the word service's calls (they read the
   catalogue's own words), value fields and profiles. */
TVU_API int tvu_parse_unit_in(const tvu_definitions* defs, const char* text,
                              tvu_unit_expression* out, size_t* error_offset);
TVU_API int tvu_convert_expression_in(const tvu_definitions* defs, double value, const char* from,
                                      const char* to, double* result);
TVU_API int tvu_convert_difference_in(const tvu_definitions* defs, double value,
                                      const char* from, const char* to, double* result);
TVU_API int tvu_convert_in(const tvu_definitions* defs, double value, int from, int to,
                           double* result);
TVU_API double tvu_factor_in(const tvu_definitions* defs, int from, int to);
TVU_API int tvu_to_si_in(const tvu_definitions* defs, double value, int unit, double* si);
TVU_API int tvu_from_si_in(const tvu_definitions* defs, double si, int unit, double* value);
TVU_API int tvu_unit_factor_in(const tvu_definitions* defs, int unit, double* factor,
                               double* offset);
TVU_API int tvu_dimension_in(const tvu_definitions* defs, int unit, int exponents[7]);
TVU_API int tvu_name_in(const tvu_definitions* defs, int code, char* buffer, size_t size,
                        size_t* needed);
TVU_API int tvu_unit_text_in(const tvu_definitions* defs, int unit, char* buffer, size_t size,
                             size_t* needed);
TVU_API int tvu_unit_note_in(const tvu_definitions* defs, int unit, char* buffer, size_t size,
                             size_t* needed);
TVU_API int tvu_format_in(const tvu_definitions* defs, double value, int unit, int number_format,
                          int precision, char* buffer, size_t size, size_t* needed);

/* Levels: logarithmic units, a kind of their own, never multiplied or
   divided. Ratio levels "bel", "dB" ("decibel"), "Np" ("neper"), 1 bel =
   10 dB = ln(10)/2 Np; power levels 10 lg(P/P0): "dBm" (1 mW), "dBW" (1 W),
   "dBk" (1 kW); root-power levels 20 lg(F/F0): "dBV" (1 V), "dBmV" (1 mV),
   "dBµV" or "dBuV" (1 µV), "dBu" (0.775 V), "dBµA" or "dBuA" (1 µA),
   "dB SPL" or "dBSPL" (20 µPa). ("B" is the catalogue's byte.) */
enum {
    TVU_LEVEL_OK = 0,
    TVU_LEVEL_NO_LEVEL = 1,        /* neither text is a level */
    TVU_LEVEL_ARITHMETIC = 2,      /* a level multiplied, divided or raised ("dBm/Hz") */
    TVU_LEVEL_UNKNOWN_UNIT = 3,    /* the linear side is no unit expression */
    TVU_LEVEL_OTHER_QUANTITY = 4,  /* a level and a unit or level of another quantity */
    TVU_LEVEL_NO_REFERENCE = 5,    /* a ratio level (dB) and a level against a reference (dBm) */
    TVU_LEVEL_RATIO_TO_LINEAR = 6, /* a ratio level and a linear unit: power or root power? */
    TVU_LEVEL_NOT_POSITIVE = 7,    /* a linear value of zero or less, or not finite */
    TVU_LEVEL_NOT_FINITE = 8,      /* a level that is NaN or infinite, or its linear value overflows */
    TVU_LEVEL_NOT_LOADED = 9       /* called before the library has finished loading */
};

/* Converts `value` between a level and its linear quantity in any unit
   ("30 dBm" is 1 "W"), or between levels of one quantity (dBm and dBW, dB
   and Np). TVU_OK; otherwise TVU_FAILED (TVU_NOT_INITIALIZED before the
   library has finished loading) with *result 0.0; a null `result` answers
   TVU_FAILED. tvu_level_problem gives the TVU_LEVEL_ reason of the same
   call, and its English text copied as tvu_name copies names (either output
   may be null; TVU_OK, reason TVU_LEVEL_OK and "", for a pair that converts). */
TVU_API int tvu_convert_level(double value, const char* from, const char* to, double* result);
TVU_API int tvu_level_problem(double value, const char* from, const char* to, int* problem,
                              char* buffer, size_t size, size_t* needed);

#ifdef __cplusplus
}
#endif

#endif
