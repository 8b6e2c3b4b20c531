#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace tavrel {
namespace {

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Makes the rename itself survive a power cut; a failure here changes nothing
// about the file's content, so it is not an error.
void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Open(const std::string& path) {
    Abandon();
    // A fresh name beside the target, created exclusively so that nothing
    // already there (a link planted under the name included) is followed.
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(random()));
        std::string temp = path + suffix;
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        path_ = path;
        temp_path_ = std::move(temp);
        return true;
    }
    return false;
}

bool AtomicFile::Commit() {
    if (!file_)
        return false;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    ok = ok && ::fsync(::fileno(file_)) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    ok = ok && ::rename(temp_path_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_path_.c_str());
        temp_path_.clear();
        return false;
    }
    temp_path_.clear();
    SyncDirectory(DirectoryOf(path_));
    return true;
}

void AtomicFile::Abandon() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_path_.empty()) {
        ::unlink(temp_path_.c_str());
        temp_path_.clear();
    }
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> data) {
    AtomicFile file;
    if (!file.Open(path))
        return false;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file.File()) != data.size())
        return false;
    return file.Commit();
}

}  // namespace tavrel
