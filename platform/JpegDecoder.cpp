#include "platform/ImageDecoder.h"

namespace tavrel {

bool DecodeJpeg(std::span<const uint8_t>, Bitmap&, std::string& why) {
    why = "not supported yet";
    return false;
}

}  // namespace tavrel
