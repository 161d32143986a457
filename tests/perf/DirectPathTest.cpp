// The static Convert and Factor take a direct route for the library's own
// converters; every answer must be bit for bit the virtual path's.
#include <limits>

#include <gtest/gtest.h>

#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"
#include "Reference.h"

namespace {

using namespace perf;

// Stops after the first few mismatches so a fault does not flood the log.
class Mismatches {
public:
    bool Check(bool same, int from, int to, double value) {
        if (same)
            return true;
        ++m_count;
        if (m_count <= 10) {
            ADD_FAILURE() << "from 0x" << std::hex << from << " to 0x" << to << " value bits 0x"
                          << Bits(value);
        }
        return false;
    }
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

void ExpectSameConversion(Mismatches& m, double value, int from, int to, bool passThrough) {
    double direct = -99.0, reference = -77.0;
    const ErrorCode directCode = UnitsConverter::Convert(value, from, direct, to, passThrough);
    const ErrorCode referenceCode = VirtualConvert(value, from, reference, to, passThrough);
    m.Check(directCode == referenceCode && Bits(direct) == Bits(reference), from, to, value);
}

TEST(DirectPath, EveryPairSharingATagForTheWholeSpread) {
    Mismatches m;
    const std::vector<std::pair<int, int> >& pairs = PairsSharingATag();
    ASSERT_GT(pairs.size(), AllTypes().size());
    for (const std::pair<int, int>& p : pairs) {
        for (double v : Spread()) {
            ExpectSameConversion(m, v, p.first, p.second, true);
            ExpectSameConversion(m, v, p.first, p.second, false);
        }
    }
    EXPECT_EQ(0, m.Count());
}

// The four-argument form, a converter object and the C call share the inline
// path with the five-argument form but not its code: each must give the
// virtual path's bits for every value.
TEST(DirectPath, EveryEntryPointGivesTheVirtualBitsForTheWholeSpread) {
    Mismatches m;
    for (const std::pair<int, int>& p : PairsSharingATag()) {
        const UnitsConverter object(p.first, p.second);
        for (double v : Spread()) {
            double reference = -77.0;
            const ErrorCode code = VirtualConvert(v, p.first, reference, p.second, true);
            double fourArguments = -99.0, c = -99.0;
            const bool same =
                UnitsConverter::Convert(v, p.first, fourArguments, p.second) == code &&
                Bits(fourArguments) == Bits(reference) &&
                Bits(object.Convert(v)) == Bits(reference) &&
                tvu_convert(v, p.first, p.second, &c) == static_cast<int>(code) &&
                Bits(c) == Bits(reference);
            m.Check(same, p.first, p.second, v);
        }
    }
    EXPECT_EQ(0, m.Count());
}

// Codes that share a unit's low bits but name no unit: a unit number of 128
// or more (bits 7 to 11), or a group outside the catalogue. None may convert
// as the unit does, from it or to it.
TEST(DirectPath, CodesBesideAUnitNeverReachIt) {
    Mismatches m;
    int refused = 0;
    for (int unit : AllTypes()) {
        const int low = UnitNumberOf(unit);
        std::vector<int> beside;
        for (int bit = 7; bit < 12; ++bit)
            beside.push_back(unit | (1 << bit));
        for (int group : {0, TVU_FACTS_GROUPS + 1, TVU_FACTS_GROUPS + 2, 0x80, 0xFF})
            beside.push_back(MakeTypeCode(MakeGroupCode(group), low));
        for (int code : beside) {
            for (const std::pair<int, int>& p :
                 {std::make_pair(code, unit), std::make_pair(unit, code)}) {
                double direct = -99.0, reference = -77.0;
                const ErrorCode d = UnitsConverter::Convert(2.5, p.first, direct, p.second, false);
                const ErrorCode r = VirtualConvert(2.5, p.first, reference, p.second, false);
                m.Check(d == r && Bits(direct) == Bits(reference) &&
                            Bits(UnitsConverter::Factor(p.first, p.second)) ==
                                Bits(VirtualFactor(p.first, p.second)),
                        p.first, p.second, 2.5);
                refused += d == eIncompatibleUnits && direct == 0.0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(0, m.Count());
    EXPECT_EQ(static_cast<int>(AllTypes().size()) * 10 * 2, refused);
}

TEST(DirectPath, EveryPairFailsOrSucceedsAsTheVirtualPathDoes) {
    // Pairs of different tags, unknown codes and Unitless on either side.
    std::vector<int> codes = AllTypes();
    codes.push_back(-1);
    codes.push_back(0);
    codes.push_back(0x2000);                           // a group code
    codes.push_back(0x2FFF);                           // past the last length unit
    codes.push_back((TVU_FACTS_PAST_LAST_GROUP + 1));  // past the last group
    codes.push_back(0xFF001);
    Mismatches m;
    for (int from : codes) {
        for (int to : codes) {
            ExpectSameConversion(m, 12.5, from, to, true);
            ExpectSameConversion(m, -0.0, from, to, false);
        }
    }
    EXPECT_EQ(0, m.Count());
}

TEST(DirectPath, SymbolAndHighBitsAreIgnoredAsTheRegistryIgnoresThem) {
    Mismatches m;
    for (const std::pair<int, int>& p : PairsSharingATag()) {
        const int variants[] = {
            MakeSymbolCode(p.first, 1),
            MakeSymbolCode(p.first, 2),  // may name no symbol: the bits are ignored all the same
            p.first | 0x40000000,
            static_cast<int>(static_cast<unsigned>(p.first) | 0x80000000u),
        };
        for (int from : variants) {
            ExpectSameConversion(m, 3.25, from, p.second, true);
            ExpectSameConversion(m, -1e-310, p.second, from, true);
        }
    }
    EXPECT_EQ(0, m.Count());
}

TEST(DirectPath, FactorOfEveryPair) {
    std::vector<int> codes = AllTypes();
    codes.push_back(-1);
    codes.push_back(0x2000);
    codes.push_back((TVU_FACTS_PAST_LAST_GROUP + 1));
    codes.push_back(0x202017);
    int mismatches = 0;
    for (int from : codes) {
        for (int to : codes) {
            const double direct = UnitsConverter::Factor(from, to);
            const double reference = VirtualFactor(from, to);
            if (Bits(direct) != Bits(reference) && ++mismatches <= 10)
                ADD_FAILURE() << std::hex << "0x" << from << " to 0x" << to;
        }
    }
    EXPECT_EQ(0, mismatches);
}

TEST(DirectPath, KnownAnswers) {
    // A few exact doubles, so that both paths being wrong together shows too.
    struct Case {
        double value;
        int from;
        int to;
        double expected;
    };
    const Case cases[] = {
        {12.0, 0x2017, 0x2001, 3.6576000000000004},
        {100.0, 0x2A002, 0x2A003, 211.99999999999997},
        {212.0, 0x2A003, 0x2A002, 100.0},
        {0.0, 0x2A002, 0x2A001, 273.15},
        {1.0, 0x19002, 0x10001, 1000.0},
    };
    for (const Case& c : cases) {
        double r = 0.0;
        EXPECT_EQ(eOk, UnitsConverter::Convert(c.value, c.from, r, c.to));
        EXPECT_EQ(c.expected, r);
    }
    // The special values, bit for bit: the generic side's -0.0 offset keeps
    // the sign of zero, and a subnormal is divided, not multiplied by a
    // reciprocal.
    typedef std::numeric_limits<double> L;
    const Case specials[] = {
        {-0.0, 0x2017, 0x2001, -0.0},
        {-0.0, 0x2001, 0x2017, -0.0},
        {L::infinity(), 0x2017, 0x2001, L::infinity()},
        {-L::infinity(), 0x2A003, 0x2A002, -L::infinity()},
        {L::denorm_min(), 0x2001, 0x2017, FromBits(3)},
        {L::denorm_min(), 0x2017, 0x2001, 0.0},
    };
    for (const Case& c : specials) {
        double r = 1.0;
        EXPECT_EQ(eOk, UnitsConverter::Convert(c.value, c.from, r, c.to));
        EXPECT_EQ(Bits(c.expected), Bits(r)) << std::hex << c.from << " to " << c.to;
    }
    EXPECT_EQ(0.08333333333333334, UnitsConverter::Factor(0x2016, 0x2017));
    EXPECT_EQ(1.7999999999999998, UnitsConverter::Factor(0x2A001, 0x2A004));
    EXPECT_EQ(0.0, UnitsConverter::Factor(0x2A002, 0x2A003));
}

}  // namespace
