#pragma once

namespace tavrel {

class GameEngine;

// Every actor of the current part gets its engine rule, then moves and draws
// itself: list order is drawing order. The playing and teleporting states both
// run it each frame.
class ActorPass {
  public:
    explicit ActorPass(GameEngine& engine) : engine_(engine) {}
    // 0 ends the frame.
    int Run(int teleporting);

  private:
    GameEngine& engine_;
};

}  // namespace tavrel
