#pragma once

#include <optional>

namespace tavrel {

class FrameTimer;
class GameEngine;
class GraphicsEngine;
class InputEngine;
class Player;
class SoundEngine;
struct PlayState;

// One frame of the playing state, step by step in the order the game takes
// them. A step that returns a value ends the frame with it (0 fails it).
class PlayFrame {
  public:
    explicit PlayFrame(GameEngine& engine);
    int Run();

  private:
    using Ended = std::optional<int>;

    Ended DeveloperKeys();
    Ended MovementKeys();
    void ClimbKeys();
    Ended ScreenKeys();
    void Gravity();
    // The part of a long move that a wall stops.
    void StopAtFirstWall();
    void KeepInBounds();
    Ended Collide();
    void SettleWalking();
    Ended Draw();
    // Both draw or move him in the drawing step (EnteringEffect.cpp, PlatformCarry.cpp).
    int DrawEnteringEffect();
    void CarryOnPlatform();
    void AmbientSound();

    bool Held(int code) const;

    GameEngine& engine_;
    Player& hero_;
    PlayState& play_;
    InputEngine& input_;
    GraphicsEngine& gfx_;
    SoundEngine& sfx_;
    FrameTimer& timer_;
    const float ft_;
    // Where he stood when the frame began and where the keys and gravity take him.
    const float startX_, startY_;
    float x_, y_;
    bool noMove_ = true;
    // The level's entering effect and the car's ride hold him still.
    bool frozen_ = false;
};

}  // namespace tavrel
