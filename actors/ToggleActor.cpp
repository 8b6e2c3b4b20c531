/*
 * Runs an object with a two-way switch that may also be a rocking pig, a turning fan or a brick
 * floor. Reading a record compares the picture name with three known names and sets the flags that
 * later steer each update. Activation or an accepted item changes switchState_, asks for a sound
 * and, for the pig, starts the explosion; the sound and the explosion are played by the next
 * updates. The fan and the explosion both run on frameClock_, so one object must not be both.
 * Objects matching none of the names fall through to the base update.
 */
#include "actors/ToggleActor.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr std::string_view kPigPicture = "bigpig.png";
constexpr std::string_view kExplosionPicture = "bigexp1s.bmp";
constexpr std::string_view kFanPicture = "l20_ventilator.bmp";
constexpr std::string_view kBricksPicture = "l24_bricks_floor.png";

constexpr int kPigFrameWidth = 58;
constexpr int kPigFrameHeight = 51;
constexpr int kPigLastFrame = 5;  // six frames on the sheet
constexpr int kExplosionCell = 51;
constexpr int kExplosionLastCell = 15;  // a 4 x 4 grid
constexpr int kFanFrame = 48;
constexpr float kDeactivationDelay = 75.0f;  // 2.5 s at 30 per second

// A frame index kept on the sheet, however a clock ran.
int ClampFrame(int frame, int last) {
    // The inner max keeps the bounds in order: a sheet narrower than one frame gives a last index
    // of -1, and std::clamp is undefined when the upper bound is below the lower.
    return std::clamp(frame, 0, std::max(last, 0));
}

}  // namespace

ToggleActor::ToggleActor() {
    SetIdentity(kId);
    switchState_ = 1;
}

void ToggleActor::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ActionActor::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(explosion_);
}

// Also rewinds a running explosion to its first cell. It leaves active_ alone, so the caller
// decides whether the pig stays visible.
void ToggleActor::StartExplosion() {
    exploding_ = 1;
    frameClock_ = 0.0f;
}

int ToggleActor::LoadExplosionSheet(GraphicsEngine* gfx) {
    if (!gfx)
        return 1;
    explosion_ = LoadKeyedPicture(*gfx, kExplosionPicture);
    return explosion_ == -1 ? 0 : 1;
}

int ToggleActor::Activate(Actor* source) {
    if (oneShot_)
        active_ = 0;
    // Here the state is set and not flipped, so a second activation leaves it at 1.
    if (level_ == 24 && levelPart_ == 4) {
        switchState_ = 1;
    } else {
        switchState_ = switchState_ ? 0 : 1;
    }
    RequestSound1();
    // A car starts the countdown that Update finishes, and another activation by a car winds it
    // back to zero.
    if (level_ == 25 && levelPart_ == 3 && source && source->GetType() == ActorType::Car) {
        delayedDeactivation_ = 1;
        delayClock_ = 0.0f;
    }
    // Whatever the toggle above gave, an activated pig ends in state 0. OnItemUsed keeps the
    // toggled value instead.
    if (bigPig_) {
        RequestSound1();
        StartExplosion();
        switchState_ = 0;
    }
    return 1;
}

int ToggleActor::OnItemUsed() {
    if (oneShot_)
        active_ = 0;
    if (level_ == 21 && levelPart_ == 2) {
        switchState_ = 1;
    } else {
        switchState_ = switchState_ ? 0 : 1;
    }
    RequestSound1();
    if (bigPig_)
        StartExplosion();
    return MenuAction::ActivateTargets;
}

int ToggleActor::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    // The state follows the base record directly, for writing and reading alike; moving it would
    // break saved data. Writing ends here because the kind flags are worked out again from the
    // name.
    if (!IoInt32(file, write, switchState_))
        return 0;
    if (write)
        return 1;
    bigPig_ = EqualNoCase(bitmapName_, kPigPicture) ? 1 : 0;
    ventilator_ = EqualNoCase(bitmapName_, kFanPicture) ? 1 : 0;
    bricksFloor_ = EqualNoCase(bitmapName_, kBricksPicture) ? 1 : 0;
    if (bigPig_ && gfx) {
        explosion_ = LoadKeyedPicture(*gfx, kExplosionPicture);
        if (explosion_ == -1)
            return 0;
    }
    return KeyAfterRead(write, gfx);
}

int ToggleActor::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Requests are served before the early return below, so a variant without a picture still has
    // its sounds handled.
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    ServeSoundRequest(sfx, sound2Request_, sound2_);
    const float ft = timer.GetFrameTime();
    // Id -1 would blit the saved screen: a picture-less variant draws nothing.
    if ((bigPig_ || ventilator_ || bricksFloor_) && surface_ == -1)
        return 1;
    if (bigPig_)
        return UpdatePig(gfx, ft);
    if (ventilator_)
        return UpdateFan(gfx, sfx, ft);
    if (bricksFloor_)
        return UpdateBricksFloor(gfx);
    // Pig, fan and floor have returned by now, so the countdown runs for plain objects alone. When
    // it ends, the base update in the same frame already sees active_ as 0.
    if (delayedDeactivation_) {
        delayClock_ += 30.0f * ft;
        if (delayClock_ > kDeactivationDelay) {
            delayedDeactivation_ = 0;
            active_ = 0;
        }
    }
    return ActionActor::Update(gfx, sfx, timer);
}

