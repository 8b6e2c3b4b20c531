/*
 * Turns 32-bit ARGB pictures into PNG, JPEG and BMP bytes in memory, writes bytes to disk, and
 * widens the engine's RGB565 pixels so that frames can be saved as PNG. The PNG and JPEG encoders
 * flatten the pixels into rows and hand them to libpng or libjpeg, whose errors come back by
 * longjmp and end as an empty result. BMP is written by hand: headers and palette first, then the
 * pixels, with two header fields patched once the sizes are known. Paletted PNG and BMP share one
 * palette builder.
 */
#include "tools/pack/ImageWriter.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/GraphicsEngine.h"
#include "platform/Surface.h"

namespace tavrel {

namespace {

// The casts keep the low 8 bits, which drops the channels above: for 0x80FF2010 the shift by 16
// gives 0x80FF and the result is 0xFF.
uint8_t R(uint32_t p) {
    return static_cast<uint8_t>(p >> 16);
}
uint8_t G(uint32_t p) {
    return static_cast<uint8_t>(p >> 8);
}
uint8_t B(uint32_t p) {
    return static_cast<uint8_t>(p);
}
uint8_t A(uint32_t p) {
    return static_cast<uint8_t>(p >> 24);
}

// The distinct colours in order of appearance and each pixel's index; false
// when there are more than `most`.
bool BuildPalette(const Image& image, size_t most, std::vector<uint32_t>& palette,
                  std::vector<uint8_t>& indices) {
    // The whole ARGB value is the key, so two colours that differ only in alpha take two entries.
    std::map<uint32_t, uint8_t> seen;
    palette.clear();
    indices.clear();
    for (const uint32_t p : image.pixels) {
        auto it = seen.find(p);
        if (it == seen.end()) {
            // On this exit the palette and indices are left partly filled, so the caller must not
            // use them. Indices are bytes, so `most` may be at most 256.
            if (palette.size() >= most)
                return false;
            // The palette's size before the push is the new colour's index: the first colour gets
            // 0, the second 1.
            it = seen.emplace(p, static_cast<uint8_t>(palette.size())).first;
            palette.push_back(p);
        }
        indices.push_back(it->second);
    }
    return true;
}

// Low byte first, as BMP wants it: 0x1234 goes out as 34 12.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
// Overwrites four bytes that must already be in `out`; it never grows the vector.
void SetU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// PNG through libpng, written into a byte vector.
void AppendPng(png_structp png, png_bytep data, png_size_t n) {
    // The pointer is the vector that WritePngRows registers with png_set_write_fn.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Nothing to flush, as the bytes are already in the vector.
void FlushPng(png_structp) {}
// libpng requires that an error handler does not return. The jump lands at the setjmp in
// WritePngRows, which frees the structs and reports false.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// No object with a destructor lives in this frame; `rows` and `out` belong to the caller.
bool WritePngRows(std::vector<uint8_t>* out, int width, int height, int colourType, int depth,
                  bool interlaced, const png_color* palette, int paletteSize,
                  const png_byte* alphas, int alphaCount, png_bytep* rows) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // The jump target has to be set before the calls below that can fail. `png` and `info` are not
    // changed after it, so both still hold their values when an error jumps back here; a null
    // `info` is accepted by the destroy call.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendPng, FlushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 depth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alphas must be set before png_write_info, which writes them out ahead of
    // the picture data.
    if (palette)
        png_set_PLTE(png, info, palette, paletteSize);
    if (alphas && alphaCount > 0)
        png_set_tRNS(png, info, alphas, alphaCount, nullptr);
    png_write_info(png, info);
    // Takes the whole picture at once and makes the Adam7 passes itself when interlacing is on.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// JPEG through libjpeg into memory it allocates; copied out and freed by the caller.
struct JpegError {
    // Must stay the first member: OnJpegError gets a pointer to this manager and casts it back to
    // the whole JpegError to reach `jump`.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool WriteJpegRows(int width, int height, int components, int quality, JSAMPROW* rows,
                   unsigned char** mem, unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegError err;
    // Fills in the standard handlers; the exit handler is replaced afterwards because the standard
    // one ends the program.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, mem, size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    // The colour space must match the component count and be set before jpeg_set_defaults, which
    // chooses the file's colour space from it. The quality comes after the defaults, which would
    // otherwise overwrite it.
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One call takes all the rows, as a memory destination never suspends.
    jpeg_write_scanlines(&cinfo, rows, static_cast<JDIMENSION>(height));
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// One row of palette indices run-length coded; 4-bit runs alternate two
// indices, which here are always the same one.
void EncodeRleRow(const uint8_t* idx, int width, bool four, std::vector<uint8_t>& out) {
    int x = 0;
    while (x < width) {
        int run = 1;
        while (x + run < width && run < 255 && idx[x + run] == idx[x])
            ++run;
        // A literal stretch up to the next run of three.
        int n = 0;
        if (run < 3)
            while (x + n < width && n < 255 &&
                   !(x + n + 2 < width && idx[x + n] == idx[x + n + 1] &&
                     idx[x + n] == idx[x + n + 2]))
                ++n;
        // A literal stretch needs at least three pixels, because 0 followed by 0, 1 or 2 is an
        // escape code in BMP. Shorter stretches go out as runs of one or two, and a run of three
        // or more comes here with n still 0.
        if (n < 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(four ? static_cast<uint8_t>(idx[x] << 4 | idx[x]) : idx[x]);
            x += run;
            continue;
        }
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(n));
        size_t bytes = 0;
        if (four) {
            // Two pixels share a byte, the first in the high half; an odd last pixel leaves the
            // low half 0.
            for (int i = 0; i < n; i += 2, ++bytes)
                out.push_back(
                    static_cast<uint8_t>(idx[x + i] << 4 | (i + 1 < n ? idx[x + i + 1] : 0)));
        } else {
            for (int i = 0; i < n; ++i, ++bytes)
                out.push_back(idx[x + i]);
        }
        // Literal data must end on an even byte count: five 4-bit pixels take three bytes and get
        // one more.
        if (bytes % 2)
            out.push_back(0);
        x += n;
    }
    // The pair 0 0 is the end-of-line code.
    out.push_back(0);
    out.push_back(0);
}

// The file header with its sizes left 0, the info (or core) header and the palette.
void PutBmpHeaders(std::vector<uint8_t>& out, int w, int h, const BmpOptions& o,
                   const std::vector<uint32_t>& palette, bool paletted) {
    const uint32_t infoSize = o.coreHeader ? 12 : 40;
    // A core header's palette entries are three bytes; those after an info header have a fourth,
    // written as 0.
    const size_t entry = o.coreHeader ? 3 : 4;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, 0);  // file size, set when the pixels are in
    PutU32(out, 0);
    PutU32(out, 0);  // pixel offset, set after the palette
    PutU32(out, infoSize);
    if (o.coreHeader) {
        PutU16(out, static_cast<uint32_t>(w));
        PutU16(out, static_cast<uint32_t>(h));
        PutU16(out, 1);
        PutU16(out, static_cast<uint32_t>(o.bits));
    } else {
        PutU32(out, static_cast<uint32_t>(w));
        // A negative height is how BMP marks rows stored from the top down.
        PutU32(out, static_cast<uint32_t>(o.topDown ? -h : h));
        PutU16(out, 1);
        PutU16(out, static_cast<uint32_t>(o.bits));
        // The compression field: 1 is 8-bit run-length coding, 2 is the 4-bit kind and 0 is none.
        PutU32(out, o.rle ? (o.bits == 8 ? 1u : 2u) : 0u);
        PutU32(out, 0);  // image size
        PutU32(out, 2835);
        PutU32(out, 2835);
        // This count lets the palette be shorter than the depth allows. A core header has no such
        // field, which is why its palette is filled up below.
        PutU32(out, static_cast<uint32_t>(palette.size()));
        PutU32(out, 0);
    }
    for (const uint32_t p : palette) {
        out.push_back(B(p));
        out.push_back(G(p));
        out.push_back(R(p));
        if (entry == 4)
            out.push_back(0);
    }
    // A core header's palette is always full size.
    if (o.coreHeader && paletted)
        for (size_t i = palette.size(); i < (size_t{1} << o.bits); ++i)
            for (size_t k = 0; k < entry; ++k)
                out.push_back(0);
}

// The pixel rows, run-length coded or each padded to four bytes.
void PutBmpPixels(std::vector<uint8_t>& out, const Image& image, const BmpOptions& o,
                  const std::vector<uint8_t>& idx, bool paletted) {
    const int w = image.width, h = image.height;
    // Run-length coded rows go from the bottom up; EncodeBmp refuses `rle` together with
    // `topDown`.
    if (o.rle) {
        for (int row = 0; row < h; ++row)
            EncodeRleRow(idx.data() + static_cast<size_t>(h - 1 - row) * w, w, o.bits == 4, out);
        // The pair 0 1 ends the bitmap.
        out.push_back(0);
        out.push_back(1);
    } else {
        // The row's bits rounded up to whole 32-bit words: 13 pixels of 24 bits are 312 bits, (312
        // + 31) / 32 is 10 words, so 40 bytes.
        const size_t stride = (static_cast<size_t>(w) * o.bits + 31) / 32 * 4;
        for (int row = 0; row < h; ++row) {
            const int y = o.topDown ? row : h - 1 - row;
            std::vector<uint8_t> line(stride, 0);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = image.At(x, y);
                if (paletted) {
                    const int perByte = 8 / o.bits;
                    // The leftmost pixel takes the highest bits. With 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0; with 1 bit, x = 9 is in byte 1 and shifts by 6.
                    const int shift = 8 - o.bits * (x % perByte + 1);
                    line[x / perByte] |=
                        static_cast<uint8_t>(idx[static_cast<size_t>(y) * w + x] << shift);
                } else if (o.bits == 24) {
                    line[x * 3] = B(p), line[x * 3 + 1] = G(p), line[x * 3 + 2] = R(p);
                } else {
                    line[x * 4] = B(p), line[x * 4 + 1] = G(p), line[x * 4 + 2] = R(p),
                             line[x * 4 + 3] = A(p);
                }
            }
            out.insert(out.end(), line.begin(), line.end());
        }
    }
}

}  // namespace

