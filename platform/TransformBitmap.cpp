/*
 * Turns and resizes a decoded picture held as four bytes per pixel. RotateQuarter and Resize first
 * copy the bitmap to the work copy, then recreate the bitmap if its size changes, and fill it by
 * reading the copy. That order matters, because source and target would otherwise overlap. A turn
 * is built as a small matrix from one axis swap and flips, then applied to each source pixel.
 */
#include "platform/TransformBitmap.h"

#include <algorithm>
#include <utility>

namespace tavrel {

void TransformBitmap::CopyToWork() {
    // The cast takes only the picture part of this object, leaving the matrix out.
    work_ = static_cast<const Bitmap&>(*this);
}

void TransformBitmap::ResetMatrix() {
    matrix_[0][0] = 1, matrix_[0][1] = 0, matrix_[0][2] = 0;
    matrix_[1][0] = 0, matrix_[1][1] = 1, matrix_[1][2] = 0;
}

void TransformBitmap::SwapMatrixAxes() {
    // Exchanging the rows sends the source row to the target column and the source column to the
    // target row, a mirror along the diagonal.
    std::swap(matrix_[0], matrix_[1]);
}

void TransformBitmap::FlipMatrixX() {
    matrix_[0][0] = -matrix_[0][0];
    matrix_[0][1] = -matrix_[0][1];
    // Negated factors give positions from 0 down to -(size - 1), and the offset term shifts them
    // back into range. Flipping twice restores the original row.
    matrix_[0][2] = 1 - matrix_[0][2];
}

void TransformBitmap::FlipMatrixY() {
    matrix_[1][0] = -matrix_[1][0];
    matrix_[1][1] = -matrix_[1][1];
    matrix_[1][2] = 1 - matrix_[1][2];
}

int TransformBitmap::RotateQuarter(int degrees, int /*smooth*/, ColorRef /*background*/) {
    if (degrees <= 0 || degrees >= 360)
        return -1;
    // Angles within about 45 degrees of upright count as no turn, so the picture is left
    // untouched.
    if (degrees <= 45 || degrees >= 316)
        return 0;
    CopyToWork();
    ResetMatrix();
    if (degrees <= 135) {  // a quarter turn clockwise
        SwapMatrixAxes();
        FlipMatrixX();
    } else if (degrees <= 225) {  // a half turn
        FlipMatrixX();
        FlipMatrixY();
    } else {  // a quarter turn counter-clockwise
        SwapMatrixAxes();
        FlipMatrixY();
    }
    const int w0 = work_.GetWidth(), h0 = work_.GetHeight();
    // After an axis swap the column no longer feeds the target column, so width and height trade
    // places.
    const bool swapped = matrix_[0][0] == 0;
    const int w = swapped ? h0 : w0, h = swapped ? w0 : h0;
    int result = 0;
    // A half turn, or a quarter turn of a square picture, keeps the size: the pixels are
    // overwritten in place and the result stays 0.
    if (w != GetWidth() || h != GetHeight()) {
        if (!Create(w, h, work_.HasAlpha()))
            return -1;
        result = 1;
    }
    // Clockwise, a 3x2 picture becomes 2x3: ox = 1 and oy = 0, so source (0, 0) lands at (1, 0)
    // and source (2, 1) at (0, 2).
    const int ox = matrix_[0][2] * (w - 1), oy = matrix_[1][2] * (h - 1);
    for (int y = 0; y < h0; ++y) {
        const auto* src = reinterpret_cast<const uint8_t*>(work_.Row(y));
        for (int x = 0; x < w0; ++x) {
            const int tx = matrix_[0][0] * x + matrix_[0][1] * y + ox;
            const int ty = matrix_[1][0] * x + matrix_[1][1] * y + oy;
            std::copy_n(src + static_cast<size_t>(x) * 4, 4, Row(ty) + static_cast<size_t>(tx) * 4);
        }
    }
    return result;
}

bool TransformBitmap::Resize(int width, int height) {
    if (IsEmpty())
        return false;
    const int w0 = GetWidth(), h0 = GetHeight();
    CopyToWork();
    bool changed = false;
    if (width != w0 || height != h0) {
        if (!Create(width, height, work_.HasAlpha())) {
            // Puts the old picture back, so a refused size leaves the bitmap as it was.
            static_cast<Bitmap&>(*this) = work_;
            return false;
        }
        changed = true;
    }
    // One side staying equal is enough for the bilinear branch: 100x80 to 100x40 goes there,
    // 100x80 to 50x40 does not.
    if (width < w0 && height < h0)
        ResizeNearest(width, height);
    else
        ResizeBilinear(width, height);
    return changed;
}

// Reads the work copy, so CopyToWork must have run before a direct call. The loops also stop at
// the bitmap's real size, so larger arguments write nothing outside it.
void TransformBitmap::ResizeNearest(int width, int height) {
    const int w0 = work_.GetWidth(), h0 = work_.GetHeight();
    const float rx = static_cast<float>(width) / static_cast<float>(w0);
    const float ry = static_cast<float>(height) / static_cast<float>(h0);
    for (int i = 0; i < height && i < GetHeight(); ++i) {
        // Going from 100 rows to 50, ry is 0.5 and target row 49 reads source row 98. The minimum
        // keeps float rounding from reaching past the last row.
        const int sy = std::min(static_cast<int>(static_cast<float>(i) / ry), h0 - 1);
        const uint8_t* src = work_.Row(sy);
        uint8_t* dst = Row(i);
        for (int j = 0; j < width && j < GetWidth(); ++j) {
            const int sx = std::min(static_cast<int>(static_cast<float>(j) / rx), w0 - 1);
            std::copy_n(src + static_cast<size_t>(sx) * 4, 3, dst + static_cast<size_t>(j) * 4);
        }
    }
}

// Needs the work copy filled first, as ResizeNearest does. Each target pixel blends two source
// rows vertically, then the two results horizontally.
void TransformBitmap::ResizeBilinear(int width, int height) {
    const int w0 = work_.GetWidth(), h0 = work_.GetHeight();
    const float ry = static_cast<float>(h0) / static_cast<float>(height);
    const float rx = static_cast<float>(w0) / static_cast<float>(width);
    for (int i = 0; i < height && i < GetHeight(); ++i) {
        const float sy = static_cast<float>(i) * ry;
        int y0 = std::min(static_cast<int>(sy), h0 - 1);
        const float fy = sy - static_cast<float>(static_cast<int>(sy));
        if (y0 + 1 == h0 && h0 > 1)
            y0 = h0 - 2;
        const int y1 = std::min(y0 + 1, h0 - 1);
        const uint8_t* r0 = work_.Row(y0);
        const uint8_t* r1 = work_.Row(y1);
        uint8_t* dst = Row(i);
        for (int j = 0; j < width && j < GetWidth(); ++j) {
            const float sx = static_cast<float>(j) * rx;
            const int x0 = std::min(static_cast<int>(sx), w0 - 1);
            const float fx = sx - static_cast<float>(static_cast<int>(sx));
            // At the right edge both columns are the same one, so nothing is read beyond the row.
            const int x1 = std::min(x0 + 1, w0 - 1);
            for (int c = 0; c < 3; ++c) {
                const float a = r0[x0 * 4 + c], b = r1[x0 * 4 + c];
                const float p = r0[x1 * 4 + c], q = r1[x1 * 4 + c];
                // Fractions are cut off after each blend, not rounded. Widening 2 columns to 4,
                // target column 1 sits at 0.5, so values 0 and 100 give 50.
                const int left = static_cast<int>(a * (1 - fy) + b * fy);
                const int right = static_cast<int>(p * (1 - fy) + q * fy);
                dst[j * 4 + c] = static_cast<uint8_t>(static_cast<int>(
                    static_cast<float>(left) * (1 - fx) + static_cast<float>(right) * fx));
            }
        }
    }
}

}  // namespace tavrel