// Rocks through its frames, rests, turns round, rests, and again; once used
// it blows up.
int ToggleActor::UpdatePig(GraphicsEngine& gfx, float ft) {
    if (active_) {
        // A non-zero rest clock also means "resting", which is why rests start at 0.1 and not at
        // 0. At 10 units a second a rest lasts about two seconds.
        if (pigRestClock_ != 0.0f) {
            pigRestClock_ += 10.0f * ft;
            if (pigRestClock_ > 20.0f) {
                // The first rest ends with pigFalling_ still set: the pig turns round and rests
                // again. The second ends with it cleared, and a clock of 0 lets the rocking
                // restart.
                if (pigFalling_) {
                    pigFlipped_ = pigFlipped_ ? 0 : 1;
                    pigFalling_ = 0;
                    pigRestClock_ = 0.1f;
                } else {
                    pigRestClock_ = 0.0f;
                }
            }
        } else if (!pigFalling_) {
            pigFrameClock_ += 10.0f * ft;
            if (pigFrameClock_ > 3.0f) {
                pigFrameClock_ = 2.0f;
                pigFalling_ = 1;
            }
        } else {
            pigFrameClock_ -= 10.0f * ft;
            if (pigFrameClock_ < 0.0f) {
                pigFrameClock_ = 0.0f;
                pigRestClock_ = 0.1f;
            }
        }
        // The sheet's real width limits the frame: 348 pixels give six frames, a narrower picture
        // fewer.
        const int frames = gfx.GetSurfaceWidth(surface_) / kPigFrameWidth;
        const int f =
            ClampFrame(static_cast<int>(pigFrameClock_), std::min(kPigLastFrame, frames - 1));
        // A flipped pig reads the sheet from its far end: frame 0 starts at 290 and frame 2 at
        // 174.
        const int left = pigFlipped_ ? (kPigLastFrame - f) * kPigFrameWidth : f * kPigFrameWidth;
        const Rect src{left, 0, left + kPigFrameWidth, kPigFrameHeight};
        Rect dst = rect_;
        if (!gfx.BlitToBack(surface_, &src, &dst, 1))
            return 0;
    }
    // Outside the active_ test, so a one-shot pig disappears at once while its explosion plays on.
    if (!exploding_)
        return 1;
    frameClock_ += 10.0f * ft;
    if (frameClock_ > static_cast<float>(kExplosionLastCell)) {
        exploding_ = 0;
        return 1;
    }
    if (explosion_ == -1)
        return 1;
    // Cell 6 is column 2 of row 1, so the source runs from (102, 51) to (153, 102).
    const int k = ClampFrame(static_cast<int>(frameClock_), kExplosionLastCell);
    const Rect src{(k % 4) * kExplosionCell, (k / 4) * kExplosionCell, (k % 4 + 1) * kExplosionCell,
                   (k / 4 + 1) * kExplosionCell};
    // The shift of 7 puts the right edge of the 51-pixel cell at left + 58, the width of a pig
    // frame.
    Rect dst{rect_.left + 7, rect_.top, rect_.left + 7 + kExplosionCell,
             rect_.top + kExplosionCell};
    return gfx.BlitToBack(explosion_, &src, &dst, 1);
}

int ToggleActor::UpdateFan(GraphicsEngine& gfx, SoundEngine& sfx, float ft) {
    // In level 25 the fan turns even while inactive. Elsewhere an inactive fan goes back to frame
    // 0 and its loop is stopped.
    if (active_ || level_ == 25) {
        if (soundEnabled_)
            LoopAtListenerVolume(sfx, sound1_, false);
        frameClock_ += 25.0f * ft;
        if (frameClock_ > 3.0f)
            frameClock_ = 0.0f;
    } else {
        frameClock_ = 0.0f;
        if (soundEnabled_ && sfx.IsPlaying(sound1_))
            sfx.Stop(sound1_);
    }
    const int frame = ClampFrame(static_cast<int>(frameClock_), 3);
    const Rect src{frame * kFanFrame, 0, (frame + 1) * kFanFrame, kFanFrame};
    Rect dst = rect_;
    return gfx.BlitToBack(surface_, &src, &dst, 1);
}

int ToggleActor::UpdateBricksFloor(GraphicsEngine& gfx) {
    // State 0 shows the left half of the picture, any other state the right half.
    const Rect src = switchState_ == 0 ? Rect{0, 0, 66, 12} : Rect{66, 0, 132, 12};
    Rect dst = rect_;
    return gfx.BlitToBack(surface_, &src, &dst, 1);
}

}  // namespace tavrel
