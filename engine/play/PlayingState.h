#pragma once

namespace tavrel {

class GameEngine;

// The playing state's turn of the frame loop: the action menu while the hero
// has it open, the play frame otherwise.
class PlayingState {
  public:
    explicit PlayingState(GameEngine& engine) : engine_(engine) {}
    void Run();

  private:
    GameEngine& engine_;
};

}  // namespace tavrel
