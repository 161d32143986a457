// Reading what a person types into a field, and writing values with display
// options. The numbers and composite forms are the text layer's
// (ValueParse.cpp, ValueFormat.cpp); the units after a number are resolved
// by the host layer's resolver and, failing that, read as expressions.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <tivolen/units/MathUtilities.h>
#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitsHost.h>
#include <tivolen/units/ValueField.h>

#include "catalogue/Rows.h"
#include "core/CharConv.h"
#include "core/Utf8.h"
#include "expression/Parser.h"
#include "field/Field.h"
#include "names/NameLimits.h"
#include "registry/RegistryTables.h"
#include "text/ValueText.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

using namespace ksv::IDesignPropertyUnits;

namespace field {

namespace {

using catalogue::FindSymbol;
using catalogue::SymbolRef;
using text::Form;

// The marks are UTF-8 byte strings of two or three bytes, so code that steps past one adds its
// strlen and not 1.
const char kPrime[] = "\xE2\x80\xB2";        // ′
const char kDoublePrime[] = "\xE2\x80\xB3";  // ″
const char kDegree[] = "\xC2\xB0";           // °
const char kNarrowSpace[] = "\xE2\x80\xAF";  // U+202F, the SI's digit-group space

// No value text is longer (UnitsText's own bound).
const size_t kMaxFieldText = 4096;

// Compares with the ASCII digits directly, so the locale has no say and no byte of a multi-byte
// UTF-8 character counts as a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tells DefaultPrecision when a precision means a denominator and not a count of digits.
bool IsFractionForm(Form form) {
    return form == Form::kFeetInchesFraction || form == Form::kFeetDashInchesFraction ||
           form == Form::kInchesFraction || form == Form::kInchesDashFraction;
}

// The forms whose text can hold feet before inches; Format runs SuppressZeros on these alone.
bool IsFeetForm(Form form) {
    return form == Form::kFeetInches || form == Form::kFeetDashInches ||
           form == Form::kFeetInchesFraction || form == Form::kFeetDashInchesFraction;
}

// Null for 0 and for a combination of groupings, which callers take as no grouping. The space has
// two spellings, the narrow one for display and a plain blank for ASCII; Normalize asks for both,
// so a text typed with either is read.
const char* GroupMark(int grouping, bool ascii) {
    switch (grouping) {
        case ValueField::kFormatGroupComma:
            return ",";
        case ValueField::kFormatGroupPeriod:
            return ".";
        case ValueField::kFormatGroupApostrophe:
            return "'";
        case ValueField::kFormatGroupSpace:
            return ascii ? " " : kNarrowSpace;
        default:
            return nullptr;
    }
}

// Groups the integer digits of every number in `text` by three and writes
// the decimal comma: a run of digits is an integer part unless a '.' (a
// fraction), a '/' (a denominator) or an exponent's mark stands before it.
std::string Localize(const std::string& text, const char* groupMark, bool decimalComma) {
    // With "," as the mark, "1234567.891" becomes "1,234,567.891": a mark follows a digit when the
    // digits left in its run are a multiple of three (6, then 3), and the run "891" is passed over
    // because a '.' stands before it.
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (!IsDigit(c)) {
            // Just a point that follows a digit is a decimal point; any other '.' is copied as it
            // stands.
            out += c == '.' && decimalComma && i > 0 && IsDigit(text[i - 1]) ? ',' : c;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        // A run at the very start has nothing before it, so a blank stands in and the run counts
        // as an integer part.
        char before = i > 0 ? text[i - 1] : ' ';
        // In "1e+20" the byte before the digits is '+', so the look goes one further back to find
        // the 'e'. A sign with no 'e' before it, as the dash between feet and inches, leaves the
        // run an integer part.
        if ((before == '+' || before == '-') && i > 1 && (text[i - 2] == 'e' || text[i - 2] == 'E'))
            before = 'e';
        const bool integer = before != '.' && before != '/' && before != 'e' && before != 'E';
        for (size_t k = i; k < end; ++k) {
            out += text[k];
            const size_t left = end - k - 1;
            if (groupMark != nullptr && integer && left > 0 && left % 3 == 0 && end - i > 3)
                out += groupMark;
        }
        i = end;
    }
    return out;
}

// The search goes on after the text just written, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match at every place and the loop would not
// end.
void ReplaceAll(std::string& text, const char* from, const char* to) {
    const size_t n = strlen(from);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, n, to);
        at += strlen(to);
    }
}

