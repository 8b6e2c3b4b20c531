#include "platform/PackFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace tavrel {
namespace {

constexpr long kEntriesOffset = 6;
// Stored names of this length or more mean a damaged pack.
constexpr uint32_t kMaxNameLength = 256;

bool ReadU32(std::FILE* file, uint32_t& value) {
    uint8_t bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    value = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
            uint32_t{bytes[3]} << 24;
    return true;
}

// Copies `length` bytes from `in` to a fresh temporary file in `dir`, then
// renames it to `dir` + `name`: a failed copy never leaves a partial file
// under the wanted name.
bool CopyOut(std::FILE* in, uint64_t length, const std::string& dir, std::string_view name) {
    // Starts with a dot, so a cache scan never takes it for a loaded file.
    std::string temp = dir + ".extract-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        close(fd);
        unlink(temp.c_str());
        return false;
    }
    std::array<char, 64 * 1024> buffer;
    bool ok = true;
    while (ok && length > 0) {
        const size_t chunk = length < buffer.size() ? static_cast<size_t>(length) : buffer.size();
        ok = std::fread(buffer.data(), 1, chunk, in) == chunk &&
             std::fwrite(buffer.data(), 1, chunk, out) == chunk;
        length -= chunk;
    }
    ok = std::fclose(out) == 0 && ok;
    const std::string path = dir + std::string(name);
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

}  // namespace

PackFile::~PackFile() {
    Close();
}

int PackFile::Open(const std::string& path) {
    if (!Close())
        return 0;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_)
        return 0;
    struct stat info;
    char magic[2];
    if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode) ||
        std::fread(magic, 1, 2, file_) != 2 || magic[0] != 'P' || magic[1] != 'K' ||
        !ReadU32(file_, count_)) {
        Close();
        return 0;
    }
    size_ = static_cast<uint64_t>(info.st_size);
    return 1;
}

int PackFile::Close() {
    if (!file_)
        return 1;
    const int result = std::fclose(file_) == 0 ? 1 : 0;
    file_ = nullptr;
    count_ = 0;
    size_ = 0;
    return result;
}

int PackFile::ExtractFile(std::string_view name, const std::string& dir) {
    if (!file_ || !IsPlainFileName(name))
        return 0;
    if (std::fseek(file_, kEntriesOffset, SEEK_SET) != 0)
        return 0;
    uint64_t offset = kEntriesOffset;
    // Every length is checked against what is left of the file before it is used.
    auto take = [&](uint64_t length) {
        if (length > size_ - offset)
            return false;
        offset += length;
        return true;
    };
    char stored[kMaxNameLength];
    for (uint32_t i = 0; i < count_; ++i) {
        uint32_t nameLength = 0;
        if (!take(4) || !ReadU32(file_, nameLength))
            return 0;
        if (nameLength == 0 || nameLength >= kMaxNameLength || !take(nameLength))
            return 0;
        if (std::fread(stored, 1, nameLength, file_) != nameLength)
            return 0;
        uint32_t dataLength = 0;
        if (!take(4) || !ReadU32(file_, dataLength) || !take(dataLength))
            return 0;
        if (EqualNoCase(name, std::string_view(stored, nameLength))) {
            // The first entry of the name wins; an empty one cannot be loaded.
            if (dataLength == 0)
                return 0;
            return CopyOut(file_, dataLength, dir, name) ? 1 : 0;
        }
        if (std::fseek(file_, static_cast<long>(dataLength), SEEK_CUR) != 0)
            return 0;
    }
    return 0;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() >= kMaxNameLength || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

}  // namespace tavrel
