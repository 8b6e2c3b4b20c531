#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrel {

// Where a pack's entries lie, read once: the entries in file order up to the
// end or the first damaged one, and for each name (any case) its first entry.
// It finds what walking the entries from the start would find.
class PackIndex {
  public:
    struct Entry {
        uint64_t offset = 0;  // of the data
        uint32_t length = 0;
    };
    // Walks the `count` entries after the header of the open pack `fd` of
    // `size` bytes. A damaged entry (a short read, a name of 0 or of 256 and
    // more bytes, data past the end of the file) ends the walk: the entries
    // before it are kept, none after.
    void Read(int fd, uint64_t size, uint32_t count);
    void Clear();
    // The first entry of that name, any case.
    std::optional<Entry> Find(std::string_view name) const;
    // The entries in file order.
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, uint32_t, NameHash, NameEqual> first_;
};

}  // namespace tavrel
