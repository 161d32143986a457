// A small strict JSON reader and the writer's string escaping, for display
// profiles: RFC 8259 only (no comments, no trailing commas, no duplicate
// keys, no NaN), bounded in depth and size, every refusal with its offset.
#ifndef TIVOLEN_UNITS_FIELD_JSON_H
#define TIVOLEN_UNITS_FIELD_JSON_H

#include <stddef.h>

#include <string>
#include <utility>
#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace json {

struct Value {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject };
    Kind kind = kNull;
    bool boolean = false;
    double number = 0.0;
    bool integral = false;  ///< written without fraction or exponent
    std::string text;       ///< a string's UTF-8
    size_t offset = 0;      ///< where the value starts in the document
    std::vector<Value> items;
    /// An object's members in document order; keys are unique.
    std::vector<std::pair<std::string, Value>> members;
};

/// No profile document is longer; a longer one is refused unread.
constexpr size_t kMaxDocument = size_t(1) << 20;
constexpr int kMaxDepth = 16;

/// Parses a whole document. False with `errorOffset` and a short English
/// `why` for text that is not strict JSON, not UTF-8, too deep, too long, or
/// an object with a key twice.
bool Parse(const char* text, size_t length, Value& out, size_t& errorOffset, const char*& why);

/// Appends `text` (UTF-8) as a JSON string, quotes included.
void AppendString(const std::string& text, std::string& out);

}  // namespace json
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
