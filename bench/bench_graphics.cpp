// The graphics hot paths beside SDL's own software routines, memcpy of the
// same bytes, and libjpeg decoding alone.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/Blit.h"
#include "platform/ImageDecoder.h"
#include "platform/Surface.h"
#include "tools/pack/ImageWriter.h"

namespace tavrel {
namespace {

constexpr int kW = 640, kH = 480;
constexpr uint16_t kKey = 0xF81F;  // magenta

// A picture with about a quarter of its pixels transparent, in runs as sprites have them.
std::vector<uint16_t> KeyedPicture(int w, int h) {
    std::vector<uint16_t> p(static_cast<size_t>(w) * h);
    // A fixed seed gives the same pixels in each run, so times can be compared.
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Blocks of 9 x 7 pixels are holes when column plus row of the block divides by four:
            // block (0, 0) is one, and so is (3, 1).
            const bool hole = ((x / 9) + (y / 7)) % 4 == 0;
            // The mask clears the lowest bit, which is set in kKey, so a random pixel can never
            // turn out transparent by chance.
            p[static_cast<size_t>(y) * w + x] =
                hole ? kKey : static_cast<uint16_t>(random() & 0xFFFE);
        }
    return p;
}

// Pixels shared by the benchmarks. The back buffer is drawn over by one after another and not
// reset between them. Back() returns a view without ownership, whose last number is the row length
// in pixels.
struct Screens {
    std::vector<uint16_t> back = std::vector<uint16_t>(static_cast<size_t>(kW) * kH, 0x1234);
    std::vector<uint16_t> picture = KeyedPicture(kW, kH);
    std::vector<uint16_t> sprite = KeyedPicture(64, 64);
    std::vector<uint16_t> half = KeyedPicture(kW / 2, kH / 2);
    PixelView Back() { return {back.data(), kW, kH, kW}; }
};

Screens& Data() {
    // Built on the first call. The benchmarks call Data() ahead of their loops, so building the
    // pictures is not timed.
    static Screens s;
    return s;
}

// SDL uses the vector's memory without owning it: the vector must outlive the surface and keep its
// size, and SDL_FreeSurface leaves the pixels alone. The pitch is in bytes, 1280 for a row of 640
// pixels.
SDL_Surface* Wrap(std::vector<uint16_t>& pixels, int w, int h) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 16, w * 2,
                                              SDL_PIXELFORMAT_RGB565);
}

// Called after the loop, when the iteration count is final.
void Bytes(benchmark::State& state, int64_t perIteration) {
    state.SetBytesProcessed(state.iterations() * perIteration);
}

// Keyed blit of a whole 640 x 480 picture.
void BM_KeyedFull_Ours(benchmark::State& state) {
    Screens& s = Data();
    const ConstPixelView pic{s.picture.data(), kW, kH, kW};
    const Rect all{0, 0, kW, kH};
    for (auto _ : state) {
        BlitPixels(pic, all, s.Back(), all, true, kKey);
        // Makes the compiler assume that memory is read here, so the blit's writes cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    // Counts the whole target, 640 * 480 * 2 = 614400 bytes, transparent pixels included, which
    // keeps the rates of the three variants comparable.
    Bytes(state, kW * kH * 2);
}
void BM_KeyedFull_Sdl(benchmark::State& state) {
    Screens& s = Data();
    SDL_Surface* src = Wrap(s.picture, kW, kH);
    SDL_Surface* dst = Wrap(s.back, kW, kH);
    // SDL expects the key as a pixel value in the surface's own format, so the RGB565 constant
    // fits as it is.
    SDL_SetColorKey(src, SDL_TRUE, kKey);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    Bytes(state, kW * kH * 2);
}
// Copies the same number of bytes with no test for the key, as a yardstick for the two keyed
// blits.
void BM_KeyedFull_Memcpy(benchmark::State& state) {
    Screens& s = Data();
    for (auto _ : state) {
        std::memcpy(s.back.data(), s.picture.data(), s.back.size() * 2);
        benchmark::ClobberMemory();
    }
    Bytes(state, kW * kH * 2);
}

// 100 keyed 64 x 64 sprites spread over the screen.
constexpr int kSprites = 100;
// Taking the remainder by screen size less 64 keeps each sprite wholly on the screen, so no
// clipping is measured. Sprite 10 lands at x = 830 % 576 = 254 and y = 470 % 416 = 54.
Rect SpriteAt(int i) {
    const int x = (i * 83) % (kW - 64), y = (i * 47) % (kH - 64);
    return {x, y, x + 64, y + 64};
}
void BM_Sprites_Ours(benchmark::State& state) {
    Screens& s = Data();
    const ConstPixelView pic{s.sprite.data(), 64, 64, 64};
    const Rect all{0, 0, 64, 64};
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i)
            BlitPixels(pic, all, s.Back(), SpriteAt(i), true, kKey);
        benchmark::ClobberMemory();
    }
    Bytes(state, kSprites * 64 * 64 * 2);
}
void BM_Sprites_Sdl(benchmark::State& state) {
    Screens& s = Data();
    SDL_Surface* src = Wrap(s.sprite, 64, 64);
    SDL_Surface* dst = Wrap(s.back, kW, kH);
    SDL_SetColorKey(src, SDL_TRUE, kKey);
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            const Rect r = SpriteAt(i);
            // Built anew for each sprite, because SDL_BlitSurface writes the clipped rectangle
            // back into it.
            SDL_Rect d{r.left, r.top, 64, 64};
            SDL_BlitSurface(src, nullptr, dst, &d);
        }
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    Bytes(state, kSprites * 64 * 64 * 2);
}
void BM_Sprites_Memcpy(benchmark::State& state) {
    Screens& s = Data();
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            const Rect r = SpriteAt(i);
            // A sprite is not contiguous on the screen, so it is copied row by row: 64 pixels are
            // 128 bytes, while the offsets count pixels.
            for (int y = 0; y < 64; ++y)
                std::memcpy(s.back.data() + static_cast<size_t>(r.top + y) * kW + r.left,
                            s.sprite.data() + static_cast<size_t>(y) * 64, 128);
        }
        benchmark::ClobberMemory();
    }
    Bytes(state, kSprites * 64 * 64 * 2);
}

