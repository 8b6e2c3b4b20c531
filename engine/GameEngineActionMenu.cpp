// The object the action key operates and its menu; the action menu itself
// runs in engine/play/ActionMenuStep.cpp.
#include "actors/ActionActor.h"
#include "engine/GameEngine.h"

namespace tavrel {

void GameEngine::SetCurrentActor(Actor* actor) {
    play_.currentActor = actor;
    const ActionActor* usable = As<ActionActor>(actor);
    play_.currentMenu = usable ? usable->GetMenu() : nullptr;
}

}  // namespace tavrel
