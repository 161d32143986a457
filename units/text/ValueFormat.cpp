// Formatting a value as a symbol writes it. Numbers go through ToChars
// (std::to_chars, which never consults the locale, so the decimal point is
// always '.'; see CharConv.h for libraries without it).
#include <math.h>
#include <string.h>

#include <charconv>
#include <string>
#include <vector>

#include <tivolen/units/UnitTypes.h>

#include "core/CharConv.h"
#include "text/ValueText.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

namespace {

const char kPrime[] = "\xE2\x80\xB2";        // ′
const char kDoublePrime[] = "\xE2\x80\xB3";  // ″
const char kDegree[] = "\xC2\xB0";           // °

// Room for the longest fixed-point double (309 integer digits) with the
// widest precision, a sign and an exponent.
constexpr size_t kNumberRoom = 330 + kMaxPrecision;

bool AppendNumber(double value, int numberFormat, int precision, std::string& out) {
    char buffer[kNumberRoom];
    std::to_chars_result result;
    char* const end = buffer + sizeof(buffer);
    switch (numberFormat) {
        case eExponential:
        case eExponentialLower:
            result = ToChars(buffer, end, value, std::chars_format::scientific, precision);
            break;
        case eFixedPoint:
            result = ToChars(buffer, end, value, std::chars_format::fixed, precision);
            break;
        case eGeneral:
        case eGeneralLower:
            result = ToChars(buffer, end, value, std::chars_format::general, precision);
            break;
        case eNumber:
            result = ToChars(buffer, end, value);
            break;
        default:
            return false;
    }
    if (result.ec != std::errc())
        return false;
    // Rounded to few digits, the largest doubles write a number beyond every
    // double (-1.52e308 at General 0 is -2E+308): no reader could take it
    // back, so it is refused rather than written.
    // (FromChars reads unsigned numbers.)
    const char* digits = buffer[0] == '-' ? buffer + 1 : buffer;
    double readBack = 0.0;
    if (FromChars(digits, result.ptr, readBack).ec != std::errc() || !isfinite(readBack))
        return false;
    if (numberFormat == eExponential || numberFormat == eGeneral) {
        for (char* p = buffer; p != result.ptr; ++p) {
            if (*p == 'e')
                *p = 'E';
        }
    }
    out.append(buffer, result.ptr);
    return true;
}

// A whole number held in a double, without a fraction or exponent.
void AppendWhole(double whole, std::string& out) {
    AppendNumber(whole, eFixedPoint, 0, out);
}

// Formats the last part of a composite value (inches, seconds) and reports
// whether its text reads as `limit` or more, so the caller carries it into the
// next part up: 11.996″ at two decimals is 12.00″, which is a foot.
bool FormatPart(double part, int numberFormat, int precision, double limit, std::string& text,
                bool& carry) {
    text.clear();
    if (!AppendNumber(part, numberFormat, precision, text))
        return false;
    double readBack = 0.0;
    FromChars(text.data(), text.data() + text.size(), readBack);
    carry = readBack >= limit;
    if (carry) {
        text.clear();
        AppendNumber(0.0, numberFormat, precision, text);
    }
    return true;
}

// Splits a magnitude into whole units of `size` and the rest, exactly.
void Split(double magnitude, double size, double& whole, double& rest) {
    rest = fmod(magnitude, size);
    whole = (magnitude - rest) / size;
}

bool IsFractionDenominator(int precision) {
    return precision >= 2 && precision <= 256 && (precision & (precision - 1)) == 0;
}

// A value as whole units and a rest written with the number format: feet
// and inches (size 12), minutes and seconds (size 60). The rest carries into
// the whole units when it rounds up to a full one.
bool FormatWholeAndRest(double value, double size, const char* wholeMark, const char* separator,
                        const char* restMark, int numberFormat, int precision, std::string& out) {
    double whole;
    double rest;
    Split(fabs(value), size, whole, rest);
    std::string restText;
    bool carry;
    if (!FormatPart(rest, numberFormat, precision, size, restText, carry))
        return false;
    if (carry)
        whole += 1.0;
    double restValue = 0.0;
    FromChars(restText.data(), restText.data() + restText.size(), restValue);
    if (value < 0.0 && (whole != 0.0 || restValue != 0.0))
        out += '-';
    AppendWhole(whole, out);
    out += wholeMark;
    out += separator;
    out += restText;
    out += restMark;
    return true;
}

// Whole inches and a reduced fraction num/den of an inch, rounded to the
// nearest 1/denominator; ties round away from zero. The product is exact: the
// denominator is a power of two.
void RoundToFraction(double inches, int denominator, double& whole, int& numerator, int& den) {
    const double steps = round(inches * denominator);
    double rest;
    Split(steps, static_cast<double>(denominator), whole, rest);
    numerator = static_cast<int>(rest);
    den = denominator;
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        den /= 2;
    }
}

