#pragma once

namespace tavrel {

class ScreenKit;

// The help picture over play, until Escape.
class HelpScreen {
  public:
    explicit HelpScreen(ScreenKit& kit) : kit_(kit) {}
    int Init();
    void Run();
    void Release();

  private:
    ScreenKit& kit_;
    int picture_ = -1;
};

}  // namespace tavrel
