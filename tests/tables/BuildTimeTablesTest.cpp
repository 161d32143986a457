// The tables computed at build time hold what the run-time definitions give:
// the direct table against every registry converter bit for bit, and the
// empty entry for every code outside the catalogue.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>

#include "api/DirectTable.h"
#include "catalogue/Evaluated.h"
#include "core/ConverterAccess.h"

namespace {

using namespace tivolen::platform::core::units;

uint64_t Bits(double value) {
    uint64_t bits = 0;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

TEST(DirectTable, EveryUnitHoldsItsRegistryConverterBitForBit) {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    size_t compared = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        for (int u = 1; u <= catalogue::kGroupUnitCounts[g - 1]; ++u) {
            const int code = MakeTypeCode(MakeGroupCode(g), u);
            const UnitConverter* converter = config->FindConverter(code);
            ASSERT_NE(nullptr, converter) << Hex(code);
            const TableEntry& entry = EntryOf(code);
            double factor = 0.0, offset = 0.0;
            EntryKind kind = kVirtual;
            if (typeid(*converter) == typeid(GenericConverter)) {
                kind = kGeneric;
                factor = ConverterAccess::Factor(static_cast<const GenericConverter&>(*converter));
            } else if (typeid(*converter) == typeid(LinearConverter)) {
                const LinearConverter& linear = static_cast<const LinearConverter&>(*converter);
                kind = kLinear;
                factor = ConverterAccess::Factor(linear);
                offset = ConverterAccess::Offset(linear);
            }
            EXPECT_EQ(kind, entry.Kind()) << Hex(code);
            EXPECT_EQ(Bits(factor), Bits(entry.factor)) << Hex(code);
            EXPECT_EQ(Bits(offset), Bits(OffsetOf(entry))) << Hex(code);
            ASSERT_LT(entry.Tag(), static_cast<uint32_t>(catalogue::kEvaluatedTagCount));
            EXPECT_TRUE(TagEqual(catalogue::kEvaluatedTags[entry.Tag()], converter->GetDimTag()))
                << Hex(code);
            EXPECT_EQ(code == ksv::IDesignPropertyUnits::eUnitless,
                      (entry.key & kUnitlessKeyBit) != 0)
                << Hex(code);
            // A symbol code and high bits denote the same entry.
            EXPECT_EQ(&entry, &EntryOf(MakeSymbolCode(code, 1))) << Hex(code);
            EXPECT_EQ(&entry, &EntryOf(static_cast<int>(0xF0000000u | static_cast<unsigned>(code))))
                << Hex(code);
            ++compared;
        }
    }
    EXPECT_EQ(773u, compared);
}

// Equal tag ids exactly for equal tags, so that comparing ids is comparing tags.
TEST(DirectTable, TagIdsAreDistinctTags) {
    for (int a = 0; a < catalogue::kEvaluatedTagCount; ++a) {
        for (int b = a + 1; b < catalogue::kEvaluatedTagCount; ++b)
            EXPECT_FALSE(TagEqual(catalogue::kEvaluatedTags[a], catalogue::kEvaluatedTags[b]))
                << a << " " << b;
    }
}

TEST(DirectTable, CodesOutsideTheCatalogueGetTheEmptyEntry) {
    const int codes[] = {
        0,
        0x2000,
        0x2043,
        0x2080,
        0x2FFF,
        0x44003,
        0x45001,
        0xFF001,
        0x100001,
        -1,
        0x7FFF,
        0x2000 | 127,
        static_cast<int>(0x80000000u),
    };
    for (int code : codes) {
        const TableEntry& entry = EntryOf(code);
        EXPECT_EQ(0u, entry.key) << Hex(code);
        EXPECT_EQ(kVirtual, entry.Kind()) << Hex(code);
    }
}

}  // namespace
