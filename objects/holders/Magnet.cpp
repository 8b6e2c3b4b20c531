/*
 * Runs a magnet down a chain to a key and back up, after which the key can be taken. OnItemUsed
 * starts the trip, Update moves chainEnd_ and turns it round at the bottom, and the end of the
 * trip sets active_ again. At rest, active_ and menu entry 1 together decide what is drawn: the
 * key lying below, the magnet holding the key, or the magnet alone. Sounds are requested along the
 * way and served after the drawing.
 */
#include "objects/holders/Magnet.h"

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kSpeed = 40.0f;  // pixels a second, both ways
constexpr float kStart = 88.0f;
// At the lowest point the magnet ends at 173 + 15 = 188, the top of the lying key, so the key does
// not jump when it is picked up.
constexpr float kBottom = 173.0f;
constexpr float kTop = 86.0f;
// Splits the one picture by rows: the first 20 are the chain, the rest the magnet.
constexpr int kChainRows = 20;  // the chain above, the magnet below
constexpr int kLeft = 570;
constexpr int kRight = 585;
constexpr int kMagnetHeight = 15;
constexpr int kKeyLeft = 568;
constexpr int kKeyWidth = 20;
constexpr int kKeyLyingTop = 188;
constexpr int kInaudible = -9999;

}  // namespace

Magnet::Magnet() {
    SetIdentity(kId);
}

int Magnet::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName("l7_magnet.png");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l7_magnet.png"))
            return 0;
        SetMenuID(8);
        if (!AddItemCon("Magnet"))
            return 0;
        SetRect(544, 89, 561, 106);
        SetItemName("Key");
        if (!LoadSetUpSound(sfx, 1, "magnet_chain_move.wav") ||
            !LoadSetUpSound(sfx, 2, "magnet_chain_stop.wav"))
            return 0;
        if (gfx && !gfx->UseColorKey(surface_, kWhite))
            return 0;
    }
    if (!gfx)
        return 1;
    // Loaded only if there is none yet, so a repeated set-up does not load a second surface.
    if (keyPicture_ == -1)
        keyPicture_ = LoadKeyedPicture(*gfx, "key2.png");
    return keyPicture_ == -1 ? 0 : 1;
}

void Magnet::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    // The key picture belongs to this class and is freed here, before the base releases its own
    // resources.
    if (gfx && keyPicture_ != -1)
        gfx->FreeSurface(keyPicture_);
    ItemHolder::Release(gfx, sfx);
}

// Clears active_ for the length of the trip; Update sets it again at the top. The menu is switched
// already, so that the key can be taken as soon as the magnet is back.
int Magnet::OnItemUsed() {
    SetMenuEntry(1, MenuItemState::Enabled);
    SetMenuEntry(0, MenuItemState::Disabled);
    active_ = 0;
    RequestSound1();
    moving_ = 1;
    returning_ = 0;
    // Starts at 88, two pixels below the top, so the chain has some height from the beginning. The
    // way down takes 85 / 40, about 2.1 seconds, and the way up 87 / 40, about 2.2.
    chainEnd_ = kStart;
    return MenuAction::None;
}

int Magnet::GetMenuAction() {
    return UseThenTakeAction();
}

int Magnet::DrawMagnet(GraphicsEngine& gfx, int top) const {
    const Rect source{0, kChainRows, gfx.GetSurfaceWidth(surface_), gfx.GetSurfaceHeight(surface_)};
    const Rect dest{kLeft, top, kRight, top + kMagnetHeight};
    return gfx.BlitToBack(surface_, &source, &dest, 1);
}

int Magnet::DrawKey(GraphicsEngine& gfx, int top) const {
    const int width = gfx.GetSurfaceWidth(keyPicture_);
    // Keeps the picture's proportions at a width of 20: a 40 by 30 picture gives 20 * 30 / 40 =
    // 15. Multiplying first avoids losing the fraction early, and a width of 0 gives height 0
    // instead of a division by zero.
    const int height = width > 0 ? kKeyWidth * gfx.GetSurfaceHeight(keyPicture_) / width : 0;
    const Rect dest{kKeyLeft, top, kKeyLeft + kKeyWidth, top + height};
    return gfx.BlitToBack(keyPicture_, nullptr, &dest, 1);
}

int Magnet::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    int drawn = 1;
    if (moving_) {
        if (!returning_) {
            chainEnd_ += kSpeed * timer.GetFrameTime();
            if (chainEnd_ >= kBottom) {
                chainEnd_ = kBottom;
                returning_ = 1;
            }
        } else {
            chainEnd_ -= kSpeed * timer.GetFrameTime();
            if (chainEnd_ <= kTop) {
                chainEnd_ = kTop;
                moving_ = 0;
                returning_ = 0;
                sound2Request_ = 1;
                active_ = 1;
            }
        }
        const int end = static_cast<int>(chainEnd_);
        const Rect chainSource{0, 0, gfx.GetSurfaceWidth(surface_), kChainRows};
        // The chain's top stays at 86 and only its lower end moves, so the same 20 source rows
        // fill a longer or shorter strip.
        const Rect chain{kLeft, static_cast<int>(kTop), kRight, end};
        drawn = DrawMagnet(gfx, end) && gfx.BlitToBack(surface_, &chainSource, &chain, 1) &&
                DrawKey(gfx, returning_ ? end + kMagnetHeight : kKeyLyingTop);
    } else if (active_) {
        // Entry 1 is enabled by OnItemUsed, so below that state the item has not been used yet:
        // the key still lies there and no magnet hangs on the chain.
        if (MenuEntryState(1) >= MenuItemState::Enabled)
            drawn = DrawMagnet(gfx, static_cast<int>(kTop)) &&
                    DrawKey(gfx, static_cast<int>(kTop) + kMagnetHeight);
        else
            drawn = DrawKey(gfx, kKeyLyingTop);
    } else {
        drawn = DrawMagnet(gfx, static_cast<int>(kTop));
    }
    if (!drawn)
        return 0;
    ServeSounds(sfx);
    return 1;
}

void Magnet::ServeSounds(SoundEngine& sfx) {
    // Requests stay set while sound is off and are served once it is on again.
    if (!soundEnabled_)
        return;
    const int volume = GetListenerVolume();
    if (sound1Request_) {
        // A request is cleared even when it is too quiet to play, so the sound does not start late
        // when the listener comes nearer. A volume of exactly -9999 still plays.
        if (volume < kInaudible) {
            sfx.Stop(sound1_);
        } else if (!sfx.IsPlaying(sound1_)) {
            sfx.SetVolume(sound1_, volume);
            sfx.Play(sound1_, 1);
        }
        sound1Request_ = 0;
    }
    if (sound2Request_) {
        // The stop sound cuts off the chain sound. Serving it second matters when both requests
        // are waiting: the chain must end up silent.
        sfx.Stop(sound1_);
        if (volume < kInaudible) {
            sfx.Stop(sound2_);
        } else if (!sfx.IsPlaying(sound2_)) {
            sfx.SetVolume(sound2_, volume);
            sfx.Play(sound2_, 0);
        }
        sound2Request_ = 0;
    }
}

int Magnet::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The trip is not stored: a magnet saved on its way is saved back up with
    // the key, as the trip would end.
    const int active = active_;
    if (write && moving_)
        active_ = 1;
    const int done = ItemHolder::Serialize(file, write, gfx, sfx);
    // Put back before the result is checked, so a failed write cannot leave a moving magnet
    // active. After a read the value from the record has to stay.
    if (write)
        active_ = active;
    if (!done)
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
