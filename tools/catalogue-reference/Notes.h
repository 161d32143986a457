// The hand-written part of the catalogue reference: a plain note for each unit
// whose value departs from the one most references give, or whose definition
// a reader would otherwise have to guess.
#ifndef TIVOLEN_UNITS_TOOLS_CATALOGUE_REFERENCE_NOTES_H
#define TIVOLEN_UNITS_TOOLS_CATALOGUE_REFERENCE_NOTES_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace catalogue_reference {

struct UnitNote {
    ksv::IDesignPropertyUnits::teType unit;
    /// Markdown, UTF-8; one note per unit.
    const char* text;
};

extern const UnitNote kUnitNotes[];
extern const size_t kUnitNoteCount;

}  // namespace catalogue_reference

#endif
