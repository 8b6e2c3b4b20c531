#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Surface.h"

namespace tavrel {

// Pictures decoded lately, kept after their surfaces are freed, so that a
// level, a restart or a saved game that loads the same picture again skips
// the decoding. An entry is found by how the picture was loaded (plain,
// turned or scaled, and its name, which can change how it is laid out) and
// is used only for a file whose bytes are the very ones it was decoded from.
// The least recently used entries go once the kept pixels and bytes pass
// the limit.
class PictureCache {
  public:
    explicit PictureCache(size_t limitBytes = kDefaultLimit) : limit_(limitBytes) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    static constexpr size_t kDefaultLimit = 24u << 20;

    // Gives `surface` the pixels of the picture loaded as `how` from the file
    // at `path`; false when none is kept. The file is compared with the kept
    // bytes as it is read, so a picture found again costs no copy of it.
    bool Fill(std::string_view how, const std::string& path, Surface& surface);
    // Keeps a copy of what `surface` was loaded as `how` from `file`.
    void Keep(std::string_view how, std::span<const uint8_t> file, const Surface& surface);
    void Clear();
    size_t GetBytes() const { return bytes_; }

  private:
    struct Entry {
        std::string how;
        std::vector<uint8_t> file;
        Surface picture;
        size_t Bytes() const { return file.size() + picture.Pixels().size_bytes() + how.size(); }
    };
    using Order = std::list<std::unique_ptr<Entry>>;  // most recently used first

    size_t limit_;
    size_t bytes_ = 0;
    Order order_;
    std::unordered_map<std::string, Order::iterator> byHow_;
};

}  // namespace tavrel
