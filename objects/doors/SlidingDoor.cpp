/*
 * Slides a door between two fixed places by drawing two pictures whose heights change against each
 * other. Activate flips the target side, sets the actor's rectangle there at once and raises the
 * start request; Update then counts the offset up to the full length, draws, and serves the sounds
 * last. At rest one picture is drawn whole. Of its own fields the record gets just the target
 * side, so a door saved in mid-slide loads standing at its target.
 */
#include "objects/doors/SlidingDoor.h"

#include "actors/ActorType.h"
#include "objects/common/ObjectSetUp.h"
#include "objects/doors/MotionSounds.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::string_view kLowerPicture = "door.png";
constexpr std::string_view kUpperPicture = "door2.png";
constexpr float kSlideRate = 40.0f;  // steps a second

}  // namespace

SlidingDoor::SlidingDoor() {
    SetIdentity(kId);
}

void SlidingDoor::Release(GraphicsEngine* gfx, SoundEngine*) {
    if (gfx)
        gfx->FreeSurface(second_);
}

int SlidingDoor::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    if (!reload) {
        upper_ = 1;
        SetBitmapName(kLowerPicture);  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, kLowerPicture))
            return 0;
        SetRect(kUpperPlace.left, kUpperPlace.top, kUpperPlace.right, kUpperPlace.bottom);
        SetPosition(static_cast<float>(kUpperPlace.left), static_cast<float>(kUpperPlace.top));
    }
    if (!gfx)
        return 1;
    // Reload 1 comes straight here and relies on surface_ as the read left it; it gets its key
    // again, while the second picture is loaded anew in both cases.
    if (!gfx->UseColorKey(surface_, kTopLeftColor))
        return 0;
    second_ = LoadKeyedPicture(*gfx, kUpperPicture);
    return second_ != -1 ? 1 : 0;
}

int SlidingDoor::Activate(Actor*) {
    upper_ = upper_ ? 0 : 1;
    const Rect& place = upper_ ? kUpperPlace : kLowerPlace;
    SetRect(place.left, place.top, place.right, place.bottom);
    moving_ = 1;
    offset_ = 0;
    sound1Request_ = 1;
    return 0;
}

int SlidingDoor::DrawMoving(GraphicsEngine& gfx) {
    // At offset 20 on the way up, the upper door covers 239 to 259 and the lower one 276 to 307.
    // At 51, the height of both places, one is whole and the other empty.
    const Rect& up = kUpperPlace;
    const Rect& low = kLowerPlace;
    // Moving up, the upper door grows from its bottom edge and the lower one
    // shrinks towards its top; moving down the other way round.
    Rect upper = upper_ ? Rect{up.left, up.bottom - offset_, up.right, up.bottom}
                        : Rect{up.left, up.top + offset_, up.right, up.bottom};
    Rect lower = upper_ ? Rect{low.left, low.top, low.right, low.bottom - offset_}
                        : Rect{low.left, low.top, low.right, low.top + offset_};
    if (!gfx.BlitToBack(second_, nullptr, &upper, 1))
        return 0;
    return gfx.BlitToBack(surface_, nullptr, &lower, 1);
}

int SlidingDoor::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 1;
    if (moving_) {
        // An update takes at most one step and drops the remainder: with frames of 0.02 s the
        // clock reads 0.8, then 1.6, so the door moves a pixel every second update.
        slideClock_ += kSlideRate * timer.GetFrameTime();
        if (slideClock_ > 1.0f) {
            slideClock_ = 0.0f;
            ++offset_;
        }
        if (offset_ > kSlideLength) {
            offset_ = kSlideLength;
            moving_ = 0;
            sound2Request_ = 1;
        }
    }
    int drawn = 1;
    if (moving_) {
        drawn = second_ == -1 ? 1 : DrawMoving(gfx);
    } else {
        const SurfID picture = upper_ ? second_ : surface_;
        Rect place = upper_ ? kUpperPlace : kLowerPlace;
        drawn = picture == -1 ? 1 : gfx.BlitToBack(picture, nullptr, &place, 1);
    }
    if (!drawn)
        return 0;
    if (soundEnabled_)
        ServeMotionSounds(sfx, sound1Request_, sound2Request_, sound1_, sound2_);
    return 1;
}

int SlidingDoor::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, upper_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
