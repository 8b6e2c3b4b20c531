#pragma once

#include <array>

namespace tavrel {

class ScreenKit;

// The main menu: five entries under the hand cursor, each lit while hovered.
class MainMenuScreen {
  public:
    explicit MainMenuScreen(ScreenKit& kit) : kit_(kit) {}
    int Init();
    void Run();
    void Release();
    int GetHoveredItem() const { return hovered_; }

  private:
    void Choose(int entry);

    ScreenKit& kit_;
    // The background, then the lit pictures of the five entries.
    std::array<int, 6> pictures_ = {-1, -1, -1, -1, -1, -1};
    int hovered_ = -1;
};

}  // namespace tavrel
