// Shared pieces of the fuzz targets: a byte reader that never runs past its
// input, the encodings of codes, values and tags the targets and the corpus
// writer agree on, and a check that aborts with the broken property.
#ifndef TIVOLEN_UNITS_FUZZ_FUZZSUPPORT_H
#define TIVOLEN_UNITS_FUZZ_FUZZSUPPORT_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <limits>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

namespace fuzz {

namespace tu = tivolen::platform::core::units;

// A property the library promised and broke: report it and let the fuzzer
// keep the input.
#define FUZZ_CHECK(cond)                                                                 \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            abort();                                                                     \
        }                                                                                \
    } while (0)

/// Reads little-endian fields; past the end every field reads as zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool More() const { return m_pos < m_size; }
    uint8_t U8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t U16() {
        const uint16_t lo = U8();
        return static_cast<uint16_t>(lo | (U8() << 8));
    }
    uint32_t U32() {
        const uint32_t lo = U16();
        return lo | (static_cast<uint32_t>(U16()) << 16);
    }
    uint64_t U64() {
        const uint64_t lo = U32();
        return lo | (static_cast<uint64_t>(U32()) << 32);
    }
    int32_t I32() {
        const uint32_t bits = U32();
        int32_t value;
        memcpy(&value, &bits, sizeof value);
        return value;
    }
    double RawDouble() {
        const uint64_t bits = U64();
        double value;
        memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/// Appends fields in the encoding Input reads.
class Output {
public:
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I32(int32_t v) {
        uint32_t bits;
        memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    std::vector<uint8_t> bytes;
};

// ---------------------------------------------------------------------------
// Values: a selector byte below 128 picks one of the doubles that break
// careless arithmetic; 128 and above read eight raw bytes.

inline const std::vector<double>& SpecialValues() {
    static const std::vector<double> values = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        12.0,
        100.0,
        212.0,
        32.0,
        -273.15,
        273.15,
        0.5,
        -2.5,
        1e308,
        -1e308,
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::signaling_NaN(),
        3.0e9,
        -3.0e9,
        2147483647.5,
        -2147483648.5,
        1e-300,
        0.1,
    };
    return values;
}

inline double Value(Input& in) {
    const uint8_t selector = in.U8();
    if (selector < 128)
        return SpecialValues()[selector % SpecialValues().size()];
    return in.RawDouble();
}

/// The selector of special value i.
inline void PutSpecialValue(Output& out, size_t i) {
    out.U8(static_cast<uint8_t>(i % SpecialValues().size()));
}

/// Same double bit for bit, with every NaN equal to every other NaN.
inline bool SameDouble(double a, double b) {
    if (isnan(a) || isnan(b))
        return isnan(a) && isnan(b);
    return memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------------------
// Codes: every code the catalogue issues, read through the public interface.

struct KnownCodes {
    std::vector<int> groups;
    std::vector<int> types;
    std::vector<int> symbols;
    std::vector<int> all;
};

inline const KnownCodes& Known() {
    static const KnownCodes known = [] {
        KnownCodes k;
        const tu::UnitsConfig* config = tu::UnitsConfig::GetInstance();
        k.groups.resize(config->GetUnitGroups(nullptr));
        config->GetUnitGroups(k.groups.data());
        for (int group : k.groups) {
            std::vector<int> types(config->GetUnitTypes(group, nullptr));
            config->GetUnitTypes(group, types.data());
            for (int type : types) {
                k.types.push_back(type);
                std::vector<int> symbols(config->GetUnitSymbols(type, nullptr));
                config->GetUnitSymbols(type, symbols.data());
                k.symbols.insert(k.symbols.end(), symbols.begin(), symbols.end());
            }
        }
        k.all = k.groups;
        k.all.insert(k.all.end(), k.types.begin(), k.types.end());
        k.all.insert(k.all.end(), k.symbols.begin(), k.symbols.end());
        return k;
    }();
    return known;
}

/// A code: mode 0 reads a raw 32-bit code; the other modes take a code the
/// catalogue issues and may set bits 28-31 (mode 2) or flip one bit (mode 3).
inline int Code(Input& in) {
    const uint8_t mode = in.U8();
    if ((mode & 3) == 0)
        return in.I32();
    const std::vector<int>& all = Known().all;
    const int code = all[in.U16() % all.size()];
    if ((mode & 3) == 1)
        return code;
    if ((mode & 3) == 2)
        return static_cast<int>(static_cast<uint32_t>(code) |
                                (static_cast<uint32_t>(mode >> 4) << 28));
    return static_cast<int>(static_cast<uint32_t>(code) ^ (1u << (in.U8() & 31)));
}

/// The encoding of a literal code, so that seeds stay valid however the
/// catalogue's enumeration order changes.
inline void PutCode(Output& out, int code) {
    out.U8(0);
    out.I32(code);
}

/// A dimension tag: mode 0 reads seven raw exponents, mode 1 small ones
/// (-8 to 7), mode 2 the tag of a catalogue unit.
inline void Tag(Input& in, int (&tag)[7]) {
    const uint8_t mode = in.U8() % 3;
    if (mode == 2) {
        const tu::UnitConverter* c = tu::UnitsConfig::GetInstance()->FindConverter(Code(in));
        for (int i = 0; i < 7; ++i)
            tag[i] = c != nullptr ? c->GetDimTag()[i] : 0;
        return;
    }
    for (int i = 0; i < 7; ++i)
        tag[i] = mode == 0 ? in.I32() : static_cast<int>(in.U8() % 16) - 8;
}

inline void PutCatalogueTag(Output& out, int code) {
    out.U8(2);
    PutCode(out, code);
}

// ---------------------------------------------------------------------------
// Names.

inline bool SameName(const wchar_t* a, const wchar_t* b) {
    return a != nullptr && b != nullptr && wcscmp(a, b) == 0;
}

/// The second unit-name records: each names the same code as its first record.
/// Written here with their codes on purpose, as an oracle apart from the tools' list.
struct Alias {
    const wchar_t* name;
    int code;
};
inline const std::vector<Alias>& Aliases() {
    static const std::vector<Alias> aliases = {
        {L"Quart", 0x400C},     {L"Gallon", 0x400F},    {L"Stere", 0x4018}, {L"Pint", 0x401E},
        {L"Arcminute", 0x8008}, {L"Arcsecond", 0x8009}, {L"Nit", 0x37001},
    };
    return aliases;
}

/// Every global name the library holds, read through the public interface.
inline const std::vector<std::wstring>& KnownNames() {
    static const std::vector<std::wstring> names = [] {
        std::vector<std::wstring> n;
        const tu::UnitsConfig* config = tu::UnitsConfig::GetInstance();
        for (int code : Known().all)
            n.push_back(config->GetGlobalName(code));
        for (const Alias& alias : Aliases())
            n.push_back(alias.name);
        for (int f = 0; f <= 5; ++f)
            n.push_back(config->GetGlobalName(static_cast<tu::NumberFormat>(f)));
        return n;
    }();
    return names;
}

// ---------------------------------------------------------------------------
// Buffers sized exactly, so that AddressSanitizer sees any write past them,
// and filled with a pattern that shows whether anything was written at all.

const wchar_t kCanary = static_cast<wchar_t>(0x5A5A5A5A);

class Buffer {
public:
    explicit Buffer(size_t size) : m_size(size), m_data(new wchar_t[size]) {
        for (size_t i = 0; i < size; ++i)
            m_data[i] = kCanary;
    }
    ~Buffer() { delete[] m_data; }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    wchar_t* Data() { return m_data; }
    size_t Size() const { return m_size; }
    bool Untouched() const {
        for (size_t i = 0; i < m_size; ++i) {
            if (m_data[i] != kCanary)
                return false;
        }
        return true;
    }
    /// True when the buffer holds exactly `name` and its NUL, the rest untouched.
    bool Holds(const wchar_t* name) const {
        const size_t length = wcslen(name);
        if (m_size <= length || wmemcmp(m_data, name, length + 1) != 0)
            return false;
        for (size_t i = length + 1; i < m_size; ++i) {
            if (m_data[i] != kCanary)
                return false;
        }
        return true;
    }

private:
    size_t m_size;
    wchar_t* m_data;
};

/// Every buffer-filling member for one code, with every size from 0 to
/// beyond the name: a name is copied exactly when the size exceeds its
/// length, and a refusal writes nothing.
inline void CheckNameCopies(int code, size_t beyond) {
    const tu::UnitsConfig* config = tu::UnitsConfig::GetInstance();
    const wchar_t* name = config->GetGlobalName(code);
    const size_t length = name != nullptr ? wcslen(name) : 0;
    for (size_t size = 0; size <= length + beyond; ++size) {
        Buffer viaUtilities(size);
        const tu::ErrorCode a = tu::UnitsUtilities::GetGlobalName(code, viaUtilities.Data(), size);
        Buffer viaConfig(size);
        const tu::ErrorCode b = config->GetGlobalName(code, viaConfig.Data(), size);
        const bool fits = name != nullptr && size > length;
        FUZZ_CHECK(a == (fits ? tu::eOk : tu::eFailed));
        FUZZ_CHECK(b == a);
        FUZZ_CHECK(fits ? viaUtilities.Holds(name) : viaUtilities.Untouched());
        FUZZ_CHECK(fits ? viaConfig.Holds(name) : viaConfig.Untouched());
    }
    FUZZ_CHECK(tu::UnitsUtilities::GetGlobalName(code, nullptr, length + beyond) == tu::eFailed);
    FUZZ_CHECK(config->GetGlobalName(code, nullptr, length + beyond) == tu::eFailed);
}

inline void CheckFormatCopies(tu::NumberFormat format, size_t beyond) {
    const wchar_t* name = tu::UnitsConfig::GetInstance()->GetGlobalName(format);
    const size_t length = name != nullptr ? wcslen(name) : 0;
    for (size_t size = 0; size <= length + beyond; ++size) {
        Buffer buffer(size);
        const tu::ErrorCode rc = tu::UnitsUtilities::GetGlobalName(format, buffer.Data(), size);
        const bool fits = name != nullptr && size > length;
        FUZZ_CHECK(rc == (fits ? tu::eOk : tu::eFailed));
        FUZZ_CHECK(fits ? buffer.Holds(name) : buffer.Untouched());
    }
    FUZZ_CHECK(tu::UnitsUtilities::GetGlobalName(format, nullptr, length + beyond) == tu::eFailed);
}

}  // namespace fuzz

#endif
