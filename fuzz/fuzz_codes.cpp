// Drives every entry point that takes a unit code, a number format or a
// dimension tag with arbitrary codes and doubles, and checks each answer
// against what the interface promises, not only that the call survives.
//
// Input: a sequence of records, each
//   code a, code b, value, [keep | code c], [keep | code d], format,
//   tag, step, rounding type, array length, array layout
// in the encodings of FuzzSupport.h.
#include <algorithm>
#include <typeinfo>

#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;
using tu::ErrorCode;
using tu::UnitsConfig;
using tu::UnitsConverter;
using tu::UnitsUtilities;
// The codes checked in this file pack three fields into an int: unit number in bits 0-11, group in
// bits 12-19, symbol in bits 20-27. So 0x201001 is symbol 2 of unit 1 in group 0x1000. The masks
// 0xfff, 0xff000 and 0xff00000 below pick these fields out.
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

const int kUnitless = 0x1001;
// Outputs are preset to this value before a call, so a failing call that writes anyway shows up as
// a changed output.
const int kSentinel = 0x7A7A7A7A;

const UnitsConfig* Config() {
    return UnitsConfig::GetInstance();
}
const tu::UnitsGlobalNames& Names() {
    return Config()->GetGlobalNames();
}

// typeid looks at the dynamic type and matches that exact class, so a class derived from
// GenericConverter would not count. The pointer must not be null, because typeid on a dereferenced
// null pointer throws; callers test for null first.
bool IsGeneric(const tu::UnitConverter* c) {
    return typeid(*c) == typeid(tu::GenericConverter);
}

// One in a generic unit is its factor in SI; 1.0 * f is exactly f.
double FactorOf(const tu::UnitConverter* c) {
    double si = 0.0;
    // The converter's own tag is passed, so a dimension mismatch cannot occur and the call has to
    // succeed.
    FUZZ_CHECK(c->ConvertFrom(1.0, si, c->GetDimTag()) == tu::eOk);
    return si;
}

// States when Convert must hand the value back unchanged. Equal unit types pass in either mode; a
// kUnitless code on either side passes only while the unitless flag is on. CheckConvert tests this
// before it looks at the converters, so two codes without a converter still succeed when their
// types match.
bool PassesThrough(int from, int to, bool unitless) {
    if (tu::SameUnitType(from, to))
        return true;
    return unitless && (tu::TypeCodeOf(from) == kUnitless || tu::TypeCodeOf(to) == kUnitless);
}

// Works out the expected answer from the two converters and compares it with the static Convert,
// with the pass-through on and off. The checks run in order of precedence: pass-through first,
// then a missing converter or differing dimensions, then real arithmetic.
void CheckConvert(double value, int from, int to) {
    const tu::UnitConverter* source = Config()->FindConverter(from);
    const tu::UnitConverter* target = Config()->FindConverter(to);
    double withPassThrough = 0.0;
    for (bool unitless : {true, false}) {
        // A value that is neither the input nor zero, so a failure that forgets to write its zero
        // is noticed.
        double result = 12345.0;
        const ErrorCode rc = UnitsConverter::Convert(value, from, result, to, unitless);
        // Kept for the four-argument call after the loop, which must behave as if the flag were
        // true.
        if (unitless)
            withPassThrough = result;
        if (PassesThrough(from, to, unitless)) {
            FUZZ_CHECK(rc == tu::eOk);
            FUZZ_CHECK(SameDouble(result, value));
            continue;
        }
        if (source == nullptr || target == nullptr ||
            !tu::TagEqual(source->GetDimTag(), target->GetDimTag())) {
            // A failure answers 4 and a positive zero, never the SI value.
            FUZZ_CHECK(rc == tu::eIncompatibleUnits);
            FUZZ_CHECK(SameDouble(result, 0.0));
            continue;
        }
        FUZZ_CHECK(rc == tu::eOk);
        if (IsGeneric(source) && IsGeneric(target)) {
            // Multiplies first and divides second, going through the SI value. Folding the two
            // factors into one ratio beforehand could round differently and fail the comparison.
            const double si = value * FactorOf(source);
            FUZZ_CHECK(SameDouble(result, si / FactorOf(target)));
        } else {
            // Any other converter type may hold more than a factor, so the expected value is built
            // by the converters themselves: source to SI, then SI to target, both under the
            // source's tag.
            double si = 0.0;
            double expected = 0.0;
            source->ConvertFrom(value, si, source->GetDimTag());
            target->ConvertTo(si, source->GetDimTag(), expected);
            FUZZ_CHECK(SameDouble(result, expected));
        }
    }
    double four = 54321.0;
    UnitsConverter::Convert(value, from, four, to);
    FUZZ_CHECK(SameDouble(four, withPassThrough));
}

