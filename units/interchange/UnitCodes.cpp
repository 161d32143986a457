// The code table of units/interchange/CodeTable.inc, looked up both ways:
// by unit (the table's order) and by text (the order the generator wrote
// beside it).
#include <tivolen/units/UnitCodes.h>

#include <string.h>

#include <string>

#include <tivolen/units/UnitsHost.h>

#include "core/HexLiteral.h"
#include "core/StringBlob.h"
#include "core/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// A code as the table writes it, read only while compiling kCodes; the
// offset also as written, so that a zero is told from a negative zero.
struct CodeSource {
    int unit;
    int system;
    int exactness;
    bool primary;
    const char* text;
    double factor;  ///< SI = value * factor + offset, as the system states it
    double offset;
    const char* offsetText;
};

constexpr CodeSource kCodeSources[] = {
#define UNIT_CODE(unit, system, exactness, primary, text, factor, offset)                       \
    {unit,   UnitCodes::k##system, UnitCodes::k##exactness, primary != 0, text, factor, offset, \
     #offset},
#include "interchange/CodeTable.inc"
};

// The few offsets other than zero that the codes state, each once; a code
// keeps the index of its own (0 for none) rather than a double that is
// nearly always zero.
constexpr size_t kOffsetSlots = 8;
struct Offsets {
    double values[kOffsetSlots];
    size_t count;
};
constexpr Offsets OffsetsOf() {
    Offsets offsets{{0.0}, 1};
    for (const CodeSource& e : kCodeSources) {
        if (IsZeroLiteral(e.offsetText)) {
            if (!IsPositiveZeroLiteral(e.offsetText))
                throw "a code's offset is a negative zero, which the offsets do not keep";
            continue;
        }
        size_t i = 1;
        while (i < offsets.count && offsets.values[i] != e.offset)
            ++i;
        if (i == offsets.count) {
            if (offsets.count == kOffsetSlots)
                throw "more distinct offsets than slots";
            offsets.values[offsets.count++] = e.offset;
        }
    }
    return offsets;
}
constexpr Offsets kOffsets = OffsetsOf();

constexpr unsigned char OffsetIndexOf(const CodeSource& e) {
    if (IsZeroLiteral(e.offsetText))
        return 0;
    unsigned char i = 1;
    while (kOffsets.values[i] != e.offset)
        ++i;
    return i;
}

// The distinct factors the codes state, each once (a few hundred for well
// over a thousand codes, since a unit's codes mostly state one), and the
// index of each code's; read only while compiling.
constexpr size_t kCodeSourceCount = sizeof kCodeSources / sizeof kCodeSources[0];
struct DistinctFactors {
    double values[kCodeSourceCount];
    size_t count;
    unsigned short indexOf[kCodeSourceCount];
};
constexpr DistinctFactors DistinctFactorsOf() {
    DistinctFactors d{};
    size_t last = 0;
    for (size_t k = 0; k < kCodeSourceCount; ++k) {
        const double factor = kCodeSources[k].factor;
        if (factor == 0.0)
            throw "a code's factor is zero, whose sign the factors do not keep";
        size_t i = last;
        if (i >= d.count || d.values[i] != factor) {
            i = 0;
            while (i < d.count && d.values[i] != factor)
                ++i;
            if (i == d.count)
                d.values[d.count++] = factor;
        }
        if (i > 0xFFFF)
            throw "more distinct factors than 16 bits index";
        d.indexOf[k] = static_cast<unsigned short>(i);
        last = i;
    }
    return d;
}
constexpr DistinctFactors kDistinctFactors = DistinctFactorsOf();

struct Factors {
    double values[kDistinctFactors.count];
};
constexpr Factors FactorsOf() {
    Factors f{};
    for (size_t i = 0; i < kDistinctFactors.count; ++i)
        f.values[i] = kDistinctFactors.values[i];
    return f;
}
constexpr Factors kFactors = FactorsOf();

// 12 bytes a code.
struct CodeEntry {
    int unit;
    blob::ShortOffset text;
    unsigned short factor;  ///< index into kFactors
    unsigned char system;
    unsigned char exactness;
    bool primary;
    unsigned char offset;  ///< index into kOffsets

    double Factor() const { return kFactors.values[factor]; }
    double Offset() const { return kOffsets.values[offset]; }
};

constexpr auto kCompileCode = [](auto& texts, const CodeSource& e) {
    return CodeEntry{e.unit,
                     texts.Add(e.text),
                     kDistinctFactors.indexOf[&e - kCodeSources],
                     static_cast<unsigned char>(e.system),
                     static_cast<unsigned char>(e.exactness),
                     e.primary,
                     OffsetIndexOf(e)};
};
// The codes with their texts in one blob.
constexpr auto kCodes = TIVOLEN_STRING_BLOB_TABLE(kCodeSources, kCompileCode);
constexpr size_t kCodeCount = kCodes.size();

const char* TextOf(const CodeEntry& e) {
    return kCodes.texts.Text(e.text);
}

constexpr unsigned short kByText[] = {
#define UNIT_CODE_BY_TEXT(index) index,
#include "interchange/CodeTable.inc"
};
static_assert(sizeof(kByText) / sizeof(kByText[0]) == kCodeCount, "one text index per code");
static_assert(kCodeCount < 65536, "text indexes are 16 bits");

constexpr size_t Length(const char* text) {
    size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

constexpr size_t LongestCode() {
    size_t longest = 0;
    for (const CodeSource& e : kCodeSources)
        longest = Length(e.text) > longest ? Length(e.text) : longest;
    return longest;
}
constexpr size_t kLongestCode = LongestCode();

constexpr bool KnownSystem(int system) {
    return system >= UnitCodes::kUcum && system <= UnitCodes::kUdunits;
}

// The unit's first code in the system: the table holds each unit's codes
// together, in ascending unit and system, the first of a system first.
const CodeEntry* Primary(int unit, int system) {
    if (!KnownSystem(system))
        return nullptr;
    const int type = TypeCodeOf(unit);
    size_t low = 0;
    size_t high = kCodeCount;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const CodeEntry& e = kCodes[mid];
        if (e.unit < type || (e.unit == type && e.system < system))
            low = mid + 1;
        else
            high = mid;
    }
    if (low < kCodeCount && kCodes[low].unit == type && kCodes[low].system == system)
        return &kCodes[low];
    return nullptr;
}

// strcmp, reading the text no further than its first difference.
int Compare(int system, const char* text, const CodeEntry& e) {
    if (system != e.system)
        return system < e.system ? -1 : 1;
    return strcmp(text, TextOf(e));
}

}  // namespace

