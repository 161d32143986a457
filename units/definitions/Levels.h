// The level words (UnitLevels.h), for the built-in definitions, which answer
// them to the grammar as levels.
#ifndef TIVOLEN_UNITS_DEFINITIONS_LEVELS_H
#define TIVOLEN_UNITS_DEFINITIONS_LEVELS_H

#include <stddef.h>

#include "core/StringBlob.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace definitions {

/// One level word.
struct Level {
    blob::Offset word;
    blob::Offset utf8;
    /// 10 for a power level, 20 for a root-power level; 0 for a ratio level.
    double multiplier;
    /// A ratio level: bels per unit of it. A referenced level: the reference's value.
    double value;
    blob::Offset unit;

    const wchar_t* Word() const;
    const char* Utf8() const;
    /// A referenced level: the reference's unit (catalogue text); null for a ratio level.
    const char* Unit() const;
};

/// The level a whole word is, or null.
const Level* FindLevel(const wchar_t* word, size_t length);
const Level* FindLevel(const char* text);

}  // namespace definitions
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
