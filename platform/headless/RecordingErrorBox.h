/*
 * Stands in for an error box by counting calls and keeping the latest caption and text, returning
 * at once.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/ErrorBox.h"

namespace tavrel {

// Remembers the boxes that would have been shown.
class RecordingErrorBox : public ErrorBox {
  public:
    void Show(std::string_view caption, std::string_view text) override {
        ++shown_;
        // Copies the viewed text, so it stays readable after the caller's buffers are gone; the
        // next box replaces it.
        caption_ = caption;
        text_ = text;
    }

    int Shown() const { return shown_; }
    const std::string& Caption() const { return caption_; }
    const std::string& Text() const { return text_; }

  private:
    int shown_ = 0;
    std::string caption_;
    std::string text_;
};

}  // namespace tavrel