// A rectangle that is empty or wholly outside the picture changes nothing.
void Image::Fill(int left, int top, int right, int bottom, uint32_t argb) {
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width); ++x)
            At(x, y) = argb;
}

std::vector<uint8_t> EncodePng(const Image& image, const PngOptions& options) {
    std::vector<uint8_t> out;
    if (image.width < 1 || image.height < 1)
        return out;
    const int w = image.width;
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(image.height));
    std::vector<png_color> plte;
    std::vector<png_byte> trns;
    int type = PNG_COLOR_TYPE_RGB, depth = 8;
    if (options.kind == PngKind::Palette) {
        std::vector<uint32_t> palette;
        std::vector<uint8_t> idx;
        // A PNG palette holds at most 256 colours; a picture with more gives an empty result.
        if (!BuildPalette(image, 256, palette, idx))
            return out;
        type = PNG_COLOR_TYPE_PALETTE;
        bool anyAlpha = false;
        for (const uint32_t p : palette) {
            plte.push_back({R(p), G(p), B(p)});
            trns.push_back(A(p));
            anyAlpha |= A(p) != 0xFF;
        }
        // Without the alpha list the file has no transparency chunk, so a fully opaque palette
        // adds none.
        if (!anyAlpha)
            trns.clear();
        for (int y = 0; y < image.height; ++y)
            rows[static_cast<size_t>(y)].assign(idx.begin() + static_cast<ptrdiff_t>(y) * w,
                                                idx.begin() + static_cast<ptrdiff_t>(y + 1) * w);
    } else {
        // Gray writes the first channel alone, so the red value stands for the brightness and
        // green and blue are ignored.
        const int channels = options.kind == PngKind::Rgba   ? 4
                             : options.kind == PngKind::Gray ? 1
                                                             : 3;
        // RGBA keeps 8 bits even when sixteen are asked for.
        const bool wide = options.sixteenBits && options.kind != PngKind::Rgba;
        type = options.kind == PngKind::Rgba   ? PNG_COLOR_TYPE_RGBA
               : options.kind == PngKind::Gray ? PNG_COLOR_TYPE_GRAY
                                               : PNG_COLOR_TYPE_RGB;
        depth = wide ? 16 : 8;
        for (int y = 0; y < image.height; ++y) {
            auto& row = rows[static_cast<size_t>(y)];
            for (int x = 0; x < w; ++x) {
                const uint32_t p = image.At(x, y);
                const uint8_t all[4] = {R(p), G(p), B(p), A(p)};
                for (int c = 0; c < channels; ++c) {
                    row.push_back(all[c]);
                    if (wide)
                        row.push_back(all[c]);  // 16 bits: the byte twice
                }
            }
        }
    }
    // Pointers are taken only once the rows are complete, since a row that grows may move its
    // storage.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // A failure partway can leave bytes already appended, so they are cleared to keep the
    // empty-on-failure promise.
    if (!WritePngRows(&out, w, image.height, type, depth, options.interlaced,
                      plte.empty() ? nullptr : plte.data(), static_cast<int>(plte.size()),
                      trns.empty() ? nullptr : trns.data(), static_cast<int>(trns.size()),
                      pointers.data()))
        out.clear();
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, bool gray) {
    std::vector<uint8_t> out;
    if (image.width < 1 || image.height < 1)
        return out;
    const int components = gray ? 1 : 3;
    std::vector<uint8_t> bytes;
    bytes.reserve(image.pixels.size() * components);
    // Alpha is dropped, and a gray picture takes its brightness from red alone.
    for (const uint32_t p : image.pixels) {
        bytes.push_back(R(p));
        if (!gray) {
            bytes.push_back(G(p));
            bytes.push_back(B(p));
        }
    }
    std::vector<JSAMPROW> rows;
    for (int y = 0; y < image.height; ++y)
        rows.push_back(bytes.data() + static_cast<size_t>(y) * image.width * components);
    // Null and 0 make jpeg_mem_dest allocate a buffer of its own with malloc, which is why
    // std::free releases it below.
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    const bool ok =
        WriteJpegRows(image.width, image.height, components, quality, rows.data(), &mem, &size);
    if (ok && mem)
        out.assign(mem, mem + size);
    std::free(mem);
    return out;
}