// Leaves out zero feet (0′-6″ is 6″) or zero inches (5′-0″ is 5′) of a
// feet-and-inches text as FormatValue wrote it.
std::string SuppressZeros(const std::string& text, bool noZeroFeet, bool noZeroInches) {
    // Works on the raw text, with UTF-8 marks and a decimal point, so it has to run before
    // Localize and before the ASCII replacement. A text with no foot mark comes back unchanged.
    const size_t prime = text.find(kPrime);
    if (prime == std::string::npos)
        return text;
    // The sign is kept apart from the feet, so that "-0′-6″" has the feet "0" and comes out as
    // "-6″", not as a positive length.
    const size_t sign = text[0] == '-' ? 1 : 0;
    const std::string feet = text.substr(sign, prime - sign);
    const size_t inchesAt = prime + strlen(kPrime) + 1;  // past the space or dash
    const size_t mark = text.rfind(kDoublePrime);
    // This test also guards the substr below: with nothing after the foot mark, inchesAt could lie
    // past the end of the text, where substr throws.
    if (mark == std::string::npos || mark < inchesAt)
        return text;
    const std::string inches = text.substr(inchesAt, mark - inchesAt);
    double inchValue = 1.0;
    const auto read = FromChars(inches.data(), inches.data() + inches.size(), inchValue);
    // The whole inches part must read as zero. For "0 1/2" the reader stops at the blank, short of
    // the end, so half an inch is not dropped as zero.
    const bool zeroInches =
        read.ec == std::errc() && read.ptr == inches.data() + inches.size() && inchValue == 0.0;
    // Inches are tested first, so at most one part goes: "0′-0″" with both options gives "0′", and
    // with noZeroFeet alone "0″". The text therefore cannot end up empty.
    if (noZeroInches && zeroInches)
        return text.substr(0, prime + strlen(kPrime));
    if (noZeroFeet && feet == "0")
        return text.substr(0, sign) + text.substr(inchesAt);
    return text;
}

}  // namespace

// Format takes this for a negative precision, and ValueField::DefaultPrecision reports the same
// number to callers.
int DefaultPrecision(catalogue::SymbolForm form) {
    // A fraction form's precision is its denominator: sixteenths of an inch.
    return IsFractionForm(form) ? 16 : 6;
}

// Symbol codes are tried before unit codes, so a caller who names a symbol gets that symbol's
// form, while a bare unit gets whatever the host prefers when asked. Read turns the result into
// its field, so that preference also decides which composite form a bare number is tried in.
int FieldSymbol(int field) {
    if (FindSymbol(field))
        return field;
    if (catalogue::FindRow(field) != nullptr)
        return UnitsHost::GetPreferredSymbol(field);
    return 0;
}

