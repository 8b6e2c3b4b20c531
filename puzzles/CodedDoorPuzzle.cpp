#include "puzzles/CodedDoorPuzzle.h"

#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 10> MakeKeys() {
    std::array<Rect, 10> k{};
    k[0] = {365, 281, 377, 293};
    // Three rows of three above the 0, 1 2 3 at the bottom.
    for (int d = 1; d <= 9; ++d) {
        const int column = (d - 1) % 3, row = (d - 1) / 3;
        k[static_cast<size_t>(d)] = {350 + 15 * column, 266 - 15 * row, 362 + 15 * column,
                                     278 - 15 * row};
    }
    return k;
}

constexpr std::array<Rect, 10> kKeys = MakeKeys();

// The hovered key's picture lies right on its key.
const KeypadLayout kLayout = {
    .background = "l3_codeddoorback.jpg",
    .backgroundRect = {145, 37, 556, 444},
    .keys = kKeys,
    .keyPictures = kKeys,
    .digitX = 325,
    .digitY = 302,
    .digitStep = 21,
};

constexpr const char* kDoorPicture = "door_keyL.png";
// The other door is level 25's.
constexpr int kLevel3 = 3;

struct DoorPlace {
    int menuId;
    Rect rect;
};
constexpr DoorPlace kLevel3Door = {6, {582, 55, 595, 106}};
constexpr DoorPlace kLevel25Door = {19, {460, 310, 473, 361}};

}  // namespace

CodedDoorPuzzle::CodedDoorPuzzle() : KeypadPuzzle(kLayout) {
    SetIdentity(kId);
}

int CodedDoorPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    if (!reload) {
        const DoorPlace& place = level_ == kLevel3 ? kLevel3Door : kLevel25Door;
        if (!PlaceLock(gfx, kDoorPicture, place.menuId, place.rect))
            return 0;
        if (soundEnabled_) {
            SetSound1Name("door_move.wav");
            SetSound2Name("door_stop.wav");
            if (sfx) {
                sound1_ = sfx->LoadSound(GetSound1Name());
                sound2_ = sfx->LoadSound(GetSound2Name());
                if (sound1_ == -1 || sound2_ == -1)
                    return 0;
            }
        }
    }
    return !gfx || LoadPadPictures(*gfx, kTopLeftColor);
}

const answers::LockCode& CodedDoorPuzzle::Code() const {
    return level_ == kLevel3 ? answers::kDoorLevel3 : answers::kDoorLevel25;
}

int CodedDoorPuzzle::Open() {
    opening_ = 1;
    sound1Request_ = 1;
    return AssembleResult::Close;
}

int CodedDoorPuzzle::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 1;
    if (opening_) {
        // The frame rate is never below 1, so this moves it a pixel every frame.
        rise_ += 3.0f * timer.GetFps();
        if (rise_ > 1.0f) {
            rise_ = 0.0f;
            --rect_.bottom;
        }
        if (rect_.bottom < rect_.top + kOpenHeight) {
            rect_.bottom = rect_.top + kOpenHeight;
            opening_ = 0;
            sound2Request_ = 1;
        }
    }
    if (!DrawWhole(gfx))
        return 0;
    if (soundEnabled_) {
        if (sound1Request_) {
            if (!sfx.IsPlaying(sound1_))
                sfx.Play(sound1_, 1);
            sound1Request_ = 0;
        }
        if (sound2Request_) {
            sfx.Play(sound2_, 0);
            if (sfx.IsPlaying(sound1_))
                sfx.Stop(sound1_);
            sound2Request_ = 0;
        }
    }
    return 1;
}

int CodedDoorPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (write) {
        // The rise is not in the record: a door saved midway is saved risen,
        // or it would come back open but never rise out of the hero's way.
        const Rect live = rect_;
        if (opening_)
            rect_.bottom = rect_.top + kOpenHeight;
        const int written = AssembleWindow::Serialize(file, write, gfx, sfx);
        rect_ = live;
        return written;
    }
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    // An open door that still stands tall was saved midway by an older game: it rises on.
    if (!active_ && rect_.bottom > rect_.top + kOpenHeight) {
        opening_ = 1;
        sound1Request_ = 1;
    }
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