// Factor has no error code and reports failure as 0.0. The expected value therefore comes from
// GetFactor on the two converters, after the special codes have been dealt with.
void CheckFactor(int from, int to) {
    const double factor = UnitsConverter::Factor(from, to);
    // This test has to come before the equal-type test: Factor(-1, -1) must be 0.0, although the
    // codes are equal and would otherwise give 1.0.
    if (from == -1 || to == -1) {
        FUZZ_CHECK(SameDouble(factor, 0.0));
        return;
    }
    if (tu::SameUnitType(from, to)) {
        FUZZ_CHECK(SameDouble(factor, 1.0));
        return;
    }
    const tu::UnitConverter* source = Config()->FindConverter(from);
    const tu::UnitConverter* target = Config()->FindConverter(to);
    if (source == nullptr || target == nullptr) {
        FUZZ_CHECK(SameDouble(factor, 0.0));
        return;
    }
    double direct = 777.0;
    // GetFactor must leave its output alone on failure, which the 777.0 reveals, whereas Factor
    // turns the same failure into 0.0.
    const ErrorCode rc = source->GetFactor(target, direct);
    FUZZ_CHECK(SameDouble(factor, rc == tu::eOk ? direct : 0.0));
    if (rc != tu::eOk)
        FUZZ_CHECK(direct == 777.0);
    // Two generic converters have a factor exactly when their tags match. A generic one paired
    // with another kind has none, even with matching tags. Two non-generic converters with
    // matching tags may go either way, so only the agreement between Factor and GetFactor is
    // checked for them.
    const bool sameTag = tu::TagEqual(source->GetDimTag(), target->GetDimTag());
    if (IsGeneric(source) && IsGeneric(target)) {
        FUZZ_CHECK(rc == (sameTag ? tu::eOk : tu::eFailed));
        if (sameTag)
            FUZZ_CHECK(SameDouble(factor, FactorOf(source) / FactorOf(target)));
    } else if (IsGeneric(source) != IsGeneric(target) || !sameTag) {
        FUZZ_CHECK(rc == tu::eFailed);
    }
}

// Follows one object through construction, SetUnit and copying, predicting its stored codes each
// time from the static Convert. Codes a and b go to the constructor, c and d to SetUnit.
void CheckObject(double value, int a, int b, int c, int d) {
    double ignored = 0.0;
    UnitsConverter converter(a, b);
    int from = kSentinel;
    int to = kSentinel;
    converter.GetUnit(&from, &to);
    // The constructor is SetUnit on an unset object: a 0 keeps the -1.
    const int firstFrom = a == 0 ? -1 : a;
    const int firstTo = b == 0 ? -1 : b;
    // A pair is valid when converting 1.0 with the default pass-through succeeds. The object must
    // then hold both codes; otherwise both are reset to -1, even if just one of them was at fault.
    if (UnitsConverter::Convert(1.0, firstFrom, ignored, firstTo) == tu::eOk) {
        FUZZ_CHECK(from == firstFrom && to == firstTo);
    } else {
        FUZZ_CHECK(from == -1 && to == -1);
    }
    // Either output pointer may be null, and the other one must still be filled in.
    converter.GetUnit(nullptr, nullptr);
    int only = kSentinel;
    converter.GetUnit(nullptr, &only);
    FUZZ_CHECK(only == to);

    double expected = 0.0;
    // Uses the codes read back from the object, not a and b. After a failed construction these are
    // -1 and -1, and the object must answer as the static functions do for that pair.
    UnitsConverter::Convert(value, from, expected, to);
    FUZZ_CHECK(SameDouble(converter.Convert(value), expected));
    FUZZ_CHECK(SameDouble(converter.Factor(), UnitsConverter::Factor(from, to)));

    // A 0 keeps the current code; a failed validation leaves the object unset.
    const int newFrom = c == 0 ? from : c;
    // The expected codes have to be computed before SetUnit runs, while from and to still describe
    // the old state. With stored codes 0x1001 and 0x1002, c = 0 and d = 0x1003, the pair to
    // validate is 0x1001 and 0x1003.
    const int newTo = d == 0 ? to : d;
    const bool valid = UnitsConverter::Convert(1.0, newFrom, ignored, newTo) == tu::eOk;
    FUZZ_CHECK(converter.SetUnit(c, d) == (valid ? tu::eOk : tu::eIncompatibleUnits));
    converter.GetUnit(&from, &to);
    FUZZ_CHECK(valid ? (from == newFrom && to == newTo) : (from == -1 && to == -1));

    // Assignment onto a default-constructed object must carry both codes over, including the -1
    // pair of an unset source.
    UnitsConverter copy;
    copy = converter;
    int copyFrom = kSentinel;
    int copyTo = kSentinel;
    copy.GetUnit(&copyFrom, &copyTo);
    FUZZ_CHECK(copyFrom == from && copyTo == to);

    const UnitsConverter unset;
    // An unset object returns values unchanged yet reports a factor of 0.0, so its factor cannot
    // stand in for its conversion.
    FUZZ_CHECK(SameDouble(unset.Convert(value), value));
    FUZZ_CHECK(SameDouble(unset.Factor(), 0.0));
}

