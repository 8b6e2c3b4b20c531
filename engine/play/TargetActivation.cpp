// Activating an object's targets: each target reacts, and one that answers 1
// passes the activation on to its own targets before the next one is reached.
#include "engine/play/TargetActivation.h"

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "objects/switches/LightSwitches.h"
#include "platform/Log.h"

namespace tavrel {
namespace {

// Level data hold no cycle of targets that all pass on; a bound keeps a bad
// file from recursing without end.
constexpr int kMaxActivationDepth = 32;
// Nor do they hold long or branching lists: two targets that pass on, each
// naming both again, would reach 2^32 of them. One activation reaches at most
// this many, found or not, so no file can hold the frame.
constexpr int kMaxTargetsReached = 256;

}  // namespace

// The engine's entry for the touch rules, the menus and the screens.
void GameEngine::ActivateTargets(Actor* source) {
    TargetActivation(*this).Run(source);
}

void TargetActivation::Run(Actor* source) {
    int left = kMaxTargetsReached;
    Pass(source, 1, left);
}

void TargetActivation::Pass(Actor* source, int depth, int& left) {
    GameEngine& engine = engine_;
    if (!source)
        return;
    ActionActor* usable = As<ActionActor>(source);
    if (!usable) {
        // Only usable objects hold target lists.
        engine.services_.GetLog()->Write("->Actor has no targets.\n");
        return;
    }
    ActionActor& user = *usable;
    const ListNode<int32_t>* part = user.GetTargetPartList().GetHead();
    const ListNode<int32_t>* index = user.GetTargetActorList().GetHead();
    for (; part && index; part = part->GetNext(), index = index->GetNext()) {
        if (left <= 0) {
            if (left == 0)
                engine.services_.GetLog()->Write("->Activation passed on to too many targets.\n");
            left = -1;
            return;
        }
        --left;
        Actor* target = engine.level_.ActorAt(*part->GetData() - 1, *index->GetData() - 1);
        if (!target) {
            engine.services_.GetLog()->Write("->Actor not found.\n");
            continue;
        }
        const int result = target->Activate(source);
        if (result == 1) {
            if (depth < kMaxActivationDepth)
                Pass(target, depth + 1, left);
            else
                engine.services_.GetLog()->Write("->Activation passed on too deep.\n");
        }
        ShowBanner(*target, *source, result);
        if (LightSwitches* lights = As<LightSwitches>(target); lights && lights->IsWrong()) {
            engine.ShowBanner("Wrong combination", 0);
            lights->SetWrong(0);
        }
    }
}

// Well-known results go to the banner, without the pick-up sound. Some only
// change its text, which then shows for the rest of a banner already visible.
void TargetActivation::ShowBanner(const Actor& target, const Actor& source, int result) {
    GameEngine& engine = engine_;
    const LoadedLevel& level = engine.level_;
    namespace at = ActorType;
    const char* text = nullptr;
    bool show = true;
    switch (target.GetType()) {
        case at::Lift:
            text = "Lift activated";
            break;
        case at::Transporter:
            text = "Transporter activated";
            show = source.GetType() != at::ActionActor;
            break;
        case at::Drawbridge:
            text = "Drawbridge opened";
            break;
        case at::Door:
        case at::SlidingDoor:
            text = "Door opened";
            break;
        case at::Lamps:
            if (level_rules::LampsHaveBanner(level.number))
                text = "One lamp is activated";
            break;
        case at::MotorMover:
            text = level_rules::MoverBanner(level.number);
            show = level_rules::MoverBannerShown(level.number, level.part);
            break;
        case at::Strip:
            text = "Strip direction changed";
            break;
        case at::OrderLock:
            if (result != 0)
                text = "Wrong combination";
            break;
        default:
            break;
    }
    if (!text)
        return;
    if (show)
        engine.ShowBanner(text, 0);
    else
        engine.banner_.text = text;
}

}  // namespace tavrel
