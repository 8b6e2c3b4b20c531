#include "platform/CacheDir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PackFile.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

// The directory without its closing slash, so a linked directory is seen as
// the link and not followed.
std::string Bare(const std::string& dir) {
    std::string bare = dir;
    while (bare.size() > 1 && bare.back() == '/')
        bare.pop_back();
    return bare.empty() ? "." : bare;
}

bool IsRealDirectory(const std::string& dir) {
    struct stat info;
    return lstat(Bare(dir).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The regular file of `dir` named `name` in any case: the exact spelling when
// there is one, else the first name in byte order, so the pick never depends on
// the order the file system lists entries in. `followLinks` counts a link to a
// regular file as one; `skipHidden` passes over dot files.
std::optional<std::string> Find(const std::string& dir, std::string_view name, bool followLinks,
                                bool skipHidden) {
    if (!IsPlainFileName(name))
        return std::nullopt;
    if (skipHidden && name.front() == '.')
        return std::nullopt;
    const std::string direct = dir + std::string(name);
    struct stat info;
    if ((followLinks ? stat(direct.c_str(), &info) : lstat(direct.c_str(), &info)) == 0 &&
        S_ISREG(info.st_mode))
        return direct;
    // Listed with readdir, which hands out each name without a copy: a name
    // that is not there costs one pass over the directory and nothing more.
    DIR* listing = opendir(Bare(dir).c_str());
    if (!listing)
        return std::nullopt;
    const int fd = dirfd(listing);
    std::optional<std::string> best;
    while (const dirent* item = readdir(listing)) {
        const std::string_view entry = item->d_name;
        if (entry == "." || entry == "..")
            continue;
        if (skipHidden && entry.front() == '.')
            continue;
        if (!EqualNoCase(entry, name))
            continue;
        if (fstatat(fd, item->d_name, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (!best || entry < *best)
            best = std::string(entry);
    }
    closedir(listing);
    if (!best)
        return std::nullopt;
    return dir + *best;
}

}  // namespace

namespace cache_dir {

bool Create(const std::string& dir) {
    if (mkdir(Bare(dir).c_str(), 0755) == 0)
        return true;
    return errno == EEXIST && IsRealDirectory(dir);
}

bool Contains(const std::string& dir, std::string_view name) {
    return Find(dir, name, false, true).has_value();
}

std::optional<std::string> Locate(PackFile& pack, const std::string& dir, std::string_view name) {
    // A file left by an earlier run is used as it stands, without the pack.
    if (auto cached = Find(dir, name, false, true))
        return cached;
    if (!pack.ExtractFile(name, dir))
        return std::nullopt;
    return dir + std::string(name);
}

void Remove(const std::string& dir) {
    const std::string bare = Bare(dir);
    // Opened without following a link, and emptied through that handle, so
    // a directory swapped for a link meanwhile is not emptied.
    const int fd = open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* listing = fdopendir(fd);
    if (!listing) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat info;
        if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(listing);
    // Fails, and leaves the directory, while anything else is still inside.
    rmdir(bare.c_str());
}

}  // namespace cache_dir

std::optional<std::string> FindFileNoCase(const std::string& dir, std::string_view name) {
    return Find(dir, name, true, false);
}

}  // namespace tavrel
