#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// Case-insensitive comparison of file, item and sound names (ASCII letters only).
bool EqualNoCase(std::string_view a, std::string_view b);
// The name with its ASCII letters lowered: names EqualNoCase finds equal fold
// to the same text, so it can key a table.
std::string FoldCase(std::string_view name);

}  // namespace tavrel
