/*
 * Shows a door that is blown up by using an item on it, passing from intact through a short delay
 * and the blast to its remains. OnItemUsed starts it all by clearing active_, and from then on
 * Update draws the strip of the door and advances one clock for both delay and blast. SetUp serves
 * a new door and a loaded one, the latter called from Serialize once the record has been read.
 */
#include "objects/doors/DoorExplosion.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::string_view kPicture = "l4_doorexp.png";
constexpr std::string_view kSound = "explosion1.wav";
constexpr std::string_view kItem = "Dinamite";
constexpr int16_t kMenuId = 2;
constexpr Rect kPlace{360, 191, 370, 259};
constexpr int kRemainsHeight = 10;
constexpr int kStripWidth = 10;
// The blast starts half a second after the use.
constexpr float kBlastDelay = -5.0f;

}  // namespace

DoorExplosion::DoorExplosion() {
    SetIdentity(kId);
}

void DoorExplosion::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ActionActor::Release(gfx, sfx);
    // The blast picture is a second surface held by this class alone, so it is freed here beside
    // what the base releases.
    if (gfx)
        gfx->FreeSurface(explosion_);
}

int DoorExplosion::Activate(Actor*) {
    // Being activated does nothing; the blast starts only through OnItemUsed.
    return 0;
}

int DoorExplosion::GetMenuAction() {
    return Selection() == 0 ? MenuAction::UseItem : MenuAction::None;
}

int DoorExplosion::OnItemUsed() {
    blast_.clock = kBlastDelay;
    exploding_ = 1;
    // The rectangle shrinks at once to the bottom 10 pixels, before the blast is seen: a door
    // placed from 191 to 259 then starts at 249.
    rect_.top = rect_.bottom - kRemainsHeight;
    active_ = 0;
    // Only a request: Update holds it back until the delay has run out.
    sound1Request_ = 1;
    return MenuAction::ActivateTargets;
}

int DoorExplosion::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName(kPicture);  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        if (!AddItemCon(kItem))
            return 0;
        menuId_ = kMenuId;
        SetRect(kPlace.left, kPlace.top, kPlace.right, kPlace.bottom);
        SetPosition(static_cast<float>(kPlace.left), static_cast<float>(kPlace.top));
        if (!LoadOwnSound(*this, sfx, 1, kSound))
            return 0;
    }
    // Set-up without graphics succeeds here, leaving both the colour key and the blast picture
    // undone.
    if (!gfx)
        return 1;
    if (!gfx->UseColorKey(surface_, kWhite))
        return 0;
    explosion_ = LoadKeyedPicture(*gfx, ExplosionSheet::kPicture);
    return explosion_ != -1 ? 1 : 0;
}

int DoorExplosion::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Without a picture there is nothing to draw: a blit of id -1 would copy
    // the saved screen instead.
    if (surface_ == -1)
        return 1;
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    if (active_) {
        const Rect source{0, 0, pictureWidth / 2, pictureHeight};
        Rect dest = rect_;
        return gfx.BlitToBack(surface_, &source, &dest, 1);
    }
    // The intact door until the blast, the broken one after, standing on the
    // remains' bottom edge.
    const int x = blast_.clock < 0.0f ? 0 : pictureWidth / 2;
    const Rect source{x, 0, x + kStripWidth, pictureHeight};
    // The height comes from the picture, as the rectangle is by now only 10 pixels high and would
    // squash the door.
    Rect dest{rect_.left, rect_.bottom - pictureHeight, rect_.right, rect_.bottom};
    if (!gfx.BlitToBack(surface_, &source, &dest, 1))
        return 0;
    if (!exploding_)
        return 1;
    // Once the blast has run out, the flag keeps later updates to the remains alone.
    if (!blast_.Advance(timer.GetFrameTime())) {
        exploding_ = 0;
        return 1;
    }
    // During the delay the sound request waits, so sound and first blast picture come in the same
    // frame.
    if (blast_.clock < 0.0f)
        return 1;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    if (explosion_ == -1)
        return 1;
    return blast_.Draw(
        gfx, explosion_,
        {rect_.left - 20, rect_.bottom - ExplosionSheet::kCell, rect_.left + 31, rect_.bottom});
}

int DoorExplosion::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    // The blast surface is not part of the record, so a read has to load it again.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
