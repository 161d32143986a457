// The display texts still live in the text layer's table (text/SymbolTexts.cpp)
// with the composite forms beside the formatter; this file is the word
// service's only reader of them, and reads nothing else of that layer, so
// the day the rows carry their texts only this file changes.
#include "words/DisplayTexts.h"

#include "core/Utf8.h"
#include "text/SymbolTexts.h"
#include "text/ValueText.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

namespace {

// The library's own UTF-8, as wide code units (a pair of surrogates where
// wchar_t has 16 bits).
std::wstring Widen(const char* text) {
    std::wstring out;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t size = 0;
    while (bytes[size] != 0)
        ++size;
    for (size_t at = 0; at < size;) {
        unsigned long cp = 0;
        const size_t length = DecodeUtf8Character(bytes + at, size - at, cp);
        if (length == 0)
            return std::wstring();
        if (sizeof(wchar_t) == 2 && cp >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
        at += length;
    }
    return out;
}

}  // namespace

const std::vector<DisplayText>& DisplayTexts() {
    static const std::vector<DisplayText> texts = [] {
        std::vector<DisplayText> all;
        all.reserve(text::kSymbolTextCount);
        for (size_t i = 0; i < text::kSymbolTextCount; ++i) {
            const text::SymbolTextRow& row = text::kSymbolTexts[i];
            const bool plain =
                text::FormOf(row) == text::Form::kPlain && row.code != text::kUnitlessSymbol;
            all.push_back(DisplayText{row.code, Widen(row.text), Widen(text::AsciiText(row)),
                                      row.text, plain});
        }
        return all;
    }();
    return texts;
}

const DisplayText* FindDisplayText(int symbol) {
    const text::SymbolTextRow* row = text::FindSymbolText(symbol);
    return row != nullptr ? &DisplayTexts()[text::RowIndex(*row)] : nullptr;
}

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
