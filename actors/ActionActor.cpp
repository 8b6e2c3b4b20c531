/*
 * Runs an object that the hero operates through a menu. GetMenuAction turns the selected entry
 * into a MenuAction, and OnItemUsed reacts once accepted items were used. Both leave their outcome
 * in flags such as active_, faucetOpen_ and the sound requests, which the next Update turns into
 * sound and picture. Serialize extends the Actor record and ends by deriving weight_ and faucet_
 * from the picture's name, so the weight and faucet branches depend on RecogniseByPicture having
 * run.
 */
#include "actors/ActionActor.h"

#include <memory>

#include "actors/ActionMenu.h"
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

constexpr std::string_view kWeightPicture = "l23_acom_weight.png";
constexpr std::string_view kFaucetPicture = "l23_acom_faucet.png";
constexpr float kWeightFallSpeed = 30.0f;  // pixels per second
constexpr float kWeightMaxDrop = 21.0f;
constexpr int kWeightHangingBottom = 102;  // the rectangle's bottom before the drop

}  // namespace

ActionActor::ActionActor() {
    SetIdentity(kId);
    // IsA<ActionActor> tests this flag rather than the type id, so a derived class with an id of
    // its own still casts to ActionActor.
    hasActionMenu_ = 1;
}

void ActionActor::Release(GraphicsEngine* gfx, SoundEngine*) {
    if (hasExtraBitmap_ && gfx)
        gfx->FreeSurface(extraBitmap_);
}

void ActionActor::Touch(Actor*, FrameTimer*) {}

// Targets are pairs split over two lists: entry i of one belongs to entry i of the other, so both
// are emptied together.
void ActionActor::ClearLists() {
    targetActors_.Clear();
    targetParts_.Clear();
    itemCons_.Clear();
}

void ActionActor::SetMessage(std::string_view text) {
    message_ = ClipName(text);
}

void ActionActor::SetExtraBitmapName(std::string_view name) {
    extraBitmapName_ = ClipName(name);
}

int ActionActor::AddTarget(int part, int actor) {
    if (!targetActors_.AddNode(std::make_unique<int32_t>(actor)))
        return 0;
    if (!targetParts_.AddNode(std::make_unique<int32_t>(part))) {
        // Takes the actor back out, or the lists would differ in length and later pairs would be
        // mismatched.
        targetActors_.DeleteNode(targetActors_.GetCount() - 1);
        return 0;
    }
    return 1;
}

int ActionActor::AddItemCon(std::string_view name) {
    // Clipped to the same limit that Serialize passes to IoText for these names.
    return itemCons_.AddNode(std::make_unique<std::string>(ClipName(name, kItemNameCapacity)));
}

const int32_t* ActionActor::GetListEntry(const NodeList<int32_t>& list, int index) {
    return list.At(index);
}

const std::string* ActionActor::GetListEntry(const NodeList<std::string>& list, int index) {
    return list.At(index);
}

int ActionActor::Selection() const {
    return menu_ ? menu_->GetSelection() : -1;
}

void ActionActor::SetMenuEntry(int index, int state) {
    if (menu_)
        menu_->ChangeMenuItemState(index, state);
}

int ActionActor::UseOrReadAction() const {
    switch (Selection()) {
        case 0:
            return MenuAction::UseItem;
        case 1:
            return MenuAction::ShowMessage;
        default:
            return MenuAction::None;
    }
}