// Group and unit are judged by bits alone, and bits 28-31 are ignored: 0xF0001000 still counts as
// a group. A symbol needs a nonzero symbol field and also a name registered for that exact code.
void CheckClassification(int code) {
    const bool group = (code & 0xff000) != 0 && (code & 0xff00fff) == 0;
    const bool unit = (code & 0xfff) != 0 && (code & 0xff00000) == 0;
    FUZZ_CHECK(UnitsUtilities::IsGroup(code) == group);
    FUZZ_CHECK(UnitsUtilities::IsUnit(code) == unit);
    const bool symbol =
        (code & 0xff00000) != 0 && Names().symbolName(static_cast<tu::UnitSymbol>(code)) != nullptr;
    FUZZ_CHECK(UnitsUtilities::IsUnitSymbol(code) == symbol);

    teGroup groupOut = static_cast<teGroup>(kSentinel);
    ErrorCode rc = UnitsUtilities::GetUnitGroup(static_cast<teType>(code), groupOut);
    if (!unit) {
        FUZZ_CHECK(rc == tu::eFailed && groupOut == kSentinel);
    } else {
        // The group is written even when the call then fails. Code 0x1 has a unit number but no
        // group field, so groupOut becomes 0, which is not a group, and the result is eFailed.
        FUZZ_CHECK(groupOut == (code & 0xff000));
        FUZZ_CHECK(rc == (UnitsUtilities::IsGroup(groupOut) ? tu::eOk : tu::eFailed));
    }

    teType typeOut = static_cast<teType>(kSentinel);
    rc = UnitsUtilities::GetUnitType(static_cast<tu::UnitSymbol>(code), typeOut);
    if (!symbol) {
        FUZZ_CHECK(rc == tu::eFailed && typeOut == kSentinel);
    } else {
        // The unit of a symbol is the code with its symbol field cleared, so 0x201001 gives
        // 0x1001.
        FUZZ_CHECK(rc == tu::eOk && typeOut == (code & 0xfffff));
    }
}

