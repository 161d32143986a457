// Reading a value back. Strict: the whole text must be read, and a failure
// names the byte offset of the first character that cannot be; a value is
// never taken from a prefix.
#include <math.h>
#include <string.h>
#include <wchar.h>

#include <charconv>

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
const char kMinus[] = "\xE2\x88\x92";        // −, the typographic minus

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Position within the text; every step reads at most one token ahead, so a
// parse is linear in the length of the text.
class Scanner {
public:
    Scanner(const char* text, size_t length) : text_(text), length_(length) {}

    size_t Position() const { return position_; }
    void Reset(size_t position) { position_ = position; }
    bool AtEnd() const { return position_ == length_; }
    char Peek() const { return position_ < length_ ? text_[position_] : '\0'; }

    void SkipSpaces() {
        while (position_ < length_ && (text_[position_] == ' ' || text_[position_] == '\t'))
            ++position_;
    }

    /// Consumes `literal` when the text continues with it.
    bool Match(const char* literal) {
        const size_t n = strlen(literal);
        if (n == 0 || length_ - position_ < n || memcmp(text_ + position_, literal, n) != 0)
            return false;
        position_ += n;
        return true;
    }

    /// Like Match, for an identifier, which is ASCII held as wide text.
    bool Match(const wchar_t* identifier) {
        const size_t n = wcslen(identifier);
        if (n == 0 || length_ - position_ < n)
            return false;
        for (size_t i = 0; i < n; ++i) {
            if (static_cast<wchar_t>(static_cast<unsigned char>(text_[position_ + i])) !=
                identifier[i])
                return false;
        }
        position_ += n;
        return true;
    }

    /// Like Match, for a word: it must not run on into a letter.
    bool MatchWord(const char* word) {
        const size_t start = position_;
        if (!Match(word))
            return false;
        if (IsLetter(Peek())) {
            position_ = start;
            return false;
        }
        return true;
    }

    /// An unsigned decimal number: digits, an optional fraction, an optional
    /// exponent. No sign, no infinities, no NaN, no hexadecimal.
    bool Number(double& value, bool& integral) {
        const size_t start = position_;
        size_t p = position_;
        size_t digits = 0;
        while (p < length_ && IsDigit(text_[p]))
            ++p, ++digits;
        integral = true;
        if (p < length_ && text_[p] == '.') {
            integral = false;
            ++p;
            while (p < length_ && IsDigit(text_[p]))
                ++p, ++digits;
        }
        if (digits == 0)
            return false;
        if (p < length_ && (text_[p] == 'e' || text_[p] == 'E')) {
            size_t q = p + 1;
            if (q < length_ && (text_[q] == '+' || text_[q] == '-'))
                ++q;
            if (q < length_ && IsDigit(text_[q])) {
                while (q < length_ && IsDigit(text_[q]))
                    ++q;
                p = q;
                integral = false;
            }
        }
        double parsed = 0.0;
        const std::from_chars_result result = FromChars(text_ + start, text_ + p, parsed);
        if (result.ec != std::errc() || result.ptr != text_ + p || !isfinite(parsed))
            return false;
        value = parsed;
        position_ = p;
        return true;
    }

    /// A leading sign: '+', '-' or the typographic minus; true for negative.
    bool Sign() {
        if (Match("-") || Match(kMinus))
            return true;
        Match("+");
        return false;
    }

    /// Why the last failure happened, for hosts that tell the person.
    ValueProblem problem = ValueProblem::kNotANumber;

private:
    const char* text_;
    size_t length_;
    size_t position_ = 0;
};

bool Fail(Scanner& in, size_t& errorOffset) {
    errorOffset = in.Position();
    return false;
}

bool FailAt(Scanner& in, size_t position, size_t& errorOffset) {
    errorOffset = position;
    in.Reset(position);
    return false;
}

bool FailAt(Scanner& in, size_t position, size_t& errorOffset, ValueProblem problem) {
    in.problem = problem;
    return FailAt(in, position, errorOffset);
}

bool FinishAt(Scanner& in, size_t& errorOffset) {
    in.SkipSpaces();
    if (!in.AtEnd())
        return Fail(in, errorOffset);
    return true;
}

