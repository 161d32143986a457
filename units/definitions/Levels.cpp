/*
 * Converts values between logarithmic levels and linear units. A constant table gives each level
 * word its multiplier, value and reference unit, and the FindLevel overloads search it by exact
 * spelling, one for wide text and one for UTF-8. UnitLevels::Convert looks both texts up there
 * first, hands a text that is no level to the expression parser, and crosses between scales
 * through a linear value in the reference's unit. It needs the registry built, since references
 * are themselves parsed as unit expressions.
 */
#include "definitions/Levels.h"

#include <math.h>
#include <string.h>
#include <wchar.h>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitLevels.h>

#include "expression/Parser.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace definitions {

namespace {

// 1 Np = 2 / ln(10) B: a field level ln(F/F0) Np is 2 lg(F/F0) B, a power
// level ln(P/P0)/2 Np is lg(P/P0) B (ISO 80000-3).
constexpr double kBelsPerNeper = 2.0 / 2.302585092994046;

// Sources: the IEC 60027-3 and ISO 80000-3 definitions of the bel, decibel
// and neper; the references as ITU-R V.574 writes them (dBm, dBW, dBV, dBµV,
// dBu of 0.775 V, the root of 0.6 V² for 1 mW into 600 Ω) and ISO 1683 (20
// µPa for sound pressure in air).
struct LevelSource {
    const wchar_t* word;
    const char* utf8;
    // 10 for a power and 20 for a root-power quantity, because power goes as the square. Ratio
    // levels hold 0, so they must never reach Linear, which divides by it.
    double multiplier;
    // For a ratio level, its size in bels (0.1 for dB); for a referenced one, the linear amount at
    // level 0, counted in `unit`.
    double value;
    // Null marks a ratio level. Any other text must parse as a unit expression, or Convert answers
    // eUnknownUnit.
    const char* unit;
};

// Alternative spellings are rows of their own, so dB to decibel misses Convert's same-row shortcut
// and is computed as value * 0.1 / 0.1.
constexpr LevelSource kLevelSource[] = {
    {L"bel", "bel", 0.0, 1.0, nullptr},
    {L"dB", "dB", 0.0, 0.1, nullptr},
    {L"decibel", "decibel", 0.0, 0.1, nullptr},
    {L"Np", "Np", 0.0, kBelsPerNeper, nullptr},
    {L"neper", "neper", 0.0, kBelsPerNeper, nullptr},
    {L"dBm", "dBm", 10.0, 1.0, "mW"},
    {L"dBW", "dBW", 10.0, 1.0, "W"},
    {L"dBk", "dBk", 10.0, 1.0, "kW"},
    {L"dBV", "dBV", 20.0, 1.0, "V"},
    {L"dBmV", "dBmV", 20.0, 1.0, "mV"},
    {L"dB\u00B5V", "dB\u00B5V", 20.0, 1.0, "\u00B5V"},
    {L"dBuV", "dBuV", 20.0, 1.0, "\u00B5V"},
    {L"dBu", "dBu", 20.0, 0.7745966692414834, "V"},
    {L"dB\u00B5A", "dB\u00B5A", 20.0, 1.0, "\u00B5A"},
    {L"dBuA", "dBuA", 20.0, 1.0, "\u00B5A"},
    {L"dBSPL", "dBSPL", 20.0, 2e-5, "Pa"},
    {L"dB SPL", "dB SPL", 20.0, 2e-5, "Pa"},
};

// The levels compiled: their texts in one blob.
constexpr auto kCompileLevel = [](auto& texts, const LevelSource& e) {
    return Level{texts.Add(e.word), texts.Add(e.utf8), e.multiplier, e.value, texts.Add(e.unit)};
};
constexpr auto kLevels = TIVOLEN_STRING_BLOB_TABLE(kLevelSource, kCompileLevel);

}  // namespace

// The fields hold what texts.Add returned, so a Level resolves only against the blob of kLevels.
const wchar_t* Level::Word() const {
    return kLevels.texts.Wide(word);
}
const char* Level::Utf8() const {
    return kLevels.texts.Text(utf8);
}
const char* Level::Unit() const {
    return kLevels.texts.Text(unit);
}

