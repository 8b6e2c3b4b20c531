#pragma once

#include "platform/Rect.h"

namespace tavrel {

class Actor;
class FrameTimer;
class Player;
class ScreenHost;
struct LoadedLevel;
struct PlayState;

// Walls and solid objects against the hero and the loose objects of the
// current part, his support and his fall damage. The engine makes one on the
// fly from its own level, hero, play state and frame timer; it owns nothing.
class Collision {
  public:
    // `host` activates the targets of a touch switch that a box presses.
    Collision(LoadedLevel& level, Player& hero, PlayState& play, FrameTimer& timer,
              ScreenHost& host)
        : level_(level), hero_(hero), play_(play), timer_(timer), host_(host) {}

    // Resumable searches of the current part: start at 0, go on after each
    // hit; *position is -1 when nothing more is found. A null actor is the hero.
    int GetNextWallHit(Rect& out, int* position, Actor* actor = nullptr);
    Actor* GetNextActorHit(int* position, Actor* asker = nullptr);
    void ApplyFallDamage();
    void CollidePlayerWithWalls();
    void BlockPlayer(Actor& obstacle);
    void CheckPlayerSupport();
    void ApplyActorGravity(Actor& actor);
    void CollideActorWithWalls(Actor& actor);
    void CollideActorWithActors(Actor& actor);
    // The hero's rectangle rebuilt from his float position: 17 x 30 at (x, y) truncated.
    void PlacePlayer(float x, float y);
    void HeadBump();

  private:
    bool RollingBallHits(const Actor& asker, const Actor& other) const;
    void LandPlayer(int wasFalling, bool fallDamage);
    // How a solid thing stops him: a wall lets a walker step up a ledge of two
    // pixels, a soft-landing object spares him the fall damage, and under an
    // object's corner a climber slips out the shallower way as a jumper does.
    struct SolidStop {
        bool stepUp;
        bool fallDamage;
        bool ladderUnderCorner;
    };
    void PushPlayerOut(const Rect& solid, const SolidStop& stop);

    LoadedLevel& level_;
    Player& hero_;
    PlayState& play_;
    FrameTimer& timer_;
    ScreenHost& host_;
};

}  // namespace tavrel
