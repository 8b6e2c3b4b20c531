#pragma once

namespace tavrel {

class ScreenKit;

// The credits picture over the main menu, until a mouse button is pressed.
class CreditsScreen {
  public:
    explicit CreditsScreen(ScreenKit& kit) : kit_(kit) {}
    int Init();
    void Run();
    void Release();

  private:
    ScreenKit& kit_;
};

}  // namespace tavrel
