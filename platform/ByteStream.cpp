/*
 * Implements the memory and file streams: memory reads advance a position while writes append at
 * the end, and file calls pass through to stdio.
 */
#include "platform/ByteStream.h"

#include <cstring>

namespace tavrel {

bool MemoryStream::Read(std::span<uint8_t> out) {
    if (out.size() > Remaining()) {
        // A failed read uses up the rest, so later non-empty reads fail too.
        pos_ = bytes_.size();
        return false;
    }
    if (!out.empty())
        std::memcpy(out.data(), bytes_.data() + pos_, out.size());
    pos_ += out.size();
    return true;
}

bool MemoryStream::Write(std::span<const uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return true;
}

int FileStream::Open(const std::string& path, const char* mode) {
    Close();
    file_ = std::fopen(path.c_str(), mode);
    return file_ ? 1 : 0;
}

int FileStream::Close() {
    if (!file_)
        return 1;
    int rc = std::fclose(file_);
    // Cleared even when fclose fails, because the handle may not be used again.
    file_ = nullptr;
    return rc == 0 ? 1 : 0;
}

bool FileStream::Read(std::span<uint8_t> out) {
    if (!file_)
        return false;
    return std::fread(out.data(), 1, out.size(), file_) == out.size();
}

bool FileStream::Write(std::span<const uint8_t> data) {
    if (!file_)
        return false;
    return std::fwrite(data.data(), 1, data.size(), file_) == data.size();
}

}  // namespace tavrel
