/*
 * Chooses a decoder by a picture's first bytes, for data in memory or a file on disk. The file
 * version reads everything into memory and ends in the memory version, so both accept the same
 * kinds. Failures found here set a reason in `why` and leave `out` alone.
 */
#include "platform/ImageDecoder.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace tavrel {

namespace {

// No picture file of the game comes near this; a larger one is refused unread.
constexpr long kMaxPictureFile = 64L << 20;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool DecodePicture(std::span<const uint8_t> data, Bitmap& out, std::string& why) {
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, out, why);
    // Four bytes are compared, but the full PNG signature is eight long, so shorter data is
    // refused here.
    if (data.size() >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        return DecodePng(data, out, why);
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M')
        return DecodeBmp(data, out, why);
    why = "not a JPEG, PNG or BMP picture";
    return false;
}

bool DecodePictureFile(const std::string& path, Bitmap& out, std::string& why) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        why = "cannot open the file";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        why = "cannot read the file";
        return false;
    }
    const long size = std::ftell(file.get());
    // ftell gives -1 on failure. Exactly 64 MiB still passes, and the second seek returns to the
    // start for the read.
    if (size < 0 || size > kMaxPictureFile || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        why = "cannot read the file";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    // An empty file skips the read and is refused by DecodePicture as an unknown kind.
    if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        why = "cannot read the file";
        return false;
    }
    return DecodePicture(bytes, out, why);
}

}  // namespace tavrel
