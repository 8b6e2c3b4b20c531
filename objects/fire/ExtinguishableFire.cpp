/*
 * Burns as an animated flame with a looping crackle until an item is used on it. SetUp picks the
 * item, place and sounds by level and requests the crackle. OnItemUsed swaps that request for the
 * extinguishing sound, and the next Update acts on both requests before it decides whether to
 * draw.
 */
#include "objects/fire/ExtinguishableFire.h"

#include "actors/MenuAction.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kFrames = 5;
constexpr int kFrameWidth = 34;
constexpr int kFlameHeight = 54;
// At this volume or below Update stops the crackle; the request stays, so it starts again once the
// listener is near enough.
constexpr int kSilent = -10000;

}  // namespace

ExtinguishableFire::ExtinguishableFire() {
    SetIdentity(kId);
}

int ExtinguishableFire::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        // level_ must be set before this call; any level but 14 gets the bucket variant.
        const bool level14 = level_ == 14;
        menuId_ = level14 ? 4 : 7;
        if (!AddItemCon(level14 ? "Extinguisher" : "Bucket full of water"))
            return 0;
        if (level14)
            SetRect(153, 154, 187, 208);
        else
            SetRect(68, 239, 102, 293);
        if (!LoadOwnPicture(*this, gfx, "fire.bmp") ||
            !LoadOwnSound(*this, sfx, 2, level14 ? "extinguish_fire.wav" : "afterfire.wav") ||
            !LoadOwnSound(*this, sfx, 1, "fire.wav")) {
            return 0;
        }
    }
    if (!KeyAfterRead(0, gfx))
        return 0;
    // The request keeps the crackling going while it burns.
    if (active_)
        RequestSound1();
    return 1;
}

int ExtinguishableFire::OnItemUsed() {
    // Without oneShot_ the object stays active and its flame is still drawn.
    if (oneShot_)
        active_ = 0;
    switchState_ = switchState_ ? 0 : 1;
    sound1Request_ = 0;
    sound2Request_ = 1;
    return MenuAction::ActivateTargets;
}

int ExtinguishableFire::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (soundEnabled_) {
        const int volume = GetListenerVolume();
        if (sound1Request_ && volume > kSilent) {
            sfx.SetVolume(sound1_, volume);
            if (!sfx.IsPlaying(sound1_))
                sfx.Play(sound1_, 1);
        } else if (sfx.IsPlaying(sound1_)) {
            sfx.Stop(sound1_);
        }
        // The crackle has to end before the extinguishing sound starts.
        if (sound2Request_)
            sfx.Stop(sound1_);
        PlayRequestAtFullVolume(sfx, *this, sound2_, sound2Request_);
    }
    if (!active_)
        return 1;
    frames_.Step(kFrames, 10.0f, timer.GetFrameTime());
    // Frames lie side by side in the picture: frame 2 is cut from columns 68 to 102.
    const int left = kFrameWidth * frames_.Frame(kFrames);
    return BlitKeyed(gfx, surface_, {left, 0, left + kFrameWidth, kFlameHeight}, rect_);
}

int ExtinguishableFire::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                  SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
