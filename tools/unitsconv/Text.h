// Text in and out: numbers read and written exactly, user text quoted so it
// cannot steer a terminal, a buffered writer on a file descriptor, and JSON.
#ifndef UNITSCONV_TEXT_H
#define UNITSCONV_TEXT_H

#include <stddef.h>

#include <string>
#include <string_view>
#include <vector>

namespace unitsconv {

/// The text without the blanks (spaces, tabs, CR, VT, FF) around it.
std::string_view TrimBlanks(std::string_view text);

/// Why a text is not a value.
enum class ValueError { kNone, kEmpty, kNotANumber, kNotFinite, kOutOfRange };

/// Reads a whole decimal number; blanks around it and one leading '+' are
/// allowed. Infinities and NaNs are refused: they are never a measurement.
ValueError ParseValue(std::string_view text, double& value);

/// What a refused value was, for a message ("not a number", ...).
const char* ValueErrorText(ValueError error);

/// Room that FormatNumber may use.
constexpr size_t kNumberChars = 32;

/// Writes the number and answers the end. Precision 0 gives the shortest text
/// that reads back as the same double; 1 to 17 give that many significant digits.
char* FormatNumber(char* first, double value, int precision);

/// FormatNumber as a string.
std::string NumberText(double value, int precision = 0);

/// The text in single quotes, with control bytes, quotes, backslashes and
/// malformed UTF-8 escaped, cut short when it is long.
std::string Quote(std::string_view text);

/// Case folding for ASCII only: unit names are ASCII, and a locale must never
/// change what matches.
char LowerAscii(char c);
std::string LowerAscii(std::string_view text);

/// A buffered writer on a file descriptor. Remembers the first write error;
/// writes nothing more after it.
class Output {
public:
    explicit Output(int fd, size_t capacity = 1 << 16);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Put(std::string_view text);
    void Put(char c);
    /// Room for at least `size` characters; Commit(n) keeps the first n.
    char* Reserve(size_t size);
    void Commit(size_t size) { m_used += size; }
    size_t Pending() const { return m_used; }

    /// Writes what is buffered; false once any write has failed.
    bool Flush();
    bool Failed() const { return m_error != 0; }
    int Error() const { return m_error; }

private:
    int m_fd;
    std::vector<char> m_buffer;
    size_t m_used = 0;
    int m_error = 0;
};

/// A compact JSON writer: the commas and quoting are its business. Strings
/// are UTF-8 and leave as ASCII, everything else escaped.
class Json {
public:
    explicit Json(std::string& out) : m_out(out) {}

    Json& BeginObject();
    Json& EndObject();
    Json& BeginArray();
    Json& EndArray();
    Json& Key(std::string_view key);
    Json& String(std::string_view text);
    /// The shortest text that reads back as the same double.
    Json& Number(double value);
    Json& Integer(long long value);
    Json& Bool(bool value);

private:
    void Separate();

    std::string& m_out;
    std::vector<bool> m_first;  // per open container: nothing written in it yet
    bool m_afterKey = false;
};

}  // namespace unitsconv

#endif
