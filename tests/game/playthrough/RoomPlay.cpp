/*
 * Plays rooms the way a player does, through held keys, taps and mouse clicks on a GameDriver, and
 * reads the engine's state to learn when to let go and whether a move worked. Movement helpers
 * bring him to an object until the engine offers it as the current actor; the menu helpers then
 * act on that object, and the window and inventory helpers click inside what the menu opened. That
 * order matters, since the menu works on whatever is offered at that moment. Helpers returning
 * bool leave the verdict to the caller. The void ones use ASSERT, which leaves just the function
 * it stands in, so callers must check for a fatal failure themselves.
 */
#include "RoomPlay.h"
#include "engine/screens/Screens.h"

#include <gtest/gtest.h>

#include "../OperateRoom.h"

#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/machines/Car.h"
#include "platform/KeyCodes.h"
#include "puzzles/SwapPuzzle.h"

namespace tavrel::test {

bool WalkRightUntil(GameDriver& game, const std::function<bool()>& done, int frames) {
    return HoldKeyUntil(game, DIK_RIGHT, done, frames);
}

// Works in two phases: right is held until the object is offered, then he gets 60 frames to come
// to rest. The object must still be offered once he is Idle, so overshooting it while stopping
// counts as a failure.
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

// Here `entry` is a number of presses of the down key, not an index compared with the menu's
// selection; ChooseEnabledMenuEntry does that comparison.
void ChooseMenuEntry(GameDriver& game, int entry) {
    game.TapKey(DIK_LMENU);
    game.Step();
    ASSERT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::ActionMenu) << game.LogText();
    for (int i = 0; i < entry; ++i)
        game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);
}

void ClickHotSpot(GameDriver& game, int spot) {
    // Aims at the middle of the spot, less the cursor's offset: for a spot from 100 to 140 across,
    // the click goes to 110 and the window sees 120.
    const Rect* r = game.Engine().GetScreens().kit.hotSpots.At(spot);
    ASSERT_NE(r, nullptr) << "no hot spot " << spot;
    // The window takes the cursor ten pixels right of where it stands.
    game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
}

// Brings the pieces home in rising order, counting on two clicks to exchange two places. With
// pieces 0, 1, 2 on places 2, 0, 1, the first exchange clicks spots 4 and 2 and sends piece 1 to
// place 2; the second clicks 4 and 3, which brings piece 2 home as well, so it is skipped. Pieces
// already home are not disturbed, because a later exchange touches places of higher number.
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
    // The result is not looked at: the wait below asks for the same object again, so a walk that
    // ran out of frames fails there.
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
    // The result is ignored on purpose. On a ladder his state is OnLadder, not Idle, so this wait
    // may run through its 60 frames and the use still goes on. Any offered object ends it, and the
    // check after it then catches a different one.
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

namespace {

// In the open inventory: the carried item `name` clicked, then the use button.
void ClickToUse(GameDriver& game, std::string_view name) {
    GameEngine& engine = game.Engine();
    int carried = -1;
    // Takes the first item of that name, so duplicates are harmless; its index also gives the cell
    // to click.
    for (int k = 0; k < engine.GetInventory().GetInventoryCount() && carried < 0; ++k)
        if (const Item* item = engine.GetInventory().GetItemFromInventory(k);
            item && item->GetName() == name)
            carried = k;
    ASSERT_NE(carried, -1) << "he carries no " << name;
    game.ClickAt(CellX(carried), CellY(carried));
    game.ClickAt(kUseButton[0], kUseButton[1]);
}

}  // namespace

// For a use that closes the inventory: the game must be playing again afterwards. UseItems is for
// several items in a row, where the inventory has to stay open between them.
void UseItemFromInventory(GameDriver& game, std::string_view name) {
    ASSERT_EQ(game.State(), game_state::kInventory) << game.LogText();
    game.Step();
    ASSERT_NO_FATAL_FAILURE(ClickToUse(game, name));
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
}

bool HoldKeyUntil(GameDriver& game, int key, const std::function<bool()>& done, int frames) {
    game.HoldKey(key);
    // A change of game state ends the wait too, so a window opening or a lost game doesn't cost
    // all the frames. That is why `done` is asked once more below: the stop alone doesn't prove it
    // was met.
    const bool reached =
        game.StepUntil([&] { return done() || game.State() != game_state::kPlaying; }, frames);
    game.ReleaseKey(key);
    return reached && done();
}

// Heights grow downwards, so his feet are at the top once `bottom` is no greater than the ladder's
// `top`. The extra frame without the key is there to show whether he falls after letting go.
void ClimbToTop(GameDriver& game, const Actor& ladder) {
    const Player& hero = *game.Engine().GetPlayer();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom <= ladder.GetRect().top; }, 30 * 15));
    game.Step();
    ASSERT_NE(hero.GetState(), PlayerState::Falling);
}

void ClimbDown(GameDriver& game, const Actor& ladder) {
    const Player& hero = *game.Engine().GetPlayer();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetRect().bottom >= ladder.GetRect().bottom - 1; },
        30 * 15));
    game.Step();
    ASSERT_NE(hero.GetState(), PlayerState::Falling);
}

