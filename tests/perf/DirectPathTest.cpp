// The static Convert and Factor take a direct route for the library's own
// converters; every answer must be bit for bit the virtual path's.
#include <gtest/gtest.h>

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
    EXPECT_EQ(0.08333333333333334, UnitsConverter::Factor(0x2016, 0x2017));
    EXPECT_EQ(1.7999999999999998, UnitsConverter::Factor(0x2A001, 0x2A004));
    EXPECT_EQ(0.0, UnitsConverter::Factor(0x2A002, 0x2A003));
}

}  // namespace