// A 320 x 240 picture stretched over the whole screen.
void BM_Stretch_Ours(benchmark::State& state) {
    Screens& s = Data();
    const ConstPixelView pic{s.half.data(), kW / 2, kH / 2, kW / 2};
    const Rect from{0, 0, kW / 2, kH / 2}, to{0, 0, kW, kH};
    for (auto _ : state) {
        // Doubles the picture in both directions with keying off. The byte count below is that of
        // the target, four times the source.
        BlitPixels(pic, from, s.Back(), to, false, 0);
        benchmark::ClobberMemory();
    }
    Bytes(state, kW * kH * 2);
}
void BM_Stretch_Sdl(benchmark::State& state) {
    Screens& s = Data();
    SDL_Surface* src = Wrap(s.half, kW / 2, kH / 2);
    SDL_Surface* dst = Wrap(s.back, kW, kH);
    for (auto _ : state) {
        SDL_BlitScaled(src, nullptr, dst, nullptr);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    Bytes(state, kW * kH * 2);
}

// Filling the whole screen.
void BM_Fill_Ours(benchmark::State& state) {
    Screens& s = Data();
    const Rect all{0, 0, kW, kH};
    for (auto _ : state) {
        // The same colour as in the SDL fill, so both write identical pixels.
        FillPixels(s.Back(), all, 0x0841);
        benchmark::ClobberMemory();
    }
    Bytes(state, kW * kH * 2);
}
void BM_Fill_Sdl(benchmark::State& state) {
    Screens& s = Data();
    SDL_Surface* dst = Wrap(s.back, kW, kH);
    for (auto _ : state) {
        SDL_FillRect(dst, nullptr, 0x0841);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(dst);
    Bytes(state, kW * kH * 2);
}

// Decoding a 640 x 480 JPEG: ours to an RGB565 surface, libjpeg alone to RGB bytes.
const std::vector<uint8_t>& Jpeg() {
    // Encoded once, on the first call, and then shared, so both decoders read the same bytes and
    // encoding stays outside the timing.
    static const std::vector<uint8_t> bytes = [] {
        Image image(kW, kH);
        std::mt19937 random(3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // One noise value from 0 to 23 goes into all three channels. Red and green can
                // pass 255 and are masked to stay in their byte; blue reaches 150 at the highest
                // and needs no mask.
                const uint32_t n = random() % 24;
                image.At(x, y) = 0xFF000000u | ((x * 255 / kW + n) & 0xFF) << 16 |
                                 ((y * 255 / kH + n) & 0xFF) << 8 | (((x ^ y) & 0x7F) + n);
            }
        return EncodeJpeg(image, 85);
    }();
    return bytes;
}
void BM_Jpeg_Ours(benchmark::State& state) {
    const auto& bytes = Jpeg();
    for (auto _ : state) {
        // Created inside the loop, so the storage for each decoded picture and the conversion to a
        // surface are part of the time.
        Bitmap bitmap;
        std::string why;
        Surface surface;
        if (!DecodeJpeg(bytes, bitmap, why) || !surface.FromBitmap(bitmap))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(surface.Pixels().data());
    }
}
void BM_Jpeg_LibjpegAlone(benchmark::State& state) {
    const auto& bytes = Jpeg();
    // Allocated once before the loop, so unlike the benchmark above this one does not time an
    // output allocation.
    std::vector<uint8_t> out(static_cast<size_t>(kW) * kH * 3);
    for (auto _ : state) {
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        // The error handler must be in place before jpeg_create_decompress, which can already
        // report through it.
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
        jpeg_read_header(&cinfo, TRUE);
        // Has to stand between the two calls: reading the header sets a default colour space, and
        // starting the decompression fixes the one in use.
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        // libjpeg advances output_scanline itself as rows are read, so the loop needs no counter.
        // Row n is written at n * 1920 bytes.
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = out.data() + static_cast<size_t>(cinfo.output_scanline) * kW * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(BM_KeyedFull_Ours);
BENCHMARK(BM_KeyedFull_Sdl);
BENCHMARK(BM_KeyedFull_Memcpy);
BENCHMARK(BM_Sprites_Ours);
BENCHMARK(BM_Sprites_Sdl);
BENCHMARK(BM_Sprites_Memcpy);
BENCHMARK(BM_Stretch_Ours);
BENCHMARK(BM_Stretch_Sdl);
// The full-screen memcpy is registered again under another name, since a stretch fills the same
// 614400 bytes; the report then shows it beside the stretch results.
BENCHMARK(BM_KeyedFull_Memcpy)->Name("BM_Stretch_Memcpy");
BENCHMARK(BM_Fill_Ours);
BENCHMARK(BM_Fill_Sdl);
// The same memcpy once more, as the yardstick for the fills.
BENCHMARK(BM_KeyedFull_Memcpy)->Name("BM_Fill_Memcpy");
BENCHMARK(BM_Jpeg_Ours);
BENCHMARK(BM_Jpeg_LibjpegAlone);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
