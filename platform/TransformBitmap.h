#pragma once

#include "platform/Bitmap.h"
#include "platform/Color.h"

namespace tavrel {

// A decoded picture that can be turned by quarter turns or resized. Each
// transform reads the work copy (the picture as it was) and writes the bitmap.
class TransformBitmap : public Bitmap {
  public:
    TransformBitmap() = default;
    explicit TransformBitmap(Bitmap&& bitmap) : Bitmap(std::move(bitmap)) {}

    // The work copy becomes a copy of the bitmap.
    void CopyToWork();
    // 1 when the size changed, 0 when it did not, -1 for a refused angle
    // (0, negative, 360 or more). `smooth` and `background` change nothing.
    int RotateQuarter(int degrees, int smooth, ColorRef background);
    // True when the size changed. Both sides smaller: nearest pixel; else bilinear.
    bool Resize(int width, int height);
    void ResizeBilinear(int width, int height);
    void ResizeNearest(int width, int height);

    // Steps on the turn matrix, which maps a source column and row to a target
    // position: each row is two factors and an offset term (1 adds size - 1).
    void SwapMatrixAxes();
    void FlipMatrixX();
    void FlipMatrixY();

    const Bitmap& GetWork() const { return work_; }

  private:
    void ResetMatrix();
    Bitmap work_;
    int matrix_[2][3] = {{1, 0, 0}, {0, 1, 0}};
};

}  // namespace tavrel
