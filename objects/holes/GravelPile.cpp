/*
 * Draws a gravel heap and swaps it for its remains once an item has been used on it. active_ tells
 * the two states apart: it picks the half of the picture and the place to draw it. OnItemUsed
 * clears it, moves rect_ and has the targets activated. The class adds no field to the record.
 */
#include "objects/holes/GravelPile.h"

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {

namespace {

// Where the heap is drawn while it stands, and where its remains lie.
struct PilePlace {
    Rect heap;
    Rect remains;
};

// Any level but 16 gets the level 7 places. The tables are static, so the returned reference stays
// valid.
const PilePlace& PlaceIn(int level) {
    static constexpr PilePlace kLevel7{{68, 361, 119, 378}, {17, 344, 68, 361}};
    static constexpr PilePlace kLevel16{{119, 225, 170, 242}, {68, 208, 119, 225}};
    return level == 16 ? kLevel16 : kLevel7;
}

}  // namespace

GravelPile::GravelPile() {
    SetIdentity(kId);
}

int GravelPile::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "l7_gravelspec.png"))
            return 0;
        // level_ must be set before a first set-up, as it decides the menu, the item and the
        // rectangle.
        if (level_ == 16) {
            menuId_ = 4;
            if (!AddItemCon("Spade"))
                return 0;
            // This is wider than what is drawn: 85 x 51 around a heap of 51 x 17.
            SetRect(102, 191, 187, 242);
        } else {
            menuId_ = 7;
            if (!AddItemCon("Pickaxe"))
                return 0;
            SetRect(68, 344, 136, 378);
        }
        if (!LoadOwnSound(*this, sfx, 1, "t_wobble.wav"))
            return 0;
    }
    return KeyAfterRead(0, gfx, kWhite);
}

int GravelPile::GetMenuAction() {
    return Selection() == 0 ? MenuAction::UseItem : MenuAction::None;
}

int GravelPile::OnItemUsed() {
    active_ = 0;
    RequestSound1();
    const Rect& r = PlaceIn(level_).remains;
    // Update draws the remains at rect_, so it has to move together with active_.
    SetRect(r.left, r.top, r.right, r.bottom);
    return MenuAction::ActivateTargets;
}

int GravelPile::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    if (surface_ == -1)
        return 0;
    const int half = gfx.GetSurfaceWidth(surface_) / 2;
    const int h = gfx.GetSurfaceHeight(surface_);
    const Rect src = active_ ? Rect{0, 0, half, h} : Rect{half, 0, 2 * half, h};
    Rect dst = active_ ? PlaceIn(level_).heap : rect_;
    return gfx.BlitToBack(surface_, &src, &dst, 1) ? 1 : 0;
}

int GravelPile::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
