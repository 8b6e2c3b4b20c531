/*
 * Gives a test its own directory and helpers that write and read whole files as raw bytes.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel::testing {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the test ends. `Path()` ends in '/'.
class TempDir {
  public:
    TempDir() {
        // mkdtemp replaces the X characters in place, so it needs a writable string; path_ is set
        // only when it succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrel-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern + "/";
    }
    // A copy would be a second owner that removes the same directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // The error code overload reports failures without throwing, which a destructor must not
        // do.
        std::error_code error;
        if (!path_.empty())
            std::filesystem::remove_all(path_, error);
    }

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  private:
    std::string path_;
};

inline void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Goes through the byte version, so line ends are written unchanged.
inline void WriteFile(const std::string& path, std::string_view text) {
    WriteFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tavrel::testing