std::vector<uint8_t> EncodeBmp(const Image& image, const BmpOptions& o) {
    std::vector<uint8_t> out;
    const int w = image.width, h = image.height;
    if (w < 1 || h < 1)
        return out;
    const bool paletted = o.bits == 1 || o.bits == 4 || o.bits == 8;
    if (!paletted && o.bits != 24 && o.bits != 32)
        return out;
    // Run-length coding is accepted only with 4 or 8 bits, rows from the bottom up and the 40-byte
    // header.
    if (o.rle && (o.bits == 1 || !paletted || o.topDown || o.coreHeader))
        return out;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> idx;
    // The limit follows the depth: 2, 16 or 256 colours.
    if (paletted && !BuildPalette(image, size_t{1} << o.bits, palette, idx))
        return out;

    PutBmpHeaders(out, w, h, o, palette, paletted);
    // With the headers and palette in, the current size is where the pixels start: 14 + 40 = 54
    // for a 24-bit picture. It has to be taken before any pixel is added.
    SetU32(out, 10, static_cast<uint32_t>(out.size()));

    PutBmpPixels(out, image, o, idx, paletted);
    SetU32(out, 2, static_cast<uint32_t>(out.size()));
    return out;
}

// An existing file is replaced, and an empty span makes an empty file and counts as success.
bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

