// The public facade of the text layer: look-ups by symbol code and the
// library's buffer rules around the UTF-8 formatter and parser.
#include <tivolen/units/UnitsText.h>

#include <string.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "catalogue/Rows.h"
#include "core/Utf8.h"
#include "text/ValueText.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// No value text is longer, the blanks around it aside (a number written with
// every digit of a double in fixed point is some 420 characters).
const size_t kMaxValueText = 4096;

using catalogue::FindSymbol;
using catalogue::SymbolRef;

// The wide texts, decoded once on first use; the table itself is UTF-8.
const std::vector<std::wstring>& WideTexts() {
    static const std::vector<std::wstring> texts = [] {
        std::vector<std::wstring> all;
        all.reserve(catalogue::SymbolTotal());
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i) {
                for (size_t k = 1; k <= rows.rows[i].SymbolCount(); ++k)
                    all.push_back(utf::Utf8ToWide(rows.rows[i].Record(k)->Text()));
            }
        }
        return all;
    }();
    return texts;
}

// Copies `source` and its NUL when the buffer holds them; reports the size
// either way.
template <class Char>
ErrorCode CopyOut(const std::basic_string<Char>& source, Char* buffer, size_t size,
                  size_t* needed) {
    if (needed != nullptr)
        *needed = source.size() + 1;
    if (buffer == nullptr || size <= source.size())
        return eFailed;
    memcpy(buffer, source.c_str(), (source.size() + 1) * sizeof(Char));
    return eOk;
}

// Formatting allocates; no exception leaves the library, so running out of
// memory answers eFailed like any value that cannot be written.
bool FormatToUtf8(double value, int symbol, NumberFormat format, int precision, std::string& out) {
    const SymbolRef row = FindSymbol(symbol);
    if (!row)
        return false;
    try {
        return text::FormatValue(value, row, static_cast<int>(format), precision, out);
    } catch (...) {
        return false;
    }
}

}  // namespace

const wchar_t* UnitsText::GetSymbolText(int symbol) {
    const SymbolRef row = FindSymbol(symbol);
    if (!row)
        return nullptr;
    try {
        return WideTexts()[catalogue::SymbolOrdinal(row)].c_str();
    } catch (...) {
        return nullptr;
    }
}

const char* UnitsText::GetSymbolTextUtf8(int symbol) {
    const SymbolRef row = FindSymbol(symbol);
    return row ? row.record->Text() : nullptr;
}

const char* UnitsText::GetSymbolTextAscii(int symbol) {
    const SymbolRef row = FindSymbol(symbol);
    return row ? row.record->Ascii() : nullptr;
}

bool UnitsText::IsComposite(int symbol) {
    const SymbolRef row = FindSymbol(symbol);
    return row && text::FormOf(row) != text::Form::kPlain;
}

ErrorCode UnitsText::Format(double value, int symbol, NumberFormat format, int precision,
                            wchar_t* buffer, size_t size, size_t* needed) {
    std::string utf8;
    if (!FormatToUtf8(value, symbol, format, precision, utf8)) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
    try {
        return CopyOut(utf::Utf8ToWide(utf8), buffer, size, needed);
    } catch (...) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
}

ErrorCode UnitsText::FormatUtf8(double value, int symbol, NumberFormat format, int precision,
                                char* buffer, size_t size, size_t* needed) {
    std::string utf8;
    if (!FormatToUtf8(value, symbol, format, precision, utf8)) {
        if (needed != nullptr)
            *needed = 0;
        return eFailed;
    }
    return CopyOut(utf8, buffer, size, needed);
}

ErrorCode UnitsText::ParseValueUtf8(const char* text, size_t length, int symbol, double& value,
                                    size_t* errorOffset) {
    size_t offset = 0;
    const SymbolRef row = FindSymbol(symbol);
    if (row && text != nullptr && text::ParseValue(text, length, row, value, offset))
        return eOk;
    if (errorOffset != nullptr)
        *errorOffset = offset;
    return eFailed;
}

ErrorCode UnitsText::ParseValue(const wchar_t* text, int symbol, double& value,
                                size_t* errorOffset) {
    size_t offset = 0;
    const SymbolRef row = FindSymbol(symbol);
    if (row && text != nullptr) {
        try {
            // The text is read as a UTF-8 copy, made only of what follows its
            // leading blanks (and, when that is long, precedes its trailing
            // ones) and only when no longer than a value text can be: a huge
            // text is refused without costing memory.
            size_t begin = 0;
            size_t end = wcslen(text);
            while (begin < end && (text[begin] == L' ' || text[begin] == L'\t'))
                ++begin;
            if (end - begin > kMaxValueText) {
                while (end > begin && (text[end - 1] == L' ' || text[end - 1] == L'\t'))
                    --end;
            }
            std::string utf8;
            std::vector<size_t> offsets;
            if (end - begin > kMaxValueText) {
                offset = begin + kMaxValueText;
            } else if (!utf::WideToUtf8(text + begin, end - begin, utf8, &offsets, offset)) {
                // offset is the index of the code unit that is no character
                offset += begin;
            } else if (text::ParseValue(utf8.data(), utf8.size(), row, value, offset)) {
                return eOk;
            } else {
                // Back from bytes to code units: the unit whose bytes hold the offset.
                size_t unit = 0;
                while (unit + 1 < offsets.size() && offsets[unit + 1] <= offset)
                    ++unit;
                offset = begin + unit;
            }
        } catch (...) {
            offset = 0;
        }
    }
    if (errorOffset != nullptr)
        *errorOffset = offset;
    return eFailed;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
