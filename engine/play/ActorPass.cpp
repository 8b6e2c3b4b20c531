// Every frame each object of the current part gets its engine rule, then
// moves and draws itself: list order is drawing order.
#include "engine/play/ActorPass.h"

#include "actors/Hazard.h"
#include "engine/GameEngine.h"
#include "engine/PlayContext.h"
#include "engine/TypeTable.h"
#include "engine/levels/LevelRules.h"
#include "engine/play/MakePlayContext.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// Eggs and bullets live only while their hazard is active.
bool IsSpentProjectile(Actor& a) {
    if (!HasTypeFlag(a.GetType(), type_flag::kSpentWhenInactive))
        return false;
    const Hazard* hazard = As<Hazard>(a);
    return hazard && !hazard->IsActive();
}

}  // namespace

int ActorPass::Run(int teleporting) {
    GameEngine& engine = engine_;
    LoadedLevel& level = engine.level_;
    NodeList<Actor>& list = level.actors[level.part];
    GraphicsEngine& gfx = *engine.services_.GetGraphicsEngine();
    SoundEngine& sfx = *engine.services_.GetSoundEngine();
    FrameTimer& timer = *engine.services_.GetFrameTimer();
    PlayContext play = MakePlayContext(engine);
    play.teleporting = teleporting;

    // Actors appended on the way wait for the next frame.
    const int count = list.GetCount();
    ListNode<Actor>* node = list.GetHead();
    for (int i = 0; i < count && node; ++i, node = node->GetNext()) {
        Actor* actor = node->GetData();
        if (!actor) {
            engine.RequestExit("pActor is NULL");
            return 0;
        }
        const TypeRow& row = TypeRowFor(actor->GetType());
        if (teleporting
                ? (actor == engine.play_.currentActor || (row.flags & type_flag::kSkipInTeleport))
                : (row.flags & type_flag::kSkipInPlay) != 0) {
            continue;
        }
        const bool hiddenLift = level_rules::RunsHiddenInCastle(level.number, level.part) &&
                                (row.flags & type_flag::kRunsHiddenInCastle);
        if (actor->IsHidden() && !hiddenLift)
            continue;
        // The type's own rule, where the type table names one.
        if (row.pass && !row.pass(*actor, play))
            return 0;

        const Rect hero = engine.m_pPlayer->GetRect();
        actor->SetListenerPos(hero.left + 8, hero.top + 15);
        if (!actor->Update(gfx, sfx, timer)) {
            if (teleporting)
                engine.RequestExit("Actor Update failed");
            return 0;
        }
    }

    // Spent eggs and bullets go; the walk starts again after each.
    for (bool removed = true; removed;) {
        removed = false;
        int i = 0;
        for (ListNode<Actor>* n = list.GetHead(); n; n = n->GetNext(), ++i) {
            Actor* actor = n->GetData();
            if (!actor || !IsSpentProjectile(*actor))
                continue;
            if (engine.services_.IsSoundOn()) {
                int sound = actor->GetSound1();
                sfx.ReleaseSound(sound);
            }
            if (!list.DeleteNode(i)) {
                engine.RequestExit(teleporting ? "Can't delete Node" : "Can't delete the Node");
                return 0;
            }
            removed = true;
            break;
        }
    }
    return 1;
}

}  // namespace tavrel