// Lists the units of a group and the symbols of a unit in the two-call pattern: a null array asks
// for the count, then an array of that size receives the codes. The utilities, the configuration
// and the name tables must agree on each count, and a nonzero count must coincide with the code
// having a name.
void CheckEnumeration(int code) {
    // Arrays are sized exactly to the answered count, so a write past it is
    // an AddressSanitizer report.
    const size_t types = UnitsUtilities::GetUnitTypes(code, nullptr);
    FUZZ_CHECK(types == Config()->GetUnitTypes(code, nullptr));
    FUZZ_CHECK(types == Names().unitCount(static_cast<teGroup>(code)));
    FUZZ_CHECK((types > 0) == (Names().GroupName(static_cast<teGroup>(code)) != nullptr));
    if (types > 0) {
        FUZZ_CHECK(UnitsUtilities::IsGroup(code));
        std::vector<int> out(types, kSentinel);
        FUZZ_CHECK(UnitsUtilities::GetUnitTypes(code, out.data()) == types);
        for (size_t i = 0; i < types; ++i) {
            // Unit numbers run from 1 without gaps, so entry 0 of group 0x1000 is 0x1001. Each
            // listed unit must also have a converter.
            FUZZ_CHECK(out[i] == (code | static_cast<int>(i + 1)));
            FUZZ_CHECK(Config()->FindConverter(out[i]) != nullptr);
        }
    } else {
        // A code with nothing to list still gets a real pointer here, so a stray write changes the
        // sentinel.
        int untouched = kSentinel;
        FUZZ_CHECK(UnitsUtilities::GetUnitTypes(code, &untouched) == 0);
        FUZZ_CHECK(Config()->GetUnitTypes(code, &untouched) == 0);
        FUZZ_CHECK(untouched == kSentinel);
    }

    const size_t symbols = UnitsUtilities::GetUnitSymbols(code, nullptr);
    FUZZ_CHECK(symbols == Config()->GetUnitSymbols(code, nullptr));
    FUZZ_CHECK(symbols == Names().symbolCount(static_cast<teType>(code)));
    FUZZ_CHECK((symbols > 0) == (Names().unitName(static_cast<teType>(code)) != nullptr));
    if (symbols > 0) {
        // IsUnit ignores bits 28-31, so the extra mask is needed to state that symbols are listed
        // only for a unit code with no bits above the group field.
        FUZZ_CHECK(UnitsUtilities::IsUnit(code) && (code & ~0xfffff) == 0);
        FUZZ_CHECK(Config()->FindConverter(code) != nullptr);
        std::vector<int> out(symbols, kSentinel);
        FUZZ_CHECK(UnitsUtilities::GetUnitSymbols(code, out.data()) == symbols);
        for (size_t i = 0; i < symbols; ++i) {
            // Symbols are numbered from 1 in bits 20-27: for unit 0x1001, entry 1 is 0x201001.
            FUZZ_CHECK(out[i] == (code | static_cast<int>((i + 1) << 20)));
            FUZZ_CHECK(UnitsUtilities::IsUnitSymbol(out[i]));
        }
        // One past the last symbol is no symbol.
        FUZZ_CHECK(!UnitsUtilities::IsUnitSymbol(code | static_cast<int>((symbols + 1) << 20)));
    } else {
        int untouched = kSentinel;
        FUZZ_CHECK(UnitsUtilities::GetUnitSymbols(code, &untouched) == 0);
        FUZZ_CHECK(Config()->GetUnitSymbols(code, &untouched) == 0);
        FUZZ_CHECK(untouched == kSentinel);
    }
}

void CheckConverterLookup(int code) {
    const tu::UnitConverter* converter = Config()->FindConverter(code);
    const size_t unit = static_cast<size_t>(tu::UnitNumberOf(code));
    const size_t inGroup = Names().unitCount(static_cast<teGroup>(tu::GroupCodeOf(code)));
    // A converter exists exactly for unit numbers 1 up to the group's unit count. A plain group
    // code has unit number 0 and an unknown group has a count of 0, so neither finds one.
    FUZZ_CHECK((converter != nullptr) == (unit >= 1 && unit <= inGroup));
    // The symbol field and bits 28-31 do not take part.
    FUZZ_CHECK(converter == Config()->FindConverter(code & 0xfffff));
    FUZZ_CHECK(converter == Config()->FindConverter(code | static_cast<int>(0xF0000000u)));
    if (converter != nullptr) {
        const int group = Config()->FindUnitGroup(converter->GetDimTag());
        // Looking the group up by dimension may give 0, but a nonzero answer must be the group
        // this code belongs to.
        FUZZ_CHECK(group == 0 || group == tu::GroupCodeOf(code));
    }
}

// Takes a code to its name and back again. The lookup used on the way back is picked with IsGroup,
// then IsUnit, then symbol, and the utility wrapper must agree with the name tables.
void CheckNames(int code) {
    const wchar_t* name = Config()->GetGlobalName(code);
    size_t length = 999;
    ErrorCode rc = UnitsUtilities::GetGlobalNameLength(code, length);
    size_t viaConfig = 999;
    FUZZ_CHECK(Config()->GetGlobalNameLength(code, viaConfig) == rc);
    FUZZ_CHECK(viaConfig == length);
    if (name == nullptr) {
        // For codes, a failed length query leaves the output at 999. CheckFormat expects the
        // format overload to set it to 0 instead.
        FUZZ_CHECK(rc == tu::eFailed && length == 999);
    } else {
        // The length counts the terminating null, so a three-letter name reports 4.
        FUZZ_CHECK(rc == tu::eOk && length == wcslen(name) + 1);
        // Only the exact codes the library issues have names.
        FUZZ_CHECK((code & static_cast<int>(0xF0000000u)) == 0);
        // The name finds the same code back, through the map the bits chose.
        if (UnitsUtilities::IsGroup(code)) {
            FUZZ_CHECK(Names().group(name) == code);
            teGroup back = static_cast<teGroup>(kSentinel);
            FUZZ_CHECK(UnitsUtilities::GetUnitGroup(name, back) == tu::eOk && back == code);
        } else if (UnitsUtilities::IsUnit(code)) {
            FUZZ_CHECK(Names().unit(name) == code);
            teType back = static_cast<teType>(kSentinel);
            FUZZ_CHECK(UnitsUtilities::GetUnitType(name, back) == tu::eOk && back == code);
        } else {
            FUZZ_CHECK(Names().symbol(name) == code);
            tu::UnitSymbol back = static_cast<tu::UnitSymbol>(kSentinel);
            FUZZ_CHECK(UnitsUtilities::GetUnitSymbol(name, back) == tu::eOk && back == code);
        }
    }
    CheckNameCopies(code, 2);
}