void AppendFraction(int numerator, int denominator, std::string& out) {
    out += std::to_string(numerator);
    out += '/';
    out += std::to_string(denominator);
}

bool FormatFeetInchesFraction(double value, bool dash, int denominator, std::string& out) {
    double feet;
    double inches;
    Split(fabs(value), 12.0, feet, inches);
    double whole;
    int numerator;
    int den;
    RoundToFraction(inches, denominator, whole, numerator, den);
    if (whole >= 12.0) {
        whole -= 12.0;
        feet += 1.0;
    }
    if (value < 0.0 && (feet != 0.0 || whole != 0.0 || numerator != 0))
        out += '-';
    AppendWhole(feet, out);
    out += kPrime;
    out += dash ? '-' : ' ';
    AppendWhole(whole, out);
    if (numerator != 0) {
        out += ' ';
        AppendFraction(numerator, den, out);
    }
    out += kDoublePrime;
    return true;
}

bool FormatInchesFraction(double value, bool dash, int denominator, std::string& out) {
    const double magnitude = fabs(value);
    double whole;
    double rest;
    Split(magnitude, 1.0, whole, rest);
    double carried;
    int numerator;
    int den;
    RoundToFraction(rest, denominator, carried, numerator, den);
    whole += carried;
    if (value < 0.0 && (whole != 0.0 || numerator != 0))
        out += '-';
    if (whole != 0.0 || numerator == 0)
        AppendWhole(whole, out);
    if (numerator != 0) {
        if (whole != 0.0)
            out += dash ? '-' : ' ';
        AppendFraction(numerator, den, out);
    }
    out += kDoublePrime;
    return true;
}

// Degrees, minutes and seconds of a magnitude in degrees; the seconds carry
// into the minutes and the minutes into the degrees.
bool AppendDegreesMinutesSeconds(double degrees, const char* degreeMark, int numberFormat,
                                 int precision, std::string& out, bool& isZero) {
    double whole;
    double fraction;
    Split(degrees, 1.0, whole, fraction);
    double minutes;
    double seconds;
    Split(fraction * 3600.0, 60.0, minutes, seconds);
    std::string secondText;
    bool carry;
    if (!FormatPart(seconds, numberFormat, precision, 60.0, secondText, carry))
        return false;
    if (carry)
        minutes += 1.0;
    if (minutes >= 60.0) {
        minutes -= 60.0;
        whole += 1.0;
    }
    double secondValue = 0.0;
    FromChars(secondText.data(), secondText.data() + secondText.size(), secondValue);
    isZero = whole == 0.0 && minutes == 0.0 && secondValue == 0.0;
    AppendWhole(whole, out);
    out += degreeMark;
    AppendWhole(minutes, out);
    out += kPrime;
    out += secondText;
    out += kDoublePrime;
    return true;
}

bool FormatDegreesMinutesSeconds(double value, const char* degreeMark, int numberFormat,
                                 int precision, std::string& out) {
    std::string body;
    bool isZero;
    if (!AppendDegreesMinutesSeconds(fabs(value), degreeMark, numberFormat, precision, body,
                                     isZero))
        return false;
    if (value < 0.0 && !isZero)
        out += '-';
    out += body;
    return true;
}

