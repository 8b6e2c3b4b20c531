#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "engine/GameEngine.h"
#include "platform/Rect.h"

namespace tavrel {

// A room to play in without a level file: the tests and benchmarks put a
// running engine straight into the playing state with these walls and objects,
// as a level load would, and read the play state back.
struct RoomSpec {
    int level = 1;
    std::string background = "room.jpg";
    std::vector<Rect> walls;
    std::vector<std::unique_ptr<Actor>> actors;
    int heroLeft = 100;
    int heroTop = 300;
    int heroState = PlayerState::Idle;
    bool entering = false;  // the entering-level effect runs first
};

class PlayRoom {
  public:
    // False when the background or the hero cannot be loaded.
    static bool Enter(GameEngine& engine, RoomSpec room);

    static float FallDistance(const GameEngine& e) { return e.play_.fallDistance; }
    static void SetFallDistance(GameEngine& e, float pixels) { e.play_.fallDistance = pixels; }
    static float HeadBumpTimer(const GameEngine& e) { return e.play_.headBumpTimer; }
    static float JumpProgress(const GameEngine& e) { return e.play_.jumpProgress; }
    static float JumpHeight(const GameEngine& e) { return e.play_.jumpHeight; }
    // The object carrying him, null when none does.
    static Actor* Platform(const GameEngine& e) {
        return e.play_.onPlatform ? e.play_.platform : nullptr;
    }
    static int NoFallDamage(const GameEngine& e) { return e.play_.noFallDamage; }
    static int KeepEnergy(const GameEngine& e) { return e.play_.keepEnergy; }
    static int DoorPass(const GameEngine& e) { return e.play_.doorPass; }
    static void SetDoorPass(GameEngine& e, int on) { e.play_.doorPass = on; }
    static int Entering(const GameEngine& e) { return e.play_.entering; }
    static const Rect& Bounds(const GameEngine& e) { return e.level_.bounds; }
    static NodeList<Actor>& Actors(GameEngine& e) { return e.level_.actors[e.level_.part]; }
    static void SetCurrentActor(GameEngine& e, Actor* a) { e.play_.currentActor = a; }
    static void SetLevel(GameEngine& e, int level) { e.level_.number = level; }
    static void SetLevelPart(GameEngine& e, int part) { e.level_.part = part; }
    static Actor* CurrentActor(const GameEngine& e) { return e.play_.currentActor; }
    static void Place(GameEngine& e, float x, float y) { e.GetCollision().PlacePlayer(x, y); }
    // Before the object he rides is taken away.
    static void LeavePlatform(GameEngine& e) {
        e.play_.onPlatform = 0;
        e.play_.platform = nullptr;
    }
};

}  // namespace tavrel
