/*
 * Holds what reading a unit text gave: either a value (factor, dimension exponents, perhaps an
 * offset and a catalogue unit) or a problem and its place in the text. The Parse functions hand a
 * fresh expression to ParseWide to fill in, and the ExpressionAccess setters write the private
 * fields. Accepting a value resets the preferred group, so a group has to be set afterwards.
 * Convert and Factor leave a pair of catalogue units to UnitsConverter; for other pairs they
 * require equal exponents and work from the stored factors and offsets.
 */
#include <tivolen/units/UnitExpression.h>

#include <string.h>
#include <wchar.h>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsConverter.h>

#include "api/ConversionStep.h"
#include "core/ConverterAccess.h"
#include "expression/Catalogue.h"
#include "expression/Parser.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// The values stand in the class; these definitions give the constants storage, which before C++17
// is needed as soon as one is bound to a reference.
const int UnitExpression::kMaxExponent;
const int UnitExpression::kMaxDepth;
const size_t UnitExpression::kMaxSuggestions;

namespace {
const int kUnitless = ksv::IDesignPropertyUnits::eUnitless;
}  // namespace

// An expression starts out refused, as an empty text with a factor of 0, so one that nothing has
// filled in does not pass for a unit.
UnitExpression::UnitExpression()
    : m_factor(0.0),
      m_offset(0.0),
      m_tag{0, 0, 0, 0, 0, 0, 0},
      m_unit(0),
      m_hasOffset(false),
      m_problem(eEmptyText),
      m_errorOffset(0),
      m_errorLength(0),
      m_suggestions{nullptr, nullptr, nullptr},
      m_candidates(nullptr),
      m_candidateCount(0),
      m_readings{0, 0, 0},
      m_preferredGroup(0) {}

// Counting stops one character past the limit, which is enough to tell a text that is too long
// from one of exactly the longest length. A null text counts as length 0.
UnitExpression UnitExpression::Parse(const wchar_t* text) {
    // Past the longest text there is nothing to count: it is refused.
    return Parse(text, text == nullptr ? 0 : wcsnlen(text, expression::kMaxTextLength + 1));
}

UnitExpression UnitExpression::Parse(const wchar_t* text, size_t length) {
    UnitExpression expression;
    expression::ParseWide(text, length, expression);
    return expression;
}

UnitExpression UnitExpression::Parse(const wchar_t* text, size_t length, Dialect dialect) {
    UnitExpression expression;
    expression::ParseWide(text, length, expression, nullptr, dialect);
    return expression;
}

// Goes by way of the name: the code's global name is parsed like any other text. Both refusals
// carry place 0 and length 0, as there is no text of the caller's to point into.
UnitExpression UnitExpression::FromUnit(int code) {
    // Asked first, so that a registry not yet built is reported as eNotLoaded and not as an
    // unknown code.
    if (!RegistryBuilt()) {
        UnitExpression refused;
        ExpressionAccess::Refuse(refused, eNotLoaded, 0, 0);
        return refused;
    }
    const wchar_t* name = UnitsConfig::GetInstance()->GetGlobalName(TypeCodeOf(code));
    if (name == nullptr || !IsTypeCode(TypeCodeOf(code))) {
        UnitExpression refused;
        ExpressionAccess::Refuse(refused, eUnknownWord, 0, 0);
        return refused;
    }
    return Parse(name);
}

size_t UnitExpression::FindNotedAtoms(const wchar_t* text, size_t length, ExpressionAtom* atoms,
                                      size_t capacity) {
    UnitExpression ignored;
    // Without an array the capacity is taken as 0, whatever the caller passed.
    expression::NotedAtoms noted = {atoms, atoms == nullptr ? 0 : capacity, 0};
    // Only the noted atoms matter here: the parsed value, and any problem with the text, are
    // dropped with `ignored`.
    expression::ParseWide(text, length, ignored, &noted);
    return noted.count;
}

