#include "RoomPlay.h"

#include <gtest/gtest.h>

#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

bool WalkRightUntil(GameDriver& game, const std::function<bool()>& done, int frames) {
    game.HoldKey(DIK_RIGHT);
    const bool reached =
        game.StepUntil([&] { return done() || game.State() != game_state::kPlaying; }, frames);
    game.ReleaseKey(DIK_RIGHT);
    return reached && done();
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

}  // namespace tavrel::test