const Level* FindLevel(const wchar_t* word, size_t length) {
    for (const Level& level : kLevels) {
        // Comparing lengths first keeps "dB" from matching the start of "dBm" and lets `word` come
        // without a terminator.
        if (wcslen(level.Word()) == length && wmemcmp(level.Word(), word, length) == 0)
            return &level;
    }
    return nullptr;
}

// Null is no level. The whole text must match, case included, so "dBm/Hz" is not found here and
// goes on to the parser.
const Level* FindLevel(const char* text) {
    if (text == nullptr)
        return nullptr;
    for (const Level& level : kLevels) {
        if (strcmp(level.Utf8(), text) == 0)
            return &level;
    }
    return nullptr;
}

}  // namespace definitions

namespace {

using definitions::Level;
using P = UnitLevels::Problem;

// Zeroes the result on each refusal, so a caller never reads a stale number; only eNotLoaded gets
// an error code of its own.
ErrorCode Refuse(P why, P& problem, double& result) {
    problem = why;
    result = 0.0;
    return why == UnitLevels::eNotLoaded ? eNotInitialized : eFailed;
}

// The linear value of a referenced level, in its reference's unit.
double Linear(const Level& level, double value) {
    // 30 dBm gives 1.0 * 10^(30 / 10) = 1000, in mW.
    return level.value * pow(10.0, value / level.multiplier);
}

// The inverse of Linear. `linear` must be positive: log10 gives minus infinity for 0 and NaN below
// it, so callers check first.
double LevelOf(const Level& level, double linear) {
    return level.multiplier * log10(linear / level.value);
}

// A UTF-8 text as the C interface reads it (with the built-in definitions).
bool ParseText(const char* text, UnitExpression& out) {
    if (text == nullptr)
        return false;
    // Counting one past the limit lets an over-long text arrive as too long instead of cut to a
    // length that fits, without scanning all of it.
    expression::ParseUtf8(text, strnlen(text, expression::kMaxTextLength + 1), out);
    return out.IsValid();
}

// A linear side: parsed, or why not.
P ReadLinear(const char* text, UnitExpression& out) {
    if (!ParseText(text, out))
        return out.GetProblem() == UnitExpression::eSpecialUnit ? UnitLevels::eLevelArithmetic
                                                                : UnitLevels::eUnknownUnit;
    return UnitLevels::eNoProblem;
}

bool Reference(const Level& level, UnitExpression& out) {
    return ParseText(level.Unit(), out);
}

// Compares dimension only, not scale: mW and kW agree.
bool SameDimension(const UnitExpression& a, const UnitExpression& b) {
    return memcmp(a.GetDimTag(), b.GetDimTag(), sizeof(int) * 7) == 0;
}

}  // namespace

