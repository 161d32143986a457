// A compact JSON writer for the tool's --json forms.
#ifndef UNITSCONV_JSON_H
#define UNITSCONV_JSON_H

#include <string>
#include <string_view>
#include <vector>

namespace unitsconv {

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
    /// The shortest text that reads back as the same double, or (precision 1
    /// to 17) that many significant digits.
    Json& Number(double value, int precision = 0);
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
