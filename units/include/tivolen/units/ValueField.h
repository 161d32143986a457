// Value fields: what a person types in any unit of a field's quantity, read
// into the field's unit and into SI; values written with display options;
// rounding to a drawing's step; and the usual units of a group per system.
// The display profiles that combine them per group are in DisplayProfile.h.
#ifndef TIVOLEN_UNITS_VALUEFIELD_H
#define TIVOLEN_UNITS_VALUEFIELD_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads. The
/// constants have the values of the C interface's TVU_READ_, TVU_FORMAT_,
/// TVU_ROUND_ and TVU_SYSTEM_ constants, where each is documented.
class TIVOLEN_UNITS_API ValueField {
public:
    /// Why a text was refused (TVU_READ_ in tivolen_units.h).
    enum ReadReason : int {
        eReadOk = 0,
        eReadEmpty = 1,
        eReadNotANumber = 2,
        eReadUnknownUnit = 3,
        eReadAmbiguousUnit = 4,
        eReadOtherQuantity = 5,
        eReadBadUnit = 6,
        eReadInchesOverFoot = 7,
        eReadPartOverSixty = 8,
        eReadFractionalPart = 9,
        eReadBadFraction = 10,
        eReadBadBearing = 11,
        eReadOutOfRange = 12,
        eReadDecimalSeparator = 13,
        eReadTooLong = 14,
        eReadMalformedText = 15,
        eReadUnknownField = 16,
        eReadNotLoaded = 17
    };
    /// A refusal: its reason, and the bytes of the text it is about.
    struct ReadError {
        int reason;
        size_t offset;
        size_t length;
    };
    /// Options of ReadValue, combined with |.
    enum ReadOption : int {
        kReadDecimalComma = 1  ///< ',' is the decimal separator, and '.' is refused in numbers
    };
    /// Options of FormatValue, combined with | (one grouping at most).
    enum FormatOption : int {
        kFormatAscii = 1,
        kFormatNoSymbol = 2,
        kFormatDecimalComma = 4,
        kFormatNoZeroFeet = 8,
        kFormatNoZeroInches = 16,
        kFormatGroupComma = 32,
        kFormatGroupPeriod = 64,
        kFormatGroupSpace = 128,
        kFormatGroupApostrophe = 256
    };
    enum System : int { kSystemSi = 1, kSystemMetric = 2, kSystemUs = 3, kSystemImperial = 4 };

    /// Reads `length` bytes of UTF-8 for the field `field` (a unit type or a
    /// symbol code; the symbol gives the field's form). eOk with `value` in
    /// the field's unit and `si` in the group's coherent SI unit; eFailed
    /// with `error` filled and the values untouched otherwise
    /// (eNotInitialized before the library has finished loading).
    static ErrorCode ReadValue(const char* text, size_t length, int field, int options,
                               double& value, double& si, ReadError& error);
    /// A short English reason ("inches must be under 12"), never null.
    static const char* DescribeReason(int reason);

    /// UnitsText::FormatUtf8 with display options; a negative precision is
    /// the form's default (DefaultPrecision).
    static ErrorCode FormatValue(double value, int symbol, NumberFormat format, int precision,
                                 int options, char* buffer, size_t size, size_t* needed);
    /// The precision to use when none is given: 16 (sixteenths of an inch)
    /// for the fraction forms, 6 for the others; -1 for a code that is no
    /// symbol.
    static int DefaultPrecision(int symbol);

    /// MathUtilities::_round, bit for bit; eFailed for a mode outside 0-2.
    static ErrorCode Round(double value, double step, int mode, double& result);

    /// The usual units of a group in a system, in menu order; type codes,
    /// or a symbol code where a composite form is the usual display (feet
    /// and inches). Answers the count, writes the codes when `codes` is not
    /// null and `capacity` holds them all.
    static size_t UsualUnits(int group, int system, int* codes, size_t capacity);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
