#include "platform/ChangedRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

constexpr int kWidth = 8, kHeight = 6, kPitch = 10;

TEST(ChangedRows, TellsTheBandOfRowsThatDifferFromTheFrameKept) {
    std::vector<uint16_t> frame(kPitch * kHeight, 0x1234);
    ChangedRows rows;
    ChangedRows::Band band = rows.Update(frame.data(), kWidth, kHeight, kPitch);
    EXPECT_EQ(band.top, 0);  // the first frame is new throughout
    EXPECT_EQ(band.bottom, kHeight);

    EXPECT_TRUE(rows.Update(frame.data(), kWidth, kHeight, kPitch).Empty());
    // Past the width, in the pitch's padding, nothing counts.
    frame[2 * kPitch + kWidth] = 0xFFFF;
    EXPECT_TRUE(rows.Update(frame.data(), kWidth, kHeight, kPitch).Empty());

    frame[1 * kPitch + 3] = 0;
    frame[4 * kPitch + 7] = 0;
    band = rows.Update(frame.data(), kWidth, kHeight, kPitch);
    EXPECT_EQ(band.top, 1);
    EXPECT_EQ(band.bottom, 5);
    EXPECT_TRUE(rows.Update(frame.data(), kWidth, kHeight, kPitch).Empty());

    // A change back is a change too, and a forgotten frame is new again.
    frame[4 * kPitch + 7] = 0x1234;
    band = rows.Update(frame.data(), kWidth, kHeight, kPitch);
    EXPECT_EQ(band.top, 4);
    EXPECT_EQ(band.bottom, 5);
    rows.Forget();
    band = rows.Update(frame.data(), kWidth, kHeight, kPitch);
    EXPECT_EQ(band.top, 0);
    EXPECT_EQ(band.bottom, kHeight);
    // So is one of another size.
    band = rows.Update(frame.data(), kWidth, kHeight - 1, kPitch);
    EXPECT_EQ(band.bottom, kHeight - 1);
}

}  // namespace
}  // namespace tavrel
