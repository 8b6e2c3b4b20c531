/*
 * Runs a hanging chain with two separate events: using its item welds it and activates its
 * targets, and an activation from elsewhere either blocks it or pulls it up. offset_ is the pull
 * in pixels, from 0 to 34, and rect_ follows it while moving_ is set. Update draws the moving
 * chain in one piece and the resting one in two. Since rect_ is stored and offset_ is not,
 * Serialize works the one out from the other.
 */
#include "objects/machines/MagnetChain.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kSpeed = 30.0f;  // pixels a second
constexpr float kPulled = 34.0f;
constexpr int kHangingBottom = 378;
constexpr int kChainTop = 275;
// The picture's 103 rows are 80 of chain and 23 of lower end.
constexpr int kChainRows = 80;  // the chain, then its lower end
constexpr int kPictureRows = 103;
constexpr int kEndHeight = 23;

}  // namespace

MagnetChain::MagnetChain() {
    SetIdentity(kId);
}

int MagnetChain::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName("l22_acom_chain.png");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l22_acom_chain.png"))
            return 0;
        SetMenuID(4);
        if (!AddItemCon("Welding torch") || !AddTarget(1, 11))
            return 0;
        SetHasMessage(1);
        SetMessage("The chain must be welded with this.");
        SetRect(187, 361, 230, 378);
        if (soundEnabled_) {
            SetSound1Name("magnet_chain_move.wav");
            SetSound2Name("magnet_chain_stop.wav");
            if (sfx) {
                sound1_ = sfx->LoadSound("magnet_chain_move.wav");
                sound2_ = sfx->LoadSound("magnet_chain_stop.wav");
                if (sound1_ == -1 || sound2_ == -1)
                    return 0;
            }
        }
    }
    if (gfx && !gfx->UseColorKey(surface_, kTopLeftColor))
        return 0;
    // Done for a new chain and after a read alike; the test for -1 keeps a sound that is already
    // loaded from being loaded again.
    if (soundEnabled_ && sfx && weldSound_ == -1) {
        weldSound_ = sfx->LoadSound("welding_torch.wav");
        if (weldSound_ == -1)
            return 0;
    }
    return 1;
}

void MagnetChain::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    // The welding sound is held in a field of this class besides sound1_ and sound2_, so it is
    // released here, before the base class does its part.
    if (sfx && soundEnabled_ && weldSound_ != -1)
        sfx->ReleaseSound(weldSound_);
    ToggleActor::Release(gfx, sfx);
}

int MagnetChain::Activate(Actor* source) {
    // The type of the source chooses the effect: an ActionActor blocks the chain, any other
    // source, or none, starts the pull.
    if (source && source->GetType() == ActorType::ActionActor) {
        blocked_ = 1;
    } else {
        moving_ = 1;
        RequestSound1();
    }
    return 0;
}

int MagnetChain::GetMenuAction() {
    return UseOrReadAction();
}

int MagnetChain::OnItemUsed() {
    active_ = 0;
    weldRequest_ = 1;
    return MenuAction::ActivateTargets;
}

int MagnetChain::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const int width = gfx.GetSurfaceWidth(surface_);
    int drawn = 1;
    if (moving_) {
        offset_ += kSpeed * timer.GetFrameTime();
        // The pull covers 34 pixels in about 1.1 seconds. If the chain is activated again when
        // already up, the next step goes past 34 and is set straight back.
        if (offset_ > kPulled) {
            offset_ = kPulled;
            moving_ = 0;
            sound2Request_ = 1;
        }
        // At the full pull the bottom is 378 - 34 = 344 and the top 327.
        rect_.bottom = kHangingBottom - static_cast<int>(offset_);
        rect_.top = rect_.bottom - 17;
        // The top of the chain stays at 275 and the rows pulled out of sight are left out of the
        // source. At an offset of 10, rows 10 to 103 go to 275 to 368, 93 rows in both.
        const Rect source{0, static_cast<int>(offset_), width, kPictureRows};
        const Rect dest{rect_.left, kChainTop, rect_.right, rect_.bottom};
        drawn = gfx.BlitToBack(surface_, &source, &dest, 1);
    } else {
        const Rect endSource{0, kChainRows, width, kPictureRows};
        const Rect end{rect_.left, rect_.bottom - kEndHeight, rect_.right, rect_.bottom};
        drawn = gfx.BlitToBack(surface_, &endSource, &end, 1);
        // The lower end is always drawn at rest, the chain above it only once it is blocked or
        // welded. Hanging, that part runs from 275 to 355, the 80 rows of the picture.
        if (drawn && (blocked_ || !active_)) {
            const Rect chainSource{0, 0, width, kChainRows};
            const Rect chain{rect_.left, kChainTop, rect_.right, rect_.bottom - kEndHeight};
            drawn = gfx.BlitToBack(surface_, &chainSource, &chain, 1);
        }
    }
    if (!drawn)
        return 0;
    if (soundEnabled_) {
        ServeSoundRequest(sfx, sound1Request_, sound1_);
        // The moving sound stops in the frame the stop sound is due, so the request is tested
        // before ServeSoundRequest is given it.
        if (sound2Request_)
            sfx.Stop(sound1_);
        ServeSoundRequest(sfx, sound2Request_, sound2_);
        ServeSoundRequest(sfx, weldRequest_, weldSound_);
    }
    return 1;
}

int MagnetChain::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The pull is not stored but the rectangle is: a chain saved on its way is
    // saved pulled up, and a read one takes its pull from where it hangs.
    const Rect rect = rect_;
    if (write && moving_) {
        rect_.bottom = kHangingBottom - static_cast<int>(kPulled);
        rect_.top = rect_.bottom - 17;
    }
    const int done =
        ToggleActor::Serialize(file, write, gfx, sfx) && IoInt32(file, write, blocked_);
    if (write) {
        // The live chain keeps its place and goes on moving, even after a failed write.
        rect_ = rect;
        return done;
    }
    if (!done)
        return 0;
    // A bottom of 344 gives the full 34 and one of 378 gives 0. The clamp keeps a rectangle
    // outside that range from giving an offset the picture has no rows for.
    offset_ = std::clamp(static_cast<float>(kHangingBottom - rect_.bottom), 0.0f, kPulled);
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
