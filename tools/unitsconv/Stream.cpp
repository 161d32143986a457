#include "Stream.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <memory>

#include <tivolen/units/Units.h>

#include "Numbers.h"
#include "Quote.h"

namespace unitsconv {

namespace {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitExpression;

// A line with this much text besides its blanks is no number. Blanks take no
// room (a run of them is kept as one), so a line of any length is read.
const size_t kLongestLine = size_t(1) << 20;
// Big reads keep system calls rare; twice the longest line, so that squeezing
// the blanks out of a full buffer always frees room for a big read.
const size_t kInputCapacity = 2 * kLongestLine;

#if defined(_WIN32)
const bool kFlushAroundMessages = true;
#else
const bool kFlushAroundMessages = false;
#endif

// Drops the leading blanks and turns each other run of blanks into one space:
// what the line reads as stays the same. Answers the new length.
size_t SqueezeBlanks(char* text, size_t size) {
    size_t kept = 0;
    for (size_t i = 0; i < size; ++i) {
        if (!IsBlank(text[i]))
            text[kept++] = text[i];
        else if (kept > 0 && text[kept - 1] != ' ')
            text[kept++] = ' ';
    }
    return kept;
}

class LineConverter {
public:
    LineConverter(Output& out, Output& errors, const StreamJob& job)
        : m_out(out), m_errors(errors), m_job(job) {}

    bool Convert(const char* text, size_t size, unsigned long long line) {
        const std::string_view trimmed = TrimBlanks(std::string_view(text, size));
        double value = 0.0;
        const ValueError error = ParseValue(trimmed, value);
        size_t offset = 0;
        if (error == ValueError::kNotANumber && m_job.fromSymbol != 0) {
            if (!ParseSymbolValue(trimmed, m_job.fromSymbol, value, offset))
                return Fail(line, "unreadable from byte " + std::to_string(offset), Quote(trimmed));
        } else if (error != ValueError::kNone) {
            return Fail(line, ValueErrorText(error),
                        error == ValueError::kEmpty ? "" : Quote(trimmed));
        }
        double result = 0.0;
        if (ConvertOnPath(m_job.path, trimmed, value, result) != eOk) {
            return Fail(line, "cannot convert", Quote(trimmed));
        }
        const ResultError refused = CheckResult(value, result, m_job.scales);
        if (refused != ResultError::kNone)
            return Fail(line, std::string("the result is ") + ResultErrorText(refused),
                        Quote(trimmed));
        if (m_job.result.byLibrary) {
            std::string written;
            if (!ResultText(result, m_job.result, written))
                return Fail(line, "the result cannot be written with this --precision",
                            Quote(trimmed));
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

    /// Reports the line and gives it its empty output line; answers false.
    bool Fail(unsigned long long line, const std::string& what, const std::string& quoted) {
        Report(line, what, quoted);
        m_out.Put('\n');
        return false;
    }

    void Report(unsigned long long line, const std::string& what, const std::string& quoted) {
        // Where the two streams cannot be told to be one (Windows), the results
        // before a message leave first, so that they meet in order anyway.
        if (kFlushAroundMessages && &m_errors != &m_out)
            m_out.Flush();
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
        if (kFlushAroundMessages && &m_errors != &m_out)
            m_errors.Flush();
    }

    /// A line too long to be a number: reported once it is known, its empty
    /// output line given when it ends.
    void ReportTooLong(unsigned long long line) {
        Report(line, "too long to be a number (1 MiB or more besides its blanks)", "");
    }

private:
    Output& m_out;
    Output& m_errors;
    const StreamJob& m_job;
};

}  // namespace

bool ConvertStream(int input, Output& out, Output& errors, const StreamJob& job) {
    // Sent to one place (2>&1, a terminal), messages join the results in one
    // buffer, so they arrive in the order of the lines.
    Output& messages = SameDestination(out, errors) ? out : errors;
    LineConverter converter(out, messages, job);
    // Left uninitialised: only what a read fills is ever touched.
    const std::unique_ptr<char[]> buffer(new char[kInputCapacity]);
    char* const data = buffer.get();
    size_t begin = 0;
    size_t end = 0;
    unsigned long long line = 0;
    bool ok = true;
    bool discarding = false;  // inside a line already reported as too long
    bool atEnd = false;
    // One output line for each input line, whatever became of it.
    auto convert = [&](char* text, size_t length) {
        if (length >= kLongestLine)
            length = SqueezeBlanks(text, length);
        if (length < kLongestLine)
            return converter.Convert(text, length, ++line);
        converter.ReportTooLong(++line);
        out.Put('\n');
        return false;
    };
    for (;;) {
        while (begin < end) {
            char* const first = data + begin;
            const char* newline = static_cast<const char*>(memchr(first, '\n', end - begin));
            if (newline == nullptr)
                break;
            const size_t length = static_cast<size_t>(newline - first);
            if (discarding) {
                discarding = false;
                out.Put('\n');
            } else {
                ok = convert(first, length) && ok;
            }
            begin += length + 1;
        }
        if (atEnd) {
            // A last line without its newline is still a line.
            if (discarding)
                out.Put('\n');
            else if (begin < end)
                ok = convert(data + begin, end - begin) && ok;
            break;
        }
        if (begin > 0) {
            memmove(data, data + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == kInputCapacity) {
            // A full buffer without a newline: the line's blanks make room, or
            // it is too long.
            if (!discarding)
                end = SqueezeBlanks(data, end);
            if (discarding || end >= kLongestLine) {
                if (!discarding)
                    converter.ReportTooLong(++line);
                ok = false;
                discarding = true;
                end = 0;
            }
        }
        // Whatever is answered goes out before waiting: a person typing
        // values sees each result at once.
        // Nobody reads the results any more: stop rather than drain the input.
        if (!out.Flush())
            break;
        messages.Flush();
        // Windows counts the bytes of read() in an unsigned int; the buffer fits.
        const ssize_t got = read(input, data + end, static_cast<unsigned>(kInputCapacity - end));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            messages.Put("unitsconv: cannot read standard input: ");
            messages.Put(strerror(errno));
            messages.Put('\n');
            ok = false;
            break;
        }
        if (got == 0)
            atEnd = true;
        else
            end += static_cast<size_t>(got);
    }
    out.Flush();
    messages.Flush();
    return ok;
}

}  // namespace unitsconv
