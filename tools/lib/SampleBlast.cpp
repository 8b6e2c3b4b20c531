/*
 * Draws a 4 x 4 sheet of blast frames pixel by pixel, measuring each pixel's distance and angle
 * from its cell's centre.
 */
#include "tools/lib/SampleBlast.h"

#include <cmath>

namespace tavrel {

SampleCanvas BlastSheet() {
    constexpr int kCell = 51;
    constexpr uint32_t kFlame = 0xF06020, kCore = 0xF8E040;
    SampleCanvas c(4 * kCell, 4 * kCell, 0xFF00FF);
    for (int f = 0; f < 16; ++f) {
        const int x0 = kCell * (f % 4), y0 = kCell * (f / 4);
        // The radius runs from 5 to 24.6 at frames 7 and 8, then back to 5; below 25, it keeps the
        // burst inside its cell.
        const double r = f < 8 ? 5.0 + 2.8 * f : 5.0 + 2.8 * (15 - f);
        for (int py = 0; py < kCell; ++py)
            for (int px = 0; px < kCell; ++px) {
                const double dx = px - 25.0, dy = py - 25.0;
                const double d = std::sqrt(dx * dx + dy * dy);
                // Eight flames round the rim.
                const double rim = r * (0.8 + 0.2 * std::cos(8.0 * std::atan2(dy, dx)));
                if (d <= rim)
                    c.Fill(x0 + px, y0 + py, x0 + px + 1, y0 + py + 1,
                           d <= r * 0.45 ? kCore : kFlame);
            }
    }
    return c;
}

}  // namespace tavrel