bool FootMark(Scanner& in) {
    // Two apostrophes are an inch mark, not a foot mark followed by one.
    const size_t start = in.Position();
    if (in.Match("''")) {
        in.Reset(start);
        return false;
    }
    return in.Match(kPrime) || in.Match("'") || in.MatchWord("ft") || in.MatchWord("feet") ||
           in.MatchWord("foot");
}

bool InchMark(Scanner& in) {
    return in.Match(kDoublePrime) || in.Match("\"") || in.Match("''") || in.MatchWord("inches") ||
           in.MatchWord("inch") || in.MatchWord("in");
}

bool MinuteMark(Scanner& in) {
    const size_t start = in.Position();
    if (in.Match("''")) {
        in.Reset(start);
        return false;
    }
    return in.Match(kPrime) || in.Match("'");
}

bool SecondMark(Scanner& in) {
    return in.Match(kDoublePrime) || in.Match("\"") || in.Match("''");
}

// numerator/denominator after the numerator has been read; the denominator
// must be a positive whole number.
bool FractionRest(Scanner& in, double numerator, double& value, size_t& errorOffset) {
    if (!in.Match("/"))
        return Fail(in, errorOffset);
    double denominator;
    bool integral;
    const size_t at = in.Position();
    if (!in.Number(denominator, integral) || !integral || denominator == 0.0)
        return FailAt(in, at, errorOffset, ValueProblem::kBadFraction);
    value = numerator / denominator;
    return true;
}

// Inches: a number, a fraction, or a whole number and a fraction separated by
// a space or a dash (3.5, 1/2, 3 1/2, 3-1/2).
bool Inches(Scanner& in, double& inches, size_t& errorOffset) {
    const size_t start = in.Position();
    double first;
    bool integral;
    if (!in.Number(first, integral))
        return Fail(in, errorOffset);
    if (in.Peek() == '/') {
        if (!integral)
            return FailAt(in, start, errorOffset, ValueProblem::kBadFraction);
        return FractionRest(in, first, inches, errorOffset);
    }
    inches = first;
    // A fraction may follow a whole number.
    const size_t afterWhole = in.Position();
    in.SkipSpaces();
    if (in.Match("-"))
        in.SkipSpaces();
    const size_t numeratorAt = in.Position();
    double numerator;
    bool numeratorIntegral;
    if (integral && in.Position() != afterWhole && in.Number(numerator, numeratorIntegral) &&
        numeratorIntegral && in.Peek() == '/') {
        double fraction;
        if (!FractionRest(in, numerator, fraction, errorOffset))
            return false;
        if (fraction >= 1.0) {  // 3 5/4 is no way to write an inch value
            return FailAt(in, numeratorAt, errorOffset, ValueProblem::kBadFraction);
        }
        inches = first + fraction;
        return true;
    }
    in.Reset(afterWhole);
    return true;
}

bool ParseFeetInches(Scanner& in, double& magnitude, size_t& errorOffset) {
    const size_t start = in.Position();
    double first;
    bool integral;
    if (!in.Number(first, integral))
        return Fail(in, errorOffset);
    in.SkipSpaces();
    if (FootMark(in)) {
        in.SkipSpaces();
        const size_t dashAt = in.Position();
        const bool dash = in.Match("-");
        if (dash)
            in.SkipSpaces();
        if (in.AtEnd()) {
            // A dash promises inches: 5'- is cut short, not 5'.
            if (dash)
                return FailAt(in, dashAt, errorOffset);
            magnitude = first * 12.0;
            return true;
        }
        // Feet with a fraction take no inches after them (5.5'-3" is no
        // length anyone writes), as degrees with one take no minutes.
        if (!integral)
            return FailAt(in, start, errorOffset, ValueProblem::kFractionalPart);
        // After feet the inches stay below a foot, as minutes stay below 60.
        const size_t inchesAt = in.Position();
        double inches;
        if (!Inches(in, inches, errorOffset))
            return false;
        if (inches >= 12.0)
            return FailAt(in, inchesAt, errorOffset, ValueProblem::kInchesOverFoot);
        in.SkipSpaces();
        InchMark(in);
        if (!FinishAt(in, errorOffset))
            return false;
        magnitude = first * 12.0 + inches;
        return true;
    }
    // No feet: the text is inches alone.
    in.Reset(start);
    double inches;
    if (!Inches(in, inches, errorOffset))
        return false;
    in.SkipSpaces();
    InchMark(in);
    if (!FinishAt(in, errorOffset))
        return false;
    magnitude = inches;
    return true;
}

