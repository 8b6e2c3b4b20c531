// Level 24: in the third room four plates turn the switch cube's dial to the
// mode that sets every corner; fired from its menu, its ball reaches the floor
// trigger and opens the door before the pad. (The first room's lamps are lit
// by the plates he walks over.)
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "objects/switches/SwitchCubeLevel24.h"

namespace tavrel::test {

void PlayLevel24SwitchCube(GameDriver& game) {
    GameEngine& engine = game.Engine();
    SwitchCubeLevel24* cube = nullptr;
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (auto* c = As<SwitchCubeLevel24>(a))
            cube = c;
    ASSERT_NE(cube, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *cube));
    ASSERT_EQ(cube->GetMode(), SwitchCubeLevel24::OpenMode());
    ChooseMenuEntry(game, 0);
    // The ball runs its six legs at 100 pixels a second: about 11 seconds.
    ASSERT_TRUE(game.StepUntil([&] { return cube->IsActive() == 0; }, 30 * 15))
        << "exploding " << cube->IsExploding();
}

}  // namespace tavrel::test
