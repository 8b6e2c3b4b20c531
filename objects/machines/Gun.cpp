#include "objects/machines/Gun.h"

#include <algorithm>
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
constexpr int kFrameWidth = 60;
constexpr int kFrameHeight = 40;
constexpr float kRecoilRate = 10.0f;

}  // namespace

Gun::Gun() {
    SetIdentity(kId);
}

int Gun::OnItemUsed() {
    if (oneShot_)
        active_ = 0;
    sound1Request_ = 1;
    firing_ = 1;
    return MenuAction::ActivateTargets;
}

int Gun::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (firing_) {
        const float step = kRecoilRate * timer.GetFrameTime();
        if (phase_ == 1) {
            clock_ -= step;
            if (clock_ < 0.0f) {
                clock_ = 0.0f;
                phase_ = 0;
            }
        } else {
            clock_ += step;
            if (clock_ > 3.0f) {
                clock_ = 2.0f;
                phase_ = 1;
                firing_ = 0;
            }
        }
    }
    const int frames = std::max(1, gfx.GetSurfaceWidth(surface_) / kFrameWidth);
    const int frame = std::clamp(static_cast<int>(clock_), 0, frames - 1);
    const Rect source{frame * kFrameWidth, 0, (frame + 1) * kFrameWidth, kFrameHeight};
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, &source, &dest, 1))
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
    if (soundEnabled_ && sfx) {
        sound1_ = sfx->LoadSound(kShot);
        if (sound1_ == -1)
            return 0;
    }
    return KeyOwnPicture(*this, gfx);
}

int Gun::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
