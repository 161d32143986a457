// The two readings of a text the parser refuses as read two ways, for the
// calls that name them (tvu_unit_notes) and the resolver, which answers the
// units they name: "W/m·K" is "(W/m)·K" or "W/(m·K)", "10*3" is "10^3" or
// "30". Over UTF-8 (offsets in bytes) or wide text (in code units), as the
// parse was made.
#ifndef TIVOLEN_UNITS_EXPRESSION_READINGS_H
#define TIVOLEN_UNITS_EXPRESSION_READINGS_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

/// The readings of `e`'s refusal of `text`: the whole text read each way in
/// `first` and `second`, and the part read two ways in `part`. False,
/// outputs untouched, for any other problem.
template <class String>
bool ReadingsOf(const UnitExpression& e, const String& text, String& part, String& first,
                String& second) {
    typedef typename String::value_type Char;
    const size_t at = e.GetErrorOffset();
    size_t begin = 0, divisor = 0, end = 0;
    if (e.GetReadings(begin, divisor, end)) {
        if (!(begin <= divisor && divisor <= end && end <= text.size() && begin <= at && at <= end))
            return false;
        // A space that multiplies stays outside the parenthesis.
        size_t left = at;
        while (left > begin && text[left - 1] == Char(' '))
            --left;
        const String before = text.substr(0, begin), after = text.substr(end);
        part = text.substr(begin, end - begin);
        first = before + Char('(') + text.substr(begin, left - begin) + Char(')') +
                text.substr(left, end - left) + after;
        second = before + text.substr(begin, divisor - begin) + Char('(') +
                 text.substr(divisor, end - divisor) + Char(')') + after;
        return true;
    }
    if (e.GetProblem() != UnitExpression::eAmbiguousNumbers ||
        at + e.GetErrorLength() > text.size())
        return false;
    // Ten times a whole number: the ten, then the number's digits at the end.
    const String span = text.substr(at, e.GetErrorLength());
    size_t digits = span.size();
    while (digits > 0 && span[digits - 1] >= Char('0') && span[digits - 1] <= Char('9'))
        --digits;
    String number = span.substr(digits);
    while (number.size() > 1 && number[0] == Char('0'))
        number.erase(0, 1);
    if (number.empty() || span.size() < 2 || span[0] != Char('1') || span[1] != Char('0'))
        return false;
    const String before = text.substr(0, at), after = text.substr(at + span.size());
    part = span;
    String power = before;
    power += Char('1');
    power += Char('0');
    power += Char('^');
    first = power + number + after;
    second = before + number + Char('0') + after;
    return true;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