bool Format(double value, int symbol, int numberFormat, int precision, int options,
            std::string& out) {
    const SymbolRef row = FindSymbol(symbol);
    // An option bit above the low nine refuses the call; it is not quietly ignored.
    if (!row || (options & ~0x1FF) != 0)
        return false;
    const int grouping = options & kGroupingOptions;
    const bool decimalComma = (options & ValueField::kFormatDecimalComma) != 0;
    const bool ascii = (options & ValueField::kFormatAscii) != 0;
    // x & (x - 1) clears the lowest set bit, so anything left means that two groupings were asked
    // for: 6 & 5 is 4, while 4 & 3 is 0.
    if ((grouping & (grouping - 1)) != 0)
        return false;
    // One mark cannot do both jobs: with a decimal comma and comma groups, "1,234" would stand for
    // two different numbers. A period grouping hence needs the decimal comma.
    if ((decimalComma && grouping == ValueField::kFormatGroupComma) ||
        (!decimalComma && grouping == ValueField::kFormatGroupPeriod))
        return false;
    const Form form = text::FormOf(row);
    // An apostrophe between digit groups would read as a foot or minute mark.
    if (grouping == ValueField::kFormatGroupApostrophe && form != Form::kPlain)
        return false;
    // Any negative precision asks for the form's default; zero is a real precision and is passed
    // on.
    if (precision < 0)
        precision = DefaultPrecision(form);
    std::string body;
    const char* mark = GroupMark(grouping, ascii);
    // The number is written through the unitless symbol, so the body holds no unit when Localize
    // goes over it. Digits or points inside a symbol's own text are thus neither grouped nor
    // turned into commas.
    if (form == Form::kPlain) {
        if (!text::FormatValue(value, FindSymbol(text::kUnitlessSymbol), numberFormat, precision,
                               body))
            return false;
        out = Localize(body, mark, decimalComma);
        if ((options & ValueField::kFormatNoSymbol) == 0 && row.code != text::kUnitlessSymbol) {
            // The spacing is decided from the symbol's display text even when its ASCII text is
            // written, so both outputs are spaced alike.
            if (text::NeedsSpaceBefore(row.record->Text()))
                out += ' ';
            out += ascii ? row.record->Ascii() : row.record->Text();
        }
        return true;
    }
    if (!text::FormatValue(value, row, numberFormat, precision, body))
        return false;
    // This has to come before Localize: with a decimal comma, inches of "0.00" would become
    // "0,00", the reader would stop at the comma and the zero would not be recognised.
    if (IsFeetForm(form))
        body = SuppressZeros(body, (options & ValueField::kFormatNoZeroFeet) != 0,
                             (options & ValueField::kFormatNoZeroInches) != 0);
    out = Localize(body, mark, decimalComma);
    // The ASCII marks are put in last, because SuppressZeros finds its parts by the UTF-8 marks.
    if (ascii) {
        ReplaceAll(out, kPrime, "'");
        ReplaceAll(out, kDoublePrime, "\"");
        ReplaceAll(out, kDegree, "d");
    }
    return true;
}

namespace {

// The text as the readers take it: the digit-group marks left out, the
// decimal comma made a point, and where each byte came from.
struct Normalized {
    std::string text;
    std::vector<size_t> from;  // from[i]: offset in the typed text; one more at the end

