#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/ImageDecoder.h"

namespace tavrel {

namespace {

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > src->size - src->pos)
        png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

// libpng jumps back on an error; its warnings are of no use to the player.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// 0 on success, else a reason. No object with a destructor may live here.
const char* DecodePngInto(PngSource* src, Bitmap& out) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png)
        return "out of memory";
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "out of memory";
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "corrupt PNG";
    }
    png_set_read_fn(png, src, ReadPngBytes);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, 64u << 20);
    // Only the size, the palette, transparency and the pixels make the picture;
    // every other chunk is skipped unread, so a length field claiming megabytes
    // in a small file costs nothing.
    static const png_byte kSkipped[] =
        "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0pCAL\0sCAL\0hIST\0"
        "tIME\0pHYs\0oFFs\0sBIT\0cHRM\0gAMA\0sRGB\0bKGD\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 17);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Everything becomes 8-bit B, G, R, A.
    png_set_expand(png);
    png_set_strip_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4 ||
        !out.Create(static_cast<int>(width), static_cast<int>(height), alpha)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return "unsupported PNG";
    }
    png_read_image(png, const_cast<png_bytepp>(out.GetLineArray().data()));
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
}

}  // namespace

bool DecodePng(std::span<const uint8_t> data, Bitmap& out, std::string& why) {
    PngSource src{data.data(), data.size(), 0};
    if (const char* failure = DecodePngInto(&src, out)) {
        out = Bitmap();
        why = failure;
        return false;
    }
    return true;
}

}  // namespace tavrel
