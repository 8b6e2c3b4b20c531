#include "RoomPlay.h"

#include <gtest/gtest.h>

#include "../OperateRoom.h"

#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "platform/KeyCodes.h"
#include "puzzles/SwapPuzzle.h"

namespace tavrel::test {

bool WalkRightUntil(GameDriver& game, const std::function<bool()>& done, int frames) {
    return HoldKeyUntil(game, DIK_RIGHT, done, frames);
}

bool WalkRightTo(GameDriver& game, const Actor& actor, int frames) {
    GameEngine& engine = game.Engine();
    if (!WalkRightUntil(
            game, [&] { return engine.GetCurrentActor() == &actor; }, frames))
        return false;
    return game.StepUntil(
        [&] {
            return engine.GetPlayer()->GetState() == PlayerState::Idle &&
                   engine.GetCurrentActor() == &actor;
        },
        60);
}

void ChooseMenuEntry(GameDriver& game, int entry) {
    game.TapKey(DIK_LMENU);
    game.Step();
    ASSERT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::ActionMenu) << game.LogText();
    for (int i = 0; i < entry; ++i)
        game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);
}

void ClickHotSpot(GameDriver& game, int spot) {
    const Rect* r = game.Engine().GetMouseHotSpots().At(spot);
    ASSERT_NE(r, nullptr) << "no hot spot " << spot;
    // The window takes the cursor ten pixels right of where it stands.
    game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
}

void SolveSwapPuzzle(GameDriver& game, const SwapPuzzle& puzzle) {
    // Hot spots 0 and 1 close and confirm; place k is hot spot k + 2.
    for (int piece = 0; piece < puzzle.GetPieceCount(); ++piece) {
        if (puzzle.GetPlace(piece) == piece)
            continue;
        ClickHotSpot(game, puzzle.GetPlace(piece) + 2);
        ClickHotSpot(game, piece + 2);
        ASSERT_EQ(puzzle.GetPlace(piece), piece);
    }
    ClickHotSpot(game, 1);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
}

bool WalkLeftTo(GameDriver& game, const Actor& actor, int frames) {
    GameEngine& engine = game.Engine();
    game.HoldKey(DIK_LEFT);
    game.StepUntil(
        [&] { return engine.GetCurrentActor() == &actor || game.State() != game_state::kPlaying; },
        frames);
    game.ReleaseKey(DIK_LEFT);
    return game.StepUntil(
        [&] {
            return engine.GetPlayer()->GetState() == PlayerState::Idle &&
                   engine.GetCurrentActor() == &actor;
        },
        60);
}

void UseCarriedItem(GameDriver& game, std::string_view name) {
    GameEngine& engine = game.Engine();
    // Back from an earlier use he stands still first, the object offered again.
    const Actor* object = engine.GetCurrentActor();
    game.StepUntil(
        [&] {
            return engine.GetPlayer()->GetState() == PlayerState::Idle &&
                   engine.GetCurrentActor() != nullptr;
        },
        60);
    ASSERT_EQ(engine.GetCurrentActor(), object);
    ChooseMenuEntry(game, 0);
    UseItemFromInventory(game, name);
}

void UseItemFromInventory(GameDriver& game, std::string_view name) {
    GameEngine& engine = game.Engine();
    int carried = -1;
    for (int k = 0; k < engine.GetInventoryCount(); ++k)
        if (const Item* item = engine.GetItemFromInventory(k); item && item->GetName() == name)
            carried = k;
    ASSERT_NE(carried, -1) << "he carries no " << name;
    ASSERT_EQ(game.State(), game_state::kInventory) << game.LogText();
    game.Step();
    game.ClickAt(CellX(carried), CellY(carried));
    game.ClickAt(kUseButton[0], kUseButton[1]);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
}

bool HoldKeyUntil(GameDriver& game, int key, const std::function<bool()>& done, int frames) {
    game.HoldKey(key);
    const bool reached =
        game.StepUntil([&] { return done() || game.State() != game_state::kPlaying; }, frames);
    game.ReleaseKey(key);
    return reached && done();
}

void ClimbToTop(GameDriver& game, const Actor& ladder) {
    const Player& hero = *game.Engine().GetPlayer();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom <= ladder.GetRect().top + 1; }, 30 * 10));
}

void ClimbDown(GameDriver& game, const Actor& ladder) {
    const Player& hero = *game.Engine().GetPlayer();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN,
        [&] {
            return hero.GetState() != PlayerState::OnLadder &&
                   hero.GetRect().bottom >= ladder.GetRect().bottom - 1;
        },
        30 * 10));
}

void WaitForDoor(GameDriver& game, int part, int actor) {
    const Door* door = As<Door>(game.Engine().GetActor(part, actor - 1));
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 5));
}

void HoldOnToLadder(GameDriver& game) {
    game.HoldKey(DIK_UP);
    game.Step();
    game.ReleaseKey(DIK_UP);
    ASSERT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::OnLadder);
}

void ChooseEnabledMenuEntry(GameDriver& game, int entry) {
    game.TapKey(DIK_LMENU);
    game.Step();
    ASSERT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::ActionMenu) << game.LogText();
    const ActionMenu* menu = game.Engine().GetCurrentMenu();
    ASSERT_NE(menu, nullptr);
    for (int presses = 0; menu->GetSelection() != entry; ++presses) {
        ASSERT_LT(presses, menu->GetItemCount()) << "entry " << entry << " is not offered";
        game.TapKey(DIK_DOWN);
    }
    game.TapKey(DIK_RETURN);
}

}  // namespace tavrel::test
