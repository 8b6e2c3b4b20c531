// Level 24: plates he walks over light the first room's lamps, which open its
// door. In the second room a plate drops the cannon bow's shots on the doors
// high on the wall, and the three levers, worked in the order their
// pictures show, arm the order lock, which opens the door before the pad. In
// the third he shoots both balloons from the ladder below them; four plates turn the switch cube's
// dial to the mode that sets every corner; fired from its menu, its ball reaches the floor trigger
// and opens the door before the pad. In the last he sets the ladder up at its place and climbs it
// to the shelf of the pad.
#include <gtest/gtest.h>

#include <string>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/Trigger.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

template <class T>
T* Find(GameEngine& engine, const std::string& picture = "") {
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (auto* t = As<T>(a); t && (picture.empty() || a.GetBitmapName() == picture))
            return t;
    return nullptr;
}

void PlayLevel24Levers(GameDriver& game) {
    GameEngine& engine = game.Engine();
    OrderLock* lock = Find<OrderLock>(engine);
    ASSERT_NE(lock, nullptr);
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        Trigger* lever = Find<Trigger>(engine, "setup_lever" + std::to_string(turn) + ".png");
        ASSERT_NE(lever, nullptr);
        const bool ahead = lever->GetRect().left > engine.GetPlayer()->GetRect().left;
        ASSERT_TRUE(ahead ? WalkRightTo(game, *lever) : WalkLeftTo(game, *lever));
        ChooseMenuEntry(game, 0);
        EXPECT_EQ(lever->IsActive(), 0);
    }
    // Armed, it opens the door at once and is done.
    EXPECT_EQ(lock->IsArmed(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return lock->IsActive() == 0; }, 5));
    // The plate where he arrived dropped the cannon bow's shots on the doors high up.
    for (int door = 31; door <= 34; ++door)
        ASSERT_NO_FATAL_FAILURE(WaitForDoor(game, 1, door)) << door;
}

void PlayLevel24SwitchCube(GameDriver& game) {
    // The balloons first, from the ladder below them: the second shot opens the switch.
    BowShot* balloons = Find<BowShot>(game.Engine());
    ASSERT_NE(balloons, nullptr);
    ASSERT_TRUE(ClimbTo(game, *balloons));
    for (int shot = 1; shot <= 2; ++shot) {
        ChooseMenuEntry(game, 0);  // work it
        HoldOnToLadder(game);
        ASSERT_TRUE(game.StepUntil([&] { return balloons->GetHits() == shot; }, 30 * 5)) << shot;
    }
    ASSERT_TRUE(ClimbBackDown(game));
    SwitchCubeLevel24* cube = Find<SwitchCubeLevel24>(game.Engine());
    ASSERT_NE(cube, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *cube));
    ASSERT_EQ(cube->GetMode(), SwitchCubeLevel24::OpenMode());
    ChooseMenuEntry(game, 0);
    // The ball runs its six legs at 100 pixels a second: about 11 seconds.
    ASSERT_TRUE(game.StepUntil([&] { return cube->IsActive() == 0; }, 30 * 15))
        << "exploding " << cube->IsExploding();
}

void PlayLevel24Ladder(GameDriver& game) {
    GameEngine& engine = game.Engine();
    LadderPlace* place = Find<LadderPlace>(engine);
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *place));
    UseCarriedItem(game, "Ladder");
    EXPECT_EQ(place->IsActive(), 0);
    // He steps in front of it and climbs.
    const Rect at = place->GetRect();
    ASSERT_TRUE(WalkRightUntil(
        game, [&] { return engine.GetPlayer()->GetRect().left > at.left; }, 60));
    const int top = at.top;
    game.HoldKey(DIK_UP);
    const bool up =
        game.StepUntil([&] { return engine.GetPlayer()->GetRect().bottom < top; }, 30 * 5);
    game.ReleaseKey(DIK_UP);
    const Rect h = engine.GetPlayer()->GetRect();
    ASSERT_TRUE(up) << h.left << "," << h.top << "," << h.right << "," << h.bottom << " state "
                    << static_cast<int>(engine.GetPlayer()->GetState());
    game.Step();
    EXPECT_EQ(engine.GetPlayer()->GetRect().bottom, top - 1);
}

}  // namespace tavrel::test
