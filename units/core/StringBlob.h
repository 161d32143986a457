// Text tables without pointers. A table is written as usual, records with
// string literals, but only ever read at compile time: the compiler lays
// every string of it end to end in one array of characters (a blob) and
// gives each record offsets into it. The compiled table holds no address, so
// it is read-only data that the loader never relocates, and the table
// written with literals is never emitted.
//
//     constexpr Entry kSource[] = {{L"metre", "British spelling"}, ...};
//     constexpr auto kCompile = [](auto& texts, const Entry& e) {
//         return Record{texts.Add(e.word), texts.Add(e.source)};
//     };
//     constexpr auto kTable = TIVOLEN_STRING_BLOB_TABLE(kSource, kCompile);
//     kTable.texts.Wide(kTable.records[i].word)   // L"metre"
//
// The compile function runs twice: once to count the characters, once to
// write them, so its offsets are the same both times.
#ifndef TIVOLEN_UNITS_CORE_STRINGBLOB_H
#define TIVOLEN_UNITS_CORE_STRINGBLOB_H

#include <stddef.h>
#include <stdint.h>

#include <array>
#include <utility>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace blob {

/// Where a string starts in its blob; kNull stands for a null pointer.
typedef uint32_t Offset;
constexpr Offset kNull = 0xFFFFFFFFu;

/// The characters of one type, each string with its terminator. With N == 0
/// it only counts.
template <class Char, size_t N>
class Chars {
public:
    constexpr Offset Add(const Char* text) {
        if (text == nullptr)
            return kNull;
        const size_t at = m_size;
        size_t i = 0;
        do {
            Put(text[i]);
        } while (text[i++] != 0);
        return static_cast<Offset>(at);
    }
    constexpr size_t Size() const { return m_size; }
    constexpr const Char* Data() const { return m_chars.data(); }
    constexpr const Char* At(Offset offset) const {
        return offset == kNull ? nullptr : m_chars.data() + offset;
    }

private:
    constexpr void Put(Char c) {
        if (N > 0)
            m_chars[m_size] = c;
        ++m_size;
    }

    std::array<Char, (N > 0 ? N : 1)> m_chars{};
    size_t m_size = 0;
};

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

/// A table's two blobs: UTF-8 text and wide text. Add takes either.
template <size_t NarrowChars, size_t WideChars>
class Texts {
public:
    constexpr Offset Add(const char* text) { return m_narrow.Add(text); }
    constexpr Offset Add(const wchar_t* text) { return m_wide.Add(text); }
    /// The UTF-8 string at an offset, or null for kNull.
    constexpr const char* Text(Offset offset) const { return m_narrow.At(offset); }
    /// The wide string at an offset, or null for kNull.
    constexpr const wchar_t* Wide(Offset offset) const { return m_wide.At(offset); }
    constexpr const char* NarrowData() const { return m_narrow.Data(); }
    constexpr const wchar_t* WideData() const { return m_wide.Data(); }
    constexpr size_t NarrowSize() const { return m_narrow.Size(); }
    constexpr size_t WideSize() const { return m_wide.Size(); }

private:
    Chars<char, NarrowChars> m_narrow;
    Chars<wchar_t, WideChars> m_wide;
};

/// What a compile function writes: its blobs' sizes.
struct Sizes {
    size_t narrow;
    size_t wide;
};

/// The sizes a compile function needs over a source table.
template <class Source, size_t M, class Compile>
constexpr Sizes SizesOf(const Source (&source)[M], Compile compile) {
    Texts<0, 0> counter{};
    for (const Source& entry : source)
        compile(counter, entry);
    return Sizes{counter.NarrowSize(), counter.WideSize()};
}

/// One record per source entry, and the blobs they point into.
template <class Record, size_t M, size_t NarrowChars, size_t WideChars>
struct Table {
    std::array<Record, M> records;
    Texts<NarrowChars, WideChars> texts;

    static constexpr size_t size() { return M; }
    Span<Record> Records() const { return Span<Record>{records.data(), M}; }
    constexpr const Record* begin() const { return records.data(); }
    constexpr const Record* end() const { return records.data() + M; }
    constexpr const Record& operator[](size_t i) const { return records[i]; }
};

template <size_t NarrowChars, size_t WideChars, class Source, size_t M, class Compile>
constexpr auto CompileTable(const Source (&source)[M], Compile compile) {
    typedef decltype(compile(std::declval<Texts<0, 0>&>(), source[0])) Record;
    Table<Record, M, NarrowChars, WideChars> table{};
    for (size_t i = 0; i < M; ++i)
        table.records[i] = compile(table.texts, source[i]);
    return table;
}

}  // namespace blob
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

/// The compiled form of a source table: a blob::Table whose records the
/// compile function makes from the source's entries, texts through Add.
#define TIVOLEN_STRING_BLOB_TABLE(source, compile)                               \
    ::tivolen::platform::core::units::blob::CompileTable<                        \
        ::tivolen::platform::core::units::blob::SizesOf(source, compile).narrow, \
        ::tivolen::platform::core::units::blob::SizesOf(source, compile).wide>(source, compile)

#endif
