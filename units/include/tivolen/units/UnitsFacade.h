// A C++17 face over the C interface, in this header only: UTF-8 text in as
// std::string_view, std::string and std::vector out in one call, and failures
// as values rather than codes to check. It adds no symbol to the library, so
// a host built with it runs against any 1.1 library. Under an older standard
// the header declares nothing.
#ifndef TIVOLEN_UNITS_UNITSFACADE_H
#define TIVOLEN_UNITS_UNITSFACADE_H

#if __cplusplus >= 201703L

#include <stddef.h>
#include <string.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace tivolen {
namespace units {

/// A value, or the TVU_ code that says why there is none.
template <class T>
class Result {
public:
    Result(T value) : m_value(value), m_code(TVU_OK) {}
    static Result Failure(int code) { return Result(code, 0); }

    explicit operator bool() const { return m_code == TVU_OK; }
    bool ok() const { return m_code == TVU_OK; }
    /// TVU_OK, or the failure's TVU_ code.
    int code() const { return m_code; }
    /// The value; only meaningful when ok().
    const T& value() const { return m_value; }
    T value_or(T fallback) const { return ok() ? m_value : fallback; }

private:
    Result(int code, int) : m_value(), m_code(code) {}
    T m_value;
    int m_code;
};

namespace detail {

/// Longer than any global name in UTF-8: such a text names nothing.
constexpr size_t kLongestName = 1024;

/// A NUL-terminated copy of a name, or false for a text that cannot be one
/// (too long, or holding a NUL).
inline bool Terminated(std::string_view text, char (&out)[kLongestName + 1]) {
    if (text.size() > kLongestName || text.find('\0') != std::string_view::npos)
        return false;
    memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return true;
}

template <class Lookup>
std::optional<int> CodeOf(std::string_view name, Lookup lookup) {
    char text[kLongestName + 1];
    int code = 0;
    if (!Terminated(name, text) || lookup(text, &code) != TVU_OK)
        return std::nullopt;
    return code;
}

template <class Copy>
std::optional<std::string> TextOf(Copy copy) {
    size_t needed = 0;
    copy(nullptr, 0, &needed);
    if (needed == 0)
        return std::nullopt;
    std::string text(needed, '\0');
    if (copy(&text[0], needed, &needed) != TVU_OK)
        return std::nullopt;
    text.resize(needed - 1);
    return text;
}

template <class List>
std::vector<int> CodesOf(List list) {
    std::vector<int> codes(list(nullptr, 0));
    if (!codes.empty())
        codes.resize(list(codes.data(), codes.size()));
    return codes;
}

}  // namespace detail

// ---- Conversion ---------------------------------------------------------

inline Result<double> Convert(double value, int from, int to) {
    double result = 0.0;
    const int code = tvu_convert(value, from, to, &result);
    return code == TVU_OK ? Result<double>(result) : Result<double>::Failure(code);
}
/// Refuses other groups of the same dimension and the Unitless pass-through.
inline Result<double> ConvertStrict(double value, int from, int to) {
    double result = 0.0;
    const int code = tvu_convert_strict(value, from, to, &result);
    return code == TVU_OK ? Result<double>(result) : Result<double>::Failure(code);
}
inline std::optional<double> Factor(int from, int to) {
    const double factor = tvu_factor(from, to);
    return factor != 0.0 ? std::optional<double>(factor) : std::nullopt;
}
inline Result<double> ToSi(double value, int unit) {
    double si = 0.0;
    const int code = tvu_to_si(value, unit, &si);
    return code == TVU_OK ? Result<double>(si) : Result<double>::Failure(code);
}
inline Result<double> FromSi(double si, int unit) {
    double value = 0.0;
    const int code = tvu_from_si(si, unit, &value);
    return code == TVU_OK ? Result<double>(value) : Result<double>::Failure(code);
}
/// SI = value * factor + offset.
struct UnitFactor {
    double factor;
    double offset;
};
inline std::optional<UnitFactor> FactorOf(int unit) {
    UnitFactor numbers = {0.0, 0.0};
    if (tvu_unit_factor(unit, &numbers.factor, &numbers.offset) != TVU_OK)
        return std::nullopt;
    return numbers;
}
/// The group's coherent SI unit, when it has one.
inline std::optional<int> SiUnit(int group) {
    int unit = 0;
    if (tvu_si_unit(group, &unit) != TVU_OK)
        return std::nullopt;
    return unit;
}

// ---- Names and codes ------------------------------------------------------

inline std::optional<int> GroupCode(std::string_view name) {
    return detail::CodeOf(name, &tvu_group_code);
}
inline std::optional<int> UnitCode(std::string_view name) {
    return detail::CodeOf(name, &tvu_unit_code);
}
inline std::optional<int> SymbolCode(std::string_view name) {
    return detail::CodeOf(name, &tvu_symbol_code);
}
/// The global name of a group, unit or symbol code.
inline std::optional<std::string> Name(int code) {
    return detail::TextOf([code](char* b, size_t s, size_t* n) { return tvu_name(code, b, s, n); });
}
/// The unit's note (Markdown); "" when it has none.
inline std::optional<std::string> Note(int unit) {
    return detail::TextOf(
        [unit](char* b, size_t s, size_t* n) { return tvu_unit_note(unit, b, s, n); });
}
inline std::optional<std::string> Alias(int unit) {
    return detail::TextOf([unit](char* b, size_t s, size_t* n) { return tvu_alias(unit, b, s, n); });
}
/// The text to show for a unit ("ft", "°F").
inline std::optional<std::string> DisplayText(int unit) {
    return detail::TextOf(
        [unit](char* b, size_t s, size_t* n) { return tvu_unit_text(unit, b, s, n); });
}
/// The display text of one symbol.
inline std::optional<std::string> SymbolText(int symbol) {
    return detail::TextOf(
        [symbol](char* b, size_t s, size_t* n) { return tvu_symbol_text(symbol, 0, b, s, n); });
}
inline std::optional<int> PreferredSymbol(int unit) {
    int symbol = 0;
    if (tvu_preferred_symbol(unit, &symbol) != TVU_OK)
        return std::nullopt;
    return symbol;
}

// ---- Lists ------------------------------------------------------------------

inline std::vector<int> Groups() {
    return detail::CodesOf(&tvu_groups);
}
inline std::vector<int> Units(int group) {
    return detail::CodesOf([group](int* c, size_t n) { return tvu_units(group, c, n); });
}
inline std::vector<int> Symbols(int unit) {
    return detail::CodesOf([unit](int* c, size_t n) { return tvu_symbols(unit, c, n); });
}
inline std::vector<int> AliasedUnits() {
    return detail::CodesOf(&tvu_aliased_units);
}
inline std::optional<int> GroupOf(int unit) {
    int group = 0;
    if (tvu_group_of_unit(unit & 0xFFFFF, &group) != TVU_OK)
        return std::nullopt;
    return group;
}

// ---- What a person typed -------------------------------------------------------

struct Resolution {
    /// TVU_OK, TVU_AMBIGUOUS, TVU_FAILED (unknown) or TVU_NOT_INITIALIZED.
    int result = TVU_FAILED;
    /// The code named, on TVU_OK.
    int code = 0;
    /// On TVU_AMBIGUOUS, every code the text could mean.
    std::vector<int> candidates;

    explicit operator bool() const { return result == TVU_OK; }
};

/// `options`: TVU_RESOLVE_EXACT, or TVU_RESOLVE_IGNORE_CASE and
/// TVU_RESOLVE_GROUPS combined with |.
inline Resolution Resolve(std::string_view text, int options = TVU_RESOLVE_IGNORE_CASE) {
    Resolution resolution;
    char terminated[detail::kLongestName + 1];
    if (!detail::Terminated(text, terminated))
        return resolution;
    size_t count = 0;
    resolution.result = tvu_resolve(terminated, options, &resolution.code, nullptr, 0, &count);
    if (resolution.result == TVU_AMBIGUOUS) {
        resolution.candidates.resize(count);
        tvu_resolve(terminated, options, &resolution.code, resolution.candidates.data(), count,
                    &count);
        resolution.candidates.resize(count);
    }
    return resolution;
}

}  // namespace units
}  // namespace tivolen

#endif  // C++17

#endif
