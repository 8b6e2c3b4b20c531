// Level 14: in the first room up the ladder to the pad, the boxes of TNT in
// his way blown up with the dynamite; in the second room up the ladder to the bow, whose shot opens
// the door before the pad; in the third over the wall: up to the shelf, the fire on it put out, and
// down the other side.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/explosions/TNTBoxes.h"
#include "objects/fire/ExtinguishableFire.h"
#include "objects/projectiles/BowShot.h"

namespace tavrel::test {

void PlayLevel14FirstRoom(GameDriver& game) {
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    const TNTBoxes* boxes = FirstInRoom<TNTBoxes>(game);
    ASSERT_TRUE(ladder && boxes);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, *boxes)) << game.LogText();
    ChooseMenuEntry(game, 0);  // use an item
    UseItems(game, {"Dinamite"});
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(boxes->IsActive(), 0);
    ASSERT_NO_FATAL_FAILURE(ClimbToTop(game, *ladder));
}

void PlayLevel14SecondRoom(GameDriver& game) {
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    const BowShot* bow = FirstInRoom<BowShot>(game);
    GameEngine& engine = game.Engine();
    const Door* door = As<Door>(engine.Level().ActorAt(engine.Level().part, 50));
    ASSERT_TRUE(ladder && bow && door);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, *bow)) << game.LogText();
    ChooseMenuEntry(game, 0);  // use an item
    UseItems(game, {"Bow"});
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(bow->IsActive(), 0);
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladder));
    EXPECT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 5));
}

void PlayLevel14ThirdRoom(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const Ladder*> ladders;
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (const Ladder* l = As<Ladder>(&a))
            ladders.push_back(l);
    const ExtinguishableFire* fire = FirstInRoom<ExtinguishableFire>(game);
    ASSERT_TRUE(ladders.size() == 2 && fire);
    ASSERT_TRUE(WalkOnto(game, *ladders[0]));
    ASSERT_NO_FATAL_FAILURE(ClimbToTop(game, *ladders[0]));
    ASSERT_TRUE(WalkRightTo(game, *fire)) << game.LogText();
    ChooseMenuEntry(game, 0);  // use an item
    UseItems(game, {"Extinguisher"});
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(fire->IsActive(), 0);
    ASSERT_TRUE(WalkOnto(game, *ladders[1]));
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladders[1]));
    EXPECT_EQ(engine.GetPlayer()->GetEnergy(), 100.0f);
}

}  // namespace tavrel::test
