/*
 * Carries an object along one axis to the end of its range whenever it is started, by an
 * activation or by an item. Start raises moving_ and the request for the running sound; Update
 * steps the position and, at the limit, clears moving_, notes the arrival and requests the second
 * sound. ServeSounds turns both requests into playback, and Draw adds the rope or chain some
 * levels need. A save made during a run records the object as already arrived.
 */
#include "objects/platforms/MotorMover.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr float kSpeed = 30.0f;
constexpr float kBoatSpeed = 10.0f;
constexpr std::string_view kBoat = "l21_boat.png";

// Level 10: the rope is the picture's top rows, drawn up to this line.
constexpr int kRopeRows = 59;
constexpr int kRopeTop = 344;
// Levels 20 and 25: the object is the top of a 26-pixel-wide picture, the
// chain below it is stretched down to the floor.
constexpr Rect kChainHead{0, 0, 26, 11};
constexpr Rect kChain{0, 11, 26, 34};
constexpr int kChainBottomLevel20 = 463;
constexpr int kChainBottomLevel25 = 412;

}  // namespace

MotorMover::MotorMover() : speed_(kSpeed) {
    SetIdentity(kId);
}

void MotorMover::Start() {
    moving_ = 1;
    sound1Request_ = 1;
}

int MotorMover::Activate(Actor*) {
    // The level-20 one stays once it has risen to the top of its range.
    if (level_ == 20 && !moving_ && rangeMin_ == rect_.top)
        return 0;
    Start();
    return 0;
}

int MotorMover::OnItemUsed() {
    Start();
    if (oneShot_)
        active_ = 0;
    return MenuAction::ActivateTargets;
}

int MotorMover::GetMenuAction() {
    return UseOrReadAction();
}

// Uses the same limits as Update, so a loaded object stands where the run would have ended. Moving
// towards a rangeMax_ of 300 with a height of 40 gives top 260 and bottom 300; at rest the rect is
// returned as it is.
Rect MotorMover::ArrivalRect() const {
    Rect r = rect_;
    if (!moving_)
        return r;
    if (motionAxis_ == 1) {
        const int w = r.Width();
        r.left = direction_ == 1 ? rangeMax_ - w : rangeMin_;
        r.right = r.left + w;
    } else {
        const int h = r.Height();
        r.top = direction_ == 1 ? rangeMax_ - h : rangeMin_;
        r.bottom = r.top + h;
    }
    return r;
}

int MotorMover::Draw(GraphicsEngine& gfx) const {
    Rect dst = rect_;
    if (level_ == 10) {
        const int w = gfx.GetSurfaceWidth(surface_);
        const Rect body{0, kRopeRows, w, gfx.GetSurfaceHeight(surface_)};
        if (!gfx.BlitToBack(surface_, &body, &dst, 1))
            return 0;
        const Rect rope{0, 0, w, kRopeRows};
        // The 59 rope rows are stretched between the fixed line and the object's upper edge, so
        // the rope lengthens as the object sinks.
        Rect above{rect_.left, kRopeTop, rect_.right, rect_.top};
        return gfx.BlitToBack(surface_, &rope, &above, 1);
    }
    if (level_ == 20 || (level_ == 25 && levelPart_ == 2)) {
        if (!gfx.BlitToBack(surface_, &kChainHead, &dst, 1))
            return 0;
        const int floor = level_ == 20 ? kChainBottomLevel20 : kChainBottomLevel25;
        // The 23 chain rows fill the gap down to the floor: with the object's bottom at 400 in
        // level 20 they cover 63 pixels.
        Rect below{rect_.left, rect_.bottom, rect_.right, floor};
        return gfx.BlitToBack(surface_, &kChain, &below, 1);
    }
    return gfx.BlitToBack(surface_, nullptr, &dst, 1);
}

void MotorMover::ServeSounds(SoundEngine& sfx) {
    // The requests stay set while sound is off and are served by the first Update after it is on
    // again.
    if (!soundEnabled_)
        return;
    // Level 10's machine is heard everywhere in its room.
    const int volume = level_ == 10 ? 0 : GetListenerVolume();
    if (sound1Request_) {
        // A volume below -9999 counts as out of hearing, and the sound is stopped instead of being
        // played.
        if (volume >= -9999) {
            sfx.SetVolume(sound1_, volume);
            if (!sfx.IsPlaying(sound1_))
                sfx.Play(sound1_, 1);
        } else if (sfx.IsPlaying(sound1_)) {
            sfx.Stop(sound1_);
        }
        // Each request is served once, so the loop keeps the volume it had at the start of the
        // run.
        sound1Request_ = 0;
    }
    // Must come after the first request: when a run ends in the very frame it starts, the loop
    // begun above is stopped here, where the reverse order would leave it playing.
    if (sound2Request_) {
        if (sfx.IsPlaying(sound1_))
            sfx.Stop(sound1_);
        if (volume >= -9999) {
            sfx.SetVolume(sound2_, volume);
            if (!sfx.IsPlaying(sound2_))
                sfx.Play(sound2_, 0);
        } else if (sfx.IsPlaying(sound2_)) {
            sfx.Stop(sound2_);
        }
        sound2Request_ = 0;
    }
}

int MotorMover::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    if (moving_) {
        width_ = rect_.Width();
        height_ = rect_.Height();
        const bool alongX = motionAxis_ == 1;
        const int size = alongX ? width_ : height_;
        // A reference to the member itself, so the steps and limits below serve both axes and
        // write straight to x_ or y_.
        float& position = alongX ? x_ : y_;
        const float step = speed_ * timer.GetFrameTime();
        bool end = false;
        if (direction_ == 1) {
            position += step;
            // The position is the left or upper edge, so the size comes off the bound.
            const float limit = static_cast<float>(rangeMax_ - size);
            if (position >= limit) {
                position = limit;
                end = true;
            }
        } else {
            position -= step;
            const float limit = static_cast<float>(rangeMin_);
            if (position <= limit) {
                position = limit;
                end = true;
            }
        }
        if (end) {
            arrived_ = 1;
            moving_ = 0;
            sound2Request_ = 1;
        }
        // The rect is cut to whole pixels, while the position keeps the fraction that slow steps
        // add up.
        const int lead = static_cast<int>(position);
        if (alongX) {
            rect_.left = lead;
            rect_.right = lead + width_;
        } else {
            rect_.top = lead;
            rect_.bottom = lead + height_;
        }
    }
    if (!Draw(gfx))
        return 0;
    ServeSounds(sfx);
    return 1;
}

int MotorMover::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    const Rect live = rect_;
    int32_t arrived = arrived_;
    // The end position is put into rect_ only for the base call, so the record holds it while the
    // running object keeps its place.
    if (write && moving_) {
        rect_ = ArrivalRect();
        arrived = 1;
    }
    const int base = ActionActor::Serialize(file, write, gfx, sfx);
    // Restored before the result is checked, so a failed write does not leave the object at the
    // end of its run.
    if (write)
        rect_ = live;
    if (!base)
        return 0;
    if (!IoWord(file, write, arrived) || !IoCoord(file, write, direction_) ||
        !IoCoord(file, write, rangeMin_) || !IoCoord(file, write, rangeMax_)) {
        return 0;
    }
    if (write)
        return 1;
    arrived_ = arrived;
    if (!KeyAfterRead(write, gfx))
        return 0;
    // speed_ is not among the fields saved here, so it is chosen again from the picture's name,
    // which has to be read first: 10 for the boat, 30 otherwise.
    speed_ = EqualNoCase(bitmapName_, kBoat) ? kBoatSpeed : kSpeed;
    return 1;
}

}  // namespace tavrel