// He must start left of the ladder: the walk goes right, and if he is already past it the
// condition holds at once and the climb then fails. WalkOnto works from both sides.
void ClimbUpLadderTo(GameDriver& game, const Actor& ladder, const Actor& object) {
    const Player& hero = *game.Engine().GetPlayer();
    ASSERT_TRUE(
        WalkRightUntil(game, [&] { return hero.GetRect().left >= ladder.GetRect().left + 2; }));
    ASSERT_NO_FATAL_FAILURE(ClimbToTop(game, ladder));
    ASSERT_EQ(game.Engine().GetCurrentActor(), &object);
}

// `actor` counts from 1 while ActorAt counts from 0: door 42 of part 0 is looked up as ActorAt(0,
// 41).
void WaitForDoor(GameDriver& game, int part, int actor) {
    const Door* door = As<Door>(game.Engine().Level().ActorAt(part, actor - 1));
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 5));
}

// Finds the ladder by width: it must span the object from edge to edge, as one from 100 to 140
// does for an object from 105 to 135. Heights are not compared, and if several fit, the last in
// the room's list is taken.
bool ClimbTo(GameDriver& game, const Actor& object) {
    GameEngine& engine = game.Engine();
    const Rect o = object.GetRect();
    const Ladder* ladder = nullptr;
    for (Actor& actor : engine.Level().actors[engine.Level().part]) {
        const Ladder* l = As<Ladder>(actor);
        if (l && l->GetRect().left <= o.left && l->GetRect().right >= o.right)
            ladder = l;
    }
    if (!ladder)
        return false;
    const Rect l = ladder->GetRect();
    if (!WalkRightUntil(game, [&] { return engine.GetPlayer()->GetRect().left > l.left; }))
        return false;
    game.HoldKey(DIK_UP);
    const bool reached =
        game.StepUntil([&] { return engine.GetCurrentActor() == &object; }, 30 * 10);
    game.ReleaseKey(DIK_UP);
    return reached && engine.GetPlayer()->GetState() == PlayerState::OnLadder;
}

// Climbs until his feet are more than 15 pixels above the walk, then adds the side key while up
// stays held. For a walk at 378, `bottom` must fall below 363 first, and he has arrived when it is
// 377, he is clear of the ladder and his state is Walking.
bool ClimbOntoWalk(GameDriver& game, const Actor& ladder, int walkTop, int side) {
    const Player& hero = *game.Engine().GetPlayer();
    const Rect l = ladder.GetRect();
    if (!WalkRightUntil(game, [&] { return hero.GetRect().left > l.left; }))
        return false;
    game.HoldKey(DIK_UP);
    const bool above =
        game.StepUntil([&] { return hero.GetRect().bottom < walkTop - 15; }, 30 * 15);
    game.HoldKey(side);
    const bool on = above && game.StepUntil(
                                 [&] {
                                     const Rect h = hero.GetRect();
                                     const bool off =
                                         side == DIK_RIGHT ? h.left > l.right : h.right < l.left;
                                     return off && h.bottom == walkTop - 1 &&
                                            hero.GetState() == PlayerState::Walking;
                                 },
                                 30 * 5);
    game.ReleaseKey(DIK_UP);
    game.ReleaseKey(side);
    return on;
}

