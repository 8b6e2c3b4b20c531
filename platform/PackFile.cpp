#include "platform/PackFile.h"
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
// Stored names of this length or more mean a damaged pack.
constexpr uint32_t kMaxNameLength = 256;
// The most one entry's head (name length, name, data length) can take.
constexpr size_t kMaxHead = 4 + (kMaxNameLength - 1) + 4;
constexpr size_t kCopyChunk = 1024 * 1024;

uint32_t U32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

// Reads up to `size` bytes at `offset`; the count read, short only at the end
// of the file or on an error.
size_t ReadAt(int fd, uint64_t offset, void* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(fd, static_cast<char*>(buffer) + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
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
    const int fd = fileno(file_);
    uint64_t offset = kEntriesOffset;
    uint8_t head[kMaxHead];
    // Every length is checked against what is left of the file before it is used.
    for (uint32_t i = 0; i < count_; ++i) {
        const uint64_t left = size_ - offset;
        const size_t got =
            ReadAt(fd, offset, head, static_cast<size_t>(std::min<uint64_t>(left, kMaxHead)));
        if (got < 4)
            return 0;
        const uint32_t nameLength = U32(head);
        // An empty name cannot be read; a name this long means a damaged pack.
        if (nameLength == 0 || nameLength >= kMaxNameLength || got < 4 + nameLength + 4)
            return 0;
        const uint32_t dataLength = U32(head + 4 + nameLength);
        const uint64_t dataOffset = offset + 4 + nameLength + 4;
        if (dataLength > size_ - dataOffset)
            return 0;
        const std::string_view stored(reinterpret_cast<const char*>(head + 4), nameLength);
        if (EqualNoCase(name, stored)) {
            // The first entry of the name wins; an empty one cannot be loaded.
            if (dataLength == 0)
                return 0;
            return CopyOut(fd, dataOffset, dataLength, dir, name) ? 1 : 0;
        }
        offset = dataOffset + dataLength;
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

}  // namespace tavrel
