// The array Convert: each element bit for bit the scalar virtual answer, in
// place and not, with the scalar answer and all zeros on failure.
#include <gtest/gtest.h>

#include "Reference.h"

namespace {

using namespace perf;

const int kUnitless = 0x1001, kMeter = 0x2001, kFoot = 0x2017, kFt = 0x202017;
const int kCelsius = 0x2A002, kFahrenheit = 0x2A003, kSecond = 0x2C001;
const int kKilogram = 0x5001, kPound = 0x5016;  // Pound is exactly 0.5 kg

// The spread, then ordinary values, to a length that is no multiple of any
// vector width, so both the vector blocks and the tail are exercised.
std::vector<double> Inputs() {
    std::vector<double> values = Spread();
    for (int i = 0; values.size() < 45; ++i)
        values.push_back((i % 2 != 0 ? -1.0 : 1.0) * (0.37 + i * 17.125));
    return values;
}

int CompareWithScalar(const std::vector<double>& inputs, const double* results, size_t count,
                      int from, int to, bool passThrough) {
    int mismatches = 0;
    for (size_t i = 0; i < count; ++i) {
        double expected = 0.0;
        VirtualConvert(inputs[i], from, expected, to, passThrough);
        if (Bits(results[i]) != Bits(expected) && ++mismatches <= 5) {
            ADD_FAILURE() << std::hex << "0x" << from << " to 0x" << to << " element " << std::dec
                          << i << " input bits 0x" << std::hex << Bits(inputs[i]);
        }
    }
    return mismatches;
}

TEST(ArrayConvert, EveryPairSharingATagInPlaceAndNot) {
    const std::vector<double> inputs = Inputs();
    const size_t n = inputs.size();
    std::vector<double> out(n + 1), data(n + 1);
    int mismatches = 0;
    for (const std::pair<int, int>& p : PairsSharingATag()) {
        double expected = 0.0;
        const ErrorCode code = VirtualConvert(1.0, p.first, expected, p.second, true);

        ASSERT_EQ(code, UnitsConverter::Convert(inputs.data(), p.first, out.data(), p.second, n));
        mismatches += CompareWithScalar(inputs, out.data(), n, p.first, p.second, true);

        // In place, and starting one element in so the blocks fall differently.
        std::copy(inputs.begin(), inputs.end(), data.begin() + 1);
        ASSERT_EQ(code,
                  UnitsConverter::Convert(data.data() + 1, p.first, data.data() + 1, p.second, n));
        mismatches += CompareWithScalar(inputs, data.data() + 1, n, p.first, p.second, true);
    }
    EXPECT_EQ(0, mismatches);
}

TEST(ArrayConvert, EveryLengthUpToSeveralBlocks) {
    const std::vector<double> inputs = Inputs();
    const int pairs[][2] = {
        {kFoot, kMeter}, {kCelsius, kFahrenheit}, {kFahrenheit, 0x2A001}, {0x2A001, kCelsius}};
    for (const auto& p : pairs) {
        for (size_t n = 0; n <= inputs.size(); ++n) {
            std::vector<double> out(n + 1, -5.0);
            EXPECT_EQ(eOk, UnitsConverter::Convert(inputs.data(), p[0], out.data(), p[1], n));
            EXPECT_EQ(0, CompareWithScalar(inputs, out.data(), n, p[0], p[1], true)) << n;
            EXPECT_EQ(-5.0, out[n]) << "wrote past the end, length " << n;
        }
    }
}

TEST(ArrayConvert, OverlappingArraysConvertTheOriginalValues) {
    const std::vector<double> inputs = Inputs();
    const size_t n = inputs.size();
    const int pairs[][2] = {{kFoot, kMeter}, {kCelsius, kFahrenheit}, {kFoot, kFoot}};
    for (const auto& p : pairs) {
        for (int shift : {-9, -3, -1, 1, 3, 9}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift);
            std::vector<double> buffer(n + 20, 0.0);
            double* values = buffer.data() + 10;
            std::copy(inputs.begin(), inputs.end(), values);
            EXPECT_EQ(eOk, UnitsConverter::Convert(values, p[0], values + shift, p[1], n));
            EXPECT_EQ(0, CompareWithScalar(inputs, values + shift, n, p[0], p[1], true));
        }
    }
}

TEST(ArrayConvert, AnswersAndResultsOfEveryKindOfPair) {
    struct Case {
        int from;
        int to;
        bool passThrough;
        ErrorCode code;
    };
    const Case cases[] = {
        {kFoot, kMeter, true, eOk},
        {kFt, kMeter, true, eOk},  // symbol codes denote their type
        {kMeter, kSecond, true, eIncompatibleUnits},
        {kFoot, 0x2FFF, true, eIncompatibleUnits},   // no such unit
        {0x2000, kMeter, true, eIncompatibleUnits},  // a group code
        {-1, kMeter, true, eIncompatibleUnits},
        {0x123, 0x123, true, eOk},  // equal codes copy, looked up or not
        {-1, -1, true, eOk},
        {kUnitless, kMeter, true, eOk},
        {kMeter, kUnitless, true, eOk},
        {kUnitless, kMeter, false, eIncompatibleUnits},
        {kUnitless, kUnitless, false, eOk},
    };
    const std::vector<double> inputs = Inputs();
    const size_t n = inputs.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.from << " to 0x" << c.to);
        std::vector<double> out(n, -5.0);
        EXPECT_EQ(c.code, UnitsConverter::Convert(inputs.data(), c.from, out.data(), c.to, n,
                                                  c.passThrough));
        EXPECT_EQ(0, CompareWithScalar(inputs, out.data(), n, c.from, c.to, c.passThrough));
        std::vector<double> data = inputs;
        EXPECT_EQ(c.code, UnitsConverter::Convert(data.data(), c.from, data.data(), c.to, n,
                                                  c.passThrough));
        EXPECT_EQ(0, CompareWithScalar(inputs, data.data(), n, c.from, c.to, c.passThrough));
        // No values: the pair's answer, nothing read or written.
        EXPECT_EQ(c.code,
                  UnitsConverter::Convert(nullptr, c.from, nullptr, c.to, 0, c.passThrough));
    }
}

