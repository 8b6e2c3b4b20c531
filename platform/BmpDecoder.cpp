/*
 * Decodes a BMP held in memory into a 32-bit Bitmap, or fails with a reason in why and an empty
 * out. DecodeBmp works in a fixed order: ReadHeader fills a Header, size and format are checked,
 * the palette is read, and only then is the picture created. Uncompressed rows go through
 * DecodeRows and PlainPixel, which do not check file bounds and rely on the size test made before
 * them. Run-length data goes to DecodeRle, which checks its bounds as it reads.
 */
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/ImageDecoder.h"

namespace tavrel {

namespace {

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// Reads little-endian numbers, remembering any read past the end.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}
    // Subtracting from the size, rather than adding at and n, keeps a huge n from wrapping round
    // and passing.
    bool Has(size_t at, size_t n) const { return at <= data_.size() && n <= data_.size() - at; }
    uint32_t U32(size_t at) {
        // A failed read yields 0 and sets bad_, which is not cleared again, so a caller can read
        // many fields and test Bad once.
        if (!Has(at, 4))
            return bad_ = true, 0;
        return uint32_t{data_[at]} | uint32_t{data_[at + 1]} << 8 | uint32_t{data_[at + 2]} << 16 |
               uint32_t{data_[at + 3]} << 24;
    }
    uint16_t U16(size_t at) {
        if (!Has(at, 2))
            return bad_ = true, 0;
        return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8);
    }
    bool Bad() const { return bad_; }
    std::span<const uint8_t> Bytes() const { return data_; }

  private:
    std::span<const uint8_t> data_;
    bool bad_ = false;
};

// One channel from a bit mask, widened to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    // Finds the lowest run of set bits: 0xF800 gives shift 11 and bits 5. A zero mask returns
    // early, as the first loop would find no set bit to stop at.
    explicit Channel(uint32_t m) : mask(m) {
        if (!m)
            return;
        while (!((m >> shift) & 1))
            ++shift;
        // The limit of 32 - shift keeps the shift count below 32, beyond which shifting is
        // undefined.
        while (bits < 32 - shift && ((m >> (shift + bits)) & 1))
            ++bits;
    }
    uint8_t Get(uint32_t v) const {
        if (!mask)
            return 0;
        const uint32_t x = (v & mask) >> shift;
        // Wide channels keep their top 8 bits; narrow ones are scaled so that full stays full: of
        // 5 bits, 31 becomes 255 and 16 becomes 131.
        if (bits >= 8)
            return static_cast<uint8_t>(x >> (bits - 8));
        return static_cast<uint8_t>(x * 255 / ((1u << bits) - 1));
    }
};

struct Header {
    int64_t width = 0;
    int64_t height = 0;  // negative: rows top to bottom
    int bits = 0;
    uint32_t compression = 0;
    uint32_t colours = 0;
    size_t paletteAt = 0;
    size_t paletteEntry = 4;
    uint32_t masks[4] = {0, 0, 0, 0};
    uint32_t pixelsAt = 0;
};

struct Palette {
    std::array<uint32_t, 256> argb{};
    uint32_t colours = 0;
};

bool Fail(std::string& why, const char* text) {
    why = text;
    return false;
}

// Runs of palette indices: a count then an index, or an escape (0) followed by
// end of line (0), end of picture (1), a jump (2, dx, dy) or n literal indices.
bool DecodeRle(std::span<const uint8_t> data, size_t at, bool four, int width, int height,
               const std::array<uint32_t, 256>& palette, uint32_t colours, Bitmap& out) {
    int x = 0, y = 0;  // y counts from the bottom row
    // A run that crosses the right edge is refused, not wrapped to the next row; only an end of
    // line or a jump moves y.
    auto put = [&](uint32_t index) {
        if (x >= width || y >= height || index >= colours)
            return false;
        out.SetPixel(x++, height - 1 - y, palette[index]);
        return true;
    };
    while (true) {
        // Data may stop without an end-of-picture mark, but only once every row has been ended.
        if (at + 2 > data.size())
            return y >= height;
        const uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            // Four-bit runs alternate the two halves of the byte, high first: count 5 with 0x3A
            // gives 3, A, 3, A, 3.
            for (int i = 0; i < count; ++i)
                if (!put(four ? (i % 2 ? value & 0x0F : value >> 4) : value))
                    return false;
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > data.size())
                return false;
            // A jump may land exactly on the width or height, one past the last pixel; put then
            // refuses any pixel drawn there.
            x += data[at];
            y += data[at + 1];
            at += 2;
            if (x > width || y > height)
                return false;
        } else {
            // Five 4-bit indices take 3 bytes, and 4 are skipped with the padding. If the last pad
            // byte is absent, at ends one past the data and the test at the loop's top stops
            // there.
            const size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > data.size())
                return false;
            for (int i = 0; i < value; ++i) {
                const uint8_t b = data[at + (four ? i / 2 : i)];
                if (!put(four ? (i % 2 ? b & 0x0F : b >> 4) : b))
                    return false;
            }
            at += (bytes + 1) & ~size_t{1};  // literal runs are padded to a word
        }
    }
}

