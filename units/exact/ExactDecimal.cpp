#include "exact/ExactDecimal.h"

#include <string.h>

#include "exact/ExactKernels.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

namespace {

const size_t kTextRoom = 64;

struct DecimalPlan {
    char from[kTextRoom];  // "" while nothing is kept
    char to[kTextRoom];
    bool difference;
    IntegerMap map;
};

// Plain data, constant-initialised: no constructor or destructor per thread.
thread_local DecimalPlan t_plan;

// (-1)^negative * digits * 10^tens with at most 15 digits.
struct ShortDecimal {
    bool negative;
    int64_t digits;
    int tens;
};

// A text the full reader takes as a decimal: a sign, digits with at most one
// point (at least one digit), an optional exponent with at least one digit.
// False for any other text and for one with more than 15 significant digits,
// 800 digits in all or an exponent past 800, which the full reader refuses
// (a zero past them is no exception).
bool ReadShort(const char* p, ShortDecimal& d) {
    d = ShortDecimal{false, 0, 0};
    if (*p == '+' || *p == '-')
        d.negative = *p++ == '-';
    int significant = 0, all = 0;
    bool point = false;
    for (;; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (*p < '0' || *p > '9')
            break;
        if (++all > 800)
            return false;  // as many digits as the full reader takes

        if (point)
            --d.tens;
        if (significant == 0 && *p == '0')
            continue;
        if (++significant > 15)
            return false;
        d.digits = d.digits * 10 + (*p - '0');
    }
    if (all == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-')
            negative = *p++ == '-';
        if (*p < '0' || *p > '9')
            return false;
        int exponent = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > 800)
                return false;
        }
        d.tens += negative ? -exponent : exponent;
    }
    return *p == 0;
}

bool Fits(const Big& x, int64_t& r) {
    if (x.BitLength() > 61)
        return false;
    r = static_cast<int64_t>(x.Low64());
    return true;
}

bool Same(const char* kept, const char* text) {
    return strncmp(kept, text, kTextRoom) == 0;
}

}  // namespace

bool MapOfSides(const ExactSide& from, const ExactSide& to, bool offsets, IntegerMap& map) {
    int64_t na, da, nb, db, pa = 0, qa = 1, pb = 0, qb = 1;
    if (from.pi != 0 || to.pi != 0 || !Fits(from.numerator, na) || !Fits(from.denominator, da) ||
        !Fits(to.numerator, nb) || !Fits(to.denominator, db))
        return false;
    if (offsets) {
        if (!Fits(from.offsetNumerator.magnitude, pa) || !Fits(from.offsetDenominator, qa) ||
            !Fits(to.offsetNumerator.magnitude, pb) || !Fits(to.offsetDenominator, qb))
            return false;
        pa = from.offsetNumerator.negative ? -pa : pa;
        pb = to.offsetNumerator.negative ? -pb : pb;
    }
    // As IntegerMapOf: times da * qa * nb * qb.
    int64_t q, t, u, v, w;
    if (!Times(qa, qb, q) || !Times(na, db, t) || !Times(t, q, map.a) || !Times(da, nb, t) ||
        !Times(t, q, map.c) || !Times(pa, qb, u) || !Times(pb, qa, v) || !Small(u - v) ||
        !Times(u - v, da, w) || !Times(w, db, map.b))
        return false;
    return map.a > 0 && map.c > 0;
}

void KeepDecimalPlan(const char* from, const char* to, bool difference, const IntegerMap& map) {
    DecimalPlan& plan = t_plan;
    plan.from[0] = 0;
    if (strlen(from) >= kTextRoom || strlen(to) >= kTextRoom)
        return;
    strcpy(plan.to, to);
    plan.difference = difference;
    plan.map = map;
    strcpy(plan.from, from);
}

bool DecimalByPlan(const char* value, const char* from, const char* to, bool difference,
                   double& result) {
    const DecimalPlan& plan = t_plan;
    if (value == nullptr || from == nullptr || to == nullptr || plan.from[0] == 0 ||
        plan.difference != difference || !Same(plan.from, from) || !Same(plan.to, to))
        return false;
    ShortDecimal d;
    if (!ReadShort(value, d))
        return false;
    if (d.digits == 0 && plan.map.b == 0) {
        result = d.negative ? -0.0 : 0.0;  // a zero keeps its sign through a factor
        return true;
    }
    // x * 10^k * a + b over c: 10^k joins a, or 10^-k joins b and c.
    IntegerMap map = plan.map;
    for (int k = d.tens; k > 0; --k) {
        if (!Times(map.a, 10, map.a))
            return false;
    }
    for (int k = d.tens; k < 0; ++k) {
        if (!Times(map.b, 10, map.b) || !Times(map.c, 10, map.c))
            return false;
    }
    const double x = d.negative ? -static_cast<double>(d.digits) : static_cast<double>(d.digits);
    Estimate estimate;
    if (MapDecided(x, map, estimate)) {
        result = estimate.high;
        return true;
    }
    return Settle(x, map, estimate, result);
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
