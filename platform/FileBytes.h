#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrel {

// Whether the regular file at `path` holds exactly `bytes`: compared as it
// is read, a piece at a time, so a kept copy is checked against its file
// without reading the file into memory first.
bool FileHolds(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace tavrel