TEST(ArrayConvert, MissingArraysAnswerFailed) {
    double out[3] = {7.0, 7.0, 7.0};
    const double in[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(eFailed, UnitsConverter::Convert(nullptr, kFoot, out, kMeter, 3));
    for (double r : out)
        EXPECT_EQ(0.0, r);
    EXPECT_EQ(eFailed, UnitsConverter::Convert(in, kFoot, nullptr, kMeter, 3));
    EXPECT_EQ(eFailed, UnitsConverter::Convert(nullptr, kFoot, nullptr, kMeter, 3));
    const UnitsConverter c(kFoot, kMeter);
    EXPECT_EQ(eFailed, c.Convert(in, nullptr, 3));
}

TEST(ArrayConvert, ObjectsUseTheirCodes) {
    const std::vector<double> inputs = Inputs();
    const size_t n = inputs.size();
    std::vector<double> out(n);

    const UnitsConverter set(kFahrenheit, kCelsius);
    EXPECT_EQ(eOk, set.Convert(inputs.data(), out.data(), n));
    EXPECT_EQ(0, CompareWithScalar(inputs, out.data(), n, kFahrenheit, kCelsius, true));
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(Bits(set.Convert(inputs[i])), Bits(out[i])) << i;

    // An unset object, also one whose validation failed, copies the values,
    // as its scalar Convert passes them through.
    const UnitsConverter unset;
    const UnitsConverter failed(kMeter, kSecond);
    for (const UnitsConverter* c : {&unset, &failed}) {
        EXPECT_EQ(eOk, c->Convert(inputs.data(), out.data(), n));
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(Bits(inputs[i]), Bits(out[i])) << i;
    }
}

TEST(ArrayConvert, AMillionValues) {
    // Long enough that any blocking or run-time instruction choice shows.
    const size_t n = 1000003;
    std::vector<double> values(n), out(n);
    for (size_t i = 0; i < n; ++i)
        values[i] = Spread()[i % Spread().size()] *
                    (i % 7 == 0 ? 1.0 : 1.0 + static_cast<double>(i) * 1e-6);
    ASSERT_EQ(eOk, UnitsConverter::Convert(values.data(), kCelsius, out.data(), kFahrenheit, n));
    int mismatches = 0;
    for (size_t i = 0; i < n; ++i) {
        double expected = 0.0;
        VirtualConvert(values[i], kCelsius, expected, kFahrenheit, true);
        if (Bits(expected) != Bits(out[i]) && ++mismatches <= 5)
            ADD_FAILURE() << "element " << i;
    }
    EXPECT_EQ(0, mismatches);
}

// Arrays large enough to be written round the caches, with results that
// start off a vector boundary, in place and not, for each form the last step
// may take: dividing by the factor, by exactly 1 (no division), and by a
// power of two (multiplying by its exact reciprocal).
TEST(ArrayConvert, ArraysPastTheCacheEveryDivisionForm) {
    const size_t n = (size_t(3) << 20) + 5;
    std::vector<double> values(n + 1), out(n + 1);
    for (size_t i = 0; i < n; ++i)
        values[i] = Spread()[i % Spread().size()] * (1.0 + static_cast<double>(i % 1013) * 1e-3);
    const int pairs[][2] = {
        {kMeter, kFoot}, {kFoot, kMeter}, {kKilogram, kPound}, {kCelsius, kFahrenheit}};
    for (const auto& p : pairs) {
        std::vector<double> data(values);
        for (int inPlace = 0; inPlace < 2; ++inPlace) {
            double* results = inPlace != 0 ? data.data() + 1 : out.data() + 1;
            if (inPlace != 0)
                std::copy(values.begin(), values.begin() + static_cast<long>(n), data.begin() + 1);
            const double* inputs = inPlace != 0 ? results : values.data();
            ASSERT_EQ(eOk, UnitsConverter::Convert(inputs, p[0], results, p[1], n));
            int mismatches = 0;
            for (size_t i = 0; i < n; ++i) {
                double expected = 0.0;
                VirtualConvert(values[i], p[0], expected, p[1], true);
                if (Bits(expected) != Bits(results[i]) && ++mismatches <= 5)
                    ADD_FAILURE() << std::hex << "0x" << p[0] << " to 0x" << p[1] << std::dec
                                  << " element " << i << (inPlace != 0 ? " in place" : "");
            }
            EXPECT_EQ(0, mismatches);
        }
    }
}

}  // namespace
