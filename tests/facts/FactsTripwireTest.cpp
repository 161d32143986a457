// The tripwire: the one place the catalogue's counts are written as numbers.
// Every other test reads them from the facts file (tests/support/); this
// test fails when the catalogue changes, so that no count changes unnoticed.
// After an intended change to the catalogue, regenerate the facts
// (cmake --build <build-dir> --target update-catalogue-facts) and update the
// numbers here in the same commit.
#include <gtest/gtest.h>

#include "CatalogueFacts.h"

TEST(FactsTripwire, TheCatalogueStillHasItsCounts) {
    EXPECT_EQ(TVU_FACTS_GROUPS, 68);
    EXPECT_EQ(TVU_FACTS_UNITS, 773);
    EXPECT_EQ(TVU_FACTS_SYMBOLS, 1846);
    EXPECT_EQ(TVU_FACTS_ALIASES, 7);
    EXPECT_EQ(TVU_FACTS_UNIT_NAMES, 780);
    EXPECT_EQ(TVU_FACTS_COMPOSITE_SYMBOLS, 10);
    EXPECT_EQ(TVU_FACTS_TAGS, 49);
    EXPECT_EQ(TVU_FACTS_SHARED_TAGS, 12);
    EXPECT_EQ(TVU_FACTS_LENGTH_UNITS, 66);
    EXPECT_EQ(TVU_FACTS_LENGTH_PAST_LAST_UNIT, 0x2043);
    EXPECT_EQ(TVU_FACTS_PAST_LAST_GROUP, 0x45000);
}
