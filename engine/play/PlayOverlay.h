#pragma once

namespace tavrel {

class GameEngine;

// What the playing states draw over the room each frame: the message banner
// and the status bar with the level number, the energy pips and the face.
class PlayOverlay {
  public:
    explicit PlayOverlay(GameEngine& engine) : engine_(engine) {}
    // Both 0 when the frame ends.
    int DrawBanner();
    int DrawStatusBar(float energy);

  private:
    GameEngine& engine_;
};

}  // namespace tavrel
