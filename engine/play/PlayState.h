#pragma once

#include <cstdint>

#include "actors/Player.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionMenu;
class Actor;

// What the playing state keeps across frames about the hero in his room: what
// holds him, his jump and fall, the object at hand, the rides and clocks the
// touch rules run, and the developer keys. The engine owns one; the touch and
// actor rules reach it through their PlayContext.
struct PlayState {
    // Clears what every level start clears (the entering effect and the object
    // at hand are set by the load itself).
    void ResetForLevel();
    // Whether what carries him still does: only while he stands or walks with
    // his feet within two pixels of it. Lets go of it otherwise.
    bool StillCarried(const Player& hero);

    // Ladders, ropes and what carries him: the object and its left and top
    // edges when he boarded, or where it stood last frame.
    int onLadder = 0;
    int onRope = 0;
    // He stands on top of something he can climb down.
    int climbSupport = 0;
    int onPlatform = 0;
    Actor* platform = nullptr;
    int platformLeft = 0;
    int platformTop = 0;

    // The jump's rise so far and its height, the fall so far, and how long
    // his head has pressed on a ceiling.
    float jumpProgress = 0.0f;
    float jumpHeight = Player::kJumpHeight;
    float fallDistance = 0.0f;
    float headBumpTimer = 0.0f;

    // The teleport effect a level start plays over him.
    int entering = 0;
    int enteringReverse = 0;
    float enteringFrame = 0.0f;
    float enteringDelay = 0.0f;

    // The object the action key operates now and the menu last offered.
    Actor* currentActor = nullptr;
    ActionMenu* currentMenu = nullptr;
    // The touch switch he stands on, kept across frames.
    Actor* lastTouchSwitch = nullptr;
    // Set while the car's ride runs: the hero waits out of sight.
    int specialAction = 0;
    // The armed order lock's delay before it opens what it guards.
    float orderLockTimer = 0.0f;
    // The destination's own rectangle while it plays over the pad.
    Rect teleportDestRect;

    // Developer keys, with left Control and left Shift: H refills his energy on
    // release, L completes the level, F stops fall damage, I keeps his energy,
    // W lets him through doors for a while.
    int devKeysHeld = 0;
    int devKeyH = 0;
    int devKeyL = 0;
    int noFallDamage = 0;
    int keepEnergy = 0;
    int doorPass = 0;
    uint64_t doorPassStart = 0;
};

}  // namespace tavrel
