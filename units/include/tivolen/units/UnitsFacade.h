// A C++17 face over the C interface, in this header only: UTF-8 text in as
// std::string_view, std::string and std::vector out in one call, and failures
// as values rather than codes to check. It adds no symbol to the library; a
// host that calls only the 1.1 functions runs against any 1.1 library, and
// the text, expression, field and profile calls need 1.2. Under an older
// standard the header declares nothing.
#ifndef TIVOLEN_UNITS_UNITSFACADE_H
#define TIVOLEN_UNITS_UNITSFACADE_H

#if __cplusplus >= 201703L

#include <stddef.h>
#include <string.h>

#include <array>
#include <memory>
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
    return detail::TextOf(
        [unit](char* b, size_t s, size_t* n) { return tvu_alias(unit, b, s, n); });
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

/// `options`: TVU_RESOLVE_EXACT, or TVU_RESOLVE_IGNORE_CASE,
/// TVU_RESOLVE_GROUPS and TVU_RESOLVE_EXPRESSIONS combined with |. An
/// expression may be as long as tvu_resolve reads (4 MiB), longer than any name.
inline Resolution Resolve(std::string_view text, int options = TVU_RESOLVE_IGNORE_CASE) {
    Resolution resolution;
    if (text.find('\0') != std::string_view::npos)
        return resolution;
    const std::string terminated(text);
    size_t count = 0;
    resolution.result =
        tvu_resolve(terminated.c_str(), options, &resolution.code, nullptr, 0, &count);
    if (resolution.result == TVU_AMBIGUOUS) {
        resolution.candidates.resize(count);
        tvu_resolve(terminated.c_str(), options, &resolution.code, resolution.candidates.data(),
                    count, &count);
        resolution.candidates.resize(count);
    }
    return resolution;
}

// ---- Values as text and unit expressions ------------------------------------

namespace detail {

/// A NUL-terminated copy of a text, or nullopt for one holding a NUL.
inline std::optional<std::string> Copy(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

}  // namespace detail

/// `value` (in the symbol's unit) as the symbol writes it, with the options
/// of tvu_format_value (TVU_FORMAT_ASCII, ...); a negative precision is the
/// form's default (sixteenths for the fraction forms).
inline std::optional<std::string> Format(double value, int symbol, int numberFormat = 5,
                                         int precision = -1, int options = 0) {
    return detail::TextOf([=](char* b, size_t s, size_t* n) {
        return tvu_format_value(value, symbol, numberFormat, precision, options, b, s, n);
    });
}
/// A value written for `symbol`, as tvu_parse_value reads it.
inline Result<double> ParseValue(std::string_view text, int symbol) {
    const std::optional<std::string> copy = detail::Copy(text);
    double value = 0.0;
    if (!copy || tvu_parse_value(copy->c_str(), symbol, &value, nullptr) != TVU_OK)
        return Result<double>::Failure(TVU_FAILED);
    return value;
}

/// A unit expression read: SI = value * factor + offset.
struct Expression {
    double factor = 0.0;
    double offset = 0.0;
    std::array<int, 7> dimension = {};
    /// The catalogue unit it is, or the first one equal to it when those are
    /// of one group; 0 if none is, or they are of several ("N*m").
    int unit = 0;
};
/// `text` as a unit expression ("kN/m^2"); nullopt for a text refused.
inline std::optional<Expression> ParseUnit(std::string_view text, size_t* errorOffset = nullptr) {
    const std::optional<std::string> copy = detail::Copy(text);
    tvu_unit_expression parsed;
    if (!copy || tvu_parse_unit(copy->c_str(), &parsed, errorOffset) != TVU_OK)
        return std::nullopt;
    Expression e;
    e.factor = parsed.factor;
    e.offset = parsed.offset;
    for (size_t i = 0; i < 7; ++i)
        e.dimension[i] = parsed.dimension[i];
    e.unit = parsed.unit;
    return e;
}
/// Converts between two unit texts, as tvu_convert_expression.
inline Result<double> Convert(double value, std::string_view from, std::string_view to) {
    const std::optional<std::string> a = detail::Copy(from);
    const std::optional<std::string> b = detail::Copy(to);
    double result = 0.0;
    const int code =
        a && b ? tvu_convert_expression(value, a->c_str(), b->c_str(), &result) : TVU_FAILED;
    return code == TVU_OK ? Result<double>(result) : Result<double>::Failure(code);
}
/// Converts a difference (a temperature step), as tvu_convert_difference.
inline Result<double> ConvertDifference(double value, std::string_view from, std::string_view to) {
    const std::optional<std::string> a = detail::Copy(from);
    const std::optional<std::string> b = detail::Copy(to);
    double result = 0.0;
    const int code =
        a && b ? tvu_convert_difference(value, a->c_str(), b->c_str(), &result) : TVU_FAILED;
    return code == TVU_OK ? Result<double>(result) : Result<double>::Failure(code);
}

// ---- Value fields ---------------------------------------------------------------

/// What a field read: the value in the field's unit, and in SI.
struct FieldValue {
    double value = 0.0;
    double si = 0.0;
};

/// A field's answer: the value, or why there is none.
struct FieldRead {
    /// TVU_OK, TVU_FAILED or TVU_NOT_INITIALIZED.
    int result = TVU_FAILED;
    FieldValue value;
    /// On failure: the TVU_READ_ reason and the bytes of the text it is about.
    tvu_read_error error = {TVU_READ_EMPTY, 0, 0};
    /// For TVU_READ_OTHER_QUANTITY: the group of the unit typed, when one is.
    int group = 0;

