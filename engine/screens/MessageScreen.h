#pragma once

#include <string>
#include <string_view>

namespace tavrel {

class ScreenKit;

// An object's text on the menu panel, until Escape.
class MessageScreen {
  public:
    explicit MessageScreen(ScreenKit& kit) : kit_(kit) {}
    // The text the window shows when it is next entered.
    void SetText(std::string_view text) { text_ = text; }
    void Run();
    const std::string& GetText() const { return text_; }

  private:
    ScreenKit& kit_;
    std::string text_;
};

}  // namespace tavrel
