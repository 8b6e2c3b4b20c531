#pragma once

#include <optional>
#include <string>

namespace tavrel {

// The directory of the running executable, ending in '/'; none when the
// executable's path cannot be read.
std::optional<std::string> ProgramDirectory();

// `dir` (ending in '/' or empty) joined with a file name.
inline std::string JoinPath(const std::string& dir, const std::string& name) {
    return dir + name;
}

}  // namespace tavrel
