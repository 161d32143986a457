// The C interface of the word service: suggestions, search, resolution for
// an expected quantity, and the notes of the words of a text.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <string>
#include <vector>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitWords.h>

#include "capi/CStrings.h"
#include "expression/Parser.h"
#include "expression/Readings.h"
#include "registry/RegistryTables.h"

namespace capi = tivolen::platform::core::units::capi;
namespace expression = tivolen::platform::core::units::expression;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::ExpressionAtom;
using tivolen::platform::core::units::UnitExpression;
using tivolen::platform::core::units::UnitWords;

namespace {

// Copies the first `capacity` of `count` found codes.
size_t Deliver(const std::vector<int>& found, size_t count, int* codes, size_t capacity) {
    // With 5 codes found and room for 3, the first 3 are copied and 5 is returned, so the caller
    // can see that its array was short. A null array receives nothing and still learns the count.
    // The check against found.size() keeps the read inside the vector if the count is larger.
    for (size_t i = 0; codes != nullptr && i < count && i < capacity && i < found.size(); ++i)
        codes[i] = found[i];
    return count;
}

// A note on one line: its line breaks read as spaces.
void AppendLine(std::string& out, const char* atom, size_t length, const char* note) {
    if (!out.empty())
        out += '\n';
    out.append(atom, length);
    out += ": ";
    // Entries are separated by '\n', so a break inside a note would look like the start of another
    // entry.
    for (const char* p = note; *p != '\0'; ++p)
        out += *p == '\n' || *p == '\r' ? ' ' : *p;
}

// A text read two ways ("W/m·K", "10*3") has one line naming both
// readings, and answers TVU_AMBIGUOUS; any other refusal TVU_FAILED.
int TwoReadings(const UnitExpression& parsed, const std::string& text, char* buffer, size_t size,
                size_t* needed) {
    std::string part, first, second;
    // A text that is invalid for another reason than two readings ends here, with *needed still at
    // the 0 that tvu_unit_notes stored.
    if (!expression::ReadingsOf(parsed, text, part, first, second))
        return TVU_FAILED;
    const bool product = parsed.GetProblem() == UnitExpression::eAmbiguousProduct;
    const std::string line =
        part + ": it may be " + first + " or " + second +
        (product ? "; write the parentheses" : "; write the power or the number");
    // The result is dropped on purpose: a short buffer must not hide the ambiguity, and *needed
    // already tells the size for a second call.
    capi::CopyText(line.c_str(), buffer, size, needed);  // when it fits
    return TVU_AMBIGUOUS;
}

}  // namespace

extern "C" {

size_t tvu_suggest(const char* text, int* codes, size_t capacity) {
    if (text == nullptr)
        return 0;
    // No exception may cross into a C caller, so a failed allocation in the string or the vector
    // ends as 0 results.
    try {
        std::wstring wide;
        if (!capi::DecodeName(text, wide))
            return 0;
        std::vector<int> found(UnitWords::kMaxSuggestions);
        return Deliver(found, UnitWords::Suggest(wide.c_str(), found.data(), found.size()), codes,
                       capacity);
    } catch (...) {
        return 0;
    }
}

size_t tvu_search(const char* text, int* codes, size_t capacity) {
    if (text == nullptr)
        return 0;
    try {
        std::wstring wide;
        if (!capi::DecodeName(text, wide))
            return 0;
        // The first call has no room and serves to size the vector; the second fills it.
        const size_t count = UnitWords::Search(wide.c_str(), nullptr, 0);
        std::vector<int> found(count);
        UnitWords::Search(wide.c_str(), found.data(), found.size());
        return Deliver(found, count, codes, capacity);
    } catch (...) {
        return 0;
    }
}

int tvu_resolve_for(const char* text, int options, int expected_group, int* code, int* candidates,
                    size_t capacity, size_t* count) {
    // Set before the argument checks, so an early refusal leaves a defined count.
    if (count != nullptr)
        *count = 0;
    if (text == nullptr || code == nullptr)
        return TVU_FAILED;
    try {
        std::wstring wide;
        if (!capi::DecodeUnitText(text, wide))
            return TVU_FAILED;
        int found = 0;
        size_t candidateCount = 0;
        const ErrorCode result = UnitWords::ResolveFor(wide.c_str(), options, expected_group, found,
                                                       candidates, capacity, candidateCount);
        // On other results *code keeps what the caller had in it, so it must not be read without
        // checking the answer.
        if (result == tivolen::platform::core::units::eOk ||
            result == tivolen::platform::core::units::eOtherGroup)
            *code = found;
        if (count != nullptr)
            *count = candidateCount;
        return result;
    } catch (...) {
        return TVU_FAILED;
    }
}

int tvu_unit_notes(const char* text, char* buffer, size_t size, size_t* needed) {
    if (needed != nullptr)
        *needed = 0;
    if (text == nullptr)
        return TVU_FAILED;
    // Asked before parsing, so that a registry not yet built is told apart from a text that cannot
    // be read.
    if (!tivolen::platform::core::units::RegistryBuilt())
        return TVU_NOT_INITIALIZED;
    try {
        // The scan stops one byte past the limit, so an overlong text shows as too long without
        // being measured to its end.
        const size_t length = strnlen(text, expression::kMaxTextLength + 1);
        UnitExpression parsed;
        expression::NotedAtoms noted = {nullptr, 0, 0};
        // This pass has no room for atoms and yields their count; the second pass below writes
        // them into a vector of that size.
        expression::ParseUtf8(text, length, parsed, &noted);
        if (!parsed.IsValid())
            return TwoReadings(parsed, std::string(text, length), buffer, size, needed);
        std::vector<ExpressionAtom> atoms(noted.count);
        noted = expression::NotedAtoms{atoms.data(), atoms.size(), 0};
        expression::ParseUtf8(text, length, parsed, &noted);
        std::string notes;
        std::vector<std::string> seen;
        for (const ExpressionAtom& atom : atoms) {
            const std::string word(text + atom.offset, atom.length);
            // The unit is part of the key: a word repeated with the same unit gets one line, while
            // the same word read as another unit gets its own.
            const std::string key = word + '\n' + std::to_string(atom.unit);
            bool again = false;
            for (const std::string& earlier : seen)
                again = again || earlier == key;
            if (again)
                continue;
            seen.push_back(key);
            AppendLine(notes, word.data(), word.size(), atom.note);
        }
        // A valid text without notes gives an empty string: *needed is 1, and the answer is TVU_OK
        // when the buffer has room for the NUL.
        return capi::CopyText(notes.c_str(), buffer, size, needed);
    } catch (...) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
}

int tvu_word_note(const char* word, char* buffer, size_t size, size_t* needed) {
    if (needed != nullptr)
        *needed = 0;
    if (word == nullptr)
        return TVU_FAILED;
    try {
        std::wstring wide;
        if (!capi::DecodeName(word, wide) || wide.empty())
            return TVU_FAILED;
        const char* note = UnitWords::GetWordNote(wide.c_str());
        // A word without a note is copied as an empty text, so *needed is 1 here and 0 for a word
        // that was refused.
        return capi::CopyText(note != nullptr ? note : "", buffer, size, needed);
    } catch (...) {
        return TVU_FAILED;
    }
}

}  // extern "C"
