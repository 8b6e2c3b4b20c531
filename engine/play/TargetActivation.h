#pragma once

namespace tavrel {

class Actor;
class GameEngine;

// Activating an object's targets: each target reacts, and one that answers 1
// passes the activation on to its own targets before the next one is reached.
class TargetActivation {
  public:
    explicit TargetActivation(GameEngine& engine) : engine_(engine) {}
    void Run(Actor* source);

  private:
    // `left` counts down the targets one activation may still reach.
    void Pass(Actor* source, int depth, int& left);
    void ShowBanner(const Actor& target, const Actor& source, int result);

    GameEngine& engine_;
};

}  // namespace tavrel
