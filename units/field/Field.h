// The field layer's own pieces, shared by ValueField, the display profiles
// and the C interface.
#ifndef TIVOLEN_UNITS_FIELD_FIELD_H
#define TIVOLEN_UNITS_FIELD_FIELD_H

#include <stddef.h>

#include <string>

#include <tivolen/units/ValueField.h>

#include "catalogue/Rows.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace field {

/// The grouping options of FormatValue, all of them.
constexpr int kGroupingOptions = ValueField::kFormatGroupComma | ValueField::kFormatGroupPeriod |
                                 ValueField::kFormatGroupSpace | ValueField::kFormatGroupApostrophe;

/// Writes `value` in `symbol`'s unit with the display options; false for
/// what UnitsText::FormatUtf8 refuses and for options that contradict each
/// other (two groupings, or grouping with the decimal separator's mark).
bool Format(double value, int symbol, int numberFormat, int precision, int options,
            std::string& out);

/// Reads a field's text. `grouping` is one grouping option of FormatValue
/// (or 0): its mark between groups of three digits is read past, as the
/// display profiles write it.
ErrorCode Read(const char* text, size_t length, int field, int options, int grouping, double& value,
               double& si, ValueField::ReadError& error);

/// The precision used when none is given, for a symbol of this form.
int DefaultPrecision(catalogue::SymbolForm form);

/// The symbol that shows a field: the symbol itself, or a unit type's
/// preferred symbol; 0 for a code that is neither.
int FieldSymbol(int field);

}  // namespace field
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
