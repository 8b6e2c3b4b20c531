#pragma once

#include <array>

namespace tavrel {

class ScreenKit;

// The firm's logo: it waits, runs forward, holds and runs back into the intro.
class LogoScreen {
  public:
    explicit LogoScreen(ScreenKit& kit);
    int Init();
    void Run();
    float GetFrame() const { return frame_; }

  private:
    void End();

    ScreenKit& kit_;
    std::array<int, 23> pictures_;
    float frame_ = 0.0f;
    float wait_ = 0.0f;
    int animating_ = 0;
    int backward_ = 0;
    int sound_ = -1;
};

}  // namespace tavrel
