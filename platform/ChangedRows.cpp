/*
 * Finds the changed band by comparing rows with the kept copy, first from the top, then from the
 * bottom, and copies only that band back.
 */
#include "platform/ChangedRows.h"

#include <cstring>

namespace tavrel {

ChangedRows::Band ChangedRows::Update(const uint16_t* pixels, int width, int height, int pitch) {
    if (width <= 0 || height <= 0)
        return {};
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint16_t);
    auto source = [&](int y) { return pixels + static_cast<size_t>(y) * pitch; };
    auto kept = [&](int y) { return kept_.data() + static_cast<size_t>(y) * width; };
    // Forget empties the copy but leaves the old size, so emptiness is tested separately.
    if (kept_.empty() || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        kept_.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(kept(y), source(y), rowBytes);
        return {0, height};
    }
    int top = 0;
    while (top < height && std::memcmp(kept(top), source(top), rowBytes) == 0)
        ++top;
    if (top == height)
        return {height, height};
    int bottom = height;
    // Unchanged rows between changed ones stay in the band: differences in rows 3 and 7 give {3,
    // 8}.
    while (bottom > top && std::memcmp(kept(bottom - 1), source(bottom - 1), rowBytes) == 0)
        --bottom;
    for (int y = top; y < bottom; ++y)
        std::memcpy(kept(y), source(y), rowBytes);
    return {top, bottom};
}

}  // namespace tavrel
