// Level 10: the word puzzle, reached from the top of the ladder below it,
// opens the first room's door; the light switches, their plates touched from
// ladders in the order the room's picture numbers them, the third room's; the
// ice in the fourth room, melted with the matches from the second, frees the
// shelf to the ammunition; the gun, loaded with it, shoots the door open.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/fire/MeltingIce.h"
#include "objects/machines/Gun.h"
#include "objects/switches/LightSwitches.h"
#include "objects/switches/Trigger.h"
#include "platform/KeyCodes.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel::test {

namespace {

// The fourth room's step by the fireplace and its shelf over it.
constexpr int kStepTop = 328;
constexpr int kShelfTop = 259;

}  // namespace

void ComposeTheSentence(GameDriver& game) {
    GameEngine& engine = game.Engine();
    WordPuzzle* puzzle = FindInPart<WordPuzzle>(engine, 0);
    ASSERT_NE(puzzle, nullptr);
    // Along the floor over the scraps, onto the ladder and up to its top.
    const Ladder* ladder = ClimbRoomLadderTo(game, *puzzle);
    ASSERT_NE(ladder, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    game.Step();
    // Scrap k belongs on the k-th place of the row.
    for (int k = 0; k < puzzle->GetPieceCount(); ++k) {
        ClickHotSpot(game, puzzle->GetPlace(k) + 2);
        ClickHotSpot(game, k + 8);
    }
    ClickHotSpot(game, 1);
    ASSERT_EQ(game.State(), game_state::kPlaying);
    WaitForDoor(game, 0, 31);
    ClimbDown(game, *ladder);
}

void LightTheLamps(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const Ladder*> ladders;
    std::vector<const Trigger*> plates;
    for (Actor& a : engine.Level().actors[2]) {
        if (const auto* l = As<Ladder>(&a))
            ladders.push_back(l);
        if (const auto* t = As<Trigger>(&a))
            plates.push_back(t);
    }
    ASSERT_EQ(ladders.size(), 4u);
    ASSERT_EQ(plates.size(), 3u);
    const Ladder& up = *ladders[0];
    const Player& hero = *engine.GetPlayer();
    const auto left = [&] { return hero.GetRect().left; };
    // Onto the ledge, up the ladder right of it.
    ASSERT_TRUE(WalkRightUntil(game, [&] { return left() >= up.GetRect().left + 2; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < 315; }, 30 * 6));
    game.HoldKey(DIK_UP);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT,
        [&] {
            return hero.GetRect().right < up.GetRect().left &&
                   hero.GetState() == PlayerState::Walking;
        },
        30 * 3));
    game.ReleaseKey(DIK_UP);
    // Up each ladder to its plate, in the numbered order: the second zone, the
    // third, then the first from the floor.
    const auto touchPlate = [&](const Ladder& ladder, const Trigger& plate) {
        const int key = left() > ladder.GetRect().left + 6 ? DIK_LEFT : DIK_RIGHT;
        ASSERT_TRUE(HoldKeyUntil(
            game, key,
            [&] {
                return left() >= ladder.GetRect().left + 2 && left() <= ladder.GetRect().left + 6;
            },
            30 * 10));
        ClimbToTop(game, ladder);
        ASSERT_EQ(plate.IsOn(), 1);
        ClimbDown(game, ladder);
    };
    touchPlate(*ladders[2], *plates[1]);
    touchPlate(*ladders[3], *plates[2]);
    // Back to the ladder right of the ledge and down it.
    ASSERT_TRUE(WalkRightUntil(game, [&] { return left() >= up.GetRect().left + 2; }));
    ClimbDown(game, up);
    touchPlate(*ladders[1], *plates[0]);
    const LightSwitches* lights = FindInPart<LightSwitches>(engine, 2);
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->IsSolved(), 1);
    WaitForDoor(game, 2, 24);
}

void ThawAndFire(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const Ladder*> ladders;
    for (Actor& a : engine.Level().actors[3])
        if (const auto* l = As<Ladder>(&a))
            ladders.push_back(l);
    ASSERT_EQ(ladders.size(), 3u);
    const Rect toStep = ladders[0]->GetRect();
    const Rect toShelf = ladders[1]->GetRect();
    const Rect down = ladders[2]->GetRect();
    MeltingIce* ice = FindInPart<MeltingIce>(engine, 3);
    const Gun* gun = FindInPart<Gun>(engine, 3);
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(gun, nullptr);
    const Player& hero = *engine.GetPlayer();
    const auto left = [&] { return hero.GetRect().left; };
    // Up onto the step and along it to the fireplace by the ice.
    ASSERT_TRUE(WalkRightUntil(game, [&] { return left() >= toStep.left + 2; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < kStepTop - 15; }, 30 * 5));
    game.HoldKey(DIK_UP);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_RIGHT, [&] { return engine.GetCurrentActor() == ice; }, 30 * 3));
    game.ReleaseKey(DIK_UP);
    ASSERT_TRUE(game.StepUntil(
        [&] { return hero.GetState() == PlayerState::Idle && engine.GetCurrentActor() == ice; },
        30));
    UseCarriedItem(game, "Matches");
    ASSERT_EQ(game.State(), game_state::kPlaying);
    ASSERT_EQ(ice->IsActive(), 0);
    // Up the second ladder onto the shelf, over the melting ice to the
    // ammunition and down the third ladder.
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return left() <= toShelf.right - 19; }, 30 * 3));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < kShelfTop - 15; }, 30 * 4));
    game.HoldKey(DIK_UP);
    ASSERT_TRUE(WalkRightUntil(
        game, [&] { return left() >= down.left + 2; }, 30 * 8));
    game.ReleaseKey(DIK_UP);
    ClimbDown(game, *ladders[2]);
    // The gun, loaded with the ammunition, shoots the door before the pad open.
    ASSERT_TRUE(WalkRightTo(game, *gun));
    UseCarriedItem(game, "Ammunition");
    ASSERT_EQ(game.State(), game_state::kPlaying);
    WaitForDoor(game, 3, 48);
}

}  // namespace tavrel::test