// Either degree form reads °, deg and the d of 12d34′56″, which runs straight
// on into the minutes.
bool DegreeMark(Scanner& in) {
    return in.Match(kDegree) || in.MatchWord("deg") || in.Match("d");
}

// Degrees alone (12.5°) or whole degrees, minutes and seconds (12°34′56.2″).
bool ParseDegrees(Scanner& in, double& magnitude, size_t& errorOffset) {
    double degrees;
    bool integral;
    const size_t degreesAt = in.Position();
    if (!in.Number(degrees, integral))
        return Fail(in, errorOffset);
    in.SkipSpaces();
    const bool marked = DegreeMark(in);
    in.SkipSpaces();
    if (!marked || !IsDigit(in.Peek())) {
        magnitude = degrees;
        return true;
    }
    if (!integral)
        return FailAt(in, degreesAt, errorOffset, ValueProblem::kFractionalPart);
    const size_t minutesAt = in.Position();
    double minutes;
    bool minutesIntegral;
    if (!in.Number(minutes, minutesIntegral))
        return FailAt(in, minutesAt, errorOffset);
    if (minutes >= 60.0)
        return FailAt(in, minutesAt, errorOffset, ValueProblem::kPartOverSixty);
    in.SkipSpaces();
    if (!MinuteMark(in))
        return Fail(in, errorOffset);
    in.SkipSpaces();
    double seconds = 0.0;
    if (IsDigit(in.Peek())) {
        if (!minutesIntegral)
            return FailAt(in, minutesAt, errorOffset, ValueProblem::kFractionalPart);
        const size_t secondsAt = in.Position();
        bool secondsIntegral;
        if (!in.Number(seconds, secondsIntegral))
            return FailAt(in, secondsAt, errorOffset);
        if (seconds >= 60.0)
            return FailAt(in, secondsAt, errorOffset, ValueProblem::kPartOverSixty);
        in.SkipSpaces();
        if (!SecondMark(in))
            return Fail(in, errorOffset);
    }
    magnitude = degrees + (minutes * 60.0 + seconds) / 3600.0;
    return true;
}

bool ParseBearing(Scanner& in, double& azimuth, size_t& errorOffset) {
    const char from = in.Peek();
    if (from != 'N' && from != 'S' && from != 'n' && from != 's')
        return Fail(in, errorOffset);
    in.Reset(in.Position() + 1);
    in.SkipSpaces();
    const size_t angleAt = in.Position();
    double angle;
    if (!ParseDegrees(in, angle, errorOffset))
        return false;
    if (angle > 90.0)
        return FailAt(in, angleAt, errorOffset, ValueProblem::kBearing);
    in.SkipSpaces();
    const char to = in.Peek();
    if (to != 'E' && to != 'W' && to != 'e' && to != 'w')
        return Fail(in, errorOffset);
    in.Reset(in.Position() + 1);
    if (!FinishAt(in, errorOffset))
        return false;
    const bool north = from == 'N' || from == 'n';
    const bool east = to == 'E' || to == 'e';
    if (north)
        azimuth = east ? angle : 360.0 - angle;
    else
        azimuth = east ? 180.0 - angle : 180.0 + angle;
    if (azimuth >= 360.0)
        azimuth -= 360.0;
    return true;
}

// Minutes and seconds (1′30″), minutes alone (2′) or seconds alone (90″, 90).
bool ParseMinutesSeconds(Scanner& in, double& magnitude, size_t& errorOffset) {
    double first;
    bool integral;
    if (!in.Number(first, integral))
        return Fail(in, errorOffset);
    in.SkipSpaces();
    if (MinuteMark(in)) {
        in.SkipSpaces();
        if (in.AtEnd()) {
            magnitude = first * 60.0;
            return true;
        }
        const size_t secondsAt = in.Position();
        double seconds;
        bool secondsIntegral;
        if (!integral)
            return FailAt(in, secondsAt, errorOffset, ValueProblem::kFractionalPart);
        if (!in.Number(seconds, secondsIntegral))
            return FailAt(in, secondsAt, errorOffset);
        if (seconds >= 60.0)
            return FailAt(in, secondsAt, errorOffset, ValueProblem::kPartOverSixty);
        in.SkipSpaces();
        SecondMark(in);
        if (!FinishAt(in, errorOffset))
            return false;
        magnitude = first * 60.0 + seconds;
        return true;
    }
    SecondMark(in);
    if (!FinishAt(in, errorOffset))
        return false;
    magnitude = first;
    return true;
}

