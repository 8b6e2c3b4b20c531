// The touch rules of solid objects and ground objects: they stop the hero,
// hold him up, carry him or throw him up.
#include "actors/ActionActor.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/MoverSurface.h"
#include "engine/touch/TouchRules.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/platforms/MotorMover.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Spring.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

}  // namespace

void TouchObstacle(TouchTurn& turn, PlayContext& play) {
    Block(turn, play);
}

void TouchMetalBridge(TouchTurn& turn, PlayContext& play) {
    MetalBridge* bridge = As<MetalBridge>(turn.object);
    if (!bridge)
        return;
    // Not laid yet: only its place, with a menu.
    if (bridge->IsActive()) {
        OfferObject(*bridge, "Menu not found", play);
        return;
    }
    // Laid, he walks on it from whichever side he comes.
    play.hero.SetState(ps::Walking);
    turn.y -= static_cast<float>(turn.dyB);
}

void TouchCrumblingTile(TouchTurn& turn, PlayContext& play) {
    CrumblingTile* tile = As<CrumblingTile>(turn.object);
    if (!tile || tile->IsDone())
        return;
    Block(turn, play);
    tile->Touch(&play.hero, play.engine.GetFrameTimer());
}

void TouchSinkingPlatform(TouchTurn& turn, PlayContext& play) {
    // It counts his time on it before he is placed.
    turn.object.Touch(&play.hero, play.engine.GetFrameTimer());
    Block(turn, play);
    Ride(turn.object, play);
}

void TouchStrip(TouchTurn& turn, PlayContext& play) {
    Block(turn, play);
    Ride(turn.object, play);
}

void TouchSpring(TouchTurn& turn, PlayContext& play) {
    Spring* spring = As<Spring>(turn.object);
    if (!spring || turn.side != RectSide::Bottom || turn.heroState != ps::Falling) {
        Block(turn, play);
        return;
    }
    // Landing on it: the play frame makes him rise its bounce height.
    play.state.jumpProgress = 0.0f;
    play.state.jumpHeight = static_cast<float>(spring->GetBounceHeight());
    spring->Touch(&play.hero, play.engine.GetFrameTimer());
    play.hero.SetState(ps::Jumping);
    turn.y = static_cast<float>(turn.obj.top - 32);
}

void TouchMotorMover(TouchTurn& turn, PlayContext& play) {
    const Rect& o = turn.obj;
    const auto surface = MoverSurface(play.level, o);
    if (!surface) {
        Block(turn, play);
        return;
    }
    Player& hero = play.hero;
    // A mover is offered only with a menu: movers may carry none (the sample
    // levels' do), and a file naming none must not end the game.
    if (MotorMover* mover = As<MotorMover>(turn.object);
        mover && mover->IsActive() && mover->GetMenu() &&
        hero.GetOutsideSide(o.left, o.top, o.right, o.bottom) == RectSide::None) {
        OfferObject(*mover, "menu not found", play);
    }
    if (StandsOnMoverSurface(hero, *surface)) {
        turn.y = static_cast<float>(surface->top - 31);
        if (turn.heroState == ps::Falling)
            hero.SetState(ps::Walking);
        Ride(turn.object, play);
    }
}

}  // namespace tavrel
