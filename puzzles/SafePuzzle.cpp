#include "puzzles/SafePuzzle.h"

#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 10> MakeKeys(int top, int bottom) {
    std::array<Rect, 10> k{};
    for (int d = 0; d < 10; ++d)
        k[static_cast<size_t>(d)] = {311 + 14 * d, top, 323 + 14 * d, bottom};
    return k;
}

// One row of keys, 0 to 9; the hovered key's picture is a pixel shorter at either end.
const KeypadLayout kLayout = {
    .background = "l5_safeback.jpg",
    .backgroundRect = {282, 101, 474, 380},
    .keys = MakeKeys(330, 342),
    .keyPictures = MakeKeys(331, 341),
    .digitX = 334,
    .digitY = 296,
    .digitStep = 22,
};

constexpr const char* kSafePicture = "l5_safe.png";
constexpr int kSafeLevel = 5;
// Only level 25 has two safes, so only there the record says which.
constexpr int kTwoSafesLevel = 25;

struct SafePlace {
    int menuId;
    Rect rect;
    const char* reward;
};
constexpr SafePlace kLevel5Safe = {6, {51, 296, 75, 327}, "Bearing"};
constexpr SafePlace kUpperSafe = {12, {18, 347, 42, 378}, "Golden coins"};
constexpr SafePlace kLowerSafe = {12, {18, 415, 42, 446}, "Silver coins"};

}  // namespace

SafePuzzle::SafePuzzle() : KeypadPuzzle(kLayout) {
    SetIdentity(kId);
}

int SafePuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    if (!reload) {
        const SafePlace& place = level_ == kSafeLevel ? kLevel5Safe
                                 : variant_ == 1      ? kLowerSafe
                                                      : kUpperSafe;
        if (!PlaceLock(gfx, kSafePicture, place.menuId, place.rect))
            return 0;
        SetRewardItemName(place.reward);
    }
    return !gfx || LoadPadPictures(*gfx, kWhite);
}

const answers::LockCode& SafePuzzle::Code() const {
    if (level_ == kSafeLevel)
        return answers::kSafeLevel5;
    return variant_ == 1 ? answers::kLowerSafeLevel25 : answers::kUpperSafeLevel25;
}

int SafePuzzle::Open() {
    return AssembleResult::SolvedReward;
}

int SafePuzzle::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    if (surface_ == -1)
        return 1;
    // The closed safe on the left of its picture, the open one on the right.
    const int w = rect_.right - rect_.left;
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    Rect source{0, 0, w, pictureHeight};
    if (!active_ && pictureWidth > w)
        source = {w, 0, pictureWidth, pictureHeight};
    return gfx.BlitToBack(surface_, &source, &rect_, 1);
}

int SafePuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    if (level_ == kTwoSafesLevel) {
        int32_t variant = variant_;
        if (!IoInt32(file, write, variant))
            return 0;
        // It picks the code and the reward: anything but the two safes is a damaged record.
        if (!write && variant != 0 && variant != 1)
            return 0;
        variant_ = variant;
    }
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
