/*
 * Draws a gun and a barrel from separate pictures and, once the item is used, fires the gun while
 * the barrel gives way to the blast. OnItemUsed starts both animations together; Update advances
 * the gun, then draws gun, barrel and blast in that order, so the blast lies on top. The gun stays
 * on screen after the barrel is gone.
 */
#include "objects/explosions/ExplosiveBarrel.h"

#include "actors/MenuAction.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "objects/explosions/BlastLayout.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {

namespace {

const BlastLayout kLayout{.picture = "l13_barrell.bmp",
                          .menuId = 7,
                          .items = {"Lighter"},
                          .message = "",
                          .rect = {83, 89, 272, 140},
                          .sound1 = "explode.wav",
                          .sound2 = "explosion1.wav"};
constexpr Rect kGun{85, 83, 145, 123};
// The barrel is drawn here and not in the object's rectangle, which at first spans the gun as
// well.
constexpr Rect kBarrel{214, 94, 261, 140};
constexpr Rect kBlast{212, 89, 263, 140};
constexpr int kGunFrames = 4;
// One frame has the size of kGun, 60 by 40, so the gun is drawn unscaled.
constexpr int kGunFrameWidth = 60, kGunFrameHeight = 40;

}  // namespace

ExplosiveBarrel::ExplosiveBarrel() {
    SetIdentity(kId);
}

void ExplosiveBarrel::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ToggleActor::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(gun_);
}

int ExplosiveBarrel::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!SetUpBlast(gfx, sfx, reload, kLayout))
        return 0;
    if (!gfx)
        return 1;
    gun_ = LoadKeyedPicture(*gfx, "gun2.png");
    return gun_ == -1 ? 0 : 1;
}

int ExplosiveBarrel::OnItemUsed() {
    active_ = 0;
    gunAnimating_ = 1;
    StartBlast();
    // The right edge moves from 272 to 119, which takes the barrel's place out of the rectangle.
    SetRect(83, 89, 119, 140);  // from now on only the gun
    return MenuAction::ActivateTargets;
}

int ExplosiveBarrel::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    // The gun fires once: up to its third frame, where it stops.
    if (gunAnimating_) {
        if (!gunBackwards_) {
            // At 10 positions a second the shot lasts about 0.3 s. Passing 3.0 sets the position
            // back to 2.0, which keeps the gun on its third frame.
            gunPosition_ += 10.0f * ft;
            if (gunPosition_ > 3.0f) {
                gunPosition_ = 2.0f;
                gunBackwards_ = 1;
                gunAnimating_ = 0;
            }
        } else {
            gunPosition_ -= 10.0f * ft;
            if (gunPosition_ < 0.0f) {
                gunPosition_ = 0.0f;
                gunBackwards_ = 0;
            }
        }
    }
    const int k = FrameAt(gunPosition_, kGunFrames);
    if (!BlitKeyed(gfx, gun_, {kGunFrameWidth * k, 0, kGunFrameWidth * (k + 1), kGunFrameHeight},
                   kGun)) {
        return 0;
    }
    // active_ falls in OnItemUsed, so the barrel vanishes in the first update that shows the
    // blast.
    if (active_ && !BlitWholeKeyed(gfx, surface_, kBarrel))
        return 0;
    return UpdateBlast(gfx, sfx, kBlast, ft);
}

int ExplosiveBarrel::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
