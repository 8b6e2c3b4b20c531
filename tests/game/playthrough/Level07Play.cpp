// Level 7: up the ladder to the magnet, which, given the magnet he picked
// up, goes down and fishes up the key. In the second room the key opens the
// low door under the shelf; up the ladder and back along the shelf the
// pickaxe digs the gravel pile away, and the plate behind it opens the door
// before the pad.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/holders/Magnet.h"
#include "objects/holes/GravelPile.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

void FishUpTheKey(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const Magnet* magnet = FindInPart<Magnet>(engine, 0);
    ASSERT_NE(magnet, nullptr);
    const Ladder* ladder = ClimbRoomLadderTo(game, *magnet);
    ASSERT_NE(ladder, nullptr);
    UseCarriedItem(game, "Magnet");
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    // Down and up again with the key: then it is offered once more.
    ASSERT_TRUE(game.StepUntil(
        [&] { return magnet->IsActive() && engine.GetCurrentActor() == magnet; }, 30 * 6));
    const int carried = engine.GetInventory().GetInventoryCount();
    ChooseMenuEntry(game, 1);
    ASSERT_EQ(engine.GetInventory().GetInventoryCount(), carried + 1);
    ClimbDown(game, *ladder);
}

void DigToThePlate(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const Door*> doors;
    for (Actor& a : engine.Level().actors[1])
        if (const Door* d = As<Door>(a))
            doors.push_back(d);
    const Ladder* ladder = FindInPart<Ladder>(engine, 1);
    GravelPile* pile = FindInPart<GravelPile>(engine, 1);
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(pile, nullptr);
    const Door& locked = *doors[0];
    const Door& exit = *doors[1];
    const Player& hero = *engine.GetPlayer();
    // The key opens the low door under the shelf.
    ASSERT_TRUE(WalkRightTo(game, locked));
    UseCarriedItem(game, "Key");
    ASSERT_EQ(game.State(), game_state::kPlaying);
    ASSERT_TRUE(game.StepUntil([&] { return locked.IsOpen() && !locked.IsMoving(); }, 30 * 3));
    // Up the ladder past the shelf's end and back along it to the pile.
    ASSERT_TRUE(
        WalkRightUntil(game, [&] { return hero.GetRect().left >= ladder->GetRect().left + 2; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < 363; }, 30 * 4));
    ASSERT_TRUE(WalkLeftTo(game, *pile));
    UseCarriedItem(game, "Pickaxe");
    ASSERT_EQ(game.State(), game_state::kPlaying);
    ASSERT_EQ(pile->IsActive(), 0);
    // On to the plate behind it, which opens the door before the pad.
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return exit.IsOpen() == 1; }, 30 * 4));
}

}  // namespace tavrel::test
