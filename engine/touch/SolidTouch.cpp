// The touch rules of solid objects and ground objects: they stop the hero or hold him up.
#include "actors/ActionActor.h"
#include "actors/Player.h"
#include "engine/touch/TouchRules.h"
#include "objects/climbing/MetalBridge.h"

namespace tavrel {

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
    play.hero.SetState(PlayerState::Walking);
    turn.y -= static_cast<float>(turn.dyB);
}

}  // namespace tavrel
