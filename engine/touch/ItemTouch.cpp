// The touch rules of items, which he picks up, and of exit pads, which end
// the level or start a teleport.
#include "actors/ActionActor.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "actors/TeleportDest.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/screens/Screens.h"
#include "engine/touch/TouchRules.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {

void TouchItem(TouchTurn& turn, PlayContext& play) {
    Item* picked = As<Item>(turn.object);
    if (!picked || picked->IsTaken())
        return;
    Item& item = *picked;
    item.SetTaken();
    item.SetHidden(1);
    GameEngine& engine = play.engine;
    engine.ShowBanner(item.GetName(), 1);
    // Food is counted, never carried.
    const std::string& name = item.GetName();
    if (EqualNoCase(name, "Milk")) {
        engine.GetInventory().SetFood(0, engine.GetInventory().GetFood(0) + 1);
    } else if (EqualNoCase(name, "Cake")) {
        engine.GetInventory().SetFood(1, engine.GetInventory().GetFood(1) + 1);
    } else if (EqualNoCase(name, "Hamburger")) {
        engine.GetInventory().SetFood(2, engine.GetInventory().GetFood(2) + 1);
    } else if (!engine.GetInventory().AddItemToInventory(play.part, turn.position)) {
        engine.RequestExit("AddItemToInventory failed");
        turn.endPass = true;
    }
}

void TouchExitPad(TouchTurn& turn, PlayContext& play) {
    // Only standing wholly on the pad counts.
    const Rect o = turn.obj;
    if (play.hero.GetOutsideSide(o.left, o.top, o.right, o.bottom) != RectSide::None)
        return;
    ActionActor* usable = As<ActionActor>(turn.object);
    if (!usable)
        return;
    ActionActor& pad = *usable;
    GameEngine& engine = play.engine;
    const int32_t* part = ActionActor::GetListEntry(pad.GetTargetPartList(), 0);
    const int32_t* actor = ActionActor::GetListEntry(pad.GetTargetActorList(), 0);
    if (!part || !actor) {
        if (!engine.GetScreens().end.InitLevelCompleted())
            engine.RequestExit("InitCongratulations failed");
        turn.endPass = true;
        return;
    }
    play.state.currentActor = &pad;
    TeleportDest* dest = FindTeleportDest(pad, engine);
    if (!dest) {
        engine.RequestExit("TeleportDest not found");
        turn.endPass = true;
        return;
    }
    // The departure sparkle plays backwards over the pad; the teleporting
    // state puts the destination back in its place for the arrival.
    dest->ClearFinished();
    dest->Play(1);
    play.state.teleportDestRect = dest->GetRect();
    dest->SetRect(o.left, o.top, o.right, o.bottom);
    if (play.soundOn)
        engine.GetSoundEngine()->Play(pad.GetSound1(), 0);
    play.state.fallDistance = 0.0f;
    engine.SetGameState(game_state::kTeleporting);
    turn.position = -1;
}

TeleportDest* FindTeleportDest(ActionActor& pad, GameEngine& engine) {
    const int32_t* part = ActionActor::GetListEntry(pad.GetTargetPartList(), 0);
    const int32_t* actor = ActionActor::GetListEntry(pad.GetTargetActorList(), 0);
    if (!part || !actor)
        return nullptr;
    // A target of another class is no destination.
    return As<TeleportDest>(engine.Level().ActorAt(*part - 1, *actor - 1));
}

}  // namespace tavrel