void CheckFormat(int value) {
    const tu::NumberFormat format = static_cast<tu::NumberFormat>(value);
    const wchar_t* name = Config()->GetGlobalName(format);
    // Only the values 0 to 5 have names. The entry point often supplies -1 to 6, which touches
    // both edges of that range.
    FUZZ_CHECK((name != nullptr) == (value >= 0 && value <= 5));
    FUZZ_CHECK(Names().numericFormatName(format) == name);
    size_t length = 999;
    const ErrorCode rc = UnitsUtilities::GetGlobalNameLength(format, length);
    if (name == nullptr) {
        FUZZ_CHECK(rc == tu::eFailed && length == 0);
    } else {
        FUZZ_CHECK(rc == tu::eOk && length == wcslen(name) + 1);
        FUZZ_CHECK(Names().GetNumericFormat(name) == format);
        tu::NumberFormat back = tu::eNoNumberFormat;
        FUZZ_CHECK(UnitsUtilities::GetNumericFormat(name, back) == tu::eOk && back == format);
    }
    CheckFormatCopies(format, 2);
}

void CheckTag(const int (&tag)[7]) {
    const int group = Config()->FindUnitGroup(tag);
    // An arbitrary tag may match no group and give 0, but any other answer must be a group that
    // has a name.
    FUZZ_CHECK(group == 0 || Names().GroupName(static_cast<teGroup>(group)) != nullptr);
}

// Checks the rounding and classification helpers. The type argument can be any int8_t value, so it
// need not match an enumerator, and for a nonzero step the result of that call is not compared
// with anything.
void CheckMath(double value, double step, int type) {
    typedef tu::MathUtilities M;
    FUZZ_CHECK(M::_isNaN(value) == (isnan(value) != 0));
    FUZZ_CHECK(M::_isFinite(value) == (isfinite(value) != 0));
    const double whole = M::_round(value, 1.0, M::eRoundNearest);
    const int rounded = M::_round(value);
    // The one-argument round must saturate to the smallest int outside the int range: 3e9 gives
    // -2147483648. NaN fails both comparisons and so takes the same branch. That number is written
    // as -2147483647 - 1 because 2147483648 does not fit in an int literal.
    if (whole >= -2147483648.0 && whole <= 2147483647.0) {
        FUZZ_CHECK(rounded == static_cast<int>(whole));
    } else {
        FUZZ_CHECK(rounded == -2147483647 - 1);
    }
    const double r = M::_round(value, step, static_cast<M::RoundingType>(type));
    if (step == 0.0)
        FUZZ_CHECK(SameDouble(r, value));
    // The wrappers add nothing; they only have to survive every double.
    volatile double sink = M::_fabs(value) + M::_sqrt(value) + M::_pow(value, step) +
                           M::_sin(value) + M::_cos(value) + M::_tan(value);
    (void)sink;
}