Image ImageFromRgb565(std::span<const uint16_t> pixels, int width, int height, int pitch) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // `pitch` counts pixels, not bytes, and may exceed the width.
            const uint16_t p = pixels[static_cast<size_t>(y) * pitch + x];
            const uint32_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
            // Repeating the top bits at the bottom maps full scale to full scale: 31 becomes 248 |
            // 7 = 255. The pixel 0x8410 has r 16, g 32 and b 16 and becomes 0xFF848284.
            image.At(x, y) =
                0xFF000000u | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
        }
    return image;
}

// Returns false without touching the file when the surface has no pixels or the encoding fails.
bool WriteSurfacePng(const std::string& path, const Surface& surface) {
    if (!surface.HasPixels())
        return false;
    const auto png = EncodePng(ImageFromRgb565(surface.Pixels(), surface.GetWidth(),
                                               surface.GetHeight(), surface.GetWidth()));
    return !png.empty() && WriteBytes(path, png);
}

bool WriteBackBufferPng(const std::string& path, const GraphicsEngine& graphics) {
    if (graphics.BackBuffer().empty())
        return false;
    // The back buffer is read as rows of exactly kScreenWidth pixels, with no gap between them.
    const auto png = EncodePng(
        ImageFromRgb565(graphics.BackBuffer(), kScreenWidth, kScreenHeight, kScreenWidth));
    return !png.empty() && WriteBytes(path, png);
}

}  // namespace tavrel
