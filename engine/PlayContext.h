#pragma once

#include "platform/Rect.h"

namespace tavrel {

class ActionMenu;
class Actor;
class GameEngine;
class Player;

// What the per-type rules of the touch pass and the actor pass see of the
// running game: the hero, the level and part, and the play state they read
// and write, bound to the engine's own fields for one pass. The engine's
// public operations (ActivateTargets, BlockPlayer, RequestExit, ShowBanner,
// the inventory) are reached through `engine`.
struct PlayContext {
    GameEngine& engine;
    Player& hero;
    int level;  // 1..25
    int part;   // 0-based
    int soundOn;
    // The object the action key operates now and the menu last offered.
    Actor*& currentActor;
    ActionMenu*& currentMenu;
    // The touch switch he stands on, kept across frames.
    Actor*& lastTouchSwitch;
    int& onLadder;
    int& onRope;
    // The object carrying him and its left and top edges when he boarded.
    int& onPlatform;
    Actor*& platform;
    int& platformLeft;
    int& platformTop;
    float& jumpProgress;
    float& jumpHeight;
    float& fallDistance;
    // The destination's own rectangle while it plays over the pad.
    Rect& teleportDestRect;
    // Developer keys I and W.
    int keepEnergy;
    int doorPass;
    const Rect& levelBounds;
    int selectSound;
    // The actor pass runs in the teleporting state, whose failures are worded apart.
    int teleporting = 0;
    // The armed order lock's delay before it opens what it guards.
    float& orderLockTimer;
    // Set while the car's ride runs: the hero waits out of sight.
    int& specialAction;
};

}  // namespace tavrel
