/*
 * Offers suggestions for a word and turns a composed match, a base unit or expression with a power
 * of ten, into a converter.
 */
#include "expression/Words.h"

#include <wchar.h>

#include <tivolen/units/UnitExpression.h>

#include "expression/Catalogue.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

size_t SuggestWords(const wchar_t* word, size_t length, const wchar_t** out, size_t capacity) {
    return words::Suggest(word, length, words::kUnitWord, out, nullptr, capacity);
}

// Writes `value` only when it returns true; another kind of match, a base that cannot be read or a
// power beyond 24 gives false.
bool ComposedValue(const WordMatch& match, GenericConverter& value) {
    if (match.kind != WordMatch::kComposed)
        return false;
    GenericConverter base(1.0);
    if (match.expression != nullptr) {
        // Written in catalogue words only, so this reads no composed word again.
        const UnitExpression parsed = UnitExpression::Parse(match.expression);
        if (!parsed.IsValid())
            return false;
        base = parsed.GetConverter();
    } else {
        UnitNumbers numbers;
        if (!ReadUnit(match.unit, numbers))
            return false;
        base = GenericConverter(numbers.factor, numbers.tag);
    }
    // The powers as literals: each the double nearest 10^n.
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                     1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
                                     1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24};
    const int n = match.power10 < 0 ? -match.power10 : match.power10;
    // The table ends at 1e24, so this keeps the index inside it for either sign.
    if (n > 24)
        return false;
    const double scale = kPowers[n];
    // A negative power divides by 10^n instead of multiplying by 10^-n: 1e3 is an exact double,
    // 1e-3 is not.
    if (match.power10 > 0)
        value = GenericConverter(scale) * base;
    else if (match.power10 < 0)
        value = base / GenericConverter(scale);
    else
        value = base;
    return true;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