// The file and info headers: the old core header or one of 40 bytes or more.
bool ReadHeader(Reader& in, Header& h, std::string& why) {
    h.pixelsAt = in.U32(10);
    const uint32_t infoSize = in.U32(14);
    if (infoSize == 12) {  // the old core header
        h.width = in.U16(18);
        h.height = in.U16(20);
        // Compression and colours keep their zeros here, which means plain pixels and a full
        // palette.
        h.bits = in.U16(24);
        h.paletteEntry = 3;
    } else if (infoSize >= 40) {
        h.width = static_cast<int32_t>(in.U32(18));
        h.height = static_cast<int32_t>(in.U32(22));
        h.bits = in.U16(28);
        h.compression = in.U32(30);
        h.colours = in.U32(46);
        if (h.compression == kBitFields) {
            const size_t at = 54;  // after a 40-byte header or inside a longer one
            for (int i = 0; i < 3; ++i)
                h.masks[i] = in.U32(at + 4 * i);
            // The fourth mask sits at offsets 66 to 69, inside the header only when it has at
            // least 56 bytes (14 + 56 = 70).
            if (infoSize >= 56)
                h.masks[3] = in.U32(66);
        }
    } else {
        return Fail(why, "unknown BMP header");
    }
    // One test covers all the reads above, so no field may be relied on before it.
    if (in.Bad() || !in.Has(14, infoSize))
        return Fail(why, "truncated BMP");
    h.paletteAt = 14 + size_t{infoSize} + (infoSize == 40 && h.compression == kBitFields ? 12 : 0);
    return true;
}

