#include "platform/PackFile.h"
#include "platform/FileBytes.h"
#include "platform/TextCompare.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tavrel {
namespace {

constexpr uint64_t kEntriesOffset = 6;
// Names of this length or more are refused.
constexpr uint32_t kMaxNameLength = 256;
constexpr size_t kCopyChunk = 1024 * 1024;

uint32_t U32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// Copies `length` bytes at `offset` to a fresh temporary file in `dir`, then
// renames it to `dir` + `name`: a failed copy never leaves a partial file
// under the wanted name.
bool CopyOut(int in, uint64_t offset, uint64_t length, const std::string& dir,
             std::string_view name) {
    // Starts with a dot, so a cache scan never takes it for a loaded file.
    std::string temp = dir + ".extract-XXXXXX";
    const int out = mkstemp(temp.data());
    if (out < 0)
        return false;
    // `length` was checked against the file's size, so this stays reasonable.
    std::vector<char> buffer(static_cast<size_t>(std::min<uint64_t>(length, kCopyChunk)));
    bool ok = true;
    while (ok && length > 0) {
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(length, buffer.size()));
        ok = ReadAt(in, offset, buffer.data(), chunk) == chunk &&
             WriteAll(out, buffer.data(), chunk);
        offset += chunk;
        length -= chunk;
    }
    ok = close(out) == 0 && ok;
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
    uint8_t header[kEntriesOffset];
    if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode) ||
        ReadAt(fileno(file_), 0, header, sizeof header) != sizeof header || header[0] != 'P' ||
        header[1] != 'K') {
        Close();
        return 0;
    }
    count_ = U32(header + 2);
    index_.Read(fileno(file_), static_cast<uint64_t>(info.st_size), count_);
    return 1;
}

int PackFile::Close() {
    if (!file_)
        return 1;
    const int result = std::fclose(file_) == 0 ? 1 : 0;
    file_ = nullptr;
    count_ = 0;
    index_.Clear();
    return result;
}

int PackFile::ExtractFile(std::string_view name, const std::string& dir) {
    if (!file_ || !IsPlainFileName(name))
        return 0;
    const std::optional<PackIndex::Entry> entry = index_.Find(name);
    // The first entry of the name wins; an empty one cannot be loaded.
    if (!entry || entry->length == 0)
        return 0;
    return CopyOut(fileno(file_), entry->offset, entry->length, dir, name) ? 1 : 0;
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

}  // namespace tavrel
