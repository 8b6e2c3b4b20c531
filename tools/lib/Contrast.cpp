/*
 * Undoes the sRGB curve on each channel before weighting, since luminance adds up only in linear
 * light.
 */
#include "tools/lib/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

namespace {

double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(uint32_t rgb) {
    return 0.2126 * Linear(rgb >> 16 & 0xFF) + 0.7152 * Linear(rgb >> 8 & 0xFF) +
           0.0722 * Linear(rgb & 0xFF);
}

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Taking max and min makes the argument order irrelevant; 0.05 keeps black from dividing by
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tavrel