// The array Convert gives, element for element, the scalar answer, also when
// the results overwrite the values in place or overlap them shifted.
void CheckArray(double first, int from, int to, size_t count, uint8_t layout) {
    // The layout byte carries several choices: all of it offsets the start in the special values,
    // bit 3 turns the pass-through off, and bits 4-5 give the overlap shift. For layout 0x28 the
    // start is index 40 modulo the table size, the pass-through is off and the shift is 2.
    std::vector<double> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = SpecialValues()[(i * 7 + static_cast<size_t>(layout)) % SpecialValues().size()];
    if (count > 0)
        values[0] = first;
    std::vector<double> expected(count);
    // Keeps the code of the last element, which stands for all of them, since success depends on
    // the two units and the flag but not on the value.
    ErrorCode scalar = tu::eOk;
    for (size_t i = 0; i < count; ++i)
        scalar = UnitsConverter::Convert(values[i], from, expected[i], to);
    const bool unitless = (layout & 8) == 0;
    if (!unitless) {
        for (size_t i = 0; i < count; ++i)
            scalar = UnitsConverter::Convert(values[i], from, expected[i], to, false);
    }
    double probe = 0.0;
    // With no elements the loops above never set the code, so it comes from converting 1.0 between
    // the same units. The array call must report an incompatible pair even when there is nothing
    // to convert.
    if (count == 0)
        scalar = UnitsConverter::Convert(1.0, from, probe, to, unitless);

    // Separate arrays, sized exactly.
    std::vector<double> results(count, 999.0);
    FUZZ_CHECK(UnitsConverter::Convert(values.data(), from, results.data(), to, count, unitless) ==
               scalar);
    for (size_t i = 0; i < count; ++i)
        FUZZ_CHECK(SameDouble(results[i], expected[i]));

    // In place, and shifted by `shift` elements either way inside one array.
    const size_t shift = (layout >> 4) % 4;
    // Direction 0 converts in place, 1 puts the input above the output, and 2 puts the output
    // above the input. Direction 2 is the hard one: with a shift of 1, writing out[0] lands on
    // in[1], so a plain forward loop would lose an input before reading it.
    std::vector<double> space(count + shift);
    for (int direction = 0; direction < 3; ++direction) {
        double* in = space.data() + (direction == 1 ? shift : 0);
        double* out = space.data() + (direction == 2 ? shift : 0);
        if (direction == 0)
            out = in;
        // The input is copied afresh each round because the previous round overwrote it, wholly or
        // in part.
        std::copy(values.begin(), values.end(), in);
        FUZZ_CHECK(UnitsConverter::Convert(in, from, out, to, count, unitless) == scalar);
        for (size_t i = 0; i < count; ++i)
            FUZZ_CHECK(SameDouble(out[i], expected[i]));
    }

    // The object's array member uses its own codes with the pass-through on.
    const UnitsConverter object(from, to);
    // An invalid pair leaves the object unset, so the comparison uses the codes it really holds
    // rather than from and to.
    int objectFrom = 0;
    int objectTo = 0;
    object.GetUnit(&objectFrom, &objectTo);
    std::vector<double> viaObject(count, 999.0);
    const ErrorCode objectRc = object.Convert(values.data(), viaObject.data(), count);
    for (size_t i = 0; i < count; ++i) {
        double one = 0.0;
        UnitsConverter::Convert(values[i], objectFrom, one, objectTo);
        FUZZ_CHECK(SameDouble(viaObject[i], one));
    }
    if (count == 0)
        FUZZ_CHECK(objectRc == UnitsConverter::Convert(1.0, objectFrom, probe, objectTo));

    // Missing arrays: refused, and results that are there are zeroed.
    if (count > 0) {
        // A null input with a nonzero count fails whether or not the units match, and the results
        // must be cleared instead of keeping 999.0.
        std::vector<double> zeroed(count, 999.0);
        FUZZ_CHECK(UnitsConverter::Convert(nullptr, from, zeroed.data(), to, count, unitless) ==
                   tu::eFailed);
        for (double z : zeroed)
            FUZZ_CHECK(SameDouble(z, 0.0));
        FUZZ_CHECK(UnitsConverter::Convert(values.data(), from, nullptr, to, count, unitless) ==
                   tu::eFailed);
    }
    // With a count of 0, null arrays are no error; the answer is the code for the unit pair, as
    // above.
    FUZZ_CHECK(UnitsConverter::Convert(nullptr, from, nullptr, to, 0, unitless) ==
               UnitsConverter::Convert(1.0, from, probe, to, unitless));
}

