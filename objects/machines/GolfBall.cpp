/*
 * Takes a toy or a golf ball through placing, rolling left, falling and landing, with all
 * differences between the two held in a Variant table. OnItemUsed handles both uses: the first
 * places the object, the second launches it. Update moves it and, on landing, raises
 * activatePending_ for the engine to collect. The variant must be chosen before SetUp, which reads
 * its table.
 */
#include "objects/machines/GolfBall.h"

#include <string_view>

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kRollRate = 70.0f;
constexpr float kFallRate = 80.0f;

// The item places the object and the launcher sends it off; part and actor name the target.
// rollEnd is the left edge where the roll stops, fallEnd the top edge where the fall stops.
struct Variant {
    std::string_view picture, item, launcher, message;
    int part, actor;
    Rect rect;
    float rollEnd, fallEnd;
    int width, height;
};

constexpr Variant kToy = {"l22_acom_toy.png",
                          "Toy",
                          "Remote control",
                          "I like to play with toys.",
                          2,
                          50,
                          {230, 142, 247, 157},
                          161.0f,
                          171.0f,
                          17,
                          15};
constexpr Variant kBall = {"l22_acom_golfball.png",
                           "Golf ball",
                           "Golf wand",
                           "I like sport!",
                           2,
                           51,
                           {242, 312, 252, 322},
                           165.0f,
                           346.0f,
                           10,
                           10};
constexpr std::string_view kSound = "item_fall.wav";

const Variant& Of(int variant) {
    return variant ? kBall : kToy;
}

}  // namespace

GolfBall::GolfBall() {
    SetIdentity(kId);
}

// For the golf ball this gives {165, 346, 175, 356}, the same rectangle Update reaches at the end
// of the fall.
Rect GolfBall::LandingRect() const {
    const Variant& v = Of(variant_);
    const int x = static_cast<int>(v.rollEnd), y = static_cast<int>(v.fallEnd);
    return {x, y, x + v.width, y + v.height};
}

int GolfBall::OnItemUsed() {
    if (!placed_) {
        placed_ = 1;
        // The placing item is dropped from the list, so the next use asks for the launcher
        // instead.
        itemCons_.Clear();
        AddItemCon(Of(variant_).launcher);
        return MenuAction::None;
    }
    if (flying_ || landed_)
        return MenuAction::None;
    active_ = 0;
    sound1Request_ = 1;
    // The position is kept in floats because rect_ holds whole pixels and would lose the fraction
    // moved in each frame.
    x_ = static_cast<float>(rect_.left);
    y_ = static_cast<float>(rect_.top);
    falling_ = 0;
    flying_ = 1;
    return MenuAction::None;
}

int GolfBall::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const Variant& v = Of(variant_);
    // Nothing is drawn before the object is placed. A launch clears active_, and from then on
    // flying_ or landed_ keeps it visible.
    bool draw = landed_ || (placed_ && active_);
    if (flying_) {
        const float t = timer.GetFrameTime();
        if (!falling_) {
            // The golf ball rolls 77 pixels, from 242 to 165, in 1.1 seconds, then falls 34 pixels
            // in a little over 0.4.
            x_ -= kRollRate * t;
            if (x_ < v.rollEnd) {
                x_ = v.rollEnd;
                falling_ = 1;
            }
        } else {
            y_ += kFallRate * t;
            if (y_ > v.fallEnd) {
                y_ = v.fallEnd;
                // The targets wait for the landing, which is why OnItemUsed does not return
                // ActivateTargets at the launch.
                activatePending_ = 1;
                landed_ = 1;
                flying_ = 0;
            }
        }
        const int x = static_cast<int>(x_), y = static_cast<int>(y_);
        SetRect(x, y, x + v.width, y + v.height);
        draw = true;
    }
    if (draw) {
        Rect dest = rect_;
        if (!gfx.BlitToBack(surface_, nullptr, &dest, 1))
            return 0;
    }
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int GolfBall::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    const Variant& v = Of(variant_);
    if (!reload) {
        menuId_ = 4;
        hasMessage_ = 1;
        SetMessage(v.message);
        if (!LoadOwnPicture(*this, gfx, v.picture))
            return 0;
        if (!AddItemCon(v.item) || !AddTarget(v.part, v.actor))
            return 0;
        SetRect(v.rect.left, v.rect.top, v.rect.right, v.rect.bottom);
        // The toy has no sound of its own.
        if (variant_ && !LoadOwnSound(*this, sfx, 1, kSound))
            return 0;
    }
    return KeyAfterRead(0, gfx);
}

int GolfBall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // A ball saved in flight is saved landed, its targets still to come: the
    // flight is not in the record, and a ball read back mid-air would never land.
    const Rect now = rect_;
    int pending = activatePending_, landed = landed_;
    if (write && flying_) {
        rect_ = LandingRect();
        pending = 1;
        landed = 1;
    }
    const int ok = ActionActor::Serialize(file, write, gfx, sfx);
    // The real position comes back before the result is checked, so a failed save leaves the
    // flight undisturbed too.
    if (write)
        rect_ = now;
    if (!ok)
        return 0;
    // Reading and writing share this order. pending and landed are locals, so saving does not end
    // the running flight.
    if (!IoInt32(file, write, pending) || !IoInt32(file, write, landed) ||
        !IoInt32(file, write, variant_) || !IoInt32(file, write, placed_))
        return 0;
    if (write)
        return 1;
    activatePending_ = pending;
    landed_ = landed;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
