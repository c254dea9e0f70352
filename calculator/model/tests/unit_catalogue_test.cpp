// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/unit_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mokaru::calculator;

TEST(UnitCatalogue, ListsTheNineTypesInBoxOrder)
{
    const char* expected[] = {"Yari Ashigaru",   "Yari Samurai", "No-Dachi",        "Warrior Monks", "Naginata",
                              "Samurai Archers", "Yari Cavalry", "Cavalry Archers", "Heavy Cavalry"};
    // An ASSERT rather than an EXPECT, because the loop below indexes the nine expected names with
    // UnitTypeCount and must not run past them.
    ASSERT_EQ(UnitTypeCount, 9);
    for (int i = 0; i < UnitTypeCount; ++i) {
        EXPECT_STREQ(UnitCatalogue[i].Name, expected[i]) << "index " << i;
    }
}

TEST(UnitCatalogue, NamesAreDistinctAndFlagsAreZeroOrOne)
{
    std::set<std::string> names;
    int bothFlags = 0;
    for (const UnitType& type : UnitCatalogue) {
        names.insert(type.Name);
        EXPECT_TRUE(type.Cavalry == 0 || type.Cavalry == 1) << type.Name;
        EXPECT_TRUE(type.AntiCavalry == 0 || type.AntiCavalry == 1) << type.Name;
        if (type.Cavalry != 0 && type.AntiCavalry != 0)
            ++bothFlags;
    }
    // The set drops repeats, so nine names remain only if no two entries share one.
    EXPECT_EQ(names.size(), 9U);
    EXPECT_EQ(bothFlags, 1);
    // Index 6, Yari Cavalry, is the single entry that is both cavalry and anti-cavalry; with the
    // count of 1 above, no other entry may set both flags.
    EXPECT_TRUE(UnitCatalogue[6].Cavalry != 0 && UnitCatalogue[6].AntiCavalry != 0);
}

TEST(UnitCatalogue, StatsTextShowsAttackDefenseAdvantage)
{
    EXPECT_EQ(StatsText(0), "Stats: -1/ -1/ -4");
    EXPECT_EQ(StatsText(8), "Stats: 2/ 6/ 4");
    // A minus sign is part of the number, and a positive value such as 8 gets no plus sign.
    EXPECT_EQ(StatsText(2), "Stats: 5/ -2/ 8");
    EXPECT_EQ(StatsText(5), "Stats: 0/ 0/ 0");
}

TEST(UnitCatalogue, IndexOutsideTheTableNamesNoType)
{
    EXPECT_FALSE(isUnitTypeIndex(-1));
    EXPECT_TRUE(isUnitTypeIndex(0));
    // Both edges are tried from each side: 0 and 8 are the first and last valid indexes, -1 and 9
    // their outer neighbours.
    EXPECT_TRUE(isUnitTypeIndex(8));
    EXPECT_FALSE(isUnitTypeIndex(9));
}
