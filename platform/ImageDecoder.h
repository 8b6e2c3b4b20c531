#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Bitmap.h"

namespace tavrel {

// Decodes a JPEG, PNG or BMP picture, told apart by its first bytes, into
// 32-bit B, G, R, A rows. False, with a short reason, for anything it cannot
// read: a truncated or corrupt file, an unknown kind, a side over kMaxPictureSide.
bool DecodePicture(std::span<const uint8_t> data, Bitmap& out, std::string& why);
bool DecodePictureFile(const std::string& path, Bitmap& out, std::string& why);

// The single decoders behind it.
bool DecodeJpeg(std::span<const uint8_t> data, Bitmap& out, std::string& why);
bool DecodePng(std::span<const uint8_t> data, Bitmap& out, std::string& why);
bool DecodeBmp(std::span<const uint8_t> data, Bitmap& out, std::string& why);

}  // namespace tavrel