// The C interface answers what the C++ classes answer, and refuses null
// outputs and short arrays without writing.
void CheckCInterface(double value, int from, int to, const int (&tag)[7]) {
    double cpp = 0.0;
    const ErrorCode rc = UnitsConverter::Convert(value, from, cpp, to);
    double c = 999.0;
    // The && makes the call finish before c is read. The C result codes must also equal the C++
    // ones as numbers.
    FUZZ_CHECK(tvu_convert(value, from, to, &c) == rc && SameDouble(c, cpp));
    FUZZ_CHECK(tvu_convert(value, from, to, nullptr) == TVU_FAILED);
    FUZZ_CHECK(SameDouble(tvu_factor(from, to), UnitsConverter::Factor(from, to)));

    FUZZ_CHECK(tvu_is_group(from) == (UnitsUtilities::IsGroup(from) ? 1 : 0));
    FUZZ_CHECK(tvu_is_unit(from) == (UnitsUtilities::IsUnit(from) ? 1 : 0));
    FUZZ_CHECK(tvu_is_symbol(from) == (UnitsUtilities::IsUnitSymbol(from) ? 1 : 0));

    int out = kSentinel;
    teGroup group = static_cast<teGroup>(kSentinel);
    ErrorCode cppRc = UnitsUtilities::GetUnitGroup(static_cast<teType>(from), group);
    FUZZ_CHECK(tvu_group_of_unit(from, &out) == cppRc);
    // Stricter than the C++ call, which may write the group and still fail. For code 0x1 the C++
    // output becomes 0 while this one must keep the sentinel.
    FUZZ_CHECK(out == (cppRc == tu::eOk ? group : kSentinel));
    FUZZ_CHECK(tvu_group_of_unit(from, nullptr) == TVU_FAILED);
    out = kSentinel;
    teType type = static_cast<teType>(kSentinel);
    cppRc = UnitsUtilities::GetUnitType(static_cast<tu::UnitSymbol>(from), type);
    FUZZ_CHECK(tvu_unit_of_symbol(from, &out) == cppRc);
    FUZZ_CHECK(out == (cppRc == tu::eOk ? type : kSentinel));
    FUZZ_CHECK(tvu_unit_of_symbol(from, nullptr) == TVU_FAILED);

    int exponents[7] = {kSentinel, kSentinel, kSentinel, kSentinel,
                        kSentinel, kSentinel, kSentinel};
    const tu::UnitConverter* converter = Config()->FindConverter(from);
    const int dimensionRc = tvu_dimension(from, exponents);
    if (converter == nullptr) {
        // A code without a converter gives a different error from a null output and must leave all
        // seven exponents untouched.
        FUZZ_CHECK(dimensionRc == TVU_INCOMPATIBLE_UNITS);
        for (int e : exponents)
            FUZZ_CHECK(e == kSentinel);
    } else {
        FUZZ_CHECK(dimensionRc == TVU_OK && tu::TagEqual(exponents, converter->GetDimTag()));
    }
    FUZZ_CHECK(tvu_dimension(from, nullptr) == TVU_FAILED);
    FUZZ_CHECK(tvu_group_of_dimension(tag) == Config()->FindUnitGroup(tag));
    FUZZ_CHECK(tvu_group_of_dimension(nullptr) == 0);

    // Enumeration: all or nothing, with every capacity around the count.
    const size_t groups = tvu_groups(nullptr, 0);
    FUZZ_CHECK(groups == 68);
    const size_t units = tvu_units(from, nullptr, 0);
    FUZZ_CHECK(units == UnitsUtilities::GetUnitTypes(from, nullptr));
    const size_t symbols = tvu_symbols(from, nullptr, 0);
    FUZZ_CHECK(symbols == UnitsUtilities::GetUnitSymbols(from, nullptr));
    // Tries one slot too few, the exact count and one too many. With 3 units, capacity 2 must
    // write nothing, while 3 and 4 both fill the first three. The return value is the full count
    // each time. The condition on units avoids wrapping below zero.
    for (size_t capacity = units > 0 ? units - 1 : 0; capacity <= units + 1; ++capacity) {
        // One element more than the stated capacity, so a write just past the end changes a
        // sentinel.
        std::vector<int> codes(capacity + 1, kSentinel);
        FUZZ_CHECK(tvu_units(from, codes.data(), capacity) == units);
        const bool filled = units > 0 && capacity >= units;
        for (size_t i = 0; i < codes.size(); ++i)
            FUZZ_CHECK(codes[i] ==
                       (filled && i < units ? (from | static_cast<int>(i + 1)) : kSentinel));
    }
    // The same capacities for symbols, where the index goes into bits 20-27 instead of the unit
    // number.
    for (size_t capacity = symbols > 0 ? symbols - 1 : 0; capacity <= symbols + 1; ++capacity) {
        std::vector<int> codes(capacity + 1, kSentinel);
        FUZZ_CHECK(tvu_symbols(from, codes.data(), capacity) == symbols);
        const bool filled = symbols > 0 && capacity >= symbols;
        for (size_t i = 0; i < codes.size(); ++i) {
            FUZZ_CHECK(codes[i] == (filled && i < symbols ? (from | static_cast<int>((i + 1) << 20))
                                                          : kSentinel));
        }
    }

    // Names as UTF-8, with every buffer size from 0 to beyond the name.
    const wchar_t* name = Config()->GetGlobalName(from);
    size_t needed = 999;
    const size_t length = name != nullptr ? wcslen(name) : 0;
    FUZZ_CHECK(tvu_name(from, nullptr, 0, &needed) == TVU_FAILED);
    // The needed size is reported although the call fails, so a caller can ask first and allocate
    // afterwards. Without a name it is set to 0. Equating it with the wide length plus one holds
    // only while each character takes a single UTF-8 byte.
    FUZZ_CHECK(needed == (name != nullptr ? length + 1 : 0));
    FUZZ_CHECK(tvu_name(from, nullptr, 0, nullptr) == TVU_FAILED);
    // For a name of length 3 the sizes run from 0 to 5, and 4 is the first that fits. A buffer
    // that is too small must stay entirely 'Z', with no truncated name, and bytes after the
    // terminator must stay 'Z' too.
    for (size_t size = 0; size <= length + 2; ++size) {
        // Size 0 still gets one real byte, so the pointer is not null and a write into it would be
        // seen.
        std::vector<char> buffer(size == 0 ? 1 : size, 'Z');
        needed = 999;
        const int nameRc = tvu_name(from, buffer.data(), size, &needed);
        const bool fits = name != nullptr && size > length;
        FUZZ_CHECK(nameRc == (fits ? TVU_OK : TVU_FAILED));
        FUZZ_CHECK(needed == (name != nullptr ? length + 1 : 0));
        for (size_t i = 0; i < buffer.size(); ++i) {
            if (fits && i < length)
                FUZZ_CHECK(buffer[i] == static_cast<char>(name[i]));
            else if (fits && i == length)
                FUZZ_CHECK(buffer[i] == '\0');
            else
                FUZZ_CHECK(buffer[i] == 'Z');
        }
    }
}
}  // namespace

