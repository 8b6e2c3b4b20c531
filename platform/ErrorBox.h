#pragma once

#include <string_view>

namespace tavrel {

// The warning box that ends a failed start.
class ErrorBox {
  public:
    virtual ~ErrorBox() = default;
    virtual void Show(std::string_view caption, std::string_view text) = 0;
};

}  // namespace tavrel