int ActionActor::GetMenuAction() {
    if (menuId_ == 0)
        return MenuAction::ActivateTargets;
    const int s = Selection();
    // With a single entry the flags decide, whatever is selected, and a message comes before a
    // picture. With neither flag set, the tests below apply.
    if (menu_ && menu_->GetItemCount() == 1) {
        if (hasMessage_)
            return MenuAction::ShowMessage;
        if (hasExtraBitmap_)
            return MenuAction::ShowPicture;
    }
    if (faucet_) {
        switch (s) {
            case 0:
                return MenuAction::UseItem;
            case 1:
                // OnItemUsed enabled this entry. Choosing it ends the active state, queues the
                // second sound for the next Update and activates the targets that OnItemUsed held
                // back.
                active_ = 0;
                sound2Request_ = 1;
                return MenuAction::ActivateTargets;
            case 2:
                return MenuAction::ShowMessage;
            default:
                return MenuAction::None;
        }
    }
    // This object needs no item: its first entry, which Activate enables, requests the sound and
    // activates the targets directly.
    if (level_ == 25 && levelPart_ == 5 && menuId_ == 17 && s == 0) {
        RequestSound1();
        return MenuAction::ActivateTargets;
    }
    if (s == 0)
        return MenuAction::UseItem;
    if (s == 1)
        return MenuAction::ShowMessage;
    return MenuAction::None;
}

int ActionActor::OnItemUsed() {
    // UpdateWeight draws nothing while active_ is set, so a weight relies on being one-shot to
    // appear here.
    if (oneShot_)
        active_ = 0;
    RequestSound1();
    if (weight_) {
        weightFalling_ = 1;
        weightDrop_ = 0.0f;
    }
    if (faucet_) {
        // The item entry gives way to the second one. None is returned so that the targets wait
        // until that entry is chosen in GetMenuAction.
        SetMenuEntry(0, MenuItemState::Disabled);
        SetMenuEntry(1, MenuItemState::Enabled);
        faucetOpen_ = 1;
        return MenuAction::None;
    }
    return MenuAction::ActivateTargets;
}

int ActionActor::Activate(Actor*) {
    // The effect depends on the level; levels not named here change nothing. The final 0 keeps the
    // activation from passing on to this object's own targets.
    if (level_ == 23) {
        if (levelPart_ == 2)
            hidden_ = 0;
        if (levelPart_ == 3)
            active_ = 0;
    } else if (level_ == 22 || level_ == 24) {
        active_ = 1;
    } else if (level_ == 25) {
        if (levelPart_ == 5) {
            SetMenuEntry(0, MenuItemState::Enabled);
        } else {
            active_ = 0;
        }
    }
    return 0;
}

int ActionActor::DrawHalf(GraphicsEngine& gfx, bool rightHalf) const {
    const int w = rect_.right - rect_.left;
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    // The rectangle's width is the split point: with a rectangle 40 wide and a picture 80 wide,
    // the left part is columns 0 to 40 and the right part 40 to 80.
    const Rect src =
        rightHalf ? Rect{w, 0, pictureWidth, pictureHeight} : Rect{0, 0, w, pictureHeight};
    Rect dst = rect_;
    return gfx.BlitToBack(surface_, &src, &dst, 1);
}

int ActionActor::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Served before the picture test, so an object without a picture can still be heard.
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    ServeSoundRequest(sfx, sound2Request_, sound2_);
    if (surface_ == -1)
        return 1;
    if (weight_)
        return UpdateWeight(gfx, timer.GetFrameTime());
    if (faucet_ && faucetOpen_ && active_)
        return DrawHalf(gfx, true);
    // The used look needs a picture wider than the rectangle, as otherwise no columns would remain
    // to the right of the split.
    const bool used = !active_ && gfx.GetSurfaceWidth(surface_) > rect_.right - rect_.left &&
                      type_ != ActorType::MotorMover;
    return DrawHalf(gfx, used);
}

