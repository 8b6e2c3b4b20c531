#pragma once

#include <cstdint>
#include <vector>

namespace tavrel {

// Keeps the last frame a presenter showed and tells which rows of the next one
// differ from it: only those need uploading, and an unchanged frame need not be
// shown again. The first frame, and the first after Forget, is new throughout.
class ChangedRows {
  public:
    // Rows [top, bottom) changed; empty when top == bottom.
    struct Band {
        int top = 0;
        int bottom = 0;
        bool Empty() const { return top >= bottom; }
    };

    // Compares `pixels` (width x height, `pitch` pixels a row) with the frame
    // kept, keeps the rows that changed and returns their band.
    Band Update(const uint16_t* pixels, int width, int height, int pitch);
    // The frame shown is no longer known (the window was damaged or reset).
    void Forget() { kept_.clear(); }

  private:
    std::vector<uint16_t> kept_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace tavrel
