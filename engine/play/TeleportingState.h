#pragma once

namespace tavrel {

class GameEngine;

// Teleporting: the sparkle plays backwards over the pad, the hero moves to the
// destination, and it plays forwards there. The part keeps living meanwhile.
class TeleportingState {
  public:
    explicit TeleportingState(GameEngine& engine) : engine_(engine) {}
    // One frame of it.
    void Run();

  private:
    GameEngine& engine_;
};

}  // namespace tavrel
