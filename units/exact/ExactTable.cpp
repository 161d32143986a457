#include "exact/ExactTable.h"

#include <math.h>
#include <string.h>

#include "catalogue/Evaluated.h"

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
};

constexpr Unit kUnits[] = {
#define EXACT_UNIT(code, fh, fl, ih, il, oh, ol, pi, texts, numerator, denominator) \
    {code, fh, fl, ih, il, oh, ol, pi, texts, numerator, denominator},
#include "exact/ExactValues.inc"
};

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
static_assert(LinearTag() >= 0,
              "the linear units and their tag no longer fit LinearMap's table: every unit of "
              "one tag, in one group, numbered below kLinearUnits");

constexpr unsigned IndexOf(int code) {
    const unsigned c = static_cast<unsigned>(code);
    return ((c & kGroupMask) >> kGroupShift) << kUnitsPerRowShift | (c & kUnitMask);
}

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
    const int tag = LinearTag();
    for (const catalogue::EvaluatedUnit& x : catalogue::kEvaluatedUnits) {
        for (const catalogue::EvaluatedUnit& y : catalogue::kEvaluatedUnits) {
            double na = 0, qa = 0, oa = 0, nb = 0, qb = 0, ob = 0;
            if (x.tag != tag || y.tag != tag ||
                !SmallParts(table.details[IndexOf(x.code)], na, qa, oa) ||
                !SmallParts(table.details[IndexOf(y.code)], nb, qb, ob))
                continue;
            LinearMap& map = table.linear[x.code & kUnitMask][y.code & kUnitMask];
            map.a = na * qb;
            map.c = qa * nb;
            map.b = oa * qb - ob * qa;
            map.inverse = 1.0 / map.c;
        }
    }
}

constexpr ExactTableData MakeTable() {
    ExactTableData table{};
    for (const Unit& unit : kUnits) {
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
    return table;
}

}  // namespace

// On a cache line, so that a unit's 64-byte entry is one line.
alignas(64) constexpr ExactTableData g_exactTable = MakeTable();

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
