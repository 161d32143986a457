#include "Stream.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <vector>

#include <tivolen/units/Units.h>

#include "Numbers.h"
#include "Quote.h"

namespace unitsconv {

namespace {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitExpression;

typedef ErrorCode (*Conversion)(double, const UnitExpression&, double&, const UnitExpression&);

Conversion ConversionOf(const StreamJob& job) {
    if (job.difference)
        return UnitExpression::ConvertDifference;
    return UnitExpression::Convert;
}

// Big reads keep system calls rare; a line longer than this is no number.
const size_t kInputCapacity = size_t(1) << 20;

class LineConverter {
public:
    LineConverter(Output& out, Output& errors, const StreamJob& job)
        : m_out(out), m_errors(errors), m_job(job), m_convert(ConversionOf(job)) {}

    bool Convert(const char* text, size_t size, unsigned long long line) {
        const std::string_view trimmed = TrimBlanks(std::string_view(text, size));
        double value = 0.0;
        const ValueError error = ParseValue(trimmed, value);
        size_t offset = 0;
        if (error == ValueError::kNotANumber && m_job.fromSymbol != 0) {
            if (!ParseSymbolValue(trimmed, m_job.fromSymbol, value, offset)) {
                Report(line, ("unreadable from byte " + std::to_string(offset)).c_str(),
                       Quote(trimmed));
                return false;
            }
        } else if (error != ValueError::kNone) {
            Report(line, ValueErrorText(error), error == ValueError::kEmpty ? "" : Quote(trimmed));
            return false;
        }
        double result = 0.0;
        if (m_convert(value, m_job.from, result, m_job.to) != eOk) {
            Report(line, "cannot convert", Quote(trimmed));
            return false;
        }
        if (!std::isfinite(result)) {
            Report(line, "the result is out of the range of a double", Quote(trimmed));
            return false;
        }
        if (m_job.result.byLibrary) {
            std::string written;
            if (!ResultText(result, m_job.result, written)) {
                Report(line, "the result cannot be written with this --precision", Quote(trimmed));
                return false;
            }
            if (m_job.show) {
                m_out.Put(trimmed);
                m_out.Put(' ');
                m_out.Put(m_job.fromText);
                m_out.Put(" = ");
            }
            m_out.Put(written);
            if (m_job.show) {
                m_out.Put(' ');
                m_out.Put(m_job.toText);
            }
            m_out.Put('\n');
        } else if (m_job.show) {
            char* room = m_out.Reserve(trimmed.size() + m_job.fromText.size() +
                                       m_job.toText.size() + kNumberChars + 8);
            char* end = room;
            memcpy(end, trimmed.data(), trimmed.size());
            end += trimmed.size();
            *end++ = ' ';
            memcpy(end, m_job.fromText.data(), m_job.fromText.size());
            end += m_job.fromText.size();
            memcpy(end, " = ", 3);
            end += 3;
            end = FormatNumber(end, result, m_job.precision);
            *end++ = ' ';
            memcpy(end, m_job.toText.data(), m_job.toText.size());
            end += m_job.toText.size();
            *end++ = '\n';
            m_out.Commit(static_cast<size_t>(end - room));
        } else {
            char* room = m_out.Reserve(kNumberChars + 1);
            char* end = FormatNumber(room, result, m_job.precision);
            *end++ = '\n';
            m_out.Commit(static_cast<size_t>(end - room));
        }
        return true;
    }

    void Report(unsigned long long line, const char* what, const std::string& quoted) {
        char number[24];
        const std::to_chars_result written = std::to_chars(number, number + sizeof number, line);
        m_errors.Put("unitsconv: line ");
        m_errors.Put(std::string_view(number, static_cast<size_t>(written.ptr - number)));
        m_errors.Put(": ");
        m_errors.Put(what);
        if (!quoted.empty()) {
            m_errors.Put(": ");
            m_errors.Put(quoted);
        }
        m_errors.Put('\n');
    }

private:
    Output& m_out;
    Output& m_errors;
    const StreamJob& m_job;
    const Conversion m_convert;
};

}  // namespace

bool ConvertStream(int input, Output& out, Output& errors, const StreamJob& job) {
    LineConverter converter(out, errors, job);
    std::vector<char> buffer(kInputCapacity);
    char* const data = buffer.data();
    size_t begin = 0;
    size_t end = 0;
    unsigned long long line = 0;
    bool ok = true;
    bool discarding = false;  // inside a line already reported as too long
    bool atEnd = false;
    for (;;) {
        while (begin < end) {
            const char* newline = static_cast<const char*>(memchr(data + begin, '\n', end - begin));
            if (newline == nullptr)
                break;
            const size_t length = static_cast<size_t>(newline - (data + begin));
            if (discarding)
                discarding = false;
            else
                ok = converter.Convert(data + begin, length, ++line) && ok;
            begin += length + 1;
        }
        if (atEnd) {
            // A last line without its newline is still a line.
            if (begin < end && !discarding)
                ok = converter.Convert(data + begin, end - begin, ++line) && ok;
            break;
        }
        if (begin > 0) {
            memmove(data, data + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == kInputCapacity) {
            if (!discarding)
                converter.Report(++line, "too long to be a number", "");
            ok = false;
            discarding = true;
            end = 0;
        }
        // Whatever is answered goes out before waiting: a person typing
        // values sees each result at once.
        // Nobody reads the results any more: stop rather than drain the input.
        if (!out.Flush())
            break;
        errors.Flush();
        // Windows counts the bytes of read() in an unsigned int; the buffer fits.
        const ssize_t got = read(input, data + end, static_cast<unsigned>(kInputCapacity - end));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            errors.Put("unitsconv: cannot read standard input: ");
            errors.Put(strerror(errno));
            errors.Put('\n');
            ok = false;
            break;
        }
        if (got == 0)
            atEnd = true;
        else
            end += static_cast<size_t>(got);
    }
    out.Flush();
    errors.Flush();
    return ok;
}

}  // namespace unitsconv
