/*
 * Keeps a bridge unseen until Activate lays it, which moves its rectangle from kPlace to kLaid and
 * requests the sound. Update does nothing before that; afterwards it draws the bridge and serves
 * the request. The record holds the base class's fields and then laid_, in the same order for
 * reading and writing, and a read ends in SetUp.
 */
#include "objects/climbing/MetalBridge.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::string_view kPicture = "l1_bridge.png";
constexpr std::string_view kSound = "t_wobble.wav";
constexpr int16_t kMenuId = 3;

}  // namespace

MetalBridge::MetalBridge() {
    SetIdentity(kId);
    SetRect(kPlace.left, kPlace.top, kPlace.right, kPlace.bottom);
    menuId_ = kMenuId;
}

int MetalBridge::GetMenuAction() {
    return UseOrReadAction();
}

int MetalBridge::Activate(Actor*) {
    laid_ = 1;
    active_ = 0;
    // Rectangle and position are stored apart, so both must move. The 17 by 17 place at (272, 412)
    // becomes a plank of 77 by 8 at (191, 438).
    SetRect(kLaid.left, kLaid.top, kLaid.right, kLaid.bottom);
    SetPosition(static_cast<float>(kLaid.left), static_cast<float>(kLaid.top));
    sound1Request_ = 1;
    return 0;
}

int MetalBridge::SetUp(GraphicsEngine* gfx, SoundEngine* sfx) {
    // A record that names the picture or the sound has loaded them already.
    if (bitmapName_.empty())
        SetBitmapName(kPicture);
    if (gfx) {
        // A surface that is already there is kept, so calling SetUp again does not load a second
        // one.
        if (surface_ == -1)
            surface_ = gfx->LoadSurface(nullptr, kPicture);
        if (surface_ == -1)
            return 0;
        gfx->UseColorKey(surface_, kWhite);  // a bridge may do without
    }
    if (sound1Name_.empty())
        SetSound1Name(kSound);
    // With sound off or no engine, sound1_ stays as it is and the set-up still succeeds.
    if (soundEnabled_ && sfx && sound1_ == -1) {
        sound1_ = sfx->LoadSound(kSound);
        if (sound1_ == -1)
            return 0;
    }
    return 1;
}

int MetalBridge::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    if (!laid_)
        return 1;
    // A failed draw returns before the sound is served, so the request waits for the next update.
    if (!DrawWhole(gfx))
        return 0;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int MetalBridge::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx) || !IoWord(file, write, laid_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx);
}

}  // namespace tavrel