bool ClimbBackDown(GameDriver& game) {
    Player& hero = *game.Engine().GetPlayer();
    // Down takes hold of the ladder again at once: once a window has closed he
    // no longer holds on to it.
    game.HoldKey(DIK_DOWN);
    // This wait has to come first. If he isn't holding the ladder yet, the next condition, no
    // longer OnLadder, would be true at once and he would be reported down while still at the top.
    const bool held = game.StepUntil([&] { return hero.GetState() == PlayerState::OnLadder; }, 5);
    const bool down =
        held && game.StepUntil([&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 10);
    game.ReleaseKey(DIK_DOWN);
    return down && game.StepUntil([&] { return hero.GetState() == PlayerState::Idle; }, 60);
}

// `side` leads back towards the ladder, so it is the opposite of the side he stepped off to. Down
// is held along with it so that he takes hold as he passes over the ladder.
bool WalkBackDown(GameDriver& game, int side) {
    Player& hero = *game.Engine().GetPlayer();
    game.HoldKey(side);
    game.HoldKey(DIK_DOWN);
    const bool held =
        game.StepUntil([&] { return hero.GetState() == PlayerState::OnLadder; }, 30 * 5);
    game.ReleaseKey(side);
    game.ReleaseKey(DIK_DOWN);
    return held && ClimbBackDown(game);
}

// `x` and `y` are as the window sees them: a drag from 200 by 50 moves the cursor from 190 to 240.
// The frames between the actions let the press be seen at the start and the release at the end.
void DragInWindow(GameDriver& game, int x, int y, int dx, int dy) {
    // The window takes the cursor ten pixels right of where it stands.
    game.MoveMouseTo(x - 10, y);
    game.HoldButton(0);
    game.Step();
    game.MoveMouseTo(x - 10 + dx, y + dy);
    game.Step();
    game.ReleaseButton(0);
    game.Step();
}

// The direction is chosen once, from his left edge, and he has arrived when he fits wholly between
// the ladder's edges. The ladder must therefore be at least as wide as he is.
bool WalkOnto(GameDriver& game, const Actor& ladder, int frames) {
    const Player& hero = *game.Engine().GetPlayer();
    const Rect l = ladder.GetRect();
    const int key = hero.GetRect().left < l.left ? DIK_RIGHT : DIK_LEFT;
    game.HoldKey(key);
    const bool reached = game.StepUntil(
        [&] { return hero.GetRect().left >= l.left && hero.GetRect().right <= l.right; }, frames);
    game.ReleaseKey(key);
    return reached;
}

// Expects him in front of the ladder already, as WalkOnto leaves him. Ending OnLadder is required
// because the object could also be offered to him off the ladder.
bool ClimbUpTo(GameDriver& game, const Actor& actor, int frames) {
    GameEngine& engine = game.Engine();
    game.HoldKey(DIK_UP);
    const bool reached = game.StepUntil([&] { return engine.GetCurrentActor() == &actor; }, frames);
    game.ReleaseKey(DIK_UP);
    return reached && engine.GetPlayer()->GetState() == PlayerState::OnLadder;
}

void UseItems(GameDriver& game, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        ASSERT_EQ(game.State(), game_state::kInventory) << "before " << name;
        ASSERT_NO_FATAL_FAILURE(ClickToUse(game, name));
    }
}

// A single frame of up is enough to take hold again and keeps him close to the height where the
// object was offered.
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
    // Presses down until the wanted entry is selected, however many entries the selection skips.
    // The count bounds it: with three entries, the check fails after three presses without a
    // match.
    for (int presses = 0; menu->GetSelection() != entry; ++presses) {
        ASSERT_LT(presses, menu->GetItemCount()) << "entry " << entry << " is not offered";
        game.TapKey(DIK_DOWN);
    }
    game.TapKey(DIK_RETURN);
}

void OpenWindow(GameDriver& game) {
    ChooseMenuEntry(game, 0);
    // Also catches a failure inside ChooseMenuEntry, which by itself would merely return here.
    ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
}

bool Carries(GameEngine& engine, std::string_view name) {
    for (int k = 0; k < engine.GetInventory().GetInventoryCount(); ++k)
        if (const Item* item = engine.GetInventory().GetItemFromInventory(k);
            item && item->GetName() == name)
            return true;
    return false;
}

// The match is exact, so the left edge serves as the ladder's name: if a ladder moves in the
// level, the number in the caller must follow.
const Ladder* LadderAt(GameEngine& engine, int left) {
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (const Ladder* l = As<Ladder>(a); l && l->GetRect().left == left)
            return l;
    return nullptr;
}

void ClimbLadderTo(GameDriver& game, int left, const Actor& object) {
    const Ladder* ladder = LadderAt(game.Engine(), left);
    ASSERT_NE(ladder, nullptr) << left;
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, object));
}

// ASSERT can't be used in a function that returns a value, hence ADD_FAILURE and null. That
// failure isn't a fatal one, so callers must test the pointer. An earlier fatal failure in the
// same test gives null too.
const Ladder* ClimbRoomLadderTo(GameDriver& game, const Actor& object) {
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    if (!ladder) {
        ADD_FAILURE() << "no ladder in the room";
        return nullptr;
    }
    ClimbUpLadderTo(game, *ladder, object);
    return ::testing::Test::HasFatalFailure() ? nullptr : ladder;
}

bool ClimbWalkTo(GameDriver& game, const Actor& ladder, int walkTop, const Actor& object) {
    return ClimbOntoWalk(game, ladder, walkTop) && WalkRightTo(game, object);
}

// Digit d is hot spot d + 2 and 1 confirms, so the code 4, 0, 7 clicks 6, 2, 9 and then 1. Whether
// the code was accepted is left to the caller to check.
void TypeCode(GameDriver& game, std::span<const int> code) {
    for (int digit : code)
        ClickHotSpot(game, digit + 2);
    ClickHotSpot(game, 1);
}

void RepairAndDrive(GameDriver& game, const Car& car, std::string_view first,
                    std::string_view second) {
    for (std::string_view item : {first, second}) {
        UseCarriedItem(game, item);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << item;
    }
    EXPECT_EQ(car.GetRepairState(), 3);
    game.Step(15);                    // a moment back from the inventory before the action key
    ChooseEnabledMenuEntry(game, 1);  // drive it
    // Without this check a car that never set off would pass the next wait at once, as it isn't
    // driving then either.
    EXPECT_EQ(car.IsDriving(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return car.IsDriving() == 0; }, 30 * 15));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Engine().GetPlayer()->GetState() == PlayerState::Idle; }, 30));
}

}  // namespace tavrel::test