// Whether the rest of the text is the unit written as one of its symbols
// (the display text, the ASCII form or the identifier of any plain symbol of
// the same unit type: "5 ft" reads for Foot_Prime too).
bool UnitFollows(Scanner& in, const SymbolRef& row) {
    const catalogue::UnitRow& unit = *row.row;
    const size_t unitAt = in.Position();
    // The spelling, then nothing but blanks.
    const auto endsWith = [&in, unitAt](const auto* spelling) {
        in.Reset(unitAt);
        if (!in.Match(spelling))
            return false;
        in.SkipSpaces();
        return in.AtEnd();
    };
    for (size_t k = 1; k <= unit.SymbolCount(); ++k) {
        const catalogue::SymbolRecord& same = *unit.Record(k);
        if (same.form != Form::kPlain)
            continue;
        if (endsWith(same.Text()) || endsWith(same.Ascii()) || endsWith(unit.Symbol(k)))
            return true;
    }
    in.Reset(unitAt);
    return false;
}

// A number, then optionally its unit.
bool ParsePlain(Scanner& in, const SymbolRef& row, double& magnitude, size_t& errorOffset) {
    bool integral;
    if (!in.Number(magnitude, integral))
        return Fail(in, errorOffset);
    in.SkipSpaces();
    if (in.AtEnd() || UnitFollows(in, row))
        return true;
    return Fail(in, errorOffset);
}

}  // namespace

bool ParseValue(const char* text, size_t length, const SymbolRef& row, double& value,
                size_t& errorOffset) {
    ValueProblem problem;
    return ParseValue(text, length, row, value, errorOffset, problem);
}

bool ParseLeadingNumber(const char* text, size_t length, double& value, size_t& end) {
    if (text == nullptr)
        return false;
    Scanner in(text, length);
    in.SkipSpaces();
    const bool negative = in.Sign();
    double magnitude;
    bool integral;
    if (!in.Number(magnitude, integral))
        return false;
    value = negative ? -magnitude : magnitude;
    end = in.Position();
    return true;
}

bool ParseValue(const char* text, size_t length, const SymbolRef& row, double& value,
                size_t& errorOffset, ValueProblem& problem) {
    problem = ValueProblem::kNotANumber;
    if (text == nullptr)
        return errorOffset = 0, false;
    Scanner in(text, length);
    in.SkipSpaces();
    const Form form = FormOf(row);
    // A bearing carries its direction in letters, never in a sign.
    const bool negative = form != Form::kBearing && in.Sign();
    double magnitude = 0.0;
    bool ok;
    switch (form) {
        case Form::kFeetInches:
        case Form::kFeetDashInches:
        case Form::kFeetInchesFraction:
        case Form::kFeetDashInchesFraction:
        case Form::kInchesFraction:
        case Form::kInchesDashFraction:
            ok = ParseFeetInches(in, magnitude, errorOffset);
            break;
        case Form::kDegreesMinutesSeconds:
        case Form::kDegreesDMinutesSeconds:
            ok = ParseDegrees(in, magnitude, errorOffset) && FinishAt(in, errorOffset);
            break;
        case Form::kBearing:
            ok = ParseBearing(in, magnitude, errorOffset);
            break;
        case Form::kMinutesSeconds:
            ok = ParseMinutesSeconds(in, magnitude, errorOffset);
            break;
        case Form::kPlain:
        default:
            ok = ParsePlain(in, row, magnitude, errorOffset);
            break;
    }
    if (!ok) {
        problem = in.problem;
        return false;
    }
    if (!isfinite(magnitude)) {  // 1e308′ is more inches than a double holds
        errorOffset = 0;
        problem = ValueProblem::kOutOfRange;
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
