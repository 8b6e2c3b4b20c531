/*
 * Collects copies of named byte blocks and serialises them in the order they were added; a
 * repeated name simply becomes another entry. Write saves what Bytes returns, and Bytes rebuilds
 * the whole pack on each call, so entries can still be added afterwards.
 */
#include "tools/pack/PackWriter.h"

#include <cstdio>
#include <filesystem>

namespace tavrel {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void PackWriter::Add(std::string_view name, std::span<const uint8_t> data) {
    entries_.push_back({std::string(name), std::vector<uint8_t>(data.begin(), data.end())});
}

void PackWriter::Add(std::string_view name, std::string_view data) {
    Add(name, std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::vector<uint8_t> PackWriter::Bytes() const {
    std::vector<uint8_t> out{'P', 'K'};
    PutU32(out, static_cast<uint32_t>(entries_.size()));
    for (const Entry& e : entries_) {
        PutU32(out, static_cast<uint32_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        PutU32(out, static_cast<uint32_t>(e.data.size()));
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

// The data goes to a temporary file beside `path`, renamed only after a full write and a
// successful close, so a failed write leaves an existing pack as it was.
bool PackWriter::Write(const std::string& path) const {
    const std::vector<uint8_t> bytes = Bytes();
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

}  // namespace tavrel
