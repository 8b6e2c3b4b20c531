#pragma once

namespace tavrel {

class GameEngine;

// The hero against the objects of the current part, once per play frame after
// the walls; the rules of the types live in engine/touch/ and see the game
// through a PlayContext.
class TouchPass {
  public:
    explicit TouchPass(GameEngine& engine) : engine_(engine) {}
    void Run();

  private:
    // What the touches leave: a lost hold on a ladder or rope, a push, a touch
    // switch stepped off.
    void After();

    GameEngine& engine_;
};

}  // namespace tavrel
