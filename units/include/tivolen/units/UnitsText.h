// Symbols as text: how every symbol is written, and values formatted and read
// back the way each symbol writes them.
#ifndef TIVOLEN_UNITS_UNITSTEXT_H
#define TIVOLEN_UNITS_UNITSTEXT_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads.
///
/// Display texts: `kgPercm2` is "kg/cm²", `degreeF_OneChar` "℉", `Foot_Prime`
/// "′"; a global name is written as its unit's usual symbol (`Meter` is "m").
/// The ASCII form is for hosts that cannot show more ("kg/cm^2", "deg F").
///
/// Values: a value in the symbol's unit, written as the symbol writes it.
/// Plain symbols give the number and the display text ("1.50 kg/cm²"); the
/// composite symbols write their own forms:
///   Inch_FootPrimeInchDoublePrime            5′ 3.5″
///   Inch_FootPrimeDashInchDoublePrime        5′-3.5″
///   Inch_FootPrimeInchDoublePrime_Fraction   5′ 3 1/2″
///   Inch_FootPrimeDashInchDoublePrime_Fraction 5′-3 1/2″
///   Inch_DoublePrime_Fraction                63 1/2″
///   Inch_DoublePrimeDash_Fraction            63-1/2″
///   Degree_DegreeDegreeMinutePrimeSecondDoublePrime  12°34′56″
///   Degree_DegreedMinutePrimeSecondDoublePrime       12d34′56″
///   Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor
///                                            N 45°30′15″ E (the value is an azimuth)
///   Second_MinutePrimeSecondDoublePrime      1′30″ (the value is in seconds)
/// The number format and precision apply to the number, or to the last part
/// of a composite form (inches, seconds); a part that rounds up to a whole
/// unit carries into the next (11.996″ at two decimals is one foot more). For
/// the fraction forms the precision is the denominator, a power of two from 2
/// to 256, and the number format is not used. Numbers are written with '.'
/// whatever the locale. `eNumber` writes the shortest text that reads back as
/// the same double and ignores the precision; the other formats take a
/// precision from 0 to 99, as printf's %E, %e, %f, %G and %g do.
class TIVOLEN_UNITS_API UnitsText {
public:
    /// The display text of a symbol code; null for a code that is no symbol.
    /// The text belongs to the library and lives until it is unloaded.
    static const wchar_t* GetSymbolText(int symbol);
    /// The same as UTF-8, and the ASCII form; null for a code that is no symbol.
    static const char* GetSymbolTextUtf8(int symbol);
    static const char* GetSymbolTextAscii(int symbol);

    /// True for the symbols that write a value in a form of their own rather
    /// than as a number and a unit.
    static bool IsComposite(int symbol);

    /// Writes `value` into `buffer` (`size` code units) with its NUL. When
    /// the value can be written, *needed (when not null) receives the code
    /// units it needs with its NUL, even if the buffer is too small; otherwise
    /// it receives 0. eFailed, buffer untouched, for a code that is no symbol,
    /// a value that is NaN or infinite, a format outside 0–5, a precision
    /// the form refuses, a null buffer or a short one. The composite forms
    /// (except the bearing, which wraps) refuse magnitudes of 2^53 or more,
    /// where a double can no longer be split exactly into its parts.
    static ErrorCode Format(double value, int symbol, NumberFormat format, int precision,
                            wchar_t* buffer, size_t size, size_t* needed);
    /// The same into UTF-8 (sizes in bytes).
    static ErrorCode FormatUtf8(double value, int symbol, NumberFormat format, int precision,
                                char* buffer, size_t size, size_t* needed);

    /// Reads a value written for `symbol`: what Format writes, the ASCII forms
    /// (5'-3 1/2") and common typed variants (5 ft 3 in, 12d34'56"); a plain
    /// number may carry any symbol of its unit (5 ft for Foot_Prime) or none.
    /// The whole text must be read. eFailed, `value` untouched, for a code that is
    /// no symbol, a null text or a text that cannot be read; *errorOffset
    /// (when not null) then receives the offset, in code units, of the first
    /// character that cannot be read. A text longer than any value text,
    /// more than 4096 code units between its leading and trailing blanks,
    /// is refused at once, at the offset 4096 past its first non-blank.
    static ErrorCode ParseValue(const wchar_t* text, int symbol, double& value,
                                size_t* errorOffset);
    /// The same for UTF-8 text of `length` bytes, read in place (so with no
    /// limit on its length); offsets are in bytes.
    static ErrorCode ParseValueUtf8(const char* text, size_t length, int symbol, double& value,
                                    size_t* errorOffset);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
