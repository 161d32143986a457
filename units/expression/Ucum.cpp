// The UCUM dialect's atoms: UCUM's own units and prefixes, evaluated from
// ucum-essence.xml into UcumAtoms.inc (generators/ucum-atoms), looked up
// case-sensitively, whole atoms before prefixed ones (no prefixed atom of
// UCUM spells another atom).
#include <wchar.h>

#include "core/StringBlob.h"
#include "expression/Dialects.h"
#include "expression/Words.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

namespace {

enum class UcumKind {
    kValue,       // a factor and a dimension
    kCelsius,     // Cel: the catalogue's DegreeCelsius, with its offset
    kFahrenheit,  // [degF]: the catalogue's DegreeFahrenheit, with its offset
    kSpecial,     // a function of its value (logarithmic, or an offset the catalogue lacks)
    kArbitrary,   // of arbitrary value, or defined by one
};

// A factor is factor × 10^tens: an integer times a power of ten where the
// definition's value is one, so that powers of ten multiply exactly.
struct UcumPrefix {
    const char* code;
    double factor;
    int tens;
};

struct UcumAtomRow {
    const char* code;
    double factor;
    int tens;
    int tag[7];
    bool metric;  // prefixes join it
    UcumKind kind;
};

// The generated tables, read only while compiling the ones below.
#include "expression/UcumAtoms.inc"

// The tables compiled: each code an offset into its table's blob.
struct Prefix {
    blob::Offset code;
    double factor;
    int tens;
};
constexpr auto kCompilePrefix = [](auto& texts, const UcumPrefix& e) {
    return Prefix{texts.Add(e.code), e.factor, e.tens};
};
constexpr auto kPrefixes = TIVOLEN_STRING_BLOB_TABLE(kUcumPrefixes, kCompilePrefix);

// 24 bytes an atom: its powers of ten and exponents are small.
struct Atom {
    double factor;
    blob::Offset code;
    short tens;
    signed char tag[7];
    bool metric;
    UcumKind kind;
};
constexpr signed char SmallExponent(int e) {
    if (e < -128 || e > 127)
        throw "a UCUM atom's exponent beyond a byte";
    return static_cast<signed char>(e);
}
constexpr auto kCompileAtom = [](auto& texts, const UcumAtomRow& e) {
    if (e.tens < -32768 || e.tens > 32767)
        throw "a UCUM atom's power of ten beyond 16 bits";
    Atom atom{e.factor, texts.Add(e.code), static_cast<short>(e.tens), {}, e.metric, e.kind};
    for (int i = 0; i < 7; ++i)
        atom.tag[i] = SmallExponent(e.tag[i]);
    return atom;
};
constexpr auto kAtoms = TIVOLEN_STRING_BLOB_TABLE(kUcumAtoms, kCompileAtom);

// Byte order of an ASCII code against a wide word (whose characters beyond
// ASCII order after every code).
int Compare(const char* code, const wchar_t* word, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned long c = static_cast<unsigned char>(code[i]);
        if (c == 0)
            return -1;
        const unsigned long w = static_cast<unsigned long>(word[i]);
        if (c != w)
            return c < w ? -1 : 1;
    }
    return code[length] == 0 ? 0 : 1;
}

template <class Table>
auto Find(const Table& rows, const wchar_t* word, size_t length) -> decltype(&rows[0]) {
    size_t low = 0;
    size_t high = rows.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int order = Compare(rows.texts.Text(rows[middle].code), word, length);
        if (order == 0)
            return &rows[middle];
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

DialectAtom None() {
    DialectAtom atom = {DialectAtom::kNone,    0.0, 0,
                        {0, 0, 0, 0, 0, 0, 0}, 0,   UnitExpression::eUnknownWord};
    return atom;
}

// The catalogue's unit of a global name, through the word service.
int CatalogueUnit(const wchar_t* name) {
    const WordMatch match = ResolveWord(name, wcslen(name));
    return match.kind == WordMatch::kUnit ? match.unit : 0;
}

DialectAtom FromRow(const Atom& row, const Prefix* prefix) {
    DialectAtom atom = None();
    switch (row.kind) {
        case UcumKind::kValue:
            atom.kind = DialectAtom::kValue;
            atom.factor = prefix != nullptr ? prefix->factor * row.factor : row.factor;
            atom.tens = prefix != nullptr ? prefix->tens + row.tens : row.tens;
            for (int i = 0; i < 7; ++i)
                atom.tag[i] = row.tag[i];
            return atom;
        case UcumKind::kCelsius:
        case UcumKind::kFahrenheit:
            // A temperature with an offset has no prefixed form.
            if (prefix == nullptr) {
                atom.unit = CatalogueUnit(row.kind == UcumKind::kCelsius ? L"DegreeCelsius"
                                                                         : L"DegreeFahrenheit");
                if (atom.unit != 0) {
                    atom.kind = DialectAtom::kUnit;
                    return atom;
                }
            }
            atom.kind = DialectAtom::kRefused;
            atom.problem = UnitExpression::eSpecialUnit;
            return atom;
        case UcumKind::kSpecial:
            atom.kind = DialectAtom::kRefused;
            atom.problem = UnitExpression::eSpecialUnit;
            return atom;
        case UcumKind::kArbitrary:
            atom.kind = DialectAtom::kRefused;
            atom.problem = UnitExpression::eArbitraryUnit;
            return atom;
    }
    return atom;
}

}  // namespace

DialectAtom UcumAtom(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0)
        return None();
    if (const Atom* row = Find(kAtoms, word, length))
        return FromRow(*row, nullptr);
    // A prefix (one or two characters) and a metric atom.
    for (size_t size = 1; size <= 2 && size < length; ++size) {
        const Prefix* prefix = Find(kPrefixes, word, size);
        if (prefix == nullptr)
            continue;
        const Atom* row = Find(kAtoms, word + size, length - size);
        if (row != nullptr && row->metric)
            return FromRow(*row, prefix);
    }
    return None();
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
