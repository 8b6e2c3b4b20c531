/*
 * Reads files through raw descriptors and compares a file with bytes in memory. Both read loops
 * carry on after partial reads and interrupted calls, so a short count is never just a partial
 * read. The comparison reads in sequence from a descriptor it opens itself, while ReadAt takes the
 * caller's descriptor and leaves its file position alone.
 */
#include "platform/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavrel {
namespace {

constexpr size_t kPiece = 16 * 1024;

// Reads up to `size` bytes; fewer only at the end of the file, -1 on an error.
ssize_t ReadPiece(int fd, uint8_t* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

size_t ReadAt(int fd, uint64_t offset, void* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(fd, static_cast<char*>(buffer) + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // An error ends the loop just as the end of the file does: bytes already read still count,
        // and the count alone can't tell the two apart.
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

bool FileHolds(const std::string& path, std::span<const uint8_t> bytes) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<uint64_t>(info.st_size) != bytes.size())
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    uint8_t piece[kPiece];
    bool same = true;
    for (size_t at = 0; same && at < bytes.size();) {
        // For 40000 bytes the pieces are 16384, 16384 and 7232.
        const size_t want = std::min(kPiece, bytes.size() - at);
        same = ReadPiece(fd, piece, want) == static_cast<ssize_t>(want) &&
               std::memcmp(piece, bytes.data() + at, want) == 0;
        at += want;
    }
    // Nothing may follow: the file may have grown since it was measured.
    same = same && ReadPiece(fd, piece, 1) == 0;
    close(fd);
    return same;
}

}  // namespace tavrel
