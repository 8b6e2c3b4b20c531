#pragma once

#include <string>
#include <string_view>

#include "engine/screens/ScreenHost.h"

namespace tavrel {

class ScreenKit;

// The key configuration screen: an edit copy of the seven bindings, OK, Back
// and Defaults.
class ControlsScreen {
  public:
    explicit ControlsScreen(ScreenKit& kit) : kit_(kit) {}
    int Init();
    void Run();
    void Release();
    // Writes the name of *code; with *code -1 it first captures the lowest held key.
    void GetKeyName(std::string& text, int* code);
    static std::string_view KeyName(int code);
    const ScreenHost::Keys& GetEditKeyBindings() const { return edit_; }
    int GetAwaitedKey() const { return awaited_; }

  private:
    ScreenKit& kit_;
    ScreenHost::Keys edit_ = ScreenHost::kDefaultKeys;
    // The row waiting for its key, 1-based; 0 when none waits.
    int awaited_ = 0;
    int marker_ = -1;
};

}  // namespace tavrel
