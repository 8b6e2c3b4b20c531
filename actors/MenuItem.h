#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// The state of an action-menu entry, saved with it as a 16-bit word.
namespace MenuItemState {
inline constexpr int Disabled = 0;  // grey, never selected
inline constexpr int Enabled = 1;   // white
inline constexpr int Selected = 2;  // yellow, at most one per menu
}  // namespace MenuItemState

// One entry of an action menu: a text and its state.
class MenuItem {
  public:
    virtual ~MenuItem() = default;

    void SetState(int state) { state_ = state; }
    int GetState() const { return state_; }
    // Keeps at most 255 bytes of the text.
    void SetText(std::string_view text);
    const std::string& GetText() const { return text_; }

  private:
    int state_ = MenuItemState::Disabled;
    std::string text_;
};

}  // namespace tavrel
