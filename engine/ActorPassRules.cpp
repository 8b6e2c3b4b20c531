// The engine's rules for single types in the actor pass: links between
// objects that the objects themselves do not know of.
#include "engine/ActorPassRules.h"

#include <memory>
#include <new>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/PlayContext.h"
#include "engine/levels/LevelRules.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/machines/Car.h"
#include "objects/machines/GolfBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/terrain/PushBox.h"
#include "objects/traps/MovingMine.h"
#include "platform/FrameTimer.h"
#include "platform/Log.h"

namespace tavrel {

namespace at = ActorType;

namespace {

// A failure of the pass: the teleporting state asks for the exit itself, the
// playing state only ends its frame.
int Fail(PlayContext& play, const char* teleportingText) {
    if (play.teleporting)
        play.engine.RequestExit(teleportingText);
    return 0;
}

// Memory running out is told apart: logged while playing, an exit while teleporting.
int OutOfMemory(PlayContext& play, const char* playingLine, const char* teleportingText) {
    if (play.teleporting) {
        play.engine.RequestExit(teleportingText);
    } else if (Log* log = play.engine.GetLog()) {
        log->Write(playingLine);
    }
    return 0;
}

// An egg or a bullet made during play: the engine's sound flag, then its
// set-up.
template <class Spawned>
std::unique_ptr<Spawned> Spawn(PlayContext& play) {
    std::unique_ptr<Spawned> actor(new (std::nothrow) Spawned);
    if (actor)
        actor->SetSoundEnabled(play.soundOn);
    return actor;
}

template <class Spawned>
int SetUpSpawned(Spawned& actor, PlayContext& play) {
    return actor.SetUp(play.engine.GetGraphicsEngine(), play.engine.GetSoundEngine(), 0);
}

// Placed by its rectangle and appended behind the part's other actors, so it
// is first moved and drawn in the next frame.
int Append(std::unique_ptr<Actor> actor, const Rect& r, PlayContext& play) {
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    return play.engine.Level().actors[play.part].AddNode(std::move(actor));
}

// Whether `type` is one of `passed`.
template <size_t N>
bool IsOneOf(int type, const int (&passed)[N]) {
    for (int t : passed) {
        if (t == type)
            return true;
    }
    return false;
}

// What stops a falling egg or bullet: a wall, the first object it overlaps
// unless that lets it through, or the edge of the play area.
template <class LetsThrough>
bool MeetsSomething(Actor& projectile, PlayContext& play, LetsThrough letsThrough) {
    Rect wall;
    int pos = 0;
    if (play.collision.GetNextWallHit(wall, &pos, &projectile))
        return true;
    pos = 0;
    if (Actor* other = play.collision.GetNextActorHit(&pos, &projectile);
        other && !letsThrough(*other))
        return true;
    const Rect& b = play.levelBounds;
    return projectile.GetOutsideSide(b.left, b.top, b.right, b.bottom) != RectSide::None;
}

}  // namespace

int PassTouchSwitch(Actor& actor, PlayContext& play) {
    const ActionActor* trigger = As<ActionActor>(actor);
    if (trigger && trigger->GetMenuID() == 0)
        play.collision.CollideActorWithActors(actor);
    return 1;
}

int PassExplosive(Actor& actor, PlayContext& play) {
    if (!level_rules::HasLitExplosive(play.level, play.part))
        return 1;
    const int lit = level_rules::ExplosiveLitByMouse(play.level) ? at::Mouse : at::RollingBall;
    int pos = 0;
    Actor* other = play.collision.GetNextActorHit(&pos, &actor);
    if (other && other->GetType() == lit)
        actor.Touch(other, nullptr);
    return 1;
}

int PassMouse(Actor& actor, PlayContext& play) {
    if (!level_rules::MouseTouchesObjects(play.level))
        return 1;
    int pos = 0;
    Actor* other = play.collision.GetNextActorHit(&pos, &actor);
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
    play.collision.CollideActorWithWalls(actor);
    play.collision.CollideActorWithActors(actor);
    play.collision.ApplyActorGravity(actor);
    return 1;
}

int PassEagle(Actor& actor, PlayContext& play) {
    Eagle* eagle = As<Eagle>(actor);
    if (!eagle || !(eagle->GetPeriod() < eagle->GetClock()))
        return 1;
    std::unique_ptr<EagleEgg> egg = Spawn<EagleEgg>(play);
    if (!egg)
        return OutOfMemory(play, "Out of Memory.\n", "pEgg is NULL: Out of Memory");
    if (!SetUpSpawned(*egg, play))
        return Fail(play, "Actor SetUp failed");
    const Rect r = eagle->GetRect();
    if (!Append(std::move(egg), {r.left + 25, r.bottom + 2, r.left + 33, r.bottom + 12}, play))
        return Fail(play, "Can't add Node");
    eagle->SetClock(0.0f);
    return 1;
}

int PassEagleEgg(Actor& actor, PlayContext& play) {
    EagleEgg* egg = As<EagleEgg>(actor);
    if (!egg || !egg->IsActive() || egg->IsBreaking())
        return 1;
    // Ladders, ropes, items and pads let it fall on, and a gravel pile until
    // the egg is low on the screen.
    const int bottom = egg->GetRect().bottom;
    const bool hit = MeetsSomething(*egg, play, [bottom](const Actor& other) {
        static constexpr int kPassed[] = {at::Ladder, at::Rope, at::Item, at::Teleport,
                                          at::TeleportDest};
        return IsOneOf(other.GetType(), kPassed) ||
               (other.GetType() == at::GravelPile && bottom <= 225);
    });
    if (hit)
        egg->Break();
    return 1;
}

int PassShooter(Actor& actor, PlayContext& play) {
    Shooter* shooter = As<Shooter>(actor);
    if (!shooter || !(shooter->GetInterval() < shooter->GetTimer()))
        return 1;
    // Both or none: the pair is made only when both could be.
    std::unique_ptr<ShooterBullet> left = Spawn<ShooterBullet>(play);
    std::unique_ptr<ShooterBullet> right = Spawn<ShooterBullet>(play);
    if (!left || !right)
        return OutOfMemory(play, "Out of memory.\n", "pBullet is NULL, Out of Memory");
    if (!SetUpSpawned(*left, play) || !SetUpSpawned(*right, play))
        return Fail(play, "Actor SetUp failed");
    const Rect r = shooter->GetRect();
    left->SetDirection(0);
    right->SetDirection(1);
    if (!Append(std::move(left), {r.left - 7, r.bottom + 1, r.left + 5, r.bottom + 9}, play) ||
        !Append(std::move(right), {r.right - 5, r.bottom + 1, r.right + 7, r.bottom + 9}, play)) {
        return Fail(play, "Can't add Node");
    }
    shooter->SetTimer(0.0f);
    shooter->RequestSound1();
    return 1;
}

int PassShooterBullet(Actor& actor, PlayContext& play) {
    ShooterBullet* bullet = As<ShooterBullet>(actor);
    if (!bullet || !bullet->IsActive() || bullet->IsHit())
        return 1;
    // Ladders, ropes, items, other bullets, plain usable objects, the safe's
    // code picture and pads let it fly on.
    const bool hit = MeetsSomething(*bullet, play, [](const Actor& other) {
        static constexpr int kPassed[] = {at::Ladder,        at::Rope,        at::Item,
                                          at::ShooterBullet, at::ActionActor, at::SafeCodePicture,
                                          at::Teleport,      at::TeleportDest};
        return IsOneOf(other.GetType(), kPassed);
    });
    if (hit)
        bullet->StartHit();
    return 1;
}

int PassMovingMine(Actor& actor, PlayContext& play) {
    MovingMine* mine = As<MovingMine>(actor);
    if (!mine || !mine->IsExploding())
        return 1;
    const float energy = play.hero.GetEnergy();
    mine->Touch(&play.hero, play.engine.GetFrameTimer());
    if (play.state.keepEnergy) {
        play.hero.SetEnergy(energy);
        play.hero.SetDead(0);
    }
    return 1;
}

namespace {

// The rate and bound of the delay, in timer units: about 0.71 s.
constexpr float kLockRate = 150.0f;
constexpr float kLockDelay = 106.0f;

// A guarded actor by its fixed place; a level whose part holds fewer actors
// logs it and goes on.
void OpenGuarded(PlayContext& play, Actor& lock, int part, int index) {
    if (Actor* guarded = play.engine.Level().ActorAt(part, index)) {
        guarded->Activate(&lock);
        return;
    }
    if (Log* log = play.engine.GetLog())
        log->Write("->Actor not found.\n");
}

}  // namespace

int PassOrderLock(Actor& actor, PlayContext& play) {
    OrderLock* lock = As<OrderLock>(actor);
    if (!lock)
        return 1;
    if (lock->TakeUnhandledCondition())
        play.engine.GetServices().ShowError("Unhandled condition.");
    if (!lock->IsArmed() || !lock->IsActive())
        return 1;
    const level_rules::OrderLockOpening opens = level_rules::OrderLockOpens(play.level);
    if (opens.delayed) {
        float& timer = play.state.orderLockTimer;
        const FrameTimer* frames = play.engine.GetFrameTimer();
        timer += kLockRate * (frames ? frames->GetFrameTime() : 0.0f);
        if (timer <= kLockDelay)
            return 1;
    }
    OpenGuarded(play, *lock, opens.first.part, opens.first.index);
    if (opens.second)
        OpenGuarded(play, *lock, opens.second->part, opens.second->index);
    if (opens.delayed)
        play.state.orderLockTimer = 0.0f;
    lock->SetActive(0);
    return 1;
}

namespace {

// Activates the object's targets once it asks for it.
template <class T>
void ServePending(T& object, PlayContext& play) {
    if (object.IsActivatePending()) {
        play.engine.ActivateTargets(&object);
        object.SetActivatePending(0);
    }
}

}  // namespace

int PassActivatePending(Actor& actor, PlayContext& play) {
    using level_rules::PendingActivation;
    const PendingActivation pending = level_rules::PendingActivationOf(play.level);
    if (pending == PendingActivation::GolfBall) {
        if (GolfBall* ball = As<GolfBall>(actor))
            ServePending(*ball, play);
    } else if (pending == PendingActivation::SwitchCube18) {
        if (SwitchCubeLevel18* cube = As<SwitchCubeLevel18>(actor))
            ServePending(*cube, play);
    } else if (pending == PendingActivation::SwitchCube24) {
        if (SwitchCubeLevel24* cube = As<SwitchCubeLevel24>(actor)) {
            ServePending(*cube, play);
            // The rolling ball stops at the first actor in its way.
            int pos = 0;
            if (cube->IsBallMoving() && play.collision.GetNextActorHit(&pos, cube))
                cube->StopBall();
        }
    }
    return 1;
}

int PassCar(Actor& actor, PlayContext& play) {
    const Car* car = As<Car>(actor);
    if (!car || !play.state.specialAction || car->IsDriving())
        return 1;
    play.state.specialAction = 0;
    const auto [x, bottom] = level_rules::CarRideEnd(play.level);
    play.hero.SetRect(x, bottom - 30, x + 17, bottom);
    play.hero.SetPosition(static_cast<float>(x), static_cast<float>(bottom - 30));
    return 1;
}

}  // namespace tavrel
