#pragma once

namespace tavrel {

class ActionActor;
class GameEngine;

// The action menu of the object the hero stands at, drawn over the frozen
// level: arrows move the selection, Enter carries out the chosen entry's
// action, Escape closes it.
class ActionMenuStep {
  public:
    explicit ActionMenuStep(GameEngine& engine) : engine_(engine) {}
    // 0 ends the frame.
    int Run();

  private:
    int CarryOut(ActionActor& actor, int& ended);
    void TakeHeldItems(ActionActor& actor);

    GameEngine& engine_;
};

}  // namespace tavrel
