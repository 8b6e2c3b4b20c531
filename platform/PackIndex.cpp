#include "platform/PackIndex.h"

#include <algorithm>

#include "platform/FileBytes.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr uint64_t kEntriesOffset = 6;
// Stored names of this length or more mean a damaged pack.
constexpr uint32_t kMaxNameLength = 256;
// The most one entry's head (name length, name, data length) can take.
constexpr size_t kMaxHead = 4 + (kMaxNameLength - 1) + 4;
// The smallest entry: a name length, one name byte and a data length.
constexpr uint64_t kLeastEntry = 9;

uint32_t U32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

size_t PackIndex::NameHash::operator()(std::string_view name) const {
    uint64_t h = 14695981039346656037ull;  // FNV-1a over the lowered letters
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    return static_cast<size_t>(h);
}

bool PackIndex::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualNoCase(a, b);
}

void PackIndex::Clear() {
    entries_.clear();
    first_.clear();
}

void PackIndex::Read(int fd, uint64_t size, uint32_t count) {
    Clear();
    if (size < kEntriesOffset)
        return;
    entries_.reserve(static_cast<size_t>(std::min<uint64_t>(count, size / kLeastEntry)));
    uint64_t offset = kEntriesOffset;
    uint8_t head[kMaxHead];
    // Every length is checked against what is left of the file before it is used.
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t left = size - offset;
        const size_t got =
            ReadAt(fd, offset, head, static_cast<size_t>(std::min<uint64_t>(left, kMaxHead)));
        if (got < 4)
            return;
        const uint32_t nameLength = U32(head);
        if (nameLength == 0 || nameLength >= kMaxNameLength || got < 4 + nameLength + 4)
            return;
        const uint32_t dataLength = U32(head + 4 + nameLength);
        const uint64_t dataOffset = offset + 4 + nameLength + 4;
        if (dataLength > size - dataOffset)
            return;
        const std::string_view name(reinterpret_cast<const char*>(head + 4), nameLength);
        first_.try_emplace(std::string(name), static_cast<uint32_t>(entries_.size()));
        entries_.push_back({dataOffset, dataLength});
        offset = dataOffset + dataLength;
    }
}

std::optional<PackIndex::Entry> PackIndex::Find(std::string_view name) const {
    const auto it = first_.find(name);
    if (it == first_.end())
        return std::nullopt;
    return entries_[it->second];
}

}  // namespace tavrel
