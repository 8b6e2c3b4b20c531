// What carries the hero moves him with it: a lift, a mover or a platform by
// its own step, a strip at its own speed; against a wall or the play area's
// edge he stays, and a platform gives way.
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "engine/play/PlayFrame.h"
#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

constexpr float kStripSpeed = 50.0f;
constexpr float kLiftSqueezeDamage = 1.0f;

// The platform gives way: it turns back and sits just under the hero, who
// stays where he was (squeezed when `hurt`).
void GiveWay(Player& hero, Actor& platform, const Rect& saved, bool hurt) {
    hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
    if (hurt)
        hero.TakeDamage(kLiftSqueezeDamage, &platform);
    platform.ToggleDirection();
    const Rect now = platform.GetRect();
    const int top = saved.bottom + 1;
    platform.SetRect(now.left, top, now.right, top + now.Height());
    platform.SetPosition(platform.GetX(), static_cast<float>(top));
}

}  // namespace

void PlayFrame::CarryOnPlatform() {
    Player& hero = hero_;
    if (!play_.StillCarried(hero))
        return;
    Actor& platform = *play_.platform;
    const Rect& bounds = engine_.level_.bounds;
    const Rect p = platform.GetRect();
    const int dx = p.left - play_.platformLeft, dy = p.top - play_.platformTop;
    const Rect saved = hero.GetRect();
    float x = hero.GetX();
    const float y = hero.GetY();
    const bool strip = platform.GetType() == ActorType::Strip;
    Rect moved;
    if (strip) {
        x += (platform.GetDirection() == 1 ? kStripSpeed : -kStripSpeed) * timer_.GetFrameTime();
        moved = {static_cast<int>(x), saved.top, static_cast<int>(x) + Player::kWidth,
                 saved.bottom};
    } else {
        const int left = static_cast<int>(x) + dx, top = static_cast<int>(y) + dy;
        moved = {left, top, left + Player::kWidth, top + Player::kHeight};
    }
    hero.SetRect(moved.left, moved.top, moved.right, moved.bottom);

    // A strip that would carry him into a wall or out of the play area leaves
    // him where he was; a platform gives way.
    bool carried = true;
    const auto stop = [&](bool hurt) {
        carried = false;
        if (strip)
            hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
        else
            GiveWay(hero, platform, saved, hurt);
    };
    const bool liftUp = platform.GetType() == ActorType::Lift && platform.GetMotionAxis() == 2 &&
                        platform.GetDirection() == 0;
    if (liftUp || strip) {
        Rect wall;
        int pos = 0;
        if (engine_.GetCollision().GetNextWallHit(wall, &pos)) {
            stop(true);
        } else {
            pos = 0;
            Actor* hit = engine_.GetCollision().GetNextActorHit(&pos);
            if (hit && hit->GetType() == ActorType::Lift) {
                GiveWay(hero, platform, saved, true);
                carried = false;
            }
        }
    }
    if (carried && hero.GetOutsideSide(bounds.left, bounds.top, bounds.right, bounds.bottom) !=
                       RectSide::None) {
        stop(false);
    }
    if (carried)
        hero.SetPosition(x + static_cast<float>(dx), y + static_cast<float>(dy));
    const Rect now = platform.GetRect();
    play_.platformLeft = now.left;
    play_.platformTop = now.top;
}

}  // namespace tavrel