ErrorCode UnitLevels::Convert(double value, const char* from, const char* to, double& result,
                              Problem& problem) {
    if (!RegistryBuilt())
        return Refuse(eNotLoaded, problem, result);
    const Level* source = definitions::FindLevel(from);
    const Level* target = definitions::FindLevel(to);
    // Neither side is a level, so nothing is converted even if both parse; they are read only to
    // choose the reason.
    if (source == nullptr && target == nullptr) {
        UnitExpression a;
        UnitExpression b;
        const P pa = ReadLinear(from, a);
        const P pb = ReadLinear(to, b);
        return Refuse(
            pa == eLevelArithmetic || pb == eLevelArithmetic ? eLevelArithmetic : eNoLevel, problem,
            result);
    }
    // Applies to a level source only; a linear value is checked further down, where a non-finite
    // one is reported as eNotPositive.
    if (source != nullptr && !isfinite(value))
        return Refuse(eNotFinite, problem, result);
    if (source != nullptr && target != nullptr) {
        // Returns the value untouched, free of the rounding that pow and log10 would add.
        if (source == target) {
            problem = eNoProblem;
            result = value;
            return eOk;
        }
        const bool ratioSource = source->Unit() == nullptr;
        const bool ratioTarget = target->Unit() == nullptr;
        if (ratioSource != ratioTarget)
            return Refuse(eNoReference, problem, result);
        if (ratioSource) {
            problem = eNoProblem;
            // Both sizes are in bels: 1 Np to dB is 1 * 0.8686 / 0.1, about 8.686.
            result = value * source->value / target->value;
            return eOk;
        }
        UnitExpression a;
        UnitExpression b;
        if (!Reference(*source, a) || !Reference(*target, b))
            return Refuse(eUnknownUnit, problem, result);
        if (!SameDimension(a, b) || source->multiplier != target->multiplier)
            return Refuse(eOtherQuantity, problem, result);
        // 30 dBm to dBW: 1000 mW becomes 1 W, which is 0 dBW.
        double linear = 0.0;
        UnitExpression::Convert(Linear(*source, value), a, linear, b);
        // pow can leave a double's range at either end: 5000 dBm overflows to infinity and is
        // refused here, -5000 dBm underflows to 0 and is refused by the next check.
        if (!isfinite(linear))
            return Refuse(eNotFinite, problem, result);
        if (!(linear > 0.0))
            return Refuse(eNotPositive, problem, result);
        problem = eNoProblem;
        result = LevelOf(*target, linear);
        return eOk;
    }
    // Exactly one side is a level from here on; the other text is read as a linear unit.
    const Level& level = source != nullptr ? *source : *target;
    UnitExpression linear;
    const P read = ReadLinear(source != nullptr ? to : from, linear);
    if (read != eNoProblem)
        return Refuse(read, problem, result);
    // Tested after the linear side is read, so an unreadable unit is reported ahead of the missing
    // reference.
    if (level.Unit() == nullptr)
        return Refuse(eRatioToLinear, problem, result);
    UnitExpression reference;
    if (!Reference(level, reference))
        return Refuse(eUnknownUnit, problem, result);
    if (!SameDimension(linear, reference))
        return Refuse(eOtherQuantity, problem, result);
    double converted = 0.0;
    if (source != nullptr) {
        if (UnitExpression::Convert(Linear(level, value), reference, converted, linear) != eOk)
            return Refuse(eOtherQuantity, problem, result);
        if (!isfinite(converted))
            return Refuse(eNotFinite, problem, result);
        problem = eNoProblem;
        result = converted;
        return eOk;
    }
    // Linear to level: zero and negative values have no logarithm.
    if (!isfinite(value) || !(value > 0.0))
        return Refuse(eNotPositive, problem, result);
    if (UnitExpression::Convert(value, linear, converted, reference) != eOk)
        return Refuse(eOtherQuantity, problem, result);
    // Checked again because a positive value can still underflow to 0 or overflow when rescaled to
    // the reference's unit.
    if (!(converted > 0.0) || !isfinite(converted))
        return Refuse(eNotPositive, problem, result);
    problem = eNoProblem;
    // 1 W to dBm: converted is 1000 mW, so the level is 10 * log10(1000 / 1.0) = 30.
    result = LevelOf(level, converted);
    return eOk;
}

// Searches only the constant table, so unlike Convert it does not need the registry.
bool UnitLevels::IsLevel(const char* text) {
    return definitions::FindLevel(text) != nullptr;
}

const char* UnitLevels::DescribeProblem(Problem problem) {
    switch (problem) {
        case eNoProblem:
            return "no problem";
        case eNoLevel:
            return "neither unit is a level (convert them as unit expressions)";
        case eLevelArithmetic:
            return "a level is never multiplied, divided or raised to a power (dBm/Hz has no "
                   "meaning as a unit; convert the level alone)";
        case eUnknownUnit:
            return "the unit is no unit expression";
        case eOtherQuantity:
            return "the level and the unit measure different quantities";
        case eNoReference:
            return "a ratio level (dB, bel, Np) has no reference, so it does not convert to a "
                   "level against one (dBm, dBV, ...)";
        case eRatioToLinear:
            return "a ratio level (dB, bel, Np) does not say whether it is of a power or of a "
                   "root-power quantity; use a level against a reference";
        case eNotPositive:
            return "only a positive, finite value has a level";
        case eNotFinite:
            return "the level is not a finite number, or its linear value is beyond a double";
        case eNotLoaded:
            return "the library has not finished loading";
    }
    // Reached only by a value outside the enumerators listed above.
    return "unknown problem";
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
