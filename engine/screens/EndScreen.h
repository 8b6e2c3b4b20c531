#pragma once

#include <string_view>

namespace tavrel {

class ScreenKit;

// The screens that close a level, level completed and game over: a picture
// over the frozen last frame, shown once, for three seconds.
class EndScreen {
  public:
    explicit EndScreen(ScreenKit& kit) : kit_(kit) {}
    int InitLevelCompleted();
    int InitGameOver();
    void RunLevelCompleted();
    void RunGameOver();

  private:
    int Load(std::string_view picture, std::string_view sound, int playNow);
    // Centred below the status bar; the frame loop does not flip in these states.
    void Draw(int playSound);
    void Release();

    ScreenKit& kit_;
    float timer_ = 0.0f;
    int sound_ = -1;
};

}  // namespace tavrel
