// The shape of a catalogue row and the lookups over the rows: what the name
// tables and the builder read. The notation definitions are written in lives
// in catalogue/Catalogue.h, which only the catalogue sources and the builder
// need.
#ifndef TIVOLEN_UNITS_CATALOGUE_ROWS_H
#define TIVOLEN_UNITS_CATALOGUE_ROWS_H

#include <stddef.h>

#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

using ksv::IDesignPropertyUnits::teType;

class Resolver;

/// Builds the converter of one row.
typedef UnitConverter* (*Definition)(Resolver&);

/// The most further symbols a unit has (symbol 1 is held apart).
constexpr int kMaxFurtherSymbols = 9;

struct UnitRow {
    int number;              ///< unit number within the group
    teType code;             ///< type code: group code + number
    const wchar_t* name;     ///< global name, the type code's first unit-name record
    const wchar_t* alias;    ///< a second unit-name record for the code, or null
    const wchar_t* symbol1;  ///< symbol 1 when it differs from the global name, or null
    const wchar_t* further[kMaxFurtherSymbols];  ///< symbols 2, 3, ...; null-padded
    Definition define;
    /// The definition's text, in generators built to read it; else null.
    const char* definitionText;
    /// Where the value departs from the one most references give, or what a
    /// reader would otherwise have to guess: Markdown in UTF-8, or null.
    const char* note = nullptr;

    const wchar_t* FirstSymbol() const { return symbol1 != nullptr ? symbol1 : name; }
    size_t SymbolCount() const {
        size_t n = 1;
        while (n - 1 < kMaxFurtherSymbols && further[n - 1] != nullptr)
            ++n;
        return n;
    }
    /// Symbol k (1-based), or null past the last one.
    const wchar_t* Symbol(size_t k) const {
        if (k == 1)
            return FirstSymbol();
        if (k < 2 || k - 2 >= kMaxFurtherSymbols)
            return nullptr;
        return further[k - 2];
    }
};

struct GroupRows {
    const UnitRow* rows;
    size_t count;
};

/// The number of groups the catalogue holds.
constexpr int kGroupCount = 0
#define GROUP(number, ...) +1
#include "catalogue/Groups.def"
    ;

/// The unit count of group number g is entry g - 1.
constexpr int kGroupUnitCounts[kGroupCount] = {
#define GROUP(number, name, units, ...) units,
#include "catalogue/Groups.def"
};

/// The rows of group number 1 to kGroupCount, in ascending unit number; an
/// empty span for any other number.
GroupRows RowsOfGroup(int group);

/// The row of an exact type code (no symbol or high bits), or null.
const UnitRow* FindRow(int typeCode);

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
