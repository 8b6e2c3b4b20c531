/*
 * Draws one 34-pixel-wide frame of a five-frame strip at each update, stretched to the object's
 * rectangle. SetUp only supplies a place and SetUpAt does the work, so a derived class can pass
 * its own. After a read, Serialize calls the virtual SetUp with reload 1, which ignores the place
 * and just keys the picture.
 */
#include "objects/water/Waterfall.h"

#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

constexpr int kFrames = 5;
constexpr int kFrameWidth = 34;
constexpr int kFrameHeight = 76;

}  // namespace

Waterfall::Waterfall() {
    SetIdentity(kId);
}

int Waterfall::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    return SetUpAt(gfx, reload, {480, 208, 510, 259});
}

int Waterfall::SetUpAt(GraphicsEngine* gfx, int reload, const Rect& place) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "waterfall.jpg"))
            return 0;
        SetRect(place.left, place.top, place.right, place.bottom);
    }
    return KeyAfterRead(0, gfx);
}

int Waterfall::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    frames_.Step(kFrames, 10.0f, timer.GetFrameTime());
    // Frame 3 is cut from x 102 to 136.
    const int left = kFrameWidth * frames_.Frame(kFrames);
    return BlitKeyed(gfx, surface_, {left, 0, left + kFrameWidth, kFrameHeight}, rect_);
}

int Waterfall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
