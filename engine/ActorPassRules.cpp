// The engine's rules for single types in the actor pass: links between
// objects that the objects themselves do not know of.
#include "engine/ActorPassRules.h"

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "engine/PlayContext.h"
#include "objects/terrain/PushBox.h"

namespace tavrel {

namespace at = ActorType;

int PassTouchSwitch(Actor& actor, PlayContext& play) {
    const ActionActor* trigger = As<ActionActor>(actor);
    if (trigger && trigger->GetMenuID() == 0)
        play.engine.CollideActorWithActors(actor);
    return 1;
}

int PassExplosive(Actor& actor, PlayContext& play) {
    if (play.part != 0 || (play.level != 18 && play.level != 25))
        return 1;
    const int lit = play.level == 18 ? at::Mouse : at::RollingBall;
    int pos = 0;
    Actor* other = play.engine.GetNextActorHit(&pos, &actor);
    if (other && other->GetType() == lit)
        actor.Touch(other, nullptr);
    return 1;
}

int PassMouse(Actor& actor, PlayContext& play) {
    if (play.level != 25)
        return 1;
    int pos = 0;
    Actor* other = play.engine.GetNextActorHit(&pos, &actor);
    if (!other || other->GetType() != at::ActionActor)
        return 1;
    if (const ActionActor* usable = As<ActionActor>(other); usable && !usable->IsActive())
        actor.Touch(other, nullptr);
    return 1;
}

int PassPushBox(Actor& actor, PlayContext& play) {
    const PushBox* box = As<PushBox>(actor);
    if (!box || box->GetState() != 1)
        return 1;
    play.engine.CollideActorWithWalls(actor);
    play.engine.CollideActorWithActors(actor);
    play.engine.ApplyActorGravity(actor);
    return 1;
}

}  // namespace tavrel
