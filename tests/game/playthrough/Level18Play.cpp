// Level 18. First room: he steps back to the first pole, which turns the
// cube's first switch; the second pole is on his way, and the ball opens the
// door. Second room: the plates on his way light the lamps. Third room: each
// vase onto its place, gray, bright blue, dark blue from the left.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/ItemHolder.h"
#include "engine/GameEngine.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

void PlayLevel18Room1(GameDriver& game) {
    const SwitchCubeLevel18* cube = nullptr;
    for (Actor& a : game.Engine().Level().actors[0])
        if (const SwitchCubeLevel18* c = As<SwitchCubeLevel18>(a))
            cube = c;
    ASSERT_NE(cube, nullptr);
    // He can walk once he has appeared.
    ASSERT_TRUE(game.StepUntil([&] { return !game.Engine().IsEnteringLevel(); }, 30 * 10));
    game.HoldKey(DIK_LEFT);
    game.StepUntil([&] { return cube->GetSwitch(1) == 1; }, 90);
    game.ReleaseKey(DIK_LEFT);
    EXPECT_EQ(cube->GetSwitch(1), 1);
}

void PlayLevel18Room3(GameDriver& game) {
    constexpr const char* kVases[] = {"Gray vase", "Bright blue vase", "Dark blue vase"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kVases[i]);
        const ItemHolder* place = As<ItemHolder>(game.Engine().Level().ActorAt(2, 48 + i));
        ASSERT_NE(place, nullptr);
        ASSERT_TRUE(WalkRightTo(game, *place));
        ASSERT_NO_FATAL_FAILURE(UseCarriedItem(game, kVases[i]));
    }
    // Solved: the controller shuts the places.
    EXPECT_EQ(As<ItemHolder>(game.Engine().Level().ActorAt(2, 48))->IsActive(), 0);
}

}  // namespace tavrel::test