// One plain pixel of a row: a palette index, three bytes, or four by masks or not.
// False for an index outside the palette.
bool PlainPixel(const Header& h, const uint8_t* src, int x, const Palette& palette,
                const std::array<Channel, 4>& masks, uint32_t& argb) {
    if (h.bits == 1 || h.bits == 4 || h.bits == 8) {
        const int perByte = 8 / h.bits;
        const uint8_t byte = src[x / perByte];
        // Leftmost pixels sit in the highest bits: with 4 bits, x = 2 shifts by 4 and x = 3 by 0,
        // both in byte 1.
        const int shift = 8 - h.bits * (x % perByte + 1);
        const uint32_t index = (byte >> shift) & ((1u << h.bits) - 1);
        if (index >= palette.colours)
            return false;
        argb = palette.argb[index];
    } else if (h.bits == 24) {
        const uint8_t* p = src + x * 3;
        argb = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    } else if (h.compression == kBitFields) {
        const uint8_t* p = src + x * 4;
        const uint32_t v =
            uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
        const auto& [r, g, b, a] = masks;
        // Without an alpha mask the pixel is made opaque.
        argb = uint32_t{h.masks[3] ? a.Get(v) : uint8_t{0xFF}} << 24 | uint32_t{r.Get(v)} << 16 |
               uint32_t{g.Get(v)} << 8 | b.Get(v);
    } else {
        const uint8_t* p = src + x * 4;
        argb = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
    return true;
}

// Plain rows, bottom to top unless the height was negative.
bool DecodeRows(std::span<const uint8_t> data, const Header& h, size_t stride,
                const Palette& palette, Bitmap& out, std::string& why) {
    const std::array<Channel, 4> masks = {Channel(h.masks[0]), Channel(h.masks[1]),
                                          Channel(h.masks[2]), Channel(h.masks[3])};
    const bool topDown = h.height < 0;
    const int width = out.GetWidth(), height = out.GetHeight();
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = data.data() + h.pixelsAt + stride * row;
        uint8_t* dst = out.Row(topDown ? row : height - 1 - row);
        for (int x = 0; x < width; ++x, dst += 4) {
            uint32_t argb = 0;
            if (!PlainPixel(h, src, x, palette, masks, argb)) {
                // Drops the rows already written, so a failure leaves no half picture.
                out = Bitmap();
                return Fail(why, "BMP index outside the palette");
            }
            dst[0] = static_cast<uint8_t>(argb);
            dst[1] = static_cast<uint8_t>(argb >> 8);
            dst[2] = static_cast<uint8_t>(argb >> 16);
            dst[3] = static_cast<uint8_t>(argb >> 24);
        }
    }
    return true;
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> data, Bitmap& out, std::string& why) {
    out = Bitmap();
    Reader in(data);
    // 26 bytes are the 14 of the file header plus the 12 of the smallest info header; longer ones
    // are checked in ReadHeader.
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M')
        return Fail(why, "no BMP picture");
    Header h;
    if (!ReadHeader(in, h, why))
        return false;
    const bool topDown = h.height < 0;
    // The 64-bit height lets even the lowest 32-bit value be negated without overflow, and the
    // limit below then refuses it.
    const int64_t rows = topDown ? -h.height : h.height;
    if (h.width < 1 || rows < 1 || h.width > kMaxPictureSide || rows > kMaxPictureSide)
        return Fail(why, "bad BMP size");
    const int width = static_cast<int>(h.width), height = static_cast<int>(rows);

    const bool paletted = h.bits == 1 || h.bits == 4 || h.bits == 8;
    // Runs are refused for top-down pictures because DecodeRle counts its rows from the bottom.
    const bool ok = (h.compression == kRgb && (paletted || h.bits == 24 || h.bits == 32)) ||
                    (h.compression == kRle8 && h.bits == 8 && !topDown) ||
                    (h.compression == kRle4 && h.bits == 4 && !topDown) ||
                    (h.compression == kBitFields && h.bits == 32);
    if (!ok)
        return Fail(why, "unsupported BMP");

    Palette palette;
    if (paletted) {
        const uint32_t most = 1u << h.bits;
        // Zero or too many colours means the full table: 300 at 8 bits becomes 256. The cap also
        // keeps the loop inside the 256 entries.
        palette.colours = h.colours == 0 || h.colours > most ? most : h.colours;
        if (!in.Has(h.paletteAt, size_t{palette.colours} * h.paletteEntry))
            return Fail(why, "BMP palette outside the file");
        for (uint32_t i = 0; i < palette.colours; ++i) {
            const uint8_t* p = data.data() + h.paletteAt + i * h.paletteEntry;
            palette.argb[i] = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        }
    }
    if (h.pixelsAt >= data.size())
        return Fail(why, "BMP pixels outside the file");
    // Plain rows must all be in the file before a picture of their size is
    // made; runs may leave the rest of a picture black, so those are not.
    const bool runs = h.compression == kRle8 || h.compression == kRle4;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so the stride is 16 bytes, not
    // 15.
    const size_t stride = (static_cast<size_t>(width) * h.bits + 31) / 32 * 4;
    if (!runs && !in.Has(h.pixelsAt, stride * height))
        return Fail(why, "truncated BMP");
    if (!out.Create(width, height))
        return Fail(why, "bad BMP size");
    if (!runs)
        return DecodeRows(data, h, stride, palette, out, why);

    // Pixels no run reaches are opaque black: one row is made, then copied.
    for (int x = 0; x < width; ++x)
        out.SetPixel(x, 0, 0xFF000000u);
    for (int y = 1; y < height; ++y)
        std::memcpy(out.Row(y), out.Row(0), static_cast<size_t>(width) * 4);
    if (!DecodeRle(data, h.pixelsAt, h.compression == kRle4, width, height, palette.argb,
                   palette.colours, out)) {
        // Pixels drawn before the bad run are thrown away with the rest.
        out = Bitmap();
        return Fail(why, "corrupt BMP run");
    }
    return true;
}

}  // namespace tavrel
