#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// Writes packs as the game reads them: "PK", a 32-bit entry count, then each
// entry's 32-bit name length, name, 32-bit data length and data, little-endian.
// Names are written as given, so tests can also build packs the reader refuses.
class PackWriter {
  public:
    void Add(std::string_view name, std::span<const uint8_t> data);
    void Add(std::string_view name, std::string_view data);
    size_t Count() const { return entries_.size(); }

    std::vector<uint8_t> Bytes() const;
    // Writes the pack to `path` (through a temporary file); false on failure.
    bool Write(const std::string& path) const;

  private:
    struct Entry {
        std::string name;
        std::vector<uint8_t> data;
    };
    std::vector<Entry> entries_;
};

}  // namespace tavrel