const char* UnitCodes::GetCode(int unit, int system) {
    const CodeEntry* e = Primary(unit, system);
    return e != nullptr ? TextOf(*e) : nullptr;
}

ErrorCode UnitCodes::FromCode(const char* text, int system, int& unit, int& exactness) {
    if (text == nullptr || !KnownSystem(system))
        return eFailed;
    size_t low = 0;
    size_t high = kCodeCount;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const int order = Compare(system, text, kCodes[kByText[mid]]);
        if (order == 0) {
            unit = kCodes[kByText[mid]].unit;
            exactness = kCodes[kByText[mid]].exactness;
            return eOk;
        }
        if (order > 0)
            low = mid + 1;
        else
            high = mid;
    }
    return eFailed;
}

ErrorCode UnitCodes::FromCode(const wchar_t* text, int system, int& unit, int& exactness) {
    if (text == nullptr)
        return eFailed;
    // A UTF-8 code is at least as long as its wide form: a longer text names
    // no code, and is refused before it is read further.
    size_t length = 0;
    while (text[length] != 0) {
        if (++length > kLongestCode)
            return eFailed;
    }
    std::string utf8;
    size_t bad = 0;
    if (!utf::WideToUtf8(text, length, utf8, nullptr, bad))
        return eFailed;
    return FromCode(utf8.c_str(), system, unit, exactness);
}

ErrorCode UnitCodes::GetReference(int unit, int system, int& exactness, double& factor,
                                  double& offset, double& relativeDifference) {
    const CodeEntry* e = Primary(unit, system);
    double catalogueFactor = 0.0;
    double catalogueOffset = 0.0;
    if (e == nullptr || UnitsHost::GetUnitFactor(e->unit, catalogueFactor, catalogueOffset) != eOk)
        return eFailed;
    exactness = e->exactness;
    factor = e->Factor();
    offset = e->Offset();
    relativeDifference = (factor - catalogueFactor) / catalogueFactor;
    return eOk;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
