// Every frame each object of the current part gets its engine rule, then
// moves and draws itself: list order is drawing order.
#include <memory>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "engine/GameEngine.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace at = ActorType;

// Never updated nor drawn while playing: markers and invisible helpers.
bool SkippedInPlay(int type) {
    return type == at::TeleportDest || type == at::Ladder || type == at::Hazard ||
           type == at::InvisibleWall || type == at::SavePoint;
}

bool SkippedInTeleport(int type) {
    return type == at::TeleportDest || type == at::Ladder || type == at::Hazard;
}

// Eggs and bullets live only while their hazard is active.
bool IsSpentProjectile(Actor& a) {
    const int type = a.GetType();
    if (type != at::EagleEgg && type != at::ShooterBullet)
        return false;
    return a.IsHazard() && !static_cast<Hazard&>(a).IsActive();
}

}  // namespace

// An egg or a bullet made during play joins the part's list behind the rest,
// so it is first moved and drawn in the next frame. Used by the eagle and
// shooter rules, which come with those classes.
template <class Spawned>
int AppendSpawned(NodeList<Actor>& list, std::unique_ptr<Spawned> actor, const Rect& r, int soundOn,
                  GraphicsEngine& gfx, SoundEngine& sfx) {
    actor->SetSoundEnabled(soundOn);
    if (!actor->SetUp(&gfx, &sfx, 0))
        return 0;
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    return list.AddNode(std::move(actor));
}

int GameEngine::RunActorPass(int teleporting) {
    NodeList<Actor>& list = m_ActorLists[m_nLevelPart];
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    SoundEngine& sfx = *m_pSoundEngine;
    FrameTimer& timer = *m_pFrameTimer;

    // Actors appended on the way wait for the next frame.
    const int count = list.GetCount();
    ListNode<Actor>* node = list.GetHead();
    for (int i = 0; i < count && node; ++i, node = node->GetNext()) {
        Actor* actor = node->GetData();
        if (!actor) {
            RequestExit("pActor is NULL");
            return 0;
        }
        const int type = actor->GetType();
        if (teleporting ? (actor == m_pCurrentActor || SkippedInTeleport(type))
                        : SkippedInPlay(type)) {
            continue;
        }
        const bool hiddenLift = m_nLevel == 25 && m_nLevelPart == 2 && type == at::AnimatedLift;
        if (actor->IsHidden() && !hiddenLift)
            continue;

        int pos = 0;
        switch (type) {
            case at::PushBox:
                // Free to fall: walls, objects, then gravity. Its state comes with its class.
                break;
            case at::Trigger:
                if (actor->HasActionMenu() && static_cast<ActionActor*>(actor)->GetMenuID() == 0) {
                    CollideActorWithActors(*actor);
                }
                break;
            case at::Eagle:
            case at::EagleEgg:
            case at::Shooter:
            case at::ShooterBullet:
            case at::SwitchCube:
            case at::GolfBall:
            case at::OrderLock:
            case at::Car:
            case at::MovingMine:
                // Their rules read their own clocks and flags and come with their classes.
                break;
            case at::Explosive:
                if (m_nLevelPart == 0 && (m_nLevel == 18 || m_nLevel == 25)) {
                    const int lit = m_nLevel == 18 ? at::Mouse : at::RollingBall;
                    Actor* other = GetNextActorHit(&pos, actor);
                    if (other && other->GetType() == lit)
                        actor->Touch(other, nullptr);
                }
                break;
            case at::Mouse:
                if (m_nLevel == 25) {
                    Actor* other = GetNextActorHit(&pos, actor);
                    if (other && other->GetType() == at::ActionActor && other->HasActionMenu() &&
                        !static_cast<ActionActor*>(other)->IsActive()) {
                        actor->Touch(other, nullptr);
                    }
                }
                break;
            default:
                break;
        }

        const Rect hero = m_pPlayer->GetRect();
        actor->SetListenerPos(hero.left + 8, hero.top + 15);
        if (!actor->Update(gfx, sfx, timer)) {
            if (teleporting)
                RequestExit("Actor Update failed");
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
            if (m_bSoundOn) {
                int sound = actor->GetSound1();
                sfx.ReleaseSound(sound);
            }
            if (!list.DeleteNode(i)) {
                RequestExit(teleporting ? "Can't delete Node" : "Can't delete the Node");
                return 0;
            }
            removed = true;
            break;
        }
    }
    return 1;
}

}  // namespace tavrel