// Checks the fixed facts about the group list, then decodes and checks records until the input
// runs out. The do-while runs one record even for empty input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    int groups[68];
    FUZZ_CHECK(UnitsUtilities::GetUnitGroups(nullptr) == 68);
    FUZZ_CHECK(UnitsUtilities::GetUnitGroups(groups) == 68);
    FUZZ_CHECK(groups[0] == 0x1000 && groups[67] == 0x44000);
    FUZZ_CHECK(Names().GroupCount() == 68);
    do {
        const int a = Code(in);
        const int b = Code(in);
        const double value = Value(in);
        // An odd selector byte yields 0, which means "keep the current code" to SetUnit, and then
        // no code is read. Each read is its own statement because the order in which call
        // arguments are evaluated is not fixed, and a different order would change the meaning of
        // the input.
        const int c = (in.U8() & 1) != 0 ? 0 : Code(in);
        const int d = (in.U8() & 1) != 0 ? 0 : Code(in);
        const uint8_t formatSelector = in.U8();
        // Selectors 0 to 7 map to -1 to 6, around the named formats; larger ones read a full
        // 32-bit value.
        const int format = formatSelector < 8 ? formatSelector - 1 : in.I32();
        int tag[7];
        Tag(in, tag);
        const double step = Value(in);
        const int rounding = static_cast<int8_t>(in.U8());
        const size_t count = in.U8() % 40;
        const uint8_t layout = in.U8();

        CheckConvert(value, a, b);
        // Both directions are run, since a pair may differ in which side is unitless, linear or
        // unknown.
        CheckConvert(value, b, a);
        CheckFactor(a, b);
        CheckObject(value, a, b, c, d);
        for (int code : {a, b}) {
            CheckClassification(code);
            CheckEnumeration(code);
            CheckConverterLookup(code);
            CheckNames(code);
        }
        CheckFormat(format);
        CheckTag(tag);
        CheckMath(value, step, rounding);
        CheckArray(value, a, b, count, layout);
        CheckCInterface(value, a, b, tag);
        CheckCInterface(value, b, a, tag);
    } while (in.More());
    return 0;
}
