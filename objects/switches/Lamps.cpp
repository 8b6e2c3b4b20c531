#include "objects/switches/Lamps.h"

#include <string_view>

#include "actors/ActorType.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

constexpr int kCellWidth = 17;
constexpr int kCellHeight = 18;
constexpr int kLampsPerRow = 3;
// One lamp per counted activation, each in a cell of its own: no more can show
// than the screen has cells. A larger count comes only from a damaged record,
// and every frame would draw that many.
constexpr int kMaxLamps = (kScreenWidth / kCellWidth) * (kScreenHeight / kCellHeight);
constexpr std::string_view kLevel1Picture = "l1_slight.png";
constexpr std::string_view kLevel18Picture = "l18_slight.png";

}  // namespace

Lamps::Lamps() {
    SetIdentity(kId);
    // The first level's lamps need no level of their own; the others are given theirs.
    level_ = 1;
}

int Lamps::Activate(Actor*) {
    ++count_;
    // An equality test, so later activations count but do not pass on again.
    return count_ == (level_ == 18 ? 2 : 6) ? 1 : 0;
}

int Lamps::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    // In level 20 the actor only counts; SetUp gives it no picture to draw.
    if (level_ == 20)
        return 1;
    for (int j = 0; j < count_; ++j) {
        Rect cell;
        if (level_ == 1 || level_ == 24) {
            const int left = level_ == 1 ? 459 : 34;
            const int top = level_ == 1 ? 208 : 191;
            // The lamps fill rows of three. In level 1, lamp j = 4 is in column 1 of row 1, at x =
            // 459 + 17 = 476 and y = 208 + 18 = 226.
            const int x = left + kCellWidth * (j % kLampsPerRow);
            const int y = top + kCellHeight * (j / kLampsPerRow);
            cell = {x, y, x + kCellWidth, y + kCellHeight};
        } else {
            const int x = rect_.left + kCellWidth * j;
            cell = {x, rect_.top, x + kCellWidth, rect_.bottom};
        }
        if (!gfx.BlitToBack(surface_, nullptr, &cell, 1))
            return 0;
    }
    return 1;
}

int Lamps::SetUp(GraphicsEngine* gfx, int reload) {
    if (!reload) {
        std::string_view picture;
        switch (level_) {
            case 1:
                if (!AddTarget(1, 12))
                    return 0;
                picture = kLevel1Picture;
                SetRect(459, 208, 510, 243);
                break;
            case 20:
                return AddTarget(3, 10);
            case 24:
                if (!AddTarget(1, 54))
                    return 0;
                picture = kLevel1Picture;
                SetRect(34, 191, 85, 225);
                break;
            case 18: {
                // The second row of lamps finds the first one's picture loaded.
                const bool second = gfx && gfx->IsSurfaceLoaded(kLevel18Picture);
                // The picture test above has to precede LoadOwnPicture, or a row would take its
                // own picture for the other's. Without graphics the row counts as the first.
                if (!AddTarget(2, second ? 63 : 62))
                    return 0;
                picture = kLevel18Picture;
                SetRect(second ? 340 : 238, 259, second ? 374 : 272, 276);
                break;
            }
            default:
                return 0;
        }
        if (!LoadOwnPicture(*this, gfx, picture))
            return 0;
    }
    if (level_ == 20 || !gfx)
        return 1;
    return gfx->UseColorKey(surface_, kTopLeftColor) ? 1 : 0;
}

int Lamps::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoInt32(file, write, count_))
        return 0;
    if (write)
        return 1;
    if (count_ < 0 || count_ > kMaxLamps)
        return 0;
    return SetUp(gfx, 1);
}

}  // namespace tavrel
