// The touch rules of holes, water and gas: the objects that can kill or poison
// him without being hazards. Developer key I does not protect him from them.
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/touch/TouchRules.h"
#include "objects/holes/Hole.h"
#include "objects/water/GasClouds.h"

namespace tavrel {

// Only standing on it: an open hole of the first kind takes his life and
// holds him up where he fell in; one of the second kind ("hole2.png") holds
// him only once closed, and while open lets him fall through.
void TouchHole(TouchTurn& turn, PlayContext& play) {
    Hole* hole = As<Hole>(turn.object);
    if (!hole || turn.side != RectSide::Bottom)
        return;
    if (hole->IsSecondKind()) {
        if (!hole->IsClosed())
            return;
    } else {
        hole->Touch(&play.hero, nullptr);
    }
    StandOn(turn);
    play.hero.SetState(PlayerState::Walking);
}

void TouchWater(TouchTurn& turn, PlayContext& play) {
    turn.object.Touch(&play.hero, play.engine.GetFrameTimer());
}

void TouchGas(TouchTurn& turn, PlayContext& play) {
    GasClouds* gas = As<GasClouds>(turn.object);
    if (!gas || !gas->IsActive())
        return;
    if (gas->IsInGas(play.hero))
        gas->Touch(&play.hero, play.engine.GetFrameTimer());
    if (gas->IsAtDescent(play.hero))
        OfferObject(*gas, "Menu not found", play);
}

}  // namespace tavrel
