/*
 * Clears the hero's carried state and developer keys at a level start, and lets go of what carries
 * him once he leaves it. onPlatform and platform change together here.
 */
#include "engine/play/PlayState.h"

#include "actors/Player.h"

namespace tavrel {

void PlayState::ResetForLevel() {
    onRope = 0;
    onLadder = 0;
    fallDistance = 0.0f;
    headBumpTimer = 0.0f;
    orderLockTimer = 0.0f;
    onPlatform = 0;
    platform = nullptr;
    devKeysHeld = 0;
    devKeyH = 0;
    devKeyL = 0;
    noFallDamage = 0;
    doorPass = 0;
    keepEnergy = 0;
}

bool PlayState::StillCarried(const Player& hero) {
    const int s = hero.GetState();
    if (s != PlayerState::Idle && s != PlayerState::Walking) {
        onPlatform = 0;
        platform = nullptr;
    }
    if (onPlatform && platform) {
        const Rect r = hero.GetRect();
        // His rectangle is tested two pixels lower, so feet at 100 reach down to 102.
        if (!platform->Intersects(r.left, r.top + 2, r.right, r.bottom + 2)) {
            onPlatform = 0;
            platform = nullptr;
        }
    }
    return onPlatform && platform;
}

}  // namespace tavrel