    explicit operator bool() const { return result == TVU_OK; }
    /// A short English reason ("inches must be under 12").
    const char* reason() const { return tvu_read_reason(error.reason); }
};

namespace detail {

/// The group of a unit text: the unit it resolves to, or its dimension's
/// group; 0 when it names units of several groups ("N*m": energy or torque),
/// as Python and JavaScript then name none.
inline int GroupOfText(const std::string& unit) {
    int code = 0;
    int candidates[16];
    size_t count = 0;
    const int found = tvu_resolve(unit.c_str(), TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS,
                                  &code, candidates, 16, &count);
    int group = 0;
    if (found == TVU_AMBIGUOUS) {
        for (size_t i = 0; i < count && i < 16; ++i) {
            int each = 0;
            if (tvu_group_of_unit(candidates[i] & 0xFFFFF, &each) != TVU_OK ||
                (group != 0 && each != group))
                return 0;
            group = each;
        }
        return count <= 16 ? group : 0;
    }
    if (found == TVU_OK && tvu_group_of_unit(code & 0xFFFFF, &group) == TVU_OK)
        return group;
    tvu_unit_expression parsed;
    return tvu_parse_unit(unit.c_str(), &parsed, nullptr) == TVU_OK
               ? tvu_group_of_dimension(parsed.dimension)
               : 0;
}

template <class Reader>
FieldRead ReadWith(std::string_view text, Reader reader) {
    FieldRead read;
    const std::optional<std::string> copy = Copy(text);
    if (!copy) {
        read.error = {TVU_READ_MALFORMED_TEXT, text.find('\0'), 1};
        return read;
    }
    read.result = reader(copy->c_str(), read.value, read.error);
    if (read.error.reason == TVU_READ_OTHER_QUANTITY && read.error.offset < copy->size())
        read.group = GroupOfText(copy->substr(read.error.offset, read.error.length));
    return read;
}

}  // namespace detail

/// Reads what a person typed into a field (a unit type or symbol code), as
/// tvu_read_value; `options` TVU_READ_DECIMAL_COMMA or 0.
inline FieldRead ReadValue(std::string_view text, int field, int options = 0) {
    return detail::ReadWith(text, [=](const char* t, FieldValue& v, tvu_read_error& e) {
        return tvu_read_value(t, field, options, &v.value, &v.si, &e);
    });
}

/// `value` rounded to a multiple of `step` (MathUtilities::_round, bit for bit).
inline std::optional<double> Round(double value, double step, int mode = TVU_ROUND_NEAREST) {
    double result = 0.0;
    if (tvu_round(value, step, mode, &result) != TVU_OK)
        return std::nullopt;
    return result;
}

/// The usual units of a group in a system (TVU_SYSTEM_), in menu order.
inline std::vector<int> UsualUnits(int group, int system) {
    return detail::CodesOf(
        [group, system](int* c, size_t n) { return tvu_usual_units(group, system, c, n); });
}

// ---- Display profiles -----------------------------------------------------------

/// A display profile the host owns (movable; copied through its JSON).
class Profile {
public:
    /// A preset: "si", "metric-engineering", "us-architectural",
    /// "us-engineering" or "imperial".
    static std::optional<Profile> Preset(std::string_view name) {
        const std::optional<std::string> copy = detail::Copy(name);
        tvu_profile* p = copy ? tvu_profile_preset(copy->c_str()) : nullptr;
        if (p == nullptr)
            return std::nullopt;
        return Profile(p);
    }
    /// A profile's JSON; nullopt with *error (when given) saying why not.
    static std::optional<Profile> FromJson(std::string_view json,
                                           tvu_profile_error* error = nullptr) {
        const std::optional<std::string> copy = detail::Copy(json);
        tvu_profile_error e = {TVU_PROFILE_NOT_JSON, json.find('\0'), {0}};
        tvu_profile* p = copy ? tvu_profile_from_json(copy->c_str(), &e) : nullptr;
        if (error != nullptr)
            *error = e;
        if (p == nullptr)
            return std::nullopt;
        return Profile(p);
    }

    /// The profile's JSON, the same text for the same profile.
    std::string ToJson() const {
        return detail::TextOf([this](char* b, size_t s, size_t* n) {
                   return tvu_profile_to_json(m_profile.get(), b, s, n);
               })
            .value_or(std::string());
    }
    /// An SI value as the profile shows the group.
    std::optional<std::string> FormatSi(double si, int group) const {
        return detail::TextOf([this, si, group](char* b, size_t s, size_t* n) {
            return tvu_profile_format_si(m_profile.get(), si, group, b, s, n);
        });
    }
    /// What a person typed for the group, into SI (FieldRead::value.si; its
    /// value is the same number).
    FieldRead ReadSi(std::string_view text, int group) const {
        return detail::ReadWith(
            text, [this, group](const char* t, FieldValue& v, tvu_read_error& e) {
                const int code = tvu_profile_read_si(m_profile.get(), t, group, &v.si, &e);
                v.value = v.si;
                return code;
            });
    }
    /// The symbol the group is shown with.
    std::optional<int> Symbol(int group) const {
        int symbol = 0;
        if (tvu_profile_symbol(m_profile.get(), group, &symbol) != TVU_OK)
            return std::nullopt;
        return symbol;
    }
    const tvu_profile* get() const { return m_profile.get(); }

private:
    struct Free {
        void operator()(tvu_profile* p) const { tvu_profile_free(p); }
    };
    explicit Profile(tvu_profile* p) : m_profile(p) {}
    std::unique_ptr<tvu_profile, Free> m_profile;
};

}  // namespace units
}  // namespace tivolen

#endif  // C++17

#endif
