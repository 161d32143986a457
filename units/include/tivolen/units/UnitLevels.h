// Levels: logarithmic units, a kind of their own. A level is never
// multiplied or divided; it converts to its linear quantity and back, and to
// the other levels of the same quantity.
//
//   ratio levels (no reference):   bel, dB (decibel), Np (neper);
//                                   1 B = 10 dB = ln(10)/2 Np
//   power levels, 10 log10(P/P0):  dBm (1 mW), dBW (1 W), dBk (1 kW)
//   root-power levels, 20 log10(F/F0):
//                                   dBV (1 V), dBmV (1 mV), dBµV or dBuV (1 µV),
//                                   dBu (√0.6 V, 0.775 V), dBµA or dBuA (1 µA),
//                                   dB SPL or dBSPL (20 µPa, sound pressure in air)
//
// "B" is the catalogue's byte, so the bel is written "bel".
#ifndef TIVOLEN_UNITS_UNITLEVELS_H
#define TIVOLEN_UNITS_UNITLEVELS_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads.
class TIVOLEN_UNITS_API UnitLevels {
public:
    /// Why a level conversion was refused.
    enum Problem : int {
        eNoProblem = 0,
        eNoLevel = 1,          ///< neither text is a level (convert them as expressions)
        eLevelArithmetic = 2,  ///< a level multiplied, divided or raised ("dBm/Hz")
        eUnknownUnit = 3,      ///< the linear side is no unit expression
        eOtherQuantity = 4,    ///< a level and a unit (or level) of another quantity
        eNoReference = 5,      ///< a ratio level (dB, Np) and a level against a reference
        eRatioToLinear = 6,    ///< a ratio level and a linear unit: power or root power?
        eNotPositive = 7,      ///< a linear value of zero or less, or not finite, has no level
        eNotFinite = 8,        ///< a level that is NaN or infinite, or its linear value overflows
        eNotLoaded = 9         ///< called before the library has finished loading
    };

    /// Converts `value` from `from` to `to` (UTF-8): a level to its linear
    /// unit or any unit of its quantity ("30 dBm" is 1 W), a linear value to
    /// a level, or a level to another level of the same quantity (dBm to
    /// dBW, dB to Np). eOk with `result`; otherwise eFailed (eNotInitialized
    /// for eNotLoaded), `result` 0.0, and `problem` saying why.
    static ErrorCode Convert(double value, const char* from, const char* to, double& result,
                             Problem& problem);
    /// True when the text is one level word.
    static bool IsLevel(const char* text);
    /// A short English reason, never null.
    static const char* DescribeProblem(Problem problem);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