// A quadrant bearing from an azimuth (degrees clockwise from north).
bool FormatBearing(double azimuth, int numberFormat, int precision, std::string& out) {
    double a = fmod(azimuth, 360.0) + 0.0;  // + 0.0: no bearing of -0″
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)  // a tiny negative azimuth rounds up to 360
        a = 0.0;
    char from;
    char to;
    double angle;
    if (a <= 90.0) {
        from = 'N', to = 'E', angle = a;
    } else if (a <= 180.0) {
        from = 'S', to = 'E', angle = 180.0 - a;
    } else if (a <= 270.0) {
        from = 'S', to = 'W', angle = a - 180.0;
    } else {
        from = 'N', to = 'W', angle = 360.0 - a;
    }
    out += from;
    out += ' ';
    bool isZero;
    if (!AppendDegreesMinutesSeconds(angle, kDegree, numberFormat, precision, out, isZero))
        return false;
    out += ' ';
    out += to;
    return true;
}

// SI writes a space between a number and its unit, except for the plane-angle
// degree and the prime marks, which follow the number directly.
bool NeedsSpace(const char* text) {
    return strcmp(text, kDegree) != 0 && strncmp(text, kPrime, 3) != 0 &&
           strncmp(text, kDoublePrime, 3) != 0;
}

}  // namespace

bool NeedsSpaceBefore(const char* symbolText) {
    return NeedsSpace(symbolText);
}

bool FormatValue(double value, const SymbolRef& row, int numberFormat, int precision,
                 std::string& out) {
    out.clear();
    if (!isfinite(value) || numberFormat < eExponential || numberFormat > eNumber)
        return false;
    const Form form = FormOf(row);
    const bool fraction = form == Form::kFeetInchesFraction ||
                          form == Form::kFeetDashInchesFraction || form == Form::kInchesFraction ||
                          form == Form::kInchesDashFraction;
    // The shortest text takes no precision, so any is accepted and unused.
    const bool digitsUsed = numberFormat != eNumber;
    if (fraction ? !IsFractionDenominator(precision)
                 : digitsUsed && (precision < 0 || precision > kMaxPrecision))
        return false;
    if (form != Form::kPlain && form != Form::kBearing && fabs(value) >= kLargestComposite)
        return false;
    switch (form) {
        case Form::kFeetInches:
            return FormatWholeAndRest(value, 12.0, kPrime, " ", kDoublePrime, numberFormat,
                                      precision, out);
        case Form::kFeetDashInches:
            return FormatWholeAndRest(value, 12.0, kPrime, "-", kDoublePrime, numberFormat,
                                      precision, out);
        case Form::kFeetInchesFraction:
            return FormatFeetInchesFraction(value, false, precision, out);
        case Form::kFeetDashInchesFraction:
            return FormatFeetInchesFraction(value, true, precision, out);
        case Form::kInchesFraction:
            return FormatInchesFraction(value, false, precision, out);
        case Form::kInchesDashFraction:
            return FormatInchesFraction(value, true, precision, out);
        case Form::kDegreesMinutesSeconds:
            return FormatDegreesMinutesSeconds(value, kDegree, numberFormat, precision, out);
        case Form::kDegreesDMinutesSeconds:
            return FormatDegreesMinutesSeconds(value, "d", numberFormat, precision, out);
        case Form::kBearing:
            return FormatBearing(value, numberFormat, precision, out);
        case Form::kMinutesSeconds:
            return FormatWholeAndRest(value, 60.0, kPrime, "", kDoublePrime, numberFormat,
                                      precision, out);
        case Form::kPlain:
            break;
    }
    if (!AppendNumber(value, numberFormat, precision, out))
        return false;
    if (row.code == kUnitlessSymbol)
        return true;
    if (NeedsSpace(row.record->Text()))
        out += ' ';
    out += row.record->Text();
    return true;
}

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
