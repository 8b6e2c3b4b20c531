/*
 * Shows a block of ice until an item lights the fire below it, then burns the fire and shrinks the
 * ice away. OnItemUsed starts the melt and requests both sounds. Update draws the whole ice while
 * active_ is set; otherwise it draws the flame and, while melting_ is set, what is left of the
 * ice.
 */
#include "objects/fire/MeltingIce.h"

#include "actors/MenuAction.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kFrames = 5;
constexpr int kFrameWidth = 34;
constexpr int kFlameHeight = 54;
constexpr Rect kFireplace{153, 273, 187, 327};
constexpr int kIceLeft = 153, kIceTop = 223, kIceRight = 202, kIceBottom = 259;

}  // namespace

MeltingIce::MeltingIce() {
    SetIdentity(kId);
}

void MeltingIce::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ToggleActor::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(ice_);
}

int MeltingIce::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!AddItemCon("Matches"))
            return 0;
        menuId_ = 5;
        if (!LoadOwnPicture(*this, gfx, "fire.bmp"))
            return 0;
        // Spans both the ice, 223 to 259, and the fireplace, 273 to 327.
        SetRect(153, 208, 187, 327);
        if (!LoadOwnSound(*this, sfx, 1, "fire.wav") ||
            !LoadOwnSound(*this, sfx, 2, "t_wobble.wav"))
            return 0;
    }
    if (!KeyAfterRead(0, gfx))
        return 0;
    if (!gfx)
        return 1;
    ice_ = LoadKeyedPicture(*gfx, "l10_ice.bmp");
    return ice_ == -1 ? 0 : 1;
}

int MeltingIce::TouchesFire(const Actor& actor) const {
    // Tests the fireplace alone, not rect_, which also covers the ice before the fire is lit.
    return actor.Intersects(kFireplace.left, kFireplace.top, kFireplace.right, kFireplace.bottom);
}

int MeltingIce::OnItemUsed() {
    // Update lights the fire and melts the ice only with active_ cleared, so this depends on
    // oneShot_.
    if (oneShot_)
        active_ = 0;
    sound1Request_ = 1;
    sound2Request_ = 1;
    melting_ = 1;
    meltOffset_ = 0.0f;
    // The rectangle gives up the ice's part and now begins at its bottom edge, 259.
    rect_.top = kIceBottom;
    return MenuAction::ActivateTargets;
}

int MeltingIce::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (active_) {
        if (!BlitWholeKeyed(gfx, ice_, {kIceLeft, kIceTop, kIceRight, kIceBottom}))
            return 0;
    } else {
        LoopByDistance(sfx, *this, sound1_, false);
        frames_.Step(kFrames, 10.0f, ft);
        const int left = kFrameWidth * frames_.Frame(kFrames);
        if (!BlitKeyed(gfx, surface_, {left, 0, left + kFrameWidth, kFlameHeight}, kFireplace))
            return 0;
        if (melting_) {
            meltOffset_ += 7.0f * ft;
            // Only the top edge moves, so the whole picture is squeezed into less height: after 2
            // seconds the offset is 14 and the top is 237.
            int top = kIceTop + static_cast<int>(meltOffset_);
            // The melt ends when the offset reaches 37, as 223 + 37 is 260, after about 5.3
            // seconds.
            if (top > kIceBottom) {
                top = kIceBottom;
                melting_ = 0;
            }
            if (!BlitWholeKeyed(gfx, ice_, {kIceLeft, top, kIceRight, kIceBottom}))
                return 0;
        }
    }
    if (soundEnabled_) {
        // The request stays once the fire is lit: the crackling never stops.
        if (sound1Request_ && !sfx.IsPlaying(sound1_))
            sfx.Play(sound1_, 1);
        ServeSoundRequest(sfx, sound2Request_, sound2_);
    }
    return 1;
}

int MeltingIce::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // melting_ and meltOffset_ are not written, so a newly created object that is read has no melt
    // under way.
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
