#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrel::fuzz {

// A fresh temporary directory for one target's files, removed at exit.
// Path() ends in '/'.
class WorkDir {
  public:
    explicit WorkDir(const char* what);
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    ~WorkDir();
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

// Where work directories go: memory-backed when the machine has it.
std::string TempRoot();

// Replaces the file at `path` with `bytes`; aborts when it cannot, since an
// input that never reached the loader would prove nothing.
void WriteInput(const std::string& path, std::span<const uint8_t> bytes);

// Whether outcomes should carry the log; set by KeepLog.
bool LogKept();
// The bytes of the file at `path` from `offset` on.
std::string ReadFrom(const std::string& path, long offset);
// The size of the file at `path`, 0 when there is none.
long FileSize(const std::string& path);

// Stops the process with `why`: a fault the fuzzer should keep.
[[noreturn]] void Fault(const std::string& why);

}  // namespace tavrel::fuzz
