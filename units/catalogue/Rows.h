// The shape of a catalogue row and the lookups over the rows: what the name
// tables and the builder read. The notation definitions are written in lives
// in catalogue/Catalogue.h, which only the catalogue sources and the builder
// need.
#ifndef TIVOLEN_UNITS_CATALOGUE_ROWS_H
#define TIVOLEN_UNITS_CATALOGUE_ROWS_H

#include <stddef.h>

#include <tivolen/units/UnitConverter.h>

#include "core/StringBlob.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

using ksv::IDesignPropertyUnits::teType;

class Resolver;

/// Builds the converter of one row.
typedef UnitConverter* (*Definition)(Resolver&);
/// Builds the converter of a group's row at an index (from 0).
typedef UnitConverter* (*DefineFunction)(size_t index, Resolver&);

/// How a symbol writes a value. Most symbols are kPlain: the number, then the
/// display text. The composite forms place their own marks between the parts.
enum class SymbolForm : unsigned char {
    kPlain,
    kFeetInches,              // 5′ 3.5″
    kFeetDashInches,          // 5′-3.5″
    kFeetInchesFraction,      // 5′ 3 1/2″
    kFeetDashInchesFraction,  // 5′-3 1/2″
    kInchesFraction,          // 63 1/2″
    kInchesDashFraction,      // 63-1/2″
    kDegreesMinutesSeconds,   // 12°34′56″
    kDegreesDMinutesSeconds,  // 12d34′56″
    kBearing,                 // N 45°30′15″ E, from an azimuth in degrees
    kMinutesSeconds,          // 1′30″, from seconds
};

/// One symbol of a row: its identifier (its global name) and how it is
/// written. The rows are written with texts (catalogue/Catalogue.h) and
/// compiled into offsets over each group's blobs.
///
/// How an identifier reads: `Per` is a solidus, a trailing 2 or 3 and the
/// `sq`/`cu` prefixes are squares and cubes, `mu` (and a lone `u` in ASCII
/// spellings) is the micro sign, `deg`/`degree` is the degree sign, `Omega` is
/// the ohm's omega, `Prime`/`DoublePrime` are the prime marks, `dot` is a full
/// stop, a qualifier after an underscore is written in parentheses, and each
/// `_OneChar` symbol is the single Unicode character of that name (㎏ is
/// SQUARE KG). A global name or a code name such as `Lbforce` is written as the
/// unit's usual symbol. A composite form (feet and inches, degrees, minutes and
/// seconds) is written with the marks it places between its parts; the value
/// formatter places them.
///
/// A few symbols depart from their identifier, which read literally would
/// write another unit: `kmPerm3` and `kmPercum` belong to kilogram per cubic
/// metre (kg/m³), `LPercum` to litre per second and cubic metre (L/(s·m³)),
/// `mLPerd` to a million litres a day (ML/d, not millilitres), and `cufm` and
/// `fm3` to the cubic fathom (fath³, not femtometres).
///
/// A record's offsets are 16 bits (a group's blobs are short), so that a
/// symbol takes 8 bytes and a row 20.
struct SymbolRecord {
    blob::ShortOffset identifier;  ///< its global name; for symbol 1, null when it is the unit's
    blob::ShortOffset text;        ///< how the symbol is written on screen or paper, UTF-8
    blob::ShortOffset ascii;       ///< the ASCII form for hosts that cannot show more, or null
    SymbolForm form;
    unsigned char group;  ///< the group number, whose blob holds the texts

    /// The symbol's global name; for symbol 1, null when it is the unit's
    /// global name (UnitRow::Symbol(1) answers it).
    const wchar_t* Identifier() const;
    /// How the symbol is written on screen or paper, UTF-8.
    const char* Text() const;
    /// The ASCII form for hosts that cannot show more: the text itself when
    /// that is ASCII already.
    const char* Ascii() const;
};

struct UnitRow {
    int number;   ///< unit number within the group
    teType code;  ///< type code: group code + number
    blob::ShortOffset name;
    blob::ShortOffset alias;
    blob::ShortOffset note;
    blob::ShortOffset definitionText;
    unsigned short firstSymbol;  ///< symbol 1's place in the group's symbols
    unsigned short symbolCount;

    /// The global name, the type code's first unit-name record.
    const wchar_t* Name() const;
    /// A second unit-name record for the code, or null.
    const wchar_t* Alias() const;
    /// Where the value departs from the one most references give, or what a
    /// reader would otherwise have to guess: Markdown in UTF-8, or null.
    const char* Note() const;
    /// The definition's text, in generators built to read it; else null.
    const char* DefinitionText() const;
    /// Builds the row's converter from its definition in the catalogue.
    UnitConverter* Define(Resolver& resolver) const;

    const wchar_t* FirstSymbol() const;
    size_t SymbolCount() const { return symbolCount; }
    /// The record of symbol k (1-based), or null past the last one.
    const SymbolRecord* Record(size_t k) const;
    /// The identifier of symbol k (1-based), or null past the last one.
    const wchar_t* Symbol(size_t k) const;
};

/// A group's compiled rows: the rows, their symbols (each row's from its
/// firstSymbol on), the blobs their offsets point into, and what builds a
/// row's converter from its definition: null in the catalogue's own rows,
/// whose definitions DefinitionsOfGroup gives, so that only what builds
/// converters from definitions (the builder, in tests and generators) keeps
/// them.
struct GroupRows {
    const UnitRow* rows;
    size_t count;
    const SymbolRecord* symbols = nullptr;
    const char* text = nullptr;
    const wchar_t* wide = nullptr;
    DefineFunction define = nullptr;

    const char* Text(blob::Offset offset) const {
        return offset == blob::kNull ? nullptr : text + offset;
    }
    const wchar_t* Wide(blob::Offset offset) const {
        return offset == blob::kNull ? nullptr : wide + offset;
    }
};

/// The number of groups the catalogue holds.
constexpr int kGroupCount = 0
#define GROUP(number, ...) +1
#include "catalogue/Groups.def"
    ;

/// The rows of group number 1 to kGroupCount, in ascending unit number; an
/// empty span for any other number.
GroupRows RowsOfGroup(int group);

/// What builds the converters of group number g's rows from their
/// definitions; null for any other number.
DefineFunction DefinitionsOfGroup(int group);

/// The row of an exact type code (no symbol or high bits), or null.
const UnitRow* FindRow(int typeCode);

/// A symbol as the layers above read it: its code, its row, its number in
/// the row (1-based) and its record. Empty (no row) for a code that is no
/// symbol.
struct SymbolRef {
    int code = 0;
    const UnitRow* row = nullptr;
    size_t number = 0;
    const SymbolRecord* record = nullptr;

    explicit operator bool() const { return record != nullptr; }
    const wchar_t* Identifier() const { return row->Symbol(number); }
};

/// The symbol of a symbol code (symbol number in bits 20 to 27 over an exact
/// type code), or an empty one.
SymbolRef FindSymbol(int symbolCode);

/// The number of symbols the catalogue holds.
size_t SymbolTotal();

/// A symbol's place among all symbols in catalogue order (by type code, then
/// symbol number), from 0 to SymbolTotal() - 1: an index for per-symbol
/// tables built above the catalogue.
size_t SymbolOrdinal(const SymbolRef& symbol);

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
