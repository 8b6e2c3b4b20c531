#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// The game's strings are Windows-1252 bytes; the font renderer takes UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace tavrel