// The weight shows only once used: the rope pays out and the weight drops.
int ActionActor::UpdateWeight(GraphicsEngine& gfx, float frameTime) {
    if (active_)
        return 1;
    // Once the drop has ended, rect_ keeps its lowered bottom and the whole picture is stretched
    // into it.
    if (!weightFalling_)
        return DrawWhole(gfx);
    // Movement scales with frame time: 0.1 seconds add 3 pixels, and the full 21 take 0.7 seconds.
    // The clamp below keeps a long frame from overshooting.
    weightDrop_ += kWeightFallSpeed * frameTime;
    if (weightDrop_ > kWeightMaxDrop) {
        weightDrop_ = kWeightMaxDrop;
        weightFalling_ = 0;
    }
    const int drop = static_cast<int>(weightDrop_);
    // A drop of 12.7 is cut to 12, giving a bottom of 114 and a weight drawn from 94 to 114. The
    // rope ends at rect_.top + drop and the weight starts at 82 + drop, so they meet exactly when
    // rect_.top is 82.
    rect_.bottom = drop + kWeightHangingBottom;
    const Rect ropeSrc{0, 0, 54, 15};
    Rect ropeDst{rect_.left, rect_.top, rect_.right, rect_.top + drop};
    if (!gfx.BlitToBack(surface_, &ropeSrc, &ropeDst, 1))
        return 0;
    const Rect weightSrc{0, 15, 54, 35};
    Rect weightDst{rect_.left, rect_.bottom - 20, rect_.right, rect_.bottom};
    return gfx.BlitToBack(surface_, &weightSrc, &weightDst, 1);
}

void ActionActor::RecogniseByPicture() {
    weight_ = EqualNoCase(bitmapName_, kWeightPicture) ? 1 : 0;
    faucet_ = EqualNoCase(bitmapName_, kFaucetPicture) ? 1 : 0;
}

int ActionActor::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;

    // Reading appends to the lists, so an object that is read again needs ClearLists first.
    uint16_t targets = static_cast<uint16_t>(targetActors_.GetCount());
    if (!IoWord(file, write, targets))
        return 0;
    for (int i = 0; i < targets; ++i) {
        int32_t part = 0;
        int32_t actor = 0;
        if (write) {
            const int32_t* p = targetParts_.At(i);
            const int32_t* a = targetActors_.At(i);
            if (!p || !a)
                return 0;
            part = *p;
            actor = *a;
        }
        if (!IoWord(file, write, part) || !IoWord(file, write, actor))
            return 0;
        if (!write && !AddTarget(part, actor))
            return 0;
    }

    uint16_t items = static_cast<uint16_t>(itemCons_.GetCount());
    if (!IoWord(file, write, items))
        return 0;
    for (int i = 0; i < items; ++i) {
        std::string name;
        if (write) {
            const std::string* stored = itemCons_.At(i);
            if (!stored)
                return 0;
            name = *stored;
        }
        if (!IoText(file, write, name, kItemNameCapacity))
            return 0;
        // Empty names are dropped on reading, so the list can end up shorter than the stored
        // count.
        if (!write && !name.empty() && !AddItemCon(name))
            return 0;
    }

    if (!IoWord(file, write, active_) || !IoWord(file, write, oneShot_) ||
        !IoWord(file, write, menuId_) || !IoWord(file, write, hasExtraBitmap_)) {
        return 0;
    }
    if (hasExtraBitmap_) {
        if (!IoText(file, write, extraBitmapName_, kNameCapacity))
            return 0;
        if (!write && !extraBitmapName_.empty() && gfx) {
            extraBitmap_ = gfx->LoadSurface(nullptr, extraBitmapName_);
            if (extraBitmap_ == -1)
                return 0;
            gfx->UseColorKey(extraBitmap_, kTopLeftColor);  // a close-up may do without
        }
    }
    if (!IoWord(file, write, hasMessage_))
        return 0;
    if (hasMessage_ && !IoText(file, write, message_, kNameCapacity))
        return 0;

    if (!write && gfx && surface_ != -1 &&
        (type_ == ActorType::ActionActor || type_ == ActorType::Barrier ||
         type_ == ActorType::SafeCodePicture) &&
        !gfx->UseColorKey(surface_, kWhite)) {
        return 0;
    }
    // Has to follow the base record, which supplies bitmapName_ on reading, and precede the next
    // test, because only a faucet's record ends with faucetOpen_.
    RecogniseByPicture();
    if (faucet_ && !IoInt32(file, write, faucetOpen_))
        return 0;
    return 1;
}

}  // namespace tavrel
