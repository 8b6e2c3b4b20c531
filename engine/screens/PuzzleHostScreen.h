#pragma once

#include <string>
#include <string_view>

namespace tavrel {

class AssembleWindow;
class ScreenKit;

// The open puzzle window: the mouse goes to it, its hot spots' results close
// it, take the pieces it needed, activate what it guards or hand over its reward.
class PuzzleHostScreen {
  public:
    explicit PuzzleHostScreen(ScreenKit& kit) : kit_(kit) {}
    // The window the puzzle state shows; it belongs to the level.
    void SetWindow(AssembleWindow* window) { window_ = window; }
    void Run();
    // A level start forgets the developer's solve key.
    void ForgetSolveKey() { solve_ = 0; }

  private:
    // What a click on a hot spot ended in: the window closes, or is solved and
    // takes its pieces and activates its targets or gives its reward.
    void OnResult(AssembleWindow& window, int result);
    // Each needed piece leaves the inventory by its exact name, the first entry of it.
    void TakePieces(AssembleWindow& window, std::string_view missing);
    // Every Item of exactly that name goes to the inventory, once each.
    void GiveReward(const std::string& name);

    ScreenKit& kit_;
    AssembleWindow* window_ = nullptr;
    int solve_ = 0;
};

}  // namespace tavrel
