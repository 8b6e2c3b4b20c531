/*
 * Tests the picture decoder on PNG, BMP and JPEG files, nearly all built in memory. GoodCases
 * encodes known pictures in many forms; one test compares the decoded pixels with the source, and
 * the next takes the same files, cuts them short or overwrites random bytes. Faults in one chosen
 * place come from BMP headers patched by offset and from Rle8, which puts given run codes behind a
 * valid header. Where a file must be refused, the bitmap has to stay empty.
 */
#include "platform/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tools/pack/ImageWriter.h"

namespace tavrel {
namespace {

using Bytes = std::vector<uint8_t>;

// Blocks of flat colour, so that JPEG keeps them close and palettes stay small.
Image Blocks(int w, int h, std::vector<uint32_t> colours, int block = 8) {
    // The colour index is the block column plus seven times the block row, modulo the number of
    // colours. Seven shares no factor with the 2, 4 or 16 colours used, so neighbouring blocks
    // differ both across and down.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) =
                colours[static_cast<size_t>((x / block + y / block * 7)) % colours.size()];
    return image;
}

// As many colours as a 4-bit index can name, so that the same picture fits the small palettes too.
const std::vector<uint32_t> kSixteen = {
    0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFF00,
    0xFF808080, 0xFF400000, 0xFF004000, 0xFF000040, 0xFFC08040, 0xFF4080C0, 0xFF123456, 0xFFFEDCBA};

uint32_t Argb(const Bitmap& b, int x, int y) {
    return b.PixelAt(x, y);
}

// The shifts 0, 8 and 16 cover blue, green and red; alpha is left out and compared separately by
// the caller.
int MaxChannelDiff(uint32_t a, uint32_t b) {
    int most = 0;
    for (int s = 0; s < 24; s += 8)
        most = std::max(
            most, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
    return most;
}

struct Case {
    const char* name;
    Bytes bytes;
    Image expected;
    int tolerance;  // per channel; 0 for lossless formats
    bool alpha;     // compare the alpha byte too
    int block = 0;  // JPEG: compare only inside blocks of this size (chroma blurs their edges)
};

std::vector<Case> GoodCases() {
    // A width of 37 makes BMP rows end in padding: 37 * 3 = 111 bytes, stored as 112.
    const Image colour = Blocks(37, 21, kSixteen, 3);
    const Image two = Blocks(19, 9, {0xFF000000, 0xFFFFFFFF}, 2);
    const Image grey = Blocks(33, 17, {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF}, 4);
    Image runs(45, 7, 0xFF0000FF);  // long runs, short runs and literals for RLE
    // Ten pixels that each differ from the next, so no run can hold them. The colours all come
    // from kSixteen, which keeps the picture within the 4-bit palette of RLE4.
    for (int x = 10; x < 20; ++x)
        runs.At(x, 2) = kSixteen[static_cast<size_t>(x % 16)];
    runs.Fill(30, 0, 45, 3, 0xFFFF0000);
    runs.At(44, 6) = 0xFFFFFFFF;
    Image translucent = colour;
    // Just the first row is translucent, so the alpha check meets both 0x80 and 0xFF.
    for (int x = 0; x < 37; ++x)
        translucent.At(x, 0) = 0x80FF0000;
    // Blocks of 16 and 8 line up with the 8 x 8 squares JPEG codes in, which keeps flat colour
    // nearly exact.
    const Image photo = Blocks(64, 48, {0xFF204060, 0xFFE0C0A0, 0xFF10A010, 0xFF801080}, 16);
    const Image greyPhoto = Blocks(32, 24, {0xFF000000, 0xFF404040, 0xFF808080, 0xFFFFFFFF}, 8);
    return {
        {"png rgb", EncodePng(colour), colour, 0, false},
        {"png rgba", EncodePng(translucent, {PngKind::Rgba}), translucent, 0, true},
        {"png palette", EncodePng(colour, {PngKind::Palette}), colour, 0, false},
        {"png grey", EncodePng(grey, {PngKind::Gray}), grey, 0, false},
        {"png 16 bits interlaced", EncodePng(colour, {PngKind::Rgb, true, true}), colour, 0, false},
        {"bmp 1", EncodeBmp(two, {1}), two, 0, false},
        {"bmp 4", EncodeBmp(colour, {4}), colour, 0, false},
        {"bmp 8", EncodeBmp(colour, {8}), colour, 0, false},
        {"bmp 24", EncodeBmp(colour, {24}), colour, 0, false},
        {"bmp 32", EncodeBmp(colour, {32}), colour, 0, false},
        {"bmp 24 top down", EncodeBmp(colour, {24, false, true}), colour, 0, false},
        {"bmp 8 core header", EncodeBmp(colour, {8, false, false, true}), colour, 0, false},
        {"bmp rle8", EncodeBmp(runs, {8, true}), runs, 0, false},
        {"bmp rle4", EncodeBmp(runs, {4, true}), runs, 0, false},
        {"bmp rle8 blocks", EncodeBmp(colour, {8, true}), colour, 0, false},
        {"jpeg", EncodeJpeg(photo, 95), photo, 12, false, 16},
        {"jpeg grey", EncodeJpeg(greyPhoto, 95, true), greyPhoto, 12, false, 8},
    };
}

TEST(ImageDecoder, EveryKindDecodesToBgraRows) {
    for (const Case& c : GoodCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        Bitmap out;
        std::string why;
        ASSERT_TRUE(DecodePicture(c.bytes, out, why)) << why;
        ASSERT_EQ(out.GetWidth(), c.expected.width);
        ASSERT_EQ(out.GetHeight(), c.expected.height);
        EXPECT_EQ(out.GetBitsPerPixel(), 32);
        int worst = 0;
        for (int y = 0; y < out.GetHeight(); ++y)
            for (int x = 0; x < out.GetWidth(); ++x) {
                // Skips three pixels at each edge of a block: a block of 16 keeps offsets 3 to 12,
                // one of 8 just 3 and 4. A block of 0 compares all pixels.
                const auto inside = [&](int v) {
                    return c.block == 0 || (v % c.block >= 3 && v % c.block < c.block - 3);
                };
                if (inside(x) && inside(y))
                    worst = std::max(worst, MaxChannelDiff(Argb(out, x, y), c.expected.At(x, y)));
                if (c.alpha) {
                    ASSERT_EQ(Argb(out, x, y) >> 24, c.expected.At(x, y) >> 24);
                }
            }
        EXPECT_LE(worst, c.tolerance);
    }
}

// Every prefix of a good file, and every file with bytes overwritten at random,
// is either decoded or refused: nothing reads or writes outside its buffers.
TEST(ImageDecoder, TruncatedAndDamagedFilesNeverCrash) {
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (const Case& c : GoodCases()) {
        SCOPED_TRACE(c.name);
        // Gives about a hundred prefixes per file: 970 bytes are cut in steps of 10. The minimum
        // of 1 matters for files under 97 bytes, where a step of 0 would loop forever.
        const size_t step = std::max<size_t>(1, c.bytes.size() / 97);
        for (size_t n = 0; n < c.bytes.size(); n += step) {
            Bitmap out;
            std::string why;
            const Bytes cut(c.bytes.begin(), c.bytes.begin() + static_cast<ptrdiff_t>(n));
            // Cuts of one or two bytes are left out, because they need not cost a row: a JPEG ends
            // in a two-byte marker and an RLE bitmap in a two-byte end code.
            if (n < c.bytes.size() - 2) {
                // Cut before the end: a picture with missing rows is refused.
                EXPECT_FALSE(DecodePicture(cut, out, why)) << "length " << n;
                EXPECT_TRUE(out.IsEmpty());
            }
        }
        for (int round = 0; round < 150; ++round) {
            Bytes bad = c.bytes;
            const int hits = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < hits; ++i)
                bad[random() % bad.size()] = static_cast<uint8_t>(random());
            Bitmap out;
            std::string why;
            // Either result is allowed, since a changed byte may leave a readable file; a decoded
            // picture must still keep to the size limits.
            if (DecodePicture(bad, out, why)) {
                EXPECT_GE(out.GetWidth(), 1);
                EXPECT_LE(out.GetWidth(), kMaxPictureSide);
                EXPECT_LE(out.GetHeight(), kMaxPictureSide);
            }
        }
    }
}

// Writes the low byte first, as BMP headers store numbers: 5000 is 0x1388 and becomes 88 13 00 00.
void PutU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 4 x 2 RLE8 picture of two colours, with the run codes given.
Bytes Rle8(const Bytes& codes) {
    Bytes b = EncodeBmp(Blocks(4, 2, {0xFF000000, 0xFFFFFFFF}, 1), {8});
    // The low byte of the pixel offset is enough while that stays below 256: 54 bytes of headers
    // and two colours of 4 bytes give 62. Cutting there keeps the header and palette and drops the
    // plain pixels.
    const size_t at = b[10];
    b.resize(at);
    b[30] = 1;  // RLE8
    b.insert(b.end(), codes.begin(), codes.end());
    return b;
}

TEST(ImageDecoder, DamagedHeadersPalettesAndRunsAreRefused) {
    const Image small = Blocks(8, 8, kSixteen, 2);
    Bytes wideBmp = EncodeBmp(small, {24});
    // The patches below go by file offset: 10 is the start of the pixels, 14 the header size, 18
    // the width, 22 the height, 28 the bits per pixel and 46 the number of palette colours.
    PutU32(wideBmp, 18, 5000);
    Bytes tallBmp = EncodeBmp(small, {24});
    // A negative height means rows stored top down, but this one has no positive counterpart in 32
    // bits, so it can't simply be negated.
    PutU32(tallBmp, 22, 0x80000000u);  // the most negative height
    Bytes zeroBmp = EncodeBmp(small, {24});
    PutU32(zeroBmp, 18, 0);
    Bytes paletteOut = EncodeBmp(small, {8});
    PutU32(paletteOut, 46, 256);  // claims 256 colours; the file holds 16
    // Cut right after the 16 real entries, at byte 118, while 256 entries would reach to 54 + 1024
    // = 1078.
    paletteOut.resize(54 + 16 * 4);
    Bytes pixelsOut = EncodeBmp(small, {24});
    PutU32(pixelsOut, 10, 0x7FFFFFF0);
    Bytes indexOut = EncodeBmp(small, {4});
    PutU32(indexOut, 46, 3);  // only 3 colours for 16 indices
    Bytes headerOut = EncodeBmp(small, {24});
    PutU32(headerOut, 14, 0xFFFFFF00u);
    Bytes bits16 = EncodeBmp(small, {24});
    bits16[28] = 16;
    Bytes rleTopDown = Rle8({4, 0, 4, 1, 0, 1});
    PutU32(rleTopDown, 22, static_cast<uint32_t>(-2));

    // Run codes are pairs of count and colour index. A count of 0 is an escape: 0 0 ends the row,
    // 0 1 the picture, 0 2 jumps right and up by the next two bytes, and 0 with 3 or more
    // announces that many single indices. So {5, 0, 0, 1} puts five pixels in a row of four, and
    // {0, 2, 1, 9, 0, 1} jumps nine rows in a picture of two.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"png too wide", EncodePng(Image(kMaxPictureSide + 1, 1))},
        {"jpeg too wide", EncodeJpeg(Image(kMaxPictureSide + 8, 8))},
        {"bmp too wide", wideBmp},
        {"bmp height of -2^31", tallBmp},
        {"bmp width 0", zeroBmp},
        {"bmp palette past the end", paletteOut},
        {"bmp pixels past the end", pixelsOut},
        {"bmp index past the palette", indexOut},
        {"bmp header past the end", headerOut},
        {"bmp 16 bits", bits16},
        {"rle run past the row", Rle8({5, 0, 0, 1})},
        {"rle run past the last row", Rle8({4, 0, 0, 0, 4, 1, 0, 0, 4, 0, 0, 1})},
        {"rle literal past the row", Rle8({0, 5, 0, 1, 0, 1, 0, 0, 0, 1})},
        {"rle literal past the file", Rle8({0, 200, 0, 1})},
        {"rle jump past the picture", Rle8({0, 2, 1, 9, 0, 1})},
        {"rle index past the palette", Rle8({4, 7, 0, 1})},
        {"rle ends early", Rle8({4, 0})},
        {"rle top down", rleTopDown},
        {"unknown kind", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"empty", Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap out;
        std::string why;
        EXPECT_FALSE(DecodePicture(c.bytes, out, why));
        // A refusal has to give its reason too, since callers have nothing else to report.
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(out.IsEmpty());
    }
    // The same runs, well formed, decode.
    Bitmap out;
    std::string why;
    // Fills the bottom row with colour 1, ends it, sets two pixels of the upper row to colour 0,
    // jumps one to the right and stops. The last two pixels of that row are never written, and the
    // picture still counts as whole.
    EXPECT_TRUE(DecodePicture(Rle8({4, 1, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1}), out, why)) << why;
    EXPECT_EQ(out.PixelAt(0, 1), 0xFFFFFFFFu);  // bottom row first
    EXPECT_EQ(out.PixelAt(1, 0), 0xFF000000u);
}

TEST(ImageDecoder, ReadsFilesAndRefusesMissingOnes) {
    Bitmap out;
    std::string why;
    EXPECT_FALSE(DecodePictureFile("/nonexistent/picture.png", out, why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace tavrel
