/*
 * Runs a vehicle that takes two items to repair and then drives by itself to a fixed end.
 * OnItemUsed advances repairState_ and, once it reaches kRepaired, swaps the menu entry for using
 * items for the one that drives. GetMenuAction starts the drive, Update moves x_ and copies it
 * into rect_, and Park ends it. The level alone decides between car and truck, so level_ must be
 * set before SetUp.
 */
#include "objects/machines/Car.h"

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kSpeed = 30.0f;  // pixels a second
constexpr int kCarWidth = 66;
constexpr int kTruckWidth = 106;
constexpr float kCarEnd = 524.0f;
constexpr float kTruckTurn = 489.0f;
constexpr float kTruckEnd = 404.0f;

}  // namespace

Car::Car() {
    SetIdentity(kId);
}

int Car::Width() const {
    return IsTruck() ? kTruckWidth : kCarWidth;
}

int Car::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        const char* picture = IsTruck() ? "l25_acom_truck.png" : "l22_acom_car.png";
        SetBitmapName(picture);  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, picture))
            return 0;
        if (IsTruck()) {
            SetMenuID(13);
            if (!AddItemCon("Tire") || !AddItemCon("Fuel and funnel") || !AddTarget(3, 64))
                return 0;
            SetMessage(
                "I must repair the truck before I can drive it... and it's possible out of fuel.");
            SetRect(404, 365, 510, 395);
        } else {
            SetMenuID(7);
            if (!AddItemCon("Automobile tire") || !AddItemCon("Steering wheel"))
                return 0;
            SetMessage("I must repair the car, before I can drive it.");
            SetRect(391, 309, 457, 344);
        }
        SetHasMessage(1);
        // x_ holds the fraction of a pixel that rect_ cannot, so it has to start from the same
        // left edge.
        x_ = static_cast<float>(rect_.left);
        if (soundEnabled_) {
            SetSound1Name("car.wav");
            SetSound2Name("car_repair.wav");
            if (sfx) {
                sound1_ = sfx->LoadSound("car.wav");
                sound2_ = sfx->LoadSound("car_repair.wav");
                if (sound1_ == -1 || sound2_ == -1)
                    return 0;
            }
        }
    }
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int Car::GetMenuAction() {
    switch (Selection()) {
        // The selections match the entries OnItemUsed switches: 0 uses an item, 1 drives, 2 reads
        // the message.
        case 0:
            return MenuAction::UseItem;
        case 1:
            x_ = static_cast<float>(rect_.left);
            driving_ = 1;
            turningBack_ = 0;
            RequestSound1();
            active_ = 0;
            repairState_ = kDriving;
            return MenuAction::SpecialMove;
        case 2:
            return MenuAction::ShowMessage;
        default:
            return MenuAction::None;
    }
}

int Car::OnItemUsed() {
    sound2Request_ = 1;
    // The first item leaves kBroken for the state otherItem_ names, so SetOtherItem has to come
    // before this call. The second item gives kRepaired whichever it is: a tire with otherItem_ 0
    // gives 1, and the next item gives 3.
    if (repairState_ != kBroken)
        repairState_ = kRepaired;
    else
        repairState_ = otherItem_ ? kOtherFitted : kTireFitted;
    if (repairState_ == kRepaired) {
        SetMenuEntry(0, MenuItemState::Disabled);
        SetMenuEntry(1, MenuItemState::Enabled);
    }
    return MenuAction::None;
}

void Car::Park(SoundEngine* sfx) {
    // The truck ends at 404, the left edge it is given in SetUp; the car ends further right, at
    // 524.
    x_ = IsTruck() ? kTruckEnd : kCarEnd;
    repairState_ = kRepaired;
    driving_ = 0;
    turningBack_ = 0;
    rect_.left = static_cast<int>(x_);
    rect_.right = rect_.left + Width();
    // Serialize parks with a null engine, so that saving does not silence a drive that goes on.
    if (sfx && soundEnabled_)
        sfx->Stop(sound1_);
}

int Car::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (driving_) {
        const float step = kSpeed * timer.GetFrameTime();
        // The car goes one way, from 391 to 524, 133 pixels in about 4.4 seconds. The truck goes
        // out from 404 to 489 and comes back, 170 pixels in about 5.7 seconds.
        if (!IsTruck()) {
            x_ += step;
            if (x_ > kCarEnd)
                Park(&sfx);
        } else if (!turningBack_) {
            x_ += step;
            if (x_ >= kTruckTurn) {
                x_ = kTruckTurn;
                turningBack_ = 1;
            }
        } else {
            x_ -= step;
            if (x_ < kTruckEnd)
                Park(&sfx);
        }
        // Park has set the same edges from x_ in the frame that ends the drive, so doing it again
        // does no harm.
        rect_.left = static_cast<int>(x_);
        rect_.right = rect_.left + Width();
    }
    // A state from a damaged record shows the last frame.
    const int state = repairState_ < kBroken || repairState_ > kDriving ? kDriving : repairState_;
    Rect source;
    if (!IsTruck()) {
        // The car has one frame of 66 pixels for each state: state 2 is cut from 132 to 198.
        // Parked, the top five rows are left out, which leaves 35, the height of the rectangle
        // from SetUp.
        source = {state * kCarWidth, driving_ ? 0 : 5, (state + 1) * kCarWidth, 40};
    } else {
        // The truck has two frames only, the broken one and one for the other states.
        const int left = state == kBroken ? 0 : kTruckWidth;
        source = {left, 0, left + kTruckWidth, 30};
    }
    if (!gfx.BlitToBack(surface_, &source, &rect_, 1))
        return 0;
    if (soundEnabled_) {
        if (sound1Request_) {
            sfx.Play(sound1_, 1);
            sound1Request_ = 0;
        }
        ServeSoundRequest(sfx, sound2Request_, sound2_);
    }
    return 1;
}

int Car::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The drive is not stored: a car saved on its way is saved parked, as
    // the drive would end, and drives on here.
    if (write && driving_) {
        // Park clears driving_, so the nested call takes the plain path below instead of coming
        // here again. Everything Park changes is put back afterwards, also when the write failed.
        const float x = x_;
        const Rect rect = rect_;
        const int state = repairState_, turning = turningBack_;
        Park(nullptr);
        const int done = Serialize(file, write, gfx, sfx);
        x_ = x;
        rect_ = rect;
        repairState_ = state;
        turningBack_ = turning;
        driving_ = 1;
        return done;
    }
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    // The repair state follows the ToggleActor part, in the same order for reading and writing.
    if (!IoInt32(file, write, repairState_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
