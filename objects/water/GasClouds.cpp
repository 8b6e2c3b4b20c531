/*
 * Draws five gas clouds rocking back and forth, hurts the player on touch and goes inactive once
 * its item is used. SetUp loads the picture, item and rectangle for a fresh build only; Serialize
 * calls it again after a read just to key the picture. Update keeps each cloud's offset and
 * direction between frames and does not test active_, so the clouds go on drifting after the item
 * is used.
 */
#include "objects/water/GasClouds.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

// Each cloud: its drift rate, its piece of the picture and where it drifts
// (o is its offset, 0 to 10, along x or along y).
struct Cloud {
    float rate;
    int sourceLeft;
    int left, top;
    bool alongX;
};

// A rate is in pixels per second over a span of 10, so the first cloud takes 5 seconds one way and
// the fourth 1.25.
constexpr Cloud kCloud[GasClouds::kClouds] = {
    {2.0f, 0, 561, 382, true}, {5.0f, 27, 597, 410, false}, {4.0f, 27, 525, 425, true},
    {8.0f, 0, 570, 440, true}, {6.0f, 27, 573, 400, false},
};
constexpr int kPieceWidth = 27, kPieceHeight = 20;
constexpr float kDrift = 10.0f;

}  // namespace

GasClouds::GasClouds() {
    SetIdentity(kId);
    SetMessage("I should not go down without...");
    hasMessage_ = 1;
}

int GasClouds::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "l4_clouds.png") || !AddItemCon("GasMask"))
            return 0;
        menuId_ = 5;
        SetRect(510, 327, 629, 463);
    }
    return KeyAfterRead(0, gfx, kWhite);
}

int GasClouds::GetMenuAction() {
    return UseOrReadAction();
}

int GasClouds::OnItemUsed() {
    active_ = 0;
    return MenuAction::ActivateTargets;
}

void GasClouds::Touch(Actor* other, FrameTimer* timer) {
    // Damage scales with frame time: at a rate of 70, a frame of 0.05 seconds costs 3.5.
    if (other && timer && other->GetType() == ActorType::Player)
        other->TakeDamage(timer->GetFrameTime() * damageRate_, this);
}

// An actor straddling x = 561 counts as in neither area, because a single one has to hold it
// whole.
int GasClouds::IsInGas(const Actor& actor) const {
    return actor.GetOutsideSide(510, 412, 561, 463) == RectSide::None ||
                   actor.GetOutsideSide(561, 378, 629, 463) == RectSide::None
               ? 1
               : 0;
}

int GasClouds::IsAtDescent(const Actor& actor) const {
    return actor.Intersects(578, 327, 595, 361);
}

int GasClouds::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    for (int i = 0; i < kClouds; ++i) {
        const Cloud& c = kCloud[i];
        float& o = offsets_[i];
        if (!backwards_[i]) {
            o += c.rate * ft;
            // The overshoot is dropped: 9.9 at rate 8 over 0.05 seconds gives 10.3, which becomes
            // 10 and turns the cloud round.
            if (o > kDrift) {
                o = kDrift;
                backwards_[i] = 1;
            }
        } else {
            o -= c.rate * ft;
            if (o < 0.0f) {
                o = 0.0f;
                backwards_[i] = 0;
            }
        }
        const int d = static_cast<int>(o);
        const int left = c.left + (c.alongX ? d : 0);
        const int top = c.top + (c.alongX ? 0 : d);
        if (!BlitKeyed(gfx, surface_, {c.sourceLeft, 0, c.sourceLeft + kPieceWidth, kPieceHeight},
                       {left, top, left + kPieceWidth, top + kPieceHeight})) {
            return 0;
        }
    }
    return 1;
}

int GasClouds::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx) || !IoFloat(file, write, damageRate_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
