// The notation the catalogue's definitions are written in.
//
// A definition reads like arithmetic on units: `eFoot / 12`,
// `eKip / (eInch * eInch)`, `36 * (eMile_Statute * eMile_Statute)`. The
// operators below do not compute anything: they build a small expression whose
// shape is the grouping written, and the catalogue builder evaluates it with
// the converters' own * and /, one double operation per product or quotient.
// Numbers (and parenthesised expressions of numbers) are plain double
// arithmetic and become one dimensionless scale.
#ifndef TIVOLEN_UNITS_CATALOGUE_CATALOGUE_H
#define TIVOLEN_UNITS_CATALOGUE_CATALOGUE_H

#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/LinearConverter.h>
#include <tivolen/units/MathUtilities.h>

#include "catalogue/Rows.h"
#ifndef TIVOLEN_UNITS_EVALUATING
#include "catalogue/Evaluated.h"
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

/// The value of pi that every angular and photometric scale uses.
constexpr double pi = 3.141592653589793;

/// The storage scales 1024^k, computed when the catalogue is built.
inline double Pow1024(int k) {
    return MathUtilities::_pow(1024.0, k);
}

// ---------------------------------------------------------------------------
// Expression nodes.

struct Num {
    double value;
};
struct Ref {
    teType code;
};
template <class A, class B>
struct Mul {
    A a;
    B b;
};
template <class A, class B>
struct Div {
    A a;
    B b;
};

/// The group's base converter: the group's dimension with factor f.
struct BaseForm {
    double factor;
};
/// A temperature unit with an offset: SI = value * factor + offset.
struct LinearForm {
    double factor;
    double offset;
};
/// A separate converter with the factor and tag of another unit.
struct CopyForm {
    teType code;
};

/// The exact value a rounded literal stands for, and where it comes from:
/// `Exact("5/9", "459.67 * 5/9", "NIST SP 811 (2008), B.9")`. The factor and
/// offset are written in the definitions' own notation ("" for no offset) and
/// are read only by the generator of the exact values; conversions on the
/// contract path never see them.
struct ExactForm {
    const char* factor;
    const char* offset;
    const char* source;
};
constexpr ExactForm Exact(const char* factor, const char* offset, const char* source) {
    return ExactForm{factor, offset, source};
}

constexpr BaseForm Base(double factor = 1.0) {
    return BaseForm{factor};
}
constexpr LinearForm Linear(double factor, double offset) {
    return LinearForm{factor, offset};
}
constexpr CopyForm Copy(teType code) {
    return CopyForm{code};
}

template <class T>
struct IsNode : std::false_type {};
template <>
struct IsNode<Ref> : std::true_type {};
template <class A, class B>
struct IsNode<Mul<A, B> > : std::true_type {};
template <class A, class B>
struct IsNode<Div<A, B> > : std::true_type {};

template <class T>
struct IsUnitOperand
    : std::integral_constant<bool, IsNode<T>::value || std::is_same<T, teType>::value> {};
template <class T>
struct IsOperand
    : std::integral_constant<bool, IsUnitOperand<T>::value || std::is_arithmetic<T>::value> {};

constexpr Ref Lift(teType code) {
    return Ref{code};
}
template <class T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>
constexpr Num Lift(T number) {
    return Num{static_cast<double>(number)};
}
template <class T, typename std::enable_if<IsNode<T>::value, int>::type = 0>
constexpr T Lift(const T& node) {
    return node;
}

// At least one side must be a unit, so number * number stays double arithmetic.
template <class A, class B>
using EnableIfUnitExpression =
    typename std::enable_if<IsOperand<A>::value && IsOperand<B>::value &&
                                (IsUnitOperand<A>::value || IsUnitOperand<B>::value),
                            int>::type;

template <class A, class B, EnableIfUnitExpression<A, B> = 0>
constexpr auto operator*(A a, B b) -> Mul<decltype(Lift(a)), decltype(Lift(b))> {
    return {Lift(a), Lift(b)};
}
template <class A, class B, EnableIfUnitExpression<A, B> = 0>
constexpr auto operator/(A a, B b) -> Div<decltype(Lift(a)), decltype(Lift(b))> {
    return {Lift(a), Lift(b)};
}