// Returns string literals, so the caller frees nothing. The switch has no default, which lets a
// compiler warn about a Problem without a text; a value outside the enum falls through to the last
// line.
const char* UnitExpression::DescribeProblem(Problem problem) {
    switch (problem) {
        case eNoProblem:
            return "no problem";
        case eEmptyText:
            return "empty expression";
        case eUnknownWord:
            return "unknown unit";
        case eAmbiguousWord:
            return "ambiguous unit";
        case eMissingOperand:
            return "operator without an operand";
        case eMissingOperator:
            return "missing operator (write '*' or a space between units)";
        case eUnbalancedParenthesis:
            return "unbalanced parenthesis";
        case eBadExponent:
            return "the exponent must be an integer";
        case eExponentOutOfRange:
            return "exponent out of range (at most 64 either way)";
        case eBadNumber:
            return "malformed number";
        case eZeroNumber:
            return "a scale factor may not be zero";
        case eInfiniteNumber:
            return "number too large";
        case eMalformedText:
            return "malformed text (not UTF-8, or a control character)";
        case eTooDeep:
            return "parentheses nested too deeply";
        case eFactorOutOfRange:
            return "the unit's factor is out of the range of a double";
        case eUnexpectedToken:
            return "unexpected token (a power of a power needs parentheses)";
        case eTooLong:
            return "text too long for a unit expression (at most 4 MiB)";
        case eNotLoaded:
            return "the library has not finished loading";
        case eAmbiguousProduct:
            return "ambiguous: a/b*c may be (a/b)*c or a/(b*c); write the parentheses";
        case eAmbiguousNumbers:
            return "ambiguous: 10*3 may be 10^3 or 30 (and in UCUM 2.3 may be 2.3 or 6); write "
                   "10^3 or 30";
        case eSpecialUnit:
            return "a unit no factor converts (logarithmic, or with an offset or reference "
                   "time)";
        case eArbitraryUnit:
            return "a unit of arbitrary value, which nothing converts";
        case eUnknownDialect:
            return "unknown dialect";
        case eNotInDialect:
            return "not part of the dialect (UCUM codes are printable ASCII without spaces)";
    }
    return "unknown problem";
}

// Gives the three places recorded for a product such as a/b*c. When it returns false the arguments
// are left as they were.
bool UnitExpression::GetReadings(size_t& begin, size_t& divisor, size_t& end) const {
    if (m_problem != eAmbiguousProduct)
        return false;
    begin = m_readings[0];
    divisor = m_readings[1];
    end = m_readings[2];
    return true;
}

// The readings took room the layout kept for growth: the size hosts allocate
// is what it was.
static_assert(sizeof(size_t) == sizeof(void*), "a reading takes a reserved pointer's room");

// An index past the last slot gives null just as an unused slot does, so a caller can step through
// until the first null.
const wchar_t* UnitExpression::GetSuggestion(size_t i) const {
    return i < kMaxSuggestions ? m_suggestions[i] : nullptr;
}

// Call it with null to learn the count, then with an array of at least that many ints; the array's
// size is not passed, so the caller must provide the room.
size_t UnitExpression::GetCandidates(int* const units) const {
    if (units != nullptr) {
        for (size_t i = 0; i < m_candidateCount; ++i)
            units[i] = m_candidates[i];
    }
    return m_candidateCount;
}

// The unit of the word itself wins. Otherwise the value is looked up, first in the preferred group
// if there is one, and without it when that group has no equal unit.
int UnitExpression::GetCatalogueUnit() const {
    if (m_unit != 0)
        return m_unit;
    if (!IsValid())
        return 0;
    // kNamesNoUnit is a marker and not a group, so it must be caught before the group is used for
    // a search.
    if (m_preferredGroup == ExpressionAccess::kNamesNoUnit)
        return 0;
    const double offset = m_hasOffset ? m_offset : 0.0;
    if (m_preferredGroup != 0) {
        const int preferred = expression::FirstEqualUnitInGroup(m_tag, m_factor, offset,
                                                                static_cast<int>(m_preferredGroup));
        if (preferred != 0)
            return preferred;
    }
    return expression::EqualUnitOfOneGroup(m_tag, m_factor, offset);
}

