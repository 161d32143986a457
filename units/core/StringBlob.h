// Text tables without pointers. A table is written as usual, records with
// string literals, but only ever read at compile time: the compiler lays
// every string of it end to end in one array of characters (a blob), each
// distinct text once, and gives each record offsets into it. The compiled
// table holds no address, so it is read-only data that the loader never
// relocates, and the table written with literals is never emitted.
//
//     constexpr Entry kSource[] = {{L"metre", "British spelling"}, ...};
//     constexpr auto kCompile = [](auto& texts, const Entry& e) {
//         return Record{texts.Add(e.word), texts.Add(e.source)};
//     };
//     constexpr auto kTable = TIVOLEN_STRING_BLOB_TABLE(kSource, kCompile);
//     kTable.texts.Wide(kTable[i].word)   // L"metre"
//
// The compile function runs three times over the source: to count the texts
// it adds, to measure the blobs, and to fill them; its offsets are the same
// each time.
#ifndef TIVOLEN_UNITS_CORE_STRINGBLOB_H
#define TIVOLEN_UNITS_CORE_STRINGBLOB_H

#include <stddef.h>
#include <stdint.h>

#include <array>
#include <utility>

#if defined(TIVOLEN_UNITS_WIDE_AS_UTF8)
#include "core/Utf8.h"
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace blob {

/// Where a string starts in its blob; kNull stands for a null pointer.
typedef uint32_t Offset;
constexpr Offset kNull = 0xFFFFFFFFu;

/// An Offset in 16 bits, for records of tables whose blobs are that short
/// (a group's rows, the word tables, other systems' codes): it reads as an
/// Offset, kNull included, and refuses at compile time an offset it cannot
/// hold.
class ShortOffset {
public:
    constexpr ShortOffset() = default;
    constexpr ShortOffset(Offset offset)
        : m_value(offset == kNull ? kShortNull : Checked(offset)) {}
    constexpr operator Offset() const { return m_value == kShortNull ? kNull : m_value; }

private:
    static constexpr uint16_t kShortNull = 0xFFFFu;
    static constexpr uint16_t Checked(Offset offset) {
        if (offset >= kShortNull)
            throw "a blob too long for 16-bit offsets";
        return static_cast<uint16_t>(offset);
    }
    uint16_t m_value = kShortNull;
};

/// The characters of one type, each string with its terminator.
template <class Char, size_t N>
class Chars {
public:
    constexpr const Char* Data() const { return m_chars.data(); }
    constexpr const Char* At(Offset offset) const {
        return offset == kNull ? nullptr : m_chars.data() + offset;
    }
    /// Writes a character at `at`; answers how many places it took.
    constexpr size_t Put(size_t at, Char c) {
        if (N > 0)
            m_chars[at] = c;
        return 1;
    }

private:
    std::array<Char, (N > 0 ? N : 1)> m_chars{};
};

#if defined(TIVOLEN_UNITS_WIDE_AS_UTF8)
/// A blob of `size` bytes of UTF-8 texts as wide characters, each text at
/// the offset of its bytes. Out of line: every table's blob calls it.
__attribute__((noinline)) inline const wchar_t* Widen(const char* chars, size_t size) {
    wchar_t* wide = new wchar_t[size > 0 ? size : 1]();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(chars);
    for (size_t text = 0; text < size;) {
        size_t at = text;
        size_t out = text;
        unsigned long cp = 1;
        while (at < size && cp != 0) {
            const size_t n = utf::DecodeUtf8Character(bytes + at, size - at, cp);
            if (n == 0)
                break;  // never, for the blob was written by Put
            wide[out++] = static_cast<wchar_t>(cp);
            at += n;
        }
        text = at > text ? at : text + 1;
    }
    return wide;
}

/// Wide texts kept as UTF-8, a quarter of their size where they are ASCII
/// (as names are), for a build that carries every byte of its data in its
/// file (the WebAssembly module). Offsets count bytes; on first use the blob
/// is widened once into as many wide characters, each text at its own
/// offset (followed by zeros where it was longer in UTF-8), which live as
/// long as the program. A program of one thread: the widening takes no lock.
template <size_t N>
class Chars<wchar_t, N> {
    static_assert(sizeof(wchar_t) == 4, "wide texts as UTF-8 need 32-bit wide characters");

public:
    const wchar_t* Data() const { return Widened(); }
    const wchar_t* At(Offset offset) const {
        return offset == kNull ? nullptr : Widened() + offset;
    }
    constexpr size_t Put(size_t at, wchar_t c) {
        const uint32_t cp = static_cast<uint32_t>(c);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            throw "a wide text that is no Unicode";
        const size_t n = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (N > 0) {
            if (n == 1) {
                m_chars[at] = static_cast<char>(cp);
            } else {
                // The lead byte: n ones and a zero, then the top bits.
                const unsigned lead = (0xF00u >> n) & 0xFFu;
                m_chars[at] = static_cast<char>(lead | (cp >> (6 * (n - 1))));
                for (size_t i = 1; i < n; ++i)
                    m_chars[at + i] =
                        static_cast<char>(0x80u | ((cp >> (6 * (n - 1 - i))) & 0x3Fu));
            }
        }
        return n;
    }

private:
    const wchar_t* Widened() const {
        if (m_widened == nullptr)
            m_widened = Widen(m_chars.data(), N);
        return m_widened;
    }

    std::array<char, (N > 0 ? N : 1)> m_chars{};
    mutable const wchar_t* m_widened = nullptr;
};
#endif

/// A compiled table's two blobs: UTF-8 text and wide text.
template <size_t NarrowChars, size_t WideChars>
struct Texts {
    Chars<char, NarrowChars> narrow;
    Chars<wchar_t, WideChars> wide;

    /// The UTF-8 string at an offset, or null for kNull.
    constexpr const char* Text(Offset offset) const { return narrow.At(offset); }
    /// The wide string at an offset, or null for kNull.
    constexpr const wchar_t* Wide(Offset offset) const { return wide.At(offset); }
    constexpr const char* NarrowData() const { return narrow.Data(); }
    constexpr const wchar_t* WideData() const { return wide.Data(); }
};

/// Lays texts of one type into Chars, each distinct text once. Slots bounds
/// the distinct texts (0: count only, keeping none).
template <class Char, size_t N, size_t Slots>
class CharsBuilder {
public:
    constexpr Offset Add(const Char* text) {
        ++m_added;
        if (text == nullptr)
            return kNull;
        if (Slots > 0) {
            size_t slot = Hash(text) & (Slots - 1);
            for (size_t probes = 0; m_seen[slot] != nullptr; ++probes) {
                if (Equal(m_seen[slot], text))
                    return m_at[slot];
                if (probes == Slots)
                    throw "more distinct texts than slots";
                slot = (slot + 1) & (Slots - 1);
            }
            m_seen[slot] = text;
            m_at[slot] = static_cast<Offset>(m_size);
        }
        const size_t at = m_size;
        size_t i = 0;
        do {
            m_size += chars.Put(m_size, text[i]);
        } while (text[i++] != 0);
        return static_cast<Offset>(at);
    }
    constexpr size_t Size() const { return m_size; }
    constexpr size_t Added() const { return m_added; }

    Chars<Char, N> chars{};

private:
    static_assert((Slots & (Slots - 1)) == 0, "slots are a power of two");

    static constexpr size_t Hash(const Char* text) {
        uint32_t h = 2166136261u;
        for (size_t i = 0; text[i] != 0; ++i)
            h = (h ^ static_cast<uint32_t>(text[i])) * 16777619u;
        return h;
    }
    static constexpr bool Equal(const Char* a, const Char* b) {
        size_t i = 0;
        while (a[i] != 0 && a[i] == b[i])
            ++i;
        return a[i] == b[i];
    }

    std::array<const Char*, (Slots > 0 ? Slots : 1)> m_seen{};
    std::array<Offset, (Slots > 0 ? Slots : 1)> m_at{};
    size_t m_size = 0;
    size_t m_added = 0;
};

/// What a compile function's texts go through: Add takes either kind.
template <size_t NarrowChars, size_t WideChars, size_t Slots>
class TextsBuilder {
public:
    constexpr Offset Add(const char* text) { return m_narrow.Add(text); }
    constexpr Offset Add(const wchar_t* text) { return m_wide.Add(text); }
    constexpr size_t NarrowSize() const { return m_narrow.Size(); }
    constexpr size_t WideSize() const { return m_wide.Size(); }
    constexpr size_t Added() const { return m_narrow.Added() + m_wide.Added(); }
    constexpr Texts<NarrowChars, WideChars> Result() const {
        return Texts<NarrowChars, WideChars>{m_narrow.chars, m_wide.chars};
    }

private:
    CharsBuilder<char, NarrowChars, Slots> m_narrow;
    CharsBuilder<wchar_t, WideChars, Slots> m_wide;
};

/// The slots for n texts: a power of two of at least twice as many.
constexpr size_t SlotsFor(size_t n) {
    size_t slots = 16;
    while (slots < 2 * n)
        slots *= 2;
    return slots;
}

/// What a compile function adds over a source table: how many texts, and
/// the blobs' sizes once each distinct text is kept once.
struct Sizes {
    size_t narrow;
    size_t wide;
};

template <class Source, size_t M, class Compile>
constexpr size_t TextsAdded(const Source (&source)[M], Compile compile) {
    TextsBuilder<0, 0, 0> counter{};
    for (const Source& entry : source)
        compile(counter, entry);
    return counter.Added();
}

template <size_t Slots, class Source, size_t M, class Compile>
constexpr Sizes SizesOf(const Source (&source)[M], Compile compile) {
    TextsBuilder<0, 0, Slots> measure{};
    for (const Source& entry : source)
        compile(measure, entry);
    return Sizes{measure.NarrowSize(), measure.WideSize()};
}

/// The slots and sizes of a source table and its compile function, each
/// computed once.
template <const auto& source, const auto& compile>
constexpr size_t kSlots = SlotsFor(TextsAdded(source, compile));
template <const auto& source, const auto& compile>
constexpr Sizes kSizes = SizesOf<kSlots<source, compile>>(source, compile);

/// A view of a compiled table's records, for readers in other sources.
template <class Record>
struct Span {
    const Record* data;
    size_t count;

    size_t size() const { return count; }
    const Record* begin() const { return data; }
    const Record* end() const { return data + count; }
    const Record& operator[](size_t i) const { return data[i]; }
};

/// One record per source entry, and the blobs they point into.
template <class Record, size_t M, size_t NarrowChars, size_t WideChars>
struct Table {
    std::array<Record, M> records;
    Texts<NarrowChars, WideChars> texts;

    static constexpr size_t size() { return M; }
    constexpr const Record* begin() const { return records.data(); }
    constexpr const Record* end() const { return records.data() + M; }
    constexpr const Record& operator[](size_t i) const { return records[i]; }
    Span<Record> Records() const { return Span<Record>{records.data(), M}; }
};

template <size_t Slots, size_t NarrowChars, size_t WideChars, class Source, size_t M, class Compile>
constexpr auto CompileTable(const Source (&source)[M], Compile compile) {
    typedef decltype(compile(std::declval<TextsBuilder<0, 0, 0>&>(), source[0])) Record;
    Table<Record, M, NarrowChars, WideChars> table{};
    TextsBuilder<NarrowChars, WideChars, Slots> texts{};
    for (size_t i = 0; i < M; ++i)
        table.records[i] = compile(texts, source[i]);
    table.texts = texts.Result();
    return table;
}

}  // namespace blob
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

/// The compiled form of a source table: a blob::Table whose records the
/// compile function makes from the source's entries, texts through Add.
#define TIVOLEN_STRING_BLOB_TABLE(source, compile)                              \
    ::tivolen::platform::core::units::blob::CompileTable<                       \
        ::tivolen::platform::core::units::blob::kSlots<source, compile>,        \
        ::tivolen::platform::core::units::blob::kSizes<source, compile>.narrow, \
        ::tivolen::platform::core::units::blob::kSizes<source, compile>.wide>(source, compile)

#endif