// ---------------------------------------------------------------------------
// Evaluation.

/// Evaluates definitions. The catalogue builder supplies the units a
/// definition names (building them first when needed) and the current group's
/// base converter.
class Resolver {
public:
    /// The converter of a unit, built on demand; null when the unit cannot be
    /// built (unknown code, cycle), which the builder records as a problem.
    virtual const UnitConverter* Get(teType code) = 0;
    /// A new base converter of the group being built, with factor f.
    virtual UnitConverter* MakeBase(double factor) = 0;
    /// Records a definition that cannot be evaluated as written.
    virtual void Problem(teType code, const char* what) = 0;

    template <class E>
    UnitConverter* Make(const E& expression) {
        return new GenericConverter(Eval(expression));
    }
    UnitConverter* Make(BaseForm form) { return MakeBase(form.factor); }
    UnitConverter* Make(LinearForm form);
    UnitConverter* Make(CopyForm form);
    /// A definition whose literal is a rounded form of an exact value states
    /// that value beside it; the library builds the literal, unchanged.
    template <class E>
    UnitConverter* Make(const E& expression, ExactForm) {
        return Make(expression);
    }

protected:
    ~Resolver() = default;

private:
    GenericConverter Eval(Num number) { return GenericConverter(number.value); }
    GenericConverter Eval(Ref ref);
    template <class A, class B>
    GenericConverter Eval(const Mul<A, B>& node) {
        // Both operands first, then the one product the definition writes.
        const GenericConverter a = Eval(node.a);
        const GenericConverter b = Eval(node.b);
        return a * b;
    }
    template <class A, class B>
    GenericConverter Eval(const Div<A, B>& node) {
        const GenericConverter a = Eval(node.a);
        const GenericConverter b = Eval(node.b);
        return a / b;
    }
};

// ---------------------------------------------------------------------------
// Rows.

/// A symbol as a row writes it.
struct SymbolSource {
    const wchar_t* identifier;
    const char* text;
    const char* ascii = nullptr;
    SymbolForm form = SymbolForm::kPlain;
};

/// A row as the catalogue sources write it; read only while compiling the
/// group's rows (ROWS), never kept.
struct UnitRowSource {
    int number;
    teType code;
    const wchar_t* name;
    const wchar_t* alias;
    SymbolSource first;
    Definition define;
    const char* definitionText;
    std::initializer_list<SymbolSource> further = {};
    const char* note = nullptr;
};

// The catalogue sources, one array of rows per group, each compiled by the
// ROWS after it into the rows RowsOf<Group> answers.
#define GROUP(number, name, ...) \
    GroupRows RowsOf##name();    \
    UnitConverter* Define##name(size_t index, Resolver& resolver);
#include "catalogue/Groups.def"

// Only an alias whose enumerator equals its name's compiles.
constexpr const wchar_t* CheckedAlias(bool sameCode, const wchar_t* alias) {
    return sameCode ? alias : throw "alias enumerator differs from its unit";
}

// Symbol 1 as the row macros write it: a display text and, when that is not
// ASCII, its ASCII form (a composite form is never symbol 1).
constexpr SymbolSource SymbolOne(const wchar_t* identifier, const char* text,
                                 const char* ascii = nullptr) {
    return SymbolSource{identifier, text, ascii};
}

// ---------------------------------------------------------------------------
// The compiled rows.

/// A group's rows compiled: every text in the group's two blobs, the rows
/// and symbols holding offsets, so that none of it is relocated at load.
template <size_t Rows, size_t Symbols, size_t Narrow, size_t Wide>
struct CompiledRows {
    std::array<UnitRow, Rows> rows;
    std::array<SymbolRecord, Symbols> symbols;
    blob::Texts<Narrow, Wide> texts;
};

template <size_t Rows>
constexpr size_t SymbolsOf(const UnitRowSource (&source)[Rows]) {
    size_t n = 0;
    for (const UnitRowSource& row : source)
        n += 1 + row.further.size();
    return n;
}

