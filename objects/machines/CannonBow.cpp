/*
 * Draws four bows and, after an activation, lets one shot fall from each. Activate only sets the
 * start height and the flag; Update moves one shared height y_, so the four shots fall in step.
 * Whether a drop is running is not written by Serialize here, which adds nothing to the
 * ToggleActor record.
 */
#include "objects/machines/CannonBow.h"

#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {

namespace {

constexpr float kShotTop = 55.0f;
constexpr float kShotBottom = 88.0f;
constexpr float kDropSpeed = 70.0f;  // pixels a second
// Each shot starts 6 pixels right of its bow (59 and 65, 85 and 91), which centres 5 pixels in 17.
constexpr int kShotX[4] = {65, 91, 125, 150};
constexpr int kBowX[4] = {59, 85, 119, 144};
constexpr Rect kShotFrame{15, 0, 20, 15};
constexpr Rect kBowFrame{95, 0, 112, 17};

}  // namespace

CannonBow::CannonBow() {
    SetIdentity(kId);
}

int CannonBow::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    if (!reload) {
        SetBitmapName("cannon_bow.bmp");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "cannon_bow.bmp"))
            return 0;
        for (int actor = 31; actor <= 34; ++actor)
            if (!AddTarget(2, actor))
                return 0;
    }
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int CannonBow::Activate(Actor*) {
    dropping_ = 1;
    // An activation during a drop starts the shots again from the top.
    y_ = kShotTop;
    return 1;
}

int CannonBow::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    if (dropping_) {
        y_ += kDropSpeed * timer.GetFrameTime();
        // The shots fall 33 pixels in about 0.47 seconds. They are held at 88 and still drawn
        // there once, since dropping_ is tested only at the top of the next frame.
        if (y_ > kShotBottom) {
            y_ = kShotBottom;
            dropping_ = 0;
        }
        const int top = static_cast<int>(y_);
        for (int x : kShotX) {
            const Rect dest{x, top, x + 5, top + 15};
            if (!gfx.BlitToBack(surface_, &kShotFrame, &dest, 1))
                return 1;
        }
    }
    // The bows come after the shots, so they cover a shot still between 55 and 72.
    for (int x : kBowX) {
        const Rect dest{x, 55, x + 17, 72};
        if (!gfx.BlitToBack(surface_, &kBowFrame, &dest, 1))
            return 1;
    }
    return 1;
}

int CannonBow::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
