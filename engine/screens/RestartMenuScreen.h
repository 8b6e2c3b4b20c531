#pragma once

#include <memory>

namespace tavrel {

class ActionMenu;
class ScreenKit;

// After a game over: "Restart this level?" over the frozen last frame.
class RestartMenuScreen {
  public:
    explicit RestartMenuScreen(ScreenKit& kit);
    ~RestartMenuScreen();
    int Init();
    void Run();
    void Release();

  private:
    ScreenKit& kit_;
    std::unique_ptr<ActionMenu> menu_;
};

}  // namespace tavrel
