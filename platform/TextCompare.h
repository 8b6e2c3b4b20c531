#pragma once

#include <string_view>

namespace tavrel {

// Case-insensitive comparison of file, item and sound names (ASCII letters only).
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace tavrel
