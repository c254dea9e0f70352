// SPDX-License-Identifier: GPL-3.0-or-later

// The game speaks each tile kind's name; the picture generator draws each
// kind's face from the emblem filed under a name. Both lists must agree.
#include "assets/art/faces.h"
#include "tiles/rules/tile_kind_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

using namespace mokaru::art;
using namespace mokaru::tiles;

namespace {

TEST(FaceNames, EachFaceIsDrawnFromTheEmblemOfItsKindsName)
{
    const std::vector<std::string_view> drawn = emblemNames();
    ASSERT_EQ(drawn.size(), TileKindNames.size());
    for (int kind = 1; kind <= static_cast<int>(drawn.size()); ++kind)
        EXPECT_EQ(drawn[static_cast<std::size_t>(kind - 1)], tileKindName(kind)) << "kind " << kind;
}

TEST(FaceNames, NamesAreDistinctAndOutsideTheKindsThereIsNone)
{
    const std::set<std::string_view> distinct(TileKindNames.begin(), TileKindNames.end());
    EXPECT_EQ(distinct.size(), TileKindNames.size());
    EXPECT_FALSE(distinct.contains(std::string_view()));
    EXPECT_EQ(tileKindName(0), std::string_view());
    EXPECT_EQ(tileKindName(31), std::string_view());
}

}  // namespace
