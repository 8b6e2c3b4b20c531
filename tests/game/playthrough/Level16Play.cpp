// Level 16: in the second room he digs the gravel pile away with the spade
// from the first room; on his way on, the plate before the pig drops the box
// of TNT on it.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "objects/holes/GravelPile.h"

namespace tavrel::test {

void PlayLevel16Room2(GameDriver& game) {
    const GravelPile* pile = nullptr;
    for (Actor& a : game.Engine().Level().actors[1])
        if (const GravelPile* p = As<GravelPile>(a))
            pile = p;
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *pile));
    ASSERT_NO_FATAL_FAILURE(UseCarriedItem(game, "Spade"));
    EXPECT_EQ(pile->IsActive(), 0);
}

}  // namespace tavrel::test