// Carries the factor and the exponents only: for a temperature with an offset, the converter
// stands for its scale and not for its zero point.
GenericConverter UnitExpression::GetConverter() const {
    return GenericConverter(m_factor, m_tag);
}

size_t UnitExpression::GetMatches(int* const units) const {
    if (!IsValid())
        return 0;
    return expression::FindEqualUnits(m_tag, m_factor, m_hasOffset ? m_offset : 0.0, units);
}

namespace {

// Why a conversion between refused expressions fails: not yet loaded, or a
// text that does not parse.
ErrorCode Refusal(const UnitExpression& from, const UnitExpression& to) {
    // One expression that was not loaded is enough for eNotInitialized, even if the other was
    // refused for its text.
    const bool early = from.GetProblem() == UnitExpression::eNotLoaded ||
                       to.GetProblem() == UnitExpression::eNotLoaded;
    return early ? eNotInitialized : eFailed;
}

}  // namespace

// The first test needs no check of the problems, because Refuse sets m_unit to 0. Each failure
// found below it sets `result` to 0, so the caller never sees an old value.
ErrorCode UnitExpression::Convert(double value, const UnitExpression& from, double& result,
                                  const UnitExpression& to) {
    // Only an accepted expression has a unit.
    if (from.m_unit != 0 && to.m_unit != 0)
        return UnitsConverter::Convert(value, from.m_unit, result, to.m_unit);
    if (from.m_problem != eNoProblem || to.m_problem != eNoProblem) {
        result = 0.0;
        return Refusal(from, to);
    }
    // All the exponents must agree: m/s against m differs in the time exponent and gives
    // eIncompatibleUnits.
    if (memcmp(from.m_tag, to.m_tag, sizeof from.m_tag) != 0) {
        result = 0.0;
        return eIncompatibleUnits;
    }
    // Filled by position: the target's offset comes before its factor.
    const ConversionNumbers numbers = {from.m_factor, from.m_offset, to.m_offset, to.m_factor};
    if (!from.m_hasOffset && !to.m_hasOffset) {
        result = ConvertStep<false, false>(value, numbers);
        return eOk;
    }
    result = ConvertStep(value, from.m_hasOffset, to.m_hasOffset, numbers);
    return eOk;
}

// In the checks here, 0 means that no single factor relates the two units.
double UnitExpression::Factor(const UnitExpression& from, const UnitExpression& to) {
    if (!from.IsValid() || !to.IsValid())
        return 0.0;
    if (from.m_unit != 0 && to.m_unit != 0)
        return UnitsConverter::Factor(from.m_unit, to.m_unit);
    if (!TagEqual(from.m_tag, to.m_tag))
        return 0.0;
    // Only units with the same zero relate by a pure factor.
    if (from.m_hasOffset != to.m_hasOffset || (from.m_hasOffset && !(from.m_offset == to.m_offset)))
        return 0.0;
    // Hours to minutes, with factors 3600 and 60, give 60.
    return from.m_factor / to.m_factor;
}

// Converts the distance between two readings, so zero points drop out: a rise of 10 degrees
// Celsius is one of 18 degrees Fahrenheit, not 50.
ErrorCode UnitExpression::ConvertDifference(double value, const UnitExpression& from,
                                            double& result, const UnitExpression& to) {
    if (!from.IsValid() || !to.IsValid()) {
        result = 0.0;
        return Refusal(from, to);
    }
    // Between catalogue units, the pass-throughs of Convert hold for differences too.
    if (from.m_unit != 0 && to.m_unit != 0 &&
        (SameUnitType(from.m_unit, to.m_unit) || from.m_unit == kUnitless ||
         to.m_unit == kUnitless)) {
        // Returned unscaled. This case must precede the comparison of exponents, which would turn
        // away a length against eUnitless.
        result = value;
        return eOk;
    }
    if (!TagEqual(from.m_tag, to.m_tag)) {
        result = 0.0;
        return eIncompatibleUnits;
    }
    // The offsets are passed as 0 even when the expressions have their own.
    const ConversionNumbers numbers = {from.m_factor, 0.0, 0.0, to.m_factor};
    result = ConvertStep(value, false, false, numbers);
    return eOk;
}