template <class Texts>
constexpr SymbolRecord CompileSymbol(Texts& texts, const SymbolSource& symbol, int group) {
    return SymbolRecord{texts.Add(symbol.identifier), texts.Add(symbol.text),
                        texts.Add(symbol.ascii), symbol.form, static_cast<unsigned char>(group)};
}

// Rows and symbols in order, their texts through `texts`.
template <class Texts, size_t Rows>
constexpr void CompileRowsInto(const UnitRowSource (&source)[Rows], Texts& texts, UnitRow* rows,
                               SymbolRecord* symbols) {
    size_t s = 0;
    for (size_t i = 0; i < Rows; ++i) {
        const UnitRowSource& row = source[i];
        const int group = row.code >> kGroupShift;
        UnitRow& out = rows[i];
        out.number = row.number;
        out.code = row.code;
        out.name = texts.Add(row.name);
        out.alias = texts.Add(row.alias);
        out.firstSymbol = static_cast<unsigned short>(s);
        out.symbolCount = static_cast<unsigned short>(1 + row.further.size());
        symbols[s++] = CompileSymbol(texts, row.first, group);
        for (const SymbolSource& symbol : row.further)
            symbols[s++] = CompileSymbol(texts, symbol, group);
        out.note = texts.Add(row.note);
        out.definitionText = texts.Add(row.definitionText);
    }
}

// At most four texts a row and three a symbol.
constexpr size_t RowSlots(size_t rows, size_t symbols) {
    return blob::SlotsFor(4 * rows + 3 * symbols);
}

template <size_t Symbols, size_t Narrow, size_t Wide, size_t Rows>
constexpr CompiledRows<Rows, Symbols, Narrow, Wide> CompileRows(
    const UnitRowSource (&source)[Rows]) {
    CompiledRows<Rows, Symbols, Narrow, Wide> compiled{};
    blob::TextsBuilder<Narrow, Wide, RowSlots(Rows, Symbols)> texts{};
    CompileRowsInto(source, texts, compiled.rows.data(), compiled.symbols.data());
    compiled.texts = texts.Result();
    return compiled;
}

// A definition as a template argument is a constant even without
// optimisation: a direct call, and the rows as written are not needed to run.
template <Definition kDefinition>
UnitConverter* Call(Resolver& resolver) {
    return kDefinition(resolver);
}

/// Builds the converter of the row at `index` through its definition: one
/// direct call per row, so that the library holds no table of the
/// definitions' addresses for the loader to relocate.
template <const auto& kRows, size_t... kIndex>
UnitConverter* DefineRow(size_t index, Resolver& resolver, std::index_sequence<kIndex...>) {
    UnitConverter* made = nullptr;
    (void)((index == kIndex && ((made = Call<kRows[kIndex].define>(resolver)), true)) || ...);
    return made;
}

/// The sizes of a group's blobs: the rows compiled once only to measure.
template <size_t Symbols, size_t Rows>
constexpr blob::Sizes TextSizesOf(const UnitRowSource (&source)[Rows]) {
    std::array<UnitRow, Rows> rows{};
    std::array<SymbolRecord, Symbols> symbols{};
    blob::TextsBuilder<0, 0, RowSlots(Rows, Symbols)> texts{};
    CompileRowsInto(source, texts, rows.data(), symbols.data());
    return blob::Sizes{texts.NarrowSize(), texts.WideSize()};
}

template <class Compiled>
GroupRows SpanOf(const Compiled& compiled) {
    return GroupRows{compiled.rows.data(), compiled.rows.size(), compiled.symbols.data(),
                     compiled.texts.NarrowData(), compiled.texts.WideData()};
}

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

// Row notation: the unit's code and its global name come from one token, and
// symbol 1 (the global name) is written as the display text and, when that is
// not ASCII, the ASCII form that follow.
#define UNIT(name, ...)                                       \
    ::ksv::IDesignPropertyUnits::e##name, L"" #name, nullptr, \
        ::tivolen::platform::core::units::catalogue::SymbolOne(nullptr, __VA_ARGS__)
