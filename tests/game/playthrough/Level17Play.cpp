// Level 17: the fire beside the spot he arrives at in the second room is put
// out with the bucket of water from the first room.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "objects/fire/ExtinguishableFire.h"

namespace tavrel::test {

void PlayLevel17Room2(GameDriver& game) {
    const ExtinguishableFire* fire = nullptr;
    for (Actor& a : game.Engine().Level().actors[1])
        if (const ExtinguishableFire* f = As<ExtinguishableFire>(a))
            fire = f;
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *fire));
    ASSERT_NO_FATAL_FAILURE(UseCarriedItem(game, "Bucket full of water"));
    EXPECT_EQ(fire->IsActive(), 0);
}

}  // namespace tavrel::test
