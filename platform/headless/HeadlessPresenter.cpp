/*
 * Counts presented frames and keeps the newest, dropping row padding: source rows lie `pitch`
 * pixels apart, kept rows exactly `width`.
 */
#include "platform/headless/HeadlessPresenter.h"

#include <algorithm>
#include <cstddef>

namespace tavrel {

void HeadlessPresenter::Present(const uint16_t* pixels, int width, int height, int pitch) {
    ++presented_;
    last_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<size_t>(y) * pitch, width,
                    last_.begin() + static_cast<std::ptrdiff_t>(y) * width);
}

}  // namespace tavrel
