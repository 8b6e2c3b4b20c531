/*
 * Gives a fuzz target a scratch directory of its own, puts its input bytes into a file and reads
 * files back from an offset. A directory that cannot be made or an input that cannot be written
 * whole ends in Fault, which prints the reason and aborts. The directory lives as long as its
 * WorkDir object. FindTarget turns a name into the function to run.
 */
#include "fuzz/WorkDir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTargets.h"

namespace tavrel::fuzz {

namespace {

bool keepLog = false;

}  // namespace

// Every input is written to a file, and on a disk file system truncating and
// rewriting it costs more than the load.
std::string TempRoot() {
    struct stat info;
    // Existing is not enough: it must be a directory this process may write to, or /tmp is used.
    if (::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

WorkDir::WorkDir(const char* what) {
    std::string pattern = TempRoot() + "/tavrel-fuzz-" + std::string(what) + "-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs the string's own buffer; afterwards pattern
    // holds the real name.
    if (!mkdtemp(pattern.data()))
        Fault("can't make a work directory");
    path_ = pattern + "/";
}

WorkDir::~WorkDir() {
    // With an error_code a failed removal is reported there; a file system exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteInput(const std::string& path, std::span<const uint8_t> bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at
        // offset 4 with 6 left. Zero or a negative result ends the loop as a failure.
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        ok = put > 0;
        done += ok ? static_cast<size_t>(put) : 0;
    }
    // The descriptor is closed even after a failed write, and an error from close counts as a
    // failed write too.
    if (fd >= 0)
        ok = close(fd) == 0 && ok;
    if (!ok)
        Fault("can't write " + path);
}

void KeepLog(bool keep) {
    keepLog = keep;
}

bool LogKept() {
    return keepLog;
}

std::string ReadFrom(const std::string& path, long offset) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    in.seekg(offset);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long FileSize(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

void Fault(const std::string& why) {
    std::fprintf(stderr, "fuzz target fault: %s\n", why.c_str());
    std::abort();
}

Target FindTarget(std::string_view name) {
    if (name == "pack")
        return Pack;
    if (name == "level")
        return Level;
    if (name == "save")
        return Save;
    if (name == "settings")
        return Settings;
    if (name == "wave")
        return Wave;
    // The three picture formats share one target.
    if (name == "bmp" || name == "png" || name == "jpeg")
        return Picture;
    return nullptr;
}

}  // namespace tavrel::fuzz
