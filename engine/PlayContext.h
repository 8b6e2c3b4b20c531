#pragma once

#include "engine/play/Collision.h"
#include "engine/play/PlayState.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionMenu;
class Actor;
class GameEngine;
class Player;

// What the per-type rules of the touch pass and the actor pass see of the
// running game: the hero, the level and part, and the play state they read
// and write. The engine's public operations (ActivateTargets, RequestExit,
// ShowBanner, the inventory) are reached through `engine`.
struct PlayContext {
    GameEngine& engine;
    Player& hero;
    PlayState& state;
    int level;  // 1..25
    int part;   // 0-based
    int soundOn;
    Rect levelBounds;
    int selectSound;
    // The actor pass runs in the teleporting state, whose failures are worded apart.
    int teleporting = 0;
    // The walls and solid objects against the hero and the loose objects.
    Collision collision;
};

}  // namespace tavrel
