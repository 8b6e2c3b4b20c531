#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavrel {

// Whether the regular file at `path` holds exactly `bytes`: compared as it
// is read, a piece at a time, so a kept copy is checked against its file
// without reading the file into memory first.
bool FileHolds(const std::string& path, std::span<const uint8_t> bytes);

// Reads up to `size` bytes at `offset` of the open file `fd`; the count read,
// short only at the end of the file or on an error.
size_t ReadAt(int fd, uint64_t offset, void* buffer, size_t size);

}  // namespace tavrel
