#pragma once

#include "engine/GameState.h"

namespace tavrel {

class ScreenKit;

// A close-up picture centred on black, until the mouse is clicked; then the
// state it was opened from.
class CloseUpScreen {
  public:
    explicit CloseUpScreen(ScreenKit& kit) : kit_(kit) {}
    // The picture to show, owned by the object or item that loaded it.
    void SetPicture(int picture) { picture_ = picture; }
    // The state a click returns to.
    void SetReturnState(int state) { returnState_ = state; }
    int Init();
    void Run();
    void Release();

  private:
    ScreenKit& kit_;
    int picture_ = -1;
    int returnState_ = game_state::kPlaying;
};

}  // namespace tavrel
