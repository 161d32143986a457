#include "exact/ExactTable.h"

#include <math.h>
#include <string.h>

#include "catalogue/Evaluated.h"
#include "core/HexLiteral.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

namespace {

struct Unit {
    int code;
    double fh, fl, ih, il, oh, ol;
    int pi;
    unsigned texts;
    uint64_t numerator;
    uint64_t denominator;
    bool noOffset;  ///< both offset parts written as a positive zero
    bool flZero;    ///< fl written as a positive zero
    bool ilZero;    ///< il written as a positive zero
};

constexpr Unit kUnits[] = {
#define EXACT_UNIT(code, fh, fl, ih, il, oh, ol, pi, texts, numerator, denominator) \
    {code,                                                                          \
     fh,                                                                            \
     fl,                                                                            \
     ih,                                                                            \
     il,                                                                            \
     oh,                                                                            \
     ol,                                                                            \
     pi,                                                                            \
     texts,                                                                         \
     numerator,                                                                     \
     denominator,                                                                   \
     IsPositiveZeroLiteral(#oh) && IsPositiveZeroLiteral(#ol),                      \
     IsPositiveZeroLiteral(#fl),                                                    \
     IsPositiveZeroLiteral(#il)},
#include "exact/ExactValues.inc"
};
constexpr size_t kUnitCount = sizeof kUnits / sizeof kUnits[0];

constexpr char kTexts[] =
#define EXACT_TEXTS(...) __VA_ARGS__
#include "exact/ExactValues.inc"
    ;

// Text `which` of the unit whose texts start at `at`.
constexpr unsigned TextAt(unsigned at, int which) {
    for (int i = 0; i < which; ++i) {
        while (kTexts[at] != 0)
            ++at;
        ++at;
    }
    return at;
}

// A hexadecimal text of at most 15 digits (below 2^60) as a number, with
// its sign; false for a longer one.
constexpr bool SmallHex(unsigned at, int64_t& value) {
    bool negative = false;
    if (kTexts[at] == '-') {
        negative = true;
        ++at;
    }
    int64_t r = 0;
    for (int digits = 0; kTexts[at] != 0; ++at, ++digits) {
        if (digits == 15)
            return false;
        const char c = kTexts[at];
        r = r * 16 + (c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : c - 'A' + 10);
    }
    value = negative ? -r : r;
    return true;
}

// The exact values cover exactly the rows Groups.def counts, in order.
constexpr bool UnitsMatchTheGroups() {
    size_t next = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        for (int u = 1; u <= catalogue::kGroupUnitCounts[g - 1]; ++u) {
            if (next == sizeof kUnits / sizeof kUnits[0] ||
                kUnits[next].code != (g << kGroupShift | u))
                return false;
            ++next;
        }
    }
    return next == sizeof kUnits / sizeof kUnits[0];
}
static_assert(UnitsMatchTheGroups(),
              "exact/ExactValues.inc does not match Groups.def: rewrite it with the "
              "exact-catalogue-update target");

constexpr uint64_t kMapLimit = uint64_t(1) << 62;

// a * b where a, b >= 0 stay below 2^62 and so does the product.
constexpr bool Times(int64_t a, int64_t b, int64_t& r) {
    const int64_t limit = static_cast<int64_t>(kMapLimit);
    const int64_t m = a < 0 ? -a : a;
    if (m >= limit || b < 0 || b >= limit || (b != 0 && m > (limit - 1) / b))
        return false;
    r = a * b;
    return true;
}

// What a build that fills the table at start keeps of each unit (core/
// StartTables.h): 8 bytes and the numbers that do not follow, where a unit
// above takes 80. The code follows from the unit's place (the units run as
// Groups.def counts them), the 64-bit numerator and denominator from the
// texts, the factor's high part is most often the contract factor and its
// inverse's 1 / high, the low parts are often zero, and the offset, zero but
// for a few units, is kept once in kOffsets. KeptUnitsAreTheUnits holds
// every unit so read to the one above.
struct KeptUnit {
    unsigned texts;
    unsigned short numbers;  ///< where its kept numbers start in kKeptUnits
    signed char pi;
    unsigned char parts;  ///< which of fh, fl, ih, il are kept (kKept*), and the offset's index
};
enum KeptPart : unsigned char { kKeptFh = 1, kKeptFl = 2, kKeptIh = 4, kKeptIl = 8 };
const unsigned kOffsetShift = 4;
struct OffsetParts {
    double high, low;
};
constexpr size_t kOffsetSlots = 8;
struct Offsets {
    OffsetParts values[kOffsetSlots];
    size_t count;
};
constexpr Offsets OffsetsOf() {
    Offsets offsets{{{0.0, 0.0}}, 1};
    for (const Unit& unit : kUnits) {
        if (unit.noOffset)
            continue;
        size_t i = 1;
        while (i < offsets.count &&
               (offsets.values[i].high != unit.oh || offsets.values[i].low != unit.ol))
            ++i;
        if (i == offsets.count) {
            if (offsets.count == kOffsetSlots)
                throw "more distinct offsets than slots";
            offsets.values[offsets.count++] = OffsetParts{unit.oh, unit.ol};
        }
    }
    return offsets;
}
constexpr Offsets kOffsets = OffsetsOf();

struct KeptCounts {
    size_t numbers;
};
// fh, fl, ih, il as a unit keeps them: the bits of kKept* for the parts kept.
constexpr unsigned char PartsKept(const Unit& unit, double contractFactor) {
    return static_cast<unsigned char>(
        (unit.fh != contractFactor ? kKeptFh : 0) | (unit.flZero ? 0 : kKeptFl) |
        (unit.ih != 1.0 / unit.fh ? kKeptIh : 0) | (unit.ilZero ? 0 : kKeptIl));
}
constexpr size_t NumbersKept(unsigned char parts) {
    return size_t{(parts & kKeptFh) != 0} + size_t{(parts & kKeptFl) != 0} +
           size_t{(parts & kKeptIh) != 0} + size_t{(parts & kKeptIl) != 0};
}
constexpr size_t CountKeptNumbers() {
    size_t n = 0;
    for (size_t i = 0; i < kUnitCount; ++i) {
        if (catalogue::kEvaluatedUnits[i].code != kUnits[i].code)
            throw "the exact and the evaluated units are not in one order";
        n += NumbersKept(PartsKept(kUnits[i], catalogue::kEvaluatedUnits[i].factor));
    }
    return n;
}
constexpr size_t kKeptNumberCount = CountKeptNumbers();

struct KeptUnits {
    KeptUnit units[kUnitCount];
    double numbers[kKeptNumberCount > 0 ? kKeptNumberCount : 1];
};
constexpr KeptUnits KeepUnits() {
    KeptUnits kept{};
    size_t next = 0;
    for (size_t i = 0; i < kUnitCount; ++i) {
        const Unit& unit = kUnits[i];
        unsigned char offset = 0;
        if (!unit.noOffset) {
            offset = 1;
            while (kOffsets.values[offset].high != unit.oh ||
                   kOffsets.values[offset].low != unit.ol)
                ++offset;
        }
        if (unit.pi < -128 || unit.pi > 127)
            throw "a power of pi beyond a byte";
        if (next > 0xFFFF)
            throw "more kept numbers than 16 bits index";
        const unsigned char parts = PartsKept(unit, catalogue::kEvaluatedUnits[i].factor);
        kept.units[i] = KeptUnit{unit.texts, static_cast<unsigned short>(next),
                                 static_cast<signed char>(unit.pi),
                                 static_cast<unsigned char>(parts | offset << kOffsetShift)};
        if ((parts & kKeptFh) != 0)
            kept.numbers[next++] = unit.fh;
        if ((parts & kKeptFl) != 0)
            kept.numbers[next++] = unit.fl;
        if ((parts & kKeptIh) != 0)
            kept.numbers[next++] = unit.ih;
        if ((parts & kKeptIl) != 0)
            kept.numbers[next++] = unit.il;
    }
    return kept;
}
constexpr KeptUnits kKeptUnits = KeepUnits();
static_assert(kOffsetSlots <= 16, "an offset's index is 4 bits");

// A hexadecimal text of at most 16 digits as a number; false for a longer one.
constexpr bool Hex64(unsigned at, uint64_t& value) {
    uint64_t r = 0;
    for (int digits = 0; kTexts[at] != 0; ++at, ++digits) {
        if (digits == 16)
            return false;
        const char c = kTexts[at];
        r = r * 16 + static_cast<uint64_t>(c >= '0' && c <= '9'   ? c - '0'
                                           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                  : c - 'A' + 10);
    }
    value = r;
    return true;
}

// Unit i, of the given code, from what is kept of it.
constexpr Unit KeptUnitAt(size_t i, int code) {
    const KeptUnit& kept = kKeptUnits.units[i];
    uint64_t numerator = 0, denominator = 0;
    if (kept.pi != 0 || !Hex64(TextAt(kept.texts, kFactorNumerator), numerator) ||
        !Hex64(TextAt(kept.texts, kFactorDenominator), denominator))
        numerator = denominator = 0;
    const double* number = kKeptUnits.numbers + kept.numbers;
    const double fh =
        (kept.parts & kKeptFh) != 0 ? *number++ : catalogue::kEvaluatedUnits[i].factor;
    const double fl = (kept.parts & kKeptFl) != 0 ? *number++ : 0.0;
    const double ih = (kept.parts & kKeptIh) != 0 ? *number++ : 1.0 / fh;
    const double il = (kept.parts & kKeptIl) != 0 ? *number++ : 0.0;
    const unsigned offsetIndex = kept.parts >> kOffsetShift;
    const OffsetParts& offset = kOffsets.values[offsetIndex];
    return Unit{code,
                fh,
                fl,
                ih,
                il,
                offset.high,
                offset.low,
                kept.pi,
                kept.texts,
                numerator,
                denominator,
                offsetIndex == 0,
                (kept.parts & kKeptFl) == 0,
                (kept.parts & kKeptIl) == 0};
}

// The units' codes in turn: they run as Groups.def counts them
// (UnitsMatchTheGroups).
class UnitCodes {
public:
    constexpr int Next() {
        ++m_number;
        while (m_number > catalogue::kGroupUnitCounts[m_group - 1]) {
            ++m_group;
            m_number = 1;
        }
        return m_group << kGroupShift | m_number;
    }

private:
    int m_group = 1;
    int m_number = 0;
};

constexpr bool KeptUnitsAreTheUnits() {
    UnitCodes codes;
    for (size_t i = 0; i < kUnitCount; ++i) {
        const Unit a = KeptUnitAt(i, codes.Next());
        const Unit& b = kUnits[i];
        if (a.code != b.code || a.fh != b.fh || a.fl != b.fl || a.ih != b.ih || a.il != b.il ||
            a.oh != b.oh || a.ol != b.ol || a.pi != b.pi || a.texts != b.texts ||
            a.numerator != b.numerator || a.denominator != b.denominator ||
            a.noOffset != b.noOffset || a.flZero != b.flZero || a.ilZero != b.ilZero)
            return false;
    }
    return true;
}
static_assert(KeptUnitsAreTheUnits(), "the units kept for a fill at start differ from the units");

// Unit i, as the fill reads it.
constexpr Unit UnitAt(size_t i, int code) {
#if defined(TIVOLEN_UNITS_TABLES_AT_START)
    return KeptUnitAt(i, code);
#else
    (void)code;
    return kUnits[i];
#endif
}

constexpr unsigned IndexOf(int code) {
    const unsigned c = static_cast<unsigned>(code);
    return ((c & kGroupMask) >> kGroupShift) << kUnitsPerRowShift | (c & kUnitMask);
}

// The one tag with linear units, or -1 where it is not one tag whose units
// are all in one group, numbered below kLinearUnits (as LinearMapAt needs).
constexpr int LinearTag() {
    int tag = -1, group = -1;
    for (const catalogue::EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        if (unit.kind != catalogue::EvaluatedKind::Linear)
            continue;
        if (tag != -1 && unit.tag != tag)
            return -1;
        tag = unit.tag;
        group = unit.code >> kGroupShift;
    }
    for (const catalogue::EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        if (unit.tag == tag &&
            ((unit.code >> kGroupShift) != group || (unit.code & kUnitMask) >= int(kLinearUnits)))
            return -1;
    }
    return tag;
}
constexpr int kLinearTag = LinearTag();
static_assert(kLinearTag >= 0,
              "the linear units and their tag no longer fit LinearMap's table: every unit of "
              "one tag, in one group, numbered below kLinearUnits");

// A unit's integer-map parts as doubles, where all three are below 2^24.
constexpr bool SmallParts(const ExactDetail& d, double& n, double& q, double& o) {
    const int64_t small = int64_t(1) << 24;
    if (d.mapDenominator == 0 || d.mapNumerator >= small || d.mapDenominator >= small ||
        d.mapOffset >= small || d.mapOffset <= -small)
        return false;
    n = static_cast<double>(d.mapNumerator);
    q = static_cast<double>(d.mapDenominator);
    o = static_cast<double>(d.mapOffset);
    return true;
}

// IntegerMapOf's map with offsets, from the parts as doubles: each product
// is below 2^48 and exact, and so is the difference.
constexpr void AddLinearMaps(ExactTableData& table) {
    int codes[kLinearUnits] = {};
    size_t count = 0;
    for (const catalogue::EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        if (unit.tag == kLinearTag)
            codes[count++] = unit.code;
    }
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
            double na = 0, qa = 0, oa = 0, nb = 0, qb = 0, ob = 0;
            if (!SmallParts(table.details[IndexOf(codes[i])], na, qa, oa) ||
                !SmallParts(table.details[IndexOf(codes[j])], nb, qb, ob))
                continue;
            LinearMap& map = table.linear[codes[i] & kUnitMask][codes[j] & kUnitMask];
            map.a = na * qb;
            map.c = qa * nb;
            map.b = oa * qb - ob * qa;
            map.inverse = 1.0 / map.c;
        }
    }
}

// Fills a zeroed table.
constexpr void FillTable(ExactTableData& table) {
    UnitCodes codes;
    for (size_t i = 0; i < kUnitCount; ++i) {
        const Unit unit = UnitAt(i, codes.Next());
        const unsigned index = IndexOf(unit.code);
        table.entries[index] =
            ExactEntry{unit.fh, unit.fl, unit.ih, unit.il, SplitOf(unit.fh), SplitOf(unit.ih)};
        table.details[index] = ExactDetail{
            unit.oh, unit.ol, unit.pi, unit.texts, unit.numerator, unit.denominator, 0, 0, 0};
        int64_t p = 0, q = 0, nq = 0, dq = 0, pd = 0;
        const int64_t n = static_cast<int64_t>(unit.numerator);
        const int64_t d = static_cast<int64_t>(unit.denominator);
        if (unit.denominator != 0 && unit.numerator < kMapLimit && unit.denominator < kMapLimit &&
            SmallHex(TextAt(unit.texts, kOffsetNumerator), p) &&
            SmallHex(TextAt(unit.texts, kOffsetDenominator), q) && q > 0 && Times(n, q, nq) &&
            Times(d, q, dq) && Times(p, d, pd)) {
            table.details[index].mapNumerator = nq;
            table.details[index].mapDenominator = dq;
            table.details[index].mapOffset = pd;
        }
    }
    AddLinearMaps(table);
}

#if !defined(TIVOLEN_UNITS_TABLES_AT_START)
constexpr ExactTableData MakeTable() {
    ExactTableData table{};
    FillTable(table);
    return table;
}
#endif

}  // namespace

// On a cache line, so that a unit's 64-byte entry is one line.
#if defined(TIVOLEN_UNITS_TABLES_AT_START)
alignas(64) ExactTableData g_exactTable;
TIVOLEN_UNITS_FILLED_FIRST static void FillTableAtStart() {
    FillTable(g_exactTable);
}
#else
alignas(64) constexpr ExactTableData g_exactTable = MakeTable();
#endif

const char* ExactTextOf(int code, ExactText which) {
    if (ExactEntryOf(code).factorHigh == 0.0)
        return "";
    const char* text = kTexts + ExactDetailOf(code).texts;
    for (int i = 0; i < static_cast<int>(which); ++i)
        text += strlen(text) + 1;
    return text;
}

#define EXACT_PI(bits, hex)   \
    const int kPiBits = bits; \
    const char* const kPiHex = hex;
#include "exact/ExactValues.inc"

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
