#pragma once

#include "platform/ErrorBox.h"

namespace tavrel {

// SDL's simple message box with a warning icon, and the same text on stderr.
class SdlErrorBox : public ErrorBox {
  public:
    void Show(std::string_view caption, std::string_view text) override;
};

}  // namespace tavrel