ErrorCode UnitExpression::ConvertDifference(double value, int from, double& result, int to) {
    if (!RegistryBuilt()) {
        result = 0.0;
        return eNotInitialized;
    }
    const UnitExpression source = FromUnit(from);
    const UnitExpression target = FromUnit(to);
    // Tested here because a code without an expression gives eIncompatibleUnits, where the
    // overload called below would answer eFailed.
    if (!source.IsValid() || !target.IsValid()) {
        result = 0.0;
        return eIncompatibleUnits;
    }
    return ConvertDifference(value, source, result, target);
}

// ---------------------------------------------------------------------------

void ExpressionAccess::Refuse(UnitExpression& e, UnitExpression::Problem problem, size_t offset,
                              size_t length) {
    e.m_problem = problem;
    e.m_errorOffset = offset;
    e.m_errorLength = length;
    // Convert and GetCatalogueUnit take a non-zero m_unit as proof of an accepted expression, so a
    // refused one may not keep an earlier unit.
    e.m_unit = 0;
}

void ExpressionAccess::SetSuggestions(UnitExpression& e, const wchar_t* const* words,
                                      size_t count) {
    // Writes every slot: those past `count` become null, and words past kMaxSuggestions are
    // dropped. Only the pointers are kept, so the words must outlive the expression.
    for (size_t i = 0; i < UnitExpression::kMaxSuggestions; ++i)
        e.m_suggestions[i] = i < count ? words[i] : nullptr;
}

void ExpressionAccess::SetReadings(UnitExpression& e, size_t begin, size_t divisor, size_t end) {
    e.m_readings[0] = begin;
    e.m_readings[1] = divisor;
    e.m_readings[2] = end;
}

void ExpressionAccess::SetCandidates(UnitExpression& e, const int* units, size_t count) {
    // Keeps the caller's pointer, so the array must live as long as the expression uses it.
    e.m_candidates = units;
    // A null array forces the count to 0; otherwise GetCandidates would read through null.
    e.m_candidateCount = units == nullptr ? 0 : count;
}

// Call it after Accept or AcceptLinear, since both set the group back to 0.
void ExpressionAccess::PreferGroup(UnitExpression& e, size_t group) {
    e.m_preferredGroup = group;
}

// For a pure scale: the offset and its flag are cleared, so nothing of an earlier zero point
// remains.
void ExpressionAccess::Accept(UnitExpression& e, const GenericConverter& value, int unit) {
    e.m_preferredGroup = 0;
    e.m_problem = UnitExpression::eNoProblem;
    e.m_errorOffset = 0;
    e.m_errorLength = 0;
    e.m_factor = ConverterAccess::Factor(value);
    e.m_offset = 0.0;
    e.m_hasOffset = false;
    const int(&tag)[7] = value.GetDimTag();
    for (int i = 0; i < 7; ++i)
        e.m_tag[i] = tag[i];
    e.m_unit = unit;
}

// Sets m_hasOffset whatever the offset is, 0 included, so Convert takes the step that is chosen by
// the flags.
void ExpressionAccess::AcceptLinear(UnitExpression& e, double factor, double offset,
                                    const int (&tag)[7], int unit) {
    e.m_preferredGroup = 0;
    e.m_problem = UnitExpression::eNoProblem;
    e.m_errorOffset = 0;
    e.m_errorLength = 0;
    e.m_factor = factor;
    e.m_offset = offset;
    e.m_hasOffset = true;
    for (int i = 0; i < 7; ++i)
        e.m_tag[i] = tag[i];
    e.m_unit = unit;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
