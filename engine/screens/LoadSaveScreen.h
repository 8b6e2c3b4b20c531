#pragma once

#include <array>
#include <string>

namespace tavrel {

class ScreenKit;

// The load and save screen: eight slots with their level and date, OK and Cancel.
class LoadSaveScreen {
  public:
    explicit LoadSaveScreen(ScreenKit& kit) : kit_(kit) {}
    // `load` 1 opens the load screen, 0 the save screen.
    int Init(int load);
    void Run();
    void Release();
    const std::array<std::string, 8>& GetSlotLabels() const { return labels_; }

  private:
    // OK and Cancel.
    void Confirm(bool loading);
    void Cancel(bool loading);

    ScreenKit& kit_;
    int title_ = -1;
    int pointer_ = -1;
    std::array<std::string, 8> labels_;
};

}  // namespace tavrel