    // Maps a position in `text` back to what was typed. With comma groups, "1,234 ft" becomes
    // "1234 ft" and the 'f' at 5 maps to 6. A position past the end is held to the last entry, the
    // typed length, so `from` must not be empty; Normalize sees to that when it succeeds.
    size_t Offset(size_t at) const { return from[at < from.size() ? at : from.size() - 1]; }
};

// Needs at <= length, as the unsigned difference would wrap otherwise. The length is tested first
// so that no byte past the end is read.
bool IsGroupOfThree(const char* text, size_t length, size_t at) {
    if (length - at < 3 || !IsDigit(text[at]) || !IsDigit(text[at + 1]) || !IsDigit(text[at + 2]))
        return false;
    // Three digits, then neither a digit nor a fraction's bar (5 127/256).
    return length - at == 3 || (!IsDigit(text[at + 3]) && text[at + 3] != '/');
}

// False with the offset of a decimal separator the field does not take.
bool Normalize(const char* text, size_t length, int grouping, bool decimalComma, Normalized& out,
               size_t& badAt) {
    // The two spellings differ for the space alone. For other groupings both entries are the same
    // mark, and for no grouping both are null and match nothing.
    const char* marks[] = {GroupMark(grouping, false), GroupMark(grouping, true)};
    for (size_t i = 0; i < length;) {
        // Looks at the typed text and not at the output, so in "1,234,567" the second comma is
        // judged by the '4' before it.
        const bool afterDigit = i > 0 && IsDigit(text[i - 1]);
        bool skipped = false;
        for (const char* mark : marks) {
            const size_t n = mark != nullptr ? strlen(mark) : 0;
            // With period groups and a decimal comma, "1.234,5" loses its '.' here because a digit
            // stands before it and exactly three follow; the ',' is turned into a point below,
            // giving "1234.5". A mark that fails the test stays in the text and meets the
            // separator rules below.
            if (!skipped && n != 0 && afterDigit && length - i >= n &&
                memcmp(text + i, mark, n) == 0 && IsGroupOfThree(text, length, i + n)) {
                i += n;
                // Once a mark is skipped, i has moved and afterDigit no longer describes it, so
                // the second spelling must not be tried in the same round.
                skipped = true;
            }
        }
        if (skipped)
            continue;
        char c = text[i];
        const bool beforeDigit = i + 1 < length && IsDigit(text[i + 1]);
        // With a decimal comma every ',' left over becomes a point. The wrong separator is refused
        // instead of guessed at: a ',' between two digits, or a '.' touching a digit on either
        // side. A '.' between letters, as in an abbreviation, passes through to the unit.
        if (c == ',' && decimalComma) {
            c = '.';
        } else if ((c == ',' && !decimalComma && afterDigit && beforeDigit) ||
                   (c == '.' && decimalComma && (afterDigit || beforeDigit))) {
            badAt = i;
            return false;
        }
        out.text += c;
        // One entry for each byte kept, so `from` stays in step with `text`.
        out.from.push_back(i);
        ++i;
    }
    // The extra entry lets the end of a span be mapped as well as its start.
    out.from.push_back(length);
    return true;
}

// The length of the token at `at`: up to the next blank.
size_t TokenLength(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t')
        ++end;
    return end - at;
}

// Turns the text layer's problem into the reason callers of ValueField see; a problem with no case
// of its own is reported as not a number.
int ReasonOf(text::ValueProblem problem) {
    switch (problem) {
        case text::ValueProblem::kInchesOverFoot:
            return ValueField::eReadInchesOverFoot;
        case text::ValueProblem::kPartOverSixty:
            return ValueField::eReadPartOverSixty;
        case text::ValueProblem::kFractionalPart:
            return ValueField::eReadFractionalPart;
        case text::ValueProblem::kBadFraction:
            return ValueField::eReadBadFraction;
        case text::ValueProblem::kBearing:
            return ValueField::eReadBadBearing;
        case text::ValueProblem::kOutOfRange:
            return ValueField::eReadOutOfRange;
        case text::ValueProblem::kNotANumber:
        default:
            return ValueField::eReadNotANumber;
    }
}

// Looks a symbol up by its exact catalogue name. Read keeps the results in statics, so each name
// is resolved once.
int SymbolNamed(const wchar_t* name) {
    int code = 0;
    size_t count = 0;
    UnitsHost::Resolve(name, UnitsHost::kResolveExact, code, nullptr, 0, count);
    return code;
}

// A reader's refusal, kept while other readers try.
struct Refusal {
    int reason = ValueField::eReadNotANumber;
    // Both `at` and `length` count in the normalized text; they are mapped to the typed text when
    // the refusal is reported.
    size_t at = 0;
    size_t length = 0;
    bool specific = false;  // a composite form's own reason, which wins
};

// One composite reader over the normalized text: true with the value in the
// reader's unit.
bool ReadComposite(const Normalized& in, const SymbolRef& row, double& value, Refusal& refusal) {
    // `value` is written on success alone, so a failed reader leaves the caller's number as it
    // was. The reader gets the whole normalized text, outer blanks included.
    double read = 0.0;
    size_t at = 0;
    text::ValueProblem problem;
    if (text::ParseValue(in.text.data(), in.text.size(), row, read, at, problem)) {
        value = read;
        return true;
    }
    // The first specific reason is kept: readers tried later cannot replace it, and a plain "not a
    // number" is not recorded at all, which lets the caller's own reason stand.
    if (problem != text::ValueProblem::kNotANumber && !refusal.specific) {
        refusal.reason = ReasonOf(problem);
        refusal.at = at;
        refusal.length = TokenLength(in.text, at);
        refusal.specific = true;
    }
    return false;
}

// Two catalogue units that convert alike: the same factor and offset.
bool SameValue(int a, int b) {
    // The comparison is exact, with no tolerance, and a unit whose factor cannot be had equals
    // nothing. In doubt two units count as different, and Read then reports the word as ambiguous.
    double fa = 0.0, oa = 0.0, fb = 0.0, ob = 0.0;
    return UnitsHost::GetUnitFactor(a, fa, oa) == eOk &&
           UnitsHost::GetUnitFactor(b, fb, ob) == eOk && fa == fb && oa == ob;
}

// Whether the token at `at` is a decimal too large for a double (1e400).
bool NumberTooLarge(const std::string& text, size_t at, size_t end) {
    // For "-1e400 ft" the sign is stepped over, the scan stops at the blank and FromChars reports
    // "1e400" as out of range. A '+' or '-' inside is taken just after an 'e', so "5-3" is scanned
    // as "5".
    size_t p = at;
    if (p < end && (text[p] == '-' || text[p] == '+'))
        ++p;
    const size_t start = p;
    while (p < end &&
           (IsDigit(text[p]) || text[p] == '.' || text[p] == 'e' || text[p] == 'E' ||
            ((text[p] == '+' || text[p] == '-') && (text[p - 1] == 'e' || text[p - 1] == 'E'))))
        ++p;
    double parsed = 0.0;
    return p > start && IsDigit(text[start]) &&
           FromChars(text.data() + start, text.data() + p, parsed).ec ==
               std::errc::result_out_of_range;
}

// Two units measure the same quantity here when all seven exponents agree. Taking the arrays by
// reference makes the compiler check their size.
bool SameDimension(const int (&a)[7], const int (&b)[7]) {
    for (int i = 0; i < 7; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

ErrorCode Read(const char* text, size_t length, int field, int options, int grouping, double& value,
               double& si, ValueField::ReadError& error) {
    // Every failure leaves through here and leaves `value` and `si` untouched. Just the not-loaded
    // reason gives eNotInitialized, which lets a caller tell "try later" from a bad text.
    const auto fail = [&error](int reason, size_t offset, size_t span) {
        error.reason = reason;
        error.offset = offset;
        error.length = span;
        return reason == ValueField::eReadNotLoaded ? eNotInitialized : eFailed;
    };
    // Tested before anything else, because the lookups below depend on the registry's tables.
    if (!RegistryBuilt())
        return fail(ValueField::eReadNotLoaded, 0, 0);
    const SymbolRef row = FindSymbol(FieldSymbol(field));
    if (!row || (options & ~ValueField::kReadDecimalComma) != 0)
        return fail(ValueField::eReadUnknownField, 0, 0);
    if (text == nullptr)
        return fail(ValueField::eReadEmpty, 0, 0);
    // The offset is the bound itself and the span is the excess: 4100 bytes give offset 4096 and
    // length 4.
    if (length > kMaxFieldText)
        return fail(ValueField::eReadTooLong, kMaxFieldText, length - kMaxFieldText);
    // Checks the whole text before any reader sees it. Refusing zero characters here also means
    // that the unit text, later passed on as a zero-terminated wide string, cannot be cut short.
    // Tab is the one control character below 0x20 let through.
    for (size_t at = 0; at < length;) {
        unsigned long cp = 0;
        const size_t n = utf::DecodeUtf8Character(reinterpret_cast<const unsigned char*>(text + at),
                                                  length - at, cp);
        if (n == 0 || cp == 0 || (cp < 0x20 && cp != '\t'))
            return fail(ValueField::eReadMalformedText, at, 1);
        at += n;
    }
    // The unit that owns the field's symbol: `value` is answered in this unit, whichever unit was
    // typed.
    const int fieldUnit = row.row->code;
    const int fieldGroup = GroupCodeOf(fieldUnit);
    Normalized in;
    size_t badAt = 0;
    // Runs before the blanks are trimmed, so that every later position can go through in.Offset.
    if (!Normalize(text, length, grouping, (options & ValueField::kReadDecimalComma) != 0, in,
                   badAt))
        return fail(ValueField::eReadDecimalSeparator, badAt, 1);
    // `first` and `last` bound the text without its outer blanks, as positions in the normalized
    // text. When they meet, nothing but blanks was typed and the whole typed length is marked.
    size_t first = 0;
    while (first < in.text.size() && (in.text[first] == ' ' || in.text[first] == '\t'))
        ++first;
    size_t last = in.text.size();
    while (last > first && (in.text[last - 1] == ' ' || in.text[last - 1] == '\t'))
        --last;
    if (first == last)
        return fail(ValueField::eReadEmpty, 0, length);

    // The one place that writes the results. Both numbers must be finite, since a finite input can
    // still overflow when it is converted to SI or to the field's unit.
    const auto accept = [&](double fieldValue, double siValue, size_t at) {
        if (!isfinite(fieldValue) || !isfinite(siValue))
            return fail(ValueField::eReadOutOfRange, in.Offset(at),
                        in.Offset(last) - in.Offset(at));
        value = fieldValue;
        si = siValue;
        error = {ValueField::eReadOk, 0, 0};
        return eOk;
    };
    // From a value in `unit` (a catalogue unit) into the field: the field's
    // own unit passes through, as conversions do.
    const auto acceptFrom = [&](double read, int unit) {
        // A value typed in the field's own unit is returned bit for bit: 0.1 stays 0.1, where a
        // trip through SI and back could change its last digit. The mask keeps the low twenty bits
        // of the code for the comparison.
        double s = 0.0;
        double v = read;
        UnitsHost::ToSi(read, unit, s);
        if ((unit & 0xFFFFF) != fieldUnit)
            UnitsHost::FromSi(s, fieldUnit, v);
        return accept(v, s, first);
    };

    // The field's own form: a bare number is in the field's unit.
    Refusal refusal;
    // Shared by every composite attempt below; the lambda `refuse` reads into it too.
    double read = 0.0;
    if (ReadComposite(in, row, read, refusal))
        return acceptFrom(read, fieldUnit);
    // Then a number and a unit of the field's quantity ("5 ft" is feet,
    // whatever the field); when that fails, feet and inches in any length
    // field and degrees-minutes-seconds in any angle field ("5 ft 3 in").
    static const int feetInches = SymbolNamed(L"Inch_FootPrimeInchDoublePrime_Fraction");
    // Set once, by the first read that gets this far. The registry check above must stay ahead of
    // it, or a lookup made too early would be kept for good.
    static const int degrees = SymbolNamed(L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime");
    // Angle fields retry the degrees form for a text with one of these marks; without one, the
    // refusal stands.
    const bool marked = in.text.find('\'') != std::string::npos ||
                        in.text.find('"') != std::string::npos ||
                        in.text.find(kPrime) != std::string::npos ||
                        in.text.find(kDoublePrime) != std::string::npos;
    // Despite its name this can still accept: it is the last chance for the composite forms. "5 ft
    // 3 in" in a length field gets here because "ft 3 in" is no unit, and is read as 63 inches. If
    // that fails too, a composite form's specific reason wins over the one passed in. Callers must
    // return its result.
    const auto refuse = [&](int reason, size_t at, size_t span) {
        if (fieldGroup == GroupCodeOf(eInch) &&
            ReadComposite(in, FindSymbol(feetInches), read, refusal))
            return acceptFrom(read, eInch);
        if (fieldGroup == GroupCodeOf(eDegree) && marked &&
            ReadComposite(in, FindSymbol(degrees), read, refusal))
            return acceptFrom(read, eDegree);
        if (refusal.specific)
            return fail(refusal.reason, in.Offset(refusal.at),
                        in.Offset(refusal.at + refusal.length) - in.Offset(refusal.at));
        return fail(reason, in.Offset(at), in.Offset(at + span) - in.Offset(at));
    };
    double number = 0.0;
    size_t numberEnd = 0;
    if (!text::ParseLeadingNumber(in.text.data(), last, number, numberEnd)) {
        // An overflow is final: it is reported with `fail`, so no composite form is tried on a
        // number that cannot be held.
        if (NumberTooLarge(in.text, first, last))
            return fail(ValueField::eReadOutOfRange, in.Offset(first),
                        in.Offset(first + TokenLength(in.text, first)) - in.Offset(first));

        return refuse(ValueField::eReadNotANumber, first, TokenLength(in.text, first));
    }
    // The unit may follow the number directly or after blanks.
    size_t unitAt = numberEnd;
    while (unitAt < last && (in.text[unitAt] == ' ' || in.text[unitAt] == '\t'))
        ++unitAt;
    if (unitAt == last)  // a number the field's form does not take alone (a bearing)
        return refuse(ValueField::eReadNotANumber, first, last - first);
    // Two numbers ("1 234" where the field groups no digits) are no value.
    if (IsDigit(in.text[unitAt]))
        return refuse(ValueField::eReadNotANumber, unitAt, TokenLength(in.text, unitAt));
    const std::string unitText = in.text.substr(unitAt, last - unitAt);
    const size_t unitLength = unitText.size();

    try {
        const std::wstring wide = utf::Utf8ToWide(unitText);
        int code = 0;
        size_t count = 0;
        // A text longer than the longest name cannot be one, so the resolver is passed by and the
        // text goes straight to the expression parser.
        if (wide.size() <= names::LongestName()) {
            const int how = UnitsHost::kResolveIgnoreCase | UnitsHost::kResolveExpressions;
            const ErrorCode resolved =
                UnitsHost::Resolve(wide.c_str(), how, code, nullptr, 0, count);
            if (resolved == eNotInitialized)
                return fail(ValueField::eReadNotLoaded, 0, 0);
            if (resolved == eOk) {
                // Any unit of the field's group will do, and acceptFrom converts it. A unit of
                // another group goes to `refuse`, as the text may still be a composite form.
                if (GroupCodeOf(code) == fieldGroup)
                    return acceptFrom(number, code);
                return refuse(ValueField::eReadOtherQuantity, unitAt, unitLength);
            }
            if (resolved == eAmbiguous) {
                // The first call had no room for candidates and gave their number; this one
                // fetches them into a vector of that size.
                std::vector<int> candidates(count);
                UnitsHost::Resolve(wide.c_str(), how, code, candidates.data(), count, count);
                // The candidates of the field's group are the answer when they
                // are all one value ("N*m" in an energy field: Joule and
                // NewtonMeter); units of different values ("MM": Mm and mm)
                // are never guessed between.
                int chosen = 0;
                bool severalValues = false;
                bool oneGroup = true;
                for (int candidate : candidates) {
                    oneGroup = oneGroup && GroupCodeOf(candidate) == GroupCodeOf(candidates[0]);
                    if (GroupCodeOf(candidate) != fieldGroup)
                        continue;
                    if (chosen == 0)
                        chosen = candidate;
                    else
                        severalValues = severalValues || !SameValue(chosen, candidate);
                }
                if (chosen != 0 && !severalValues)
                    return acceptFrom(number, chosen);
                // It is another quantity when all candidates share one group and it is not the
                // field's. Candidates from several groups, or several different values within the
                // field's group, leave the word ambiguous.
                return refuse(oneGroup && chosen == 0 ? ValueField::eReadOtherQuantity
                                                      : ValueField::eReadAmbiguousUnit,
                              unitAt, unitLength);
            }
        }
        // An expression equal to no catalogue unit: its dimension decides.
        UnitExpression expression;
        // The parser is given the unit's bytes alone, so its error offsets count from there and
        // unitAt is added to them below.
        expression::ParseUtf8(unitText.data(), unitText.size(), expression);
        if (!expression.IsValid()) {
            switch (expression.GetProblem()) {
                case UnitExpression::eNotLoaded:
                    return fail(ValueField::eReadNotLoaded, 0, 0);
                case UnitExpression::eUnknownWord:
                    return refuse(ValueField::eReadUnknownUnit,
                                  unitAt + expression.GetErrorOffset(),
                                  expression.GetErrorLength());
                case UnitExpression::eAmbiguousWord:
                    return refuse(ValueField::eReadAmbiguousUnit,
                                  unitAt + expression.GetErrorOffset(),
                                  expression.GetErrorLength());
                default:
                    // An error with no length is widened to one byte, so that there is something
                    // to mark.
                    return refuse(
                        ValueField::eReadBadUnit, unitAt + expression.GetErrorOffset(),
                        expression.GetErrorLength() != 0 ? expression.GetErrorLength() : 1);
            }
        }
        const UnitExpression fieldExpression = UnitExpression::FromUnit(fieldUnit);
        // The factor below means nothing unless the dimensions agree, so this test has to come
        // first.
        if (!SameDimension(expression.GetDimTag(), fieldExpression.GetDimTag()))
            return refuse(ValueField::eReadOtherQuantity, unitAt, unitLength);
        // The expression's factor and offset lead straight to SI: 5 with a factor of 0.3048 and no
        // offset is 1.524, which is then taken into the field's unit.
        const double s = number * expression.GetFactor() + expression.GetOffset();
        double v = 0.0;
        UnitsHost::FromSi(s, fieldUnit, v);
        return accept(v, s, first);
    } catch (...) {
        return fail(ValueField::eReadOutOfRange, 0, 0);  // out of memory: no answer
    }
}

}  // namespace field

// Passes no grouping, so digit-group marks are not read past here: "1,234" without the decimal
// comma option is refused at offset 1 as the wrong separator.
ErrorCode ValueField::ReadValue(const char* text, size_t length, int field, int options,
                                double& value, double& si, ReadError& error) {
    return field::Read(text, length, field, options, 0, value, si, error);
}

// The answers are string literals: the caller must not free them, and a code with no case gets a
// text too, not null.
const char* ValueField::DescribeReason(int reason) {
    switch (reason) {
        case eReadOk:
            return "no problem";
        case eReadEmpty:
            return "nothing typed";
        case eReadNotANumber:
            return "not a number";
        case eReadUnknownUnit:
            return "unknown unit";
        case eReadAmbiguousUnit:
            return "a unit that could be several";
        case eReadOtherQuantity:
            return "a unit of another quantity";
        case eReadBadUnit:
            return "a unit that cannot be read";
        case eReadInchesOverFoot:
            return "inches must be under 12";
        case eReadPartOverSixty:
            return "minutes and seconds must be under 60";
        case eReadFractionalPart:
            return "a fraction before a smaller part";
        case eReadBadFraction:
            return "not a fraction";
        case eReadBadBearing:
            return "a bearing's angle must be at most 90 degrees";
        case eReadOutOfRange:
            return "a value too large";
        case eReadDecimalSeparator:
            return "not the field's decimal separator";
        case eReadTooLong:
            return "longer than any value";
        case eReadMalformedText:
            return "not UTF-8 text";
        case eReadUnknownField:
            return "no such field";
        case eReadNotLoaded:
            return "the library has not finished loading";
        default:
            return "unknown reason";
    }
}

// To learn the size, call with a null buffer: the answer is eFailed, yet `needed` holds the bytes
// to provide, the closing zero included. A `needed` of 0 tells a refused format from a buffer that
// is too small.
ErrorCode ValueField::FormatValue(double value, int symbol, NumberFormat format, int precision,
                                  int options, char* buffer, size_t size, size_t* needed) {
    std::string text;
    bool ok = false;
    // Building the text allocates and can throw; an exception is turned into an ordinary failure
    // and does not reach the caller.
    try {
        ok = field::Format(value, symbol, format, precision, options, text);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
    if (needed != nullptr)
        *needed = text.size() + 1;
    // The closing zero needs room as well: a text of 5 bytes fits a size of 6 but not of 5. The
    // buffer is not touched when the text does not fit, so no cut text is handed out.
    if (buffer == nullptr || size <= text.size())
        return eFailed;
    memcpy(buffer, text.c_str(), text.size() + 1);
    return eOk;
}

// The answer is -1 for an unknown symbol; since Format takes a negative precision as "the
// default", that number is no precision to store.
int ValueField::DefaultPrecision(int symbol) {
    const catalogue::SymbolRef row = catalogue::FindSymbol(symbol);
    if (!row)
        return -1;
    return field::DefaultPrecision(text::FormOf(row));
}

ErrorCode ValueField::Round(double value, double step, int mode, double& result) {
    // The mode arrives as a plain int and is checked before the cast, so no value outside these
    // two bounds becomes a RoundingType. On failure `result` keeps its old value.
    if (mode < MathUtilities::eRoundNearest || mode > MathUtilities::eRoundDown)
        return eFailed;
    result = MathUtilities::_round(value, step, static_cast<MathUtilities::RoundingType>(mode));
    return eOk;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
