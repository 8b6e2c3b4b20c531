#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/PackIndex.h"

namespace tavrel {

// Reads a pack: "PK", a 32-bit entry count, then entries of a 32-bit name
// length, the name, a 32-bit data length and the data. The entries' names are
// read once when the pack opens; a name finds its first entry (any case), as
// walking from the start would.
class PackFile {
  public:
    PackFile() = default;
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;
    ~PackFile();

    // 1 when the file opened, starts with "PK" and holds its count; 0 otherwise.
    // A damaged entry does not fail the open: what lies behind it is not found.
    int Open(const std::string& path);
    // 1 when nothing was open or the file closed cleanly.
    int Close();
    // Copies the first entry named `name` (any case) to `dir` + `name`, the
    // caller's spelling, through a temporary file in `dir`; 1 on success.
    // Refuses names that are not plain file names and entries that run past
    // the end of the file.
    int ExtractFile(std::string_view name, const std::string& dir);
    bool IsOpen() const { return file_ != nullptr; }

  private:
    std::FILE* file_ = nullptr;
    uint32_t count_ = 0;
    PackIndex index_;
};

// A name that can only mean a file inside its directory: not empty, not "." or
// "..", no slash, backslash, colon or control character, shorter than 256 bytes.
bool IsPlainFileName(std::string_view name);

}  // namespace tavrel
