/*
 * Fires a gun when its item is used: OnItemUsed starts the recoil and the sound and has the target
 * activated at once, without waiting for the animation. Update draws the gun in every frame,
 * firing or at rest.
 */
#include "objects/machines/Gun.h"

#include <string_view>

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr std::string_view kPicture = "gun2.png";
constexpr std::string_view kShot = "explode.wav";

}  // namespace

Gun::Gun() {
    SetIdentity(kId);
}

int Gun::OnItemUsed() {
    // A gun that is not one-shot stays active and can be fired again.
    if (oneShot_)
        active_ = 0;
    sound1Request_ = 1;
    firing_ = 1;
    return MenuAction::ActivateTargets;
}

int Gun::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // The clock runs just while firing, so the gun rests on the frame where the recoil ended.
    if (firing_ && recoil_.Step(timer.GetFrameTime()) == PingPongFrames::Turn::AtEnd)
        firing_ = 0;
    if (!recoil_.Draw(gfx, surface_, rect_))
        return 0;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int Gun::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        if (!AddItemCon("Ammunition") || !AddTarget(4, 48))
            return 0;
        menuId_ = 8;
        SetRect(371, 372, 431, 412);
    }
    // The shot is loaded on both paths, new or read back.
    if (soundEnabled_ && sfx) {
        sound1_ = sfx->LoadSound(kShot);
        if (sound1_ == -1)
            return 0;
    }
    return KeyAfterRead(0, gfx);
}

int Gun::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
