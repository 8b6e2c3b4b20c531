#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace tavrel {

// Replaces a file as a whole or not at all: everything goes to a temporary
// file beside it, which is flushed to disk and renamed over the old file only
// on Commit. Anything short of a successful Commit leaves the old file as it was.
class AtomicFile {
  public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { Abandon(); }

    // Creates the temporary file for `path`; false when it cannot be created.
    bool Open(const std::string& path);
    // The temporary file to write to; null when not open.
    std::FILE* File() const { return file_; }
    // Flushes, syncs and renames into place; false (old file kept) on any failure.
    bool Commit();
    // Drops the temporary file.
    void Abandon();

  private:
    std::string path_;
    std::string temp_path_;
    std::FILE* file_ = nullptr;
};

// Writes `data` as the whole of `path` through an AtomicFile.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> data);

}  // namespace tavrel
