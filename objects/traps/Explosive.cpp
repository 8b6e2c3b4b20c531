/*
 * Takes a charge from intact through exploding to spent. Touch or a burnt fuse calls SetOff, which
 * clears active_ and turns rect_ into the blast square; Update then plays the sound and steps the
 * explosion sheet until it runs out, after which it draws nothing.
 */
#include "objects/traps/Explosive.h"

#include "actors/ActorType.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

// The fuse clock gains 70 a second, so it passes 33 after about 0.47 s.
constexpr float kFuseRate = 70.0f;
constexpr float kFuseBurnt = 33.0f;
constexpr int kNarrowCharge = 17;  // drawn exactly into its rect

}  // namespace

Explosive::Explosive() {
    SetIdentity(kId);
}

void Explosive::Release(GraphicsEngine* gfx, SoundEngine*) {
    if (gfx)
        gfx->FreeSurface(explosionSurface_);
}

int Explosive::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Hazard::Serialize(file, write, gfx, sfx))
        return 0;
    if (write || !gfx)
        return 1;
    // The blast picture is loaded apart from the record, and a read fails without it.
    explosionSurface_ = LoadKeyedPicture(*gfx, ExplosionSheet::kPicture);
    return explosionSurface_ == -1 ? 0 : 1;
}

int Explosive::Activate(Actor*) {
    if (level_ == 24) {
        fuseLit_ = 1;
        fuseClock_ = 0.0f;
    } else {
        hidden_ = hidden_ ? 0 : 1;
    }
    return 0;
}

// Gone from play; the blast square stands on the charge's bottom, centred.
void Explosive::SetOff() {
    active_ = 0;
    exploding_ = 1;
    explosion_.Start();
    // A charge 17 wide at left 100 gives (51 - 17) / 2 = 17, so the square runs from 83 to 134.
    // The bottom must stay put, as the top is counted from it.
    const int width = rect_.right - rect_.left;
    rect_.left -= (ExplosionSheet::kCell - width) / 2;
    rect_.right = rect_.left + ExplosionSheet::kCell;
    rect_.top = rect_.bottom - ExplosionSheet::kCell;
    sound1Request_ = 1;
}

void Explosive::Touch(Actor* other, FrameTimer* timer) {
    if (!active_ || !other)
        return;
    if (other->GetType() == ActorType::Player) {
        if (timer)
            other->TakeDamage(damage_, this);
    } else if (other->GetType() == ActorType::Mouse) {
        other->Touch(this, timer);
    }
    // Any actor sets the charge off, even one not hurt above; with active_ cleared, later touches
    // return early.
    SetOff();
}

int Explosive::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (fuseLit_) {
        fuseClock_ += kFuseRate * ft;
        if (fuseClock_ > kFuseBurnt) {
            fuseLit_ = 0;
            SetOff();
        }
    }
    if (active_) {
        if (surface_ < 0)
            return 0;
        const Rect& r = rect_;
        // Any other width is drawn 17 wide, from 5 pixels left of the rectangle and 2 above it.
        const Rect at = r.right - r.left == kNarrowCharge
                            ? r
                            : Rect{r.left - 5, r.top - 2, r.left + 12, r.bottom};
        return BlitWholeKeyed(gfx, surface_, at);
    }
    if (!exploding_)
        return 1;
    // The sound starts while the clock is still 0, so this test must come before Advance.
    if (explosion_.clock == 0.0f)
        PlayRequestAtFullVolume(sfx, *this, sound1_, sound1Request_);
    if (!explosion_.Advance(ft)) {
        exploding_ = 0;
        return 1;
    }
    return explosion_.Draw(gfx, explosionSurface_, rect_);
}

}  // namespace tavrel
