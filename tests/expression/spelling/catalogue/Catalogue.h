// The catalogue notation with one change, for the expression tests: a row's
// DEF writes its definition out as expression text instead of building a
// converter. The catalogue sources compiled against this header give every
// row's definition in its own grouping, straight from the rows.
#ifndef TIVOLEN_UNITS_TESTS_SPELLING_CATALOGUE_H
#define TIVOLEN_UNITS_TESTS_SPELLING_CATALOGUE_H

#include <stdio.h>

#include <string>

#include "../../../../units/catalogue/Catalogue.h"

namespace spelling {

using tivolen::platform::core::units::UnitConverter;
namespace catalogue = tivolen::platform::core::units::catalogue;

/// Runs a row's definition and keeps what it says.
class Recorder : public catalogue::Resolver {
public:
    enum Form { kNone, kExpression, kBase, kLinear };
    Form form = kNone;
    std::wstring text;  // kExpression
    double factor = 0;  // kBase

    /// Multiplication signs, taken in turn so that every one is exercised.
    const wchar_t* Times() {
        static const wchar_t* const kSigns[] = {L"*", L"\u00B7", L" ", L"\u22C5", L"\u00D7"};
        return kSigns[m_next++ % 5];
    }

    const UnitConverter* Get(catalogue::teType) override { return nullptr; }
    UnitConverter* MakeBase(double) override { return nullptr; }
    void Problem(catalogue::teType, const char*) override {}

private:
    unsigned m_next = 0;
};

/// The word an expression names a unit by: its symbol 1, which (unlike a
/// global name) is always a single token.
std::wstring Word(catalogue::teType code);

inline std::wstring Spell(Recorder&, catalogue::Num number) {
    char text[40];
    snprintf(text, sizeof text, "%.17g", number.value);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}
inline std::wstring Spell(Recorder&, catalogue::Ref ref) {
    return Word(ref.code);
}
template <class T>
struct IsCompound : std::false_type {};
template <class A, class B>
struct IsCompound<catalogue::Mul<A, B> > : std::true_type {};
template <class A, class B>
struct IsCompound<catalogue::Div<A, B> > : std::true_type {};

// Left to right needs parentheses only round a compound right operand.
template <class A, class B>
std::wstring Spell(Recorder& r, const catalogue::Mul<A, B>& node);
template <class A, class B>
std::wstring Spell(Recorder& r, const catalogue::Div<A, B>& node);

template <class B>
std::wstring Right(Recorder& r, const B& b) {
    const std::wstring text = Spell(r, b);
    return IsCompound<B>::value ? L"(" + text + L")" : text;
}
template <class A, class B>
std::wstring Spell(Recorder& r, const catalogue::Mul<A, B>& node) {
    const std::wstring left = Spell(r, node.a);
    const std::wstring sign = r.Times();
    return left + sign + Right(r, node.b);
}
template <class A, class B>
std::wstring Spell(Recorder& r, const catalogue::Div<A, B>& node) {
    const std::wstring left = Spell(r, node.a);
    return left + L"/" + Right(r, node.b);
}

template <class E>
UnitConverter* Record(catalogue::Resolver& resolver, const E& expression) {
    Recorder& r = static_cast<Recorder&>(resolver);
    r.form = Recorder::kExpression;
    r.text = Spell(r, expression);
    return nullptr;
}
inline UnitConverter* Record(catalogue::Resolver& resolver, catalogue::BaseForm form) {
    Recorder& r = static_cast<Recorder&>(resolver);
    r.form = Recorder::kBase;
    r.factor = form.factor;
    return nullptr;
}
inline UnitConverter* Record(catalogue::Resolver& resolver, catalogue::LinearForm) {
    static_cast<Recorder&>(resolver).form = Recorder::kLinear;
    return nullptr;
}
inline UnitConverter* Record(catalogue::Resolver& resolver, catalogue::CopyForm form) {
    Recorder& r = static_cast<Recorder&>(resolver);
    r.form = Recorder::kExpression;
    r.text = Word(form.code);
    return nullptr;
}

// A definition with its exact value spells as the definition alone.
template <class E>
UnitConverter* Record(catalogue::Resolver& resolver, const E& definition, catalogue::ExactForm) {
    return Record(resolver, definition);
}

}  // namespace spelling

#undef DEF
#define DEF(...)                                                  \
    +[](::tivolen::platform::core::units::catalogue::Resolver& r) \
        -> ::tivolen::platform::core::units::UnitConverter* {     \
        return ::spelling::Record(r, __VA_ARGS__);                \
    }, nullptr

#endif
