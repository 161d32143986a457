// The catalogue written out a second time, independently of the library's
// own rows: every group with its tag, and every unit type with its code,
// global name, alias, symbols in order and the factor its definition gives.
// The tests compare the library against it character for character and bit
// for bit, so a misspelt symbol, a shifted number or a changed factor shows.
#ifndef TIVOLEN_UNITS_TESTS_CATALOGUE_REFERENCETABLE_H
#define TIVOLEN_UNITS_TESTS_CATALOGUE_REFERENCETABLE_H

#include <stddef.h>

#include "CatalogueFacts.h"

namespace reference {

/// The most symbols a unit type has.
constexpr size_t kMaxSymbols = 10;

struct Unit {
    int code;
    const wchar_t* name;   ///< the code's global name (its first unit-name record)
    const wchar_t* alias;  ///< the second unit-name record of the code, or null
    double factor;         ///< SI value of one unit (without the offset of a linear unit)
    const wchar_t* symbols[kMaxSymbols];  ///< symbols 1, 2, ...; null-padded
};

struct Group {
    int code;
    const wchar_t* name;
    size_t units;
    int tag[7];   ///< L, M, T, I, Theta, N, J
    bool shared;  ///< another group registers the same tag
};

constexpr size_t kUnitCount = TVU_FACTS_UNITS;
constexpr size_t kGroupCount = TVU_FACTS_GROUPS;

/// Grouped as the catalogue is documented (geometry first), ascending code
/// within each group.
extern const Unit kUnits[kUnitCount];
/// Ascending group code.
extern const Group kGroups[kGroupCount];

/// The number of symbols of a unit.
size_t SymbolCount(const Unit& unit);

}  // namespace reference

#endif
