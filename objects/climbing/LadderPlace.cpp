/*
 * Turns a menu place into a standing ladder once its item is used. OnItemUsed clears active_ and
 * requests the sound; the next Update acts on both, drawing the picture and serving the request.
 * SetUp fills in a new object from the level's table, and Serialize calls it again after a read to
 * finish the restored one.
 */
#include "objects/climbing/LadderPlace.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::string_view kPicture = "l5_ladderspec.png";
constexpr std::string_view kItem = "Ladder";

struct Place {
    int16_t menuId;
    Rect rect;
    std::string_view sound;
};
constexpr Place kLevel5{1, {323, 242, 357, 293}, "t_wobble.wav"};
constexpr Place kLevel24{7, {170, 276, 204, 344}, "car_repair.wav"};
constexpr std::string_view kLevel24Message = "I should go up there somehow.";

}  // namespace

LadderPlace::LadderPlace() {
    SetIdentity(kId);
}

int LadderPlace::GetMenuAction() {
    return UseOrReadAction();
}

int LadderPlace::OnItemUsed() {
    active_ = 0;
    sound1Request_ = 1;
    return MenuAction::ActivateTargets;
}

int LadderPlace::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName(kPicture);  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        if (!AddItemCon(kItem))
            return 0;
        // In any other level the place stays null: picture and item are set, but menu, rectangle
        // and sound are left alone.
        const Place* place = level_ == 5 ? &kLevel5 : level_ == 24 ? &kLevel24 : nullptr;
        if (place) {
            menuId_ = place->menuId;
            const Rect& r = place->rect;
            SetRect(r.left, r.top, r.right, r.bottom);
            SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
            if (level_ == 24) {
                hasMessage_ = 1;
                SetMessage(kLevel24Message);
            }
            if (!LoadOwnSound(*this, sfx, 1, place->sound))
                return 0;
        }
    }
    if (!KeyAfterRead(0, gfx, kWhite))
        return 0;
    return 1;
}

int LadderPlace::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    // Without a loaded picture the update fails, even while the place is active and draws nothing.
    if (surface_ == -1)
        return 0;
    if (!active_) {
        // Only the drawing is taller; rect_ keeps its size. In level 5 the top goes from 242 to
        // 225, so the picture fills 34 by 68 pixels.
        Rect dest{rect_.left, rect_.top - kLadderRise, rect_.right, rect_.bottom};
        if (!gfx.BlitToBack(surface_, nullptr, &dest, 1))
            return 0;
    }
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int LadderPlace::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    // Reload 1 skips the level's defaults, which would otherwise overwrite what was just read.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