#define UNIT_ALIAS(name, alias, ...)                                                       \
    ::ksv::IDesignPropertyUnits::e##name, L"" #name,                                       \
        ::tivolen::platform::core::units::catalogue::CheckedAlias(                         \
            ::ksv::IDesignPropertyUnits::e##alias == ::ksv::IDesignPropertyUnits::e##name, \
            L"" #alias),                                                                   \
        ::tivolen::platform::core::units::catalogue::SymbolOne(nullptr, __VA_ARGS__)
// A global name that is not an identifier, with its own symbol 1.
#define UNIT_NAMED(id, name, symbol1, ...)             \
    ::ksv::IDesignPropertyUnits::e##id, name, nullptr, \
        ::tivolen::platform::core::units::catalogue::SymbolOne(symbol1, __VA_ARGS__)
#define DEF(...)                                                                             \
    +[](::tivolen::platform::core::units::catalogue::Resolver& r)                            \
        -> ::tivolen::platform::core::units::UnitConverter* { return r.Make(__VA_ARGS__); }, \
        TIVOLEN_UNITS_DEFINITION_TEXT(__VA_ARGS__)
// The definition as written, for the generator that evaluates it without
// rounding (generators/exact-catalogue); the library itself holds no text.
#ifdef TIVOLEN_UNITS_DEFINITION_TEXTS
#define TIVOLEN_UNITS_DEFINITION_TEXT(...) #__VA_ARGS__
#else
#define TIVOLEN_UNITS_DEFINITION_TEXT(...) nullptr
#endif

// After a group's array of rows: its compiled rows, which RowsOfGroup answers,
// and its definitions, which DefinitionsOfGroup answers. The library
// refuses to compile while the evaluated catalogue holds another number of
// units for the group; the evaluated-catalogue generator, which rewrites it,
// compiles the rows without that check. A row's accessors read the
// catalogue group of its code: rows compiled outside the catalogue (test
// fixtures) are read through their GroupRows (Text, Wide) instead.
#define TIVOLEN_UNITS_ROWS_SPAN(name)                                                            \
    constexpr size_t k##name##Symbols =                                                          \
        ::tivolen::platform::core::units::catalogue::SymbolsOf(k##name);                         \
    constexpr ::tivolen::platform::core::units::blob::Sizes k##name##Sizes =                     \
        ::tivolen::platform::core::units::catalogue::TextSizesOf<k##name##Symbols>(k##name);     \
    constexpr auto k##name##Compiled = ::tivolen::platform::core::units::catalogue::CompileRows< \
        k##name##Symbols, k##name##Sizes.narrow, k##name##Sizes.wide>(k##name);                  \
    ::tivolen::platform::core::units::UnitConverter* Define##name(                               \
        size_t index, ::tivolen::platform::core::units::catalogue::Resolver& resolver) {         \
        return ::tivolen::platform::core::units::catalogue::DefineRow<k##name>(                  \
            index, resolver, std::make_index_sequence<sizeof k##name / sizeof k##name[0]>());    \
    }                                                                                            \
    ::tivolen::platform::core::units::catalogue::GroupRows RowsOf##name() {                      \
        return ::tivolen::platform::core::units::catalogue::SpanOf(k##name##Compiled);           \
    }                                                                                            \
    static_assert(k##name##Symbols < 65536, "symbol places are 16 bits")
#ifdef TIVOLEN_UNITS_EVALUATING
#define ROWS(name) TIVOLEN_UNITS_ROWS_SPAN(name)
#else
#define ROWS(name)                                                                                \
    static_assert(                                                                                \
        sizeof k##name / sizeof k##name[0] ==                                                     \
            static_cast<size_t>(::tivolen::platform::core::units::catalogue::kGroupUnitCounts     \
                                    [(::ksv::IDesignPropertyUnits::e##name >> kGroupShift) - 1]), \
        "the rows of " #name                                                                      \
        " differ from catalogue/Evaluated.inc: rewrite it with "                                  \
        "the evaluated-catalogue-update target");                                                 \
    TIVOLEN_UNITS_ROWS_SPAN(name)
#endif

// A unit's note, after its definition: what the catalogue's value is where it
// departs from the usual reference value, or what a reader would otherwise
// have to guess. The values stay as they are, since stored codes and factors
// rely on them; keep the note true to the value beside it.
#define NOTE(text) text

#endif
