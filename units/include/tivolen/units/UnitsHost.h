// What every host writes around the conversions, in the library instead: SI
// values in one call, a unit's factor and offset, the SI unit of a group,
// conversion that keeps to one group, the notes a unit carries, its aliases
// and the text to show for it, and the unit a person typed.
#ifndef TIVOLEN_UNITS_UNITSHOST_H
#define TIVOLEN_UNITS_UNITSHOST_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads. A unit
/// argument is a type code or a symbol code (which stands for its type);
/// the symbol field and bits 28-31 are not examined, as in FindConverter.
class TIVOLEN_UNITS_API UnitsHost {
public:
    // ---- SI values ---------------------------------------------------------

    /// The value in the coherent SI unit of the unit's dimension, computed by
    /// the unit's own converter (SI = value * factor + offset), bit for bit
    /// what every conversion computes on its way. eIncompatibleUnits with
    /// `si` set to 0.0 for a code without a unit. Like the conversions, it
    /// answers from constant data, even before the library has finished
    /// loading.
    static ErrorCode ToSi(double value, int unit, double& si);
    /// The SI value expressed in the unit ((si - offset) / factor); failures
    /// as for ToSi. FromSi(ToSi(v, a), b) gives Convert(v, a, b) exactly
    /// for units of different types, neither Unitless; where Convert passes
    /// the value through (equal types, Unitless) the round trip may differ in
    /// its last bit.
    static ErrorCode FromSi(double si, int unit, double& value);
    /// SI = value * factor + offset; the offset is 0.0 except for the
    /// temperatures with a shifted zero. eIncompatibleUnits, outputs
    /// untouched, for a code without a unit.
    static ErrorCode GetUnitFactor(int unit, double& factor, double& offset);
    /// The group's coherent SI unit: its first unit whose factor is exactly
    /// 1 and offset 0 (Pascal, not NewtonPerSquareMeter). eFailed, `unit`
    /// untouched, for a group without one (PartsPer, Concentration, ...) and
    /// for a code that is no group.
    static ErrorCode GetSiUnit(int group, int& unit);

    // ---- Strict conversion -------------------------------------------------

    /// Convert, refusing what the default lets through: units of different
    /// groups that share a dimension (torque and energy, angle and bit rate)
    /// and the Unitless pass-through. Those answer eDifferentGroups with
    /// `result` 0.0; everything else answers as Convert does.
    static ErrorCode ConvertStrict(double value, int from, double& result, int to);

    // ---- Notes, aliases, display -------------------------------------------

    /// The unit's note, Markdown in UTF-8: where its value departs from the
    /// one most references give, or what a reader would otherwise guess
    /// wrong. "" for a unit without a note; null for a code without a unit.
    static const char* GetUnitNote(int unit);
    /// The unit's alias (its second global name, which looks up to the same
    /// code), or null for a unit without one.
    static const wchar_t* GetAlias(int unit);
    /// Answers how many unit types have an alias; writes their type codes in
    /// ascending order when `units` is not null (room for the count).
    static size_t GetAliasedUnits(int* units);
    /// The symbol to show for a unit: the symbol whose display text is the
    /// unit's usual one ("ft" for Foot, not "Foot"), or 0 for a code without
    /// a unit. Its text is UnitsText::GetSymbolText of the code answered.
    static int GetPreferredSymbol(int unit);

    // ---- What a person typed -----------------------------------------------

    /// Resolve options, combined with |.
    enum ResolveOption : int {
        kResolveExact = 0,        ///< the exact words of the word service (UnitWords.h)
        kResolveIgnoreCase = 1,   ///< then the case rule: names, never short symbols
        kResolveGroups = 2,       ///< group names count too (after units and symbols)
        kResolveExpressions = 4,  ///< a unit expression ("kN/m^2"), before the case rule
    };
    /// The unit (or symbol, or group) a text names, in the one resolution
    /// order (UnitWords.h). First the exact words: a word decided as
    /// ambiguous ("ton", "lb", "MM", "㏄") is eAmbiguous with its candidates
    /// (their type codes, however few); a global name or alias gives the
    /// type code, a symbol the symbol code; a display text or a vocabulary
    /// word ("°F", "metre", "lbm") its unit's type code; a prefixed word
    /// ("kJ") the catalogue unit it equals, as an expression does; with
    /// kResolveGroups, a group name the group code. Then, with
    /// kResolveExpressions, the text read as a unit expression: the
    /// catalogue unit it equals exactly (same dimension, factor and offset;
    /// of several in one group the first, as kN/m^2 gives Kilopascal), or
    /// eAmbiguous when units of several groups do ("N*m" is Joule and
    /// NewtonMeter_Torque) or when the whole text is one shared word; one
    /// that equals none is eFailed here (UnitExpression converts it). A text
    /// of digits is a number there, never a code. Then, with
    /// kResolveIgnoreCase, the case rule for a text of one word: names and
    /// symbols of four or more characters equal to it when ASCII case is
    /// ignored, if they belong to one unit (its name's code before its
    /// symbols'), eAmbiguous if to several; a symbol of one to three
    /// characters never ("FT" is not "ft", "t" is never "T"). The parser
    /// applies the same rule to a one-word text, so kResolveExpressions
    /// applies it too. `count` receives the number of candidates (1 on eOk,
    /// 0 on eFailed); `candidates` receives their codes in catalogue order
    /// when it is not null and `capacity` holds them all (all or nothing).
    /// eFailed, `code` untouched, for a null, empty or unknown text and one
    /// longer than 4 MiB (an expression may be longer than any name).
    static ErrorCode Resolve(const wchar_t* text, int options, int& code, int* candidates,
                             size_t capacity, size_t& count);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
