/*
 * Slides one side of a rectangle back and forth and hurts the player on contact. SetMovingEdge
 * picks the side and its starting position, MoveEdge advances it, turns it round at the stops and
 * may begin a pause, and Update counts that pause. Movement and pauses only raise sound requests,
 * which PlaySounds answers at the end of the same Update. The arm's own rectangle is never moved
 * here; it anchors the drawing and its size sets the inner stop.
 */
#include "objects/traps/PunchTrap.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/FrameTimer.h"
#include "platform/PixelCast.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr float kPunchDamage = 100.0f;

}  // namespace

PunchTrap::PunchTrap() {
    SetIdentity(kId);
}

// The edge starts where the rectangle's side stands.
void PunchTrap::SetMovingEdge(int edge) {
    // The rectangle must already hold its final values, since the position is copied from it. An
    // unknown edge leaves the position as it was.
    edge_ = edge;
    switch (edge_) {
        case kBottom:
            edgePosition_ = static_cast<float>(rect_.bottom);
            break;
        case kLeft:
            edgePosition_ = static_cast<float>(rect_.left);
            break;
        case kTop:
            edgePosition_ = static_cast<float>(rect_.top);
            break;
        case kRight:
            edgePosition_ = static_cast<float>(rect_.right);
            break;
        default:
            break;
    }
}

int PunchTrap::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    // The arm is stored left, right, top, bottom.
    if (!IoCoord(file, write, arm_.left) || !IoCoord(file, write, arm_.right) ||
        !IoCoord(file, write, arm_.top) || !IoCoord(file, write, arm_.bottom) ||
        !IoWord(file, write, edge_)) {
        return 0;
    }
    if (!write) {
        // Neither the glove flag nor the edge position is stored here; both are worked out again
        // once the record has been read.
        glove_ = EqualNoCase(bitmapName_, "boxglove.bmp") ? 1 : 0;
        SetMovingEdge(edge_);
    }
    return 1;
}

// The picture is cut into pieces so that the end pieces keep their size and only one part
// stretches with the travel. For the glove, an arm top of 100 and a rectangle bottom of 200 leave
// rows 101 to 173 to be filled from 3 picture rows. A failed blit skips the remaining pieces.
int PunchTrap::Draw(GraphicsEngine& gfx) {
    const int l = arm_.left, r = arm_.right;
    if (EqualNoCase(bitmapName_, "axeup.png")) {
        return BlitKeyed(gfx, surface_, {0, 27, 10, 31}, {l, arm_.bottom - 4, r, arm_.bottom}) &&
               BlitKeyed(gfx, surface_, {0, 18, 10, 26}, {l, rect_.top + 17, r, arm_.bottom - 4}) &&
               BlitKeyed(gfx, surface_, {0, 0, 10, 17}, {l, rect_.top, r, rect_.top + 17});
    }
    if (glove_) {
        return BlitKeyed(gfx, surface_, {0, 0, 26, 1}, {l, arm_.top, r, arm_.top + 1}) &&
               BlitKeyed(gfx, surface_, {0, 1, 26, 4}, {l, arm_.top + 1, r, rect_.bottom - 27}) &&
               BlitKeyed(gfx, surface_, {0, 4, 26, 31}, {l, rect_.bottom - 27, r, rect_.bottom});
    }
    return BlitKeyed(gfx, surface_, {0, 0, 25, 15}, {l, arm_.top, r, arm_.top + 15}) &&
           BlitKeyed(gfx, surface_, {0, 15, 25, 85}, {l, rect_.top + 15, r, rect_.bottom});
}

// The stop on the arm's side lies one arm length inside the range, so the rectangle does not
// shrink past that. With a range of 100 to 300 and an arm 40 high, a bottom edge travels between
// 140 and 300, and a top edge between 260 and 100.
void PunchTrap::MoveEdge(float ft) {
    sound1Request_ = 1;  // the moving sound keeps its volume by distance
    const int w = arm_.right - arm_.left;
    const int h = arm_.bottom - arm_.top;
    const bool alongX = motionAxis_ == 1;
    edgePosition_ += (direction_ == 1 ? 1.0f : -1.0f) * speed_ * ft;
    int* side = nullptr;
    float stop = 0.0f;
    if (alongX && edge_ == kRight) {
        side = &rect_.right;
        stop = static_cast<float>(direction_ == 1 ? rangeMax_ : rangeMin_ + w);
    } else if (alongX && edge_ == kLeft) {
        side = &rect_.left;
        stop = static_cast<float>(direction_ == 1 ? rangeMax_ - w : rangeMin_);
    } else if (!alongX && edge_ == kBottom) {
        side = &rect_.bottom;
        stop = static_cast<float>(direction_ == 1 ? rangeMax_ : rangeMin_ + h);
    } else if (!alongX && edge_ == kTop) {
        side = &rect_.top;
        stop = static_cast<float>(direction_ == 1 ? rangeMax_ - h : rangeMin_);
    }
    if (!side)
        return;  // an edge that does not travel on this axis
    const bool reached = direction_ == 1 ? edgePosition_ >= stop : edgePosition_ <= stop;
    if (reached) {
        // The overshoot of a long frame is cut off here, so the edge turns exactly at the stop.
        // Without pauseAtEnds_ it starts back in the next frame.
        edgePosition_ = stop;
        direction_ = direction_ == 1 ? 0 : 1;
        if (pauseAtEnds_) {
            pausing_ = 1;
            sound2Request_ = 1;
            pauseTimer_ = 0.0f;
        }
    }
    *side = ToPixel(edgePosition_);  // a record's NaN speed must not reach an int cast
    // Only vertical travel is copied to y_; a sideways punch leaves it alone.
    if (!alongX)
        y_ = edgePosition_;
}

// The moving sound runs while the edge travels; the stop sound replaces it.
void PunchTrap::PlaySounds(SoundEngine& sfx) {
    if (!soundEnabled_)
        return;
    if (sound1Request_) {
        LoopByDistance(sfx, *this, sound1_, true);
        sound1Request_ = 0;
    }
    // In the frame that reaches a stop with a pause, both requests are set. This block must come
    // second, or the loop just started above would run on through the pause.
    if (sound2Request_) {
        PlayRequestedByDistance(sfx, *this, sound2_, sound2Request_, kOneShotRestarting);
        sfx.Stop(sound1_);
        sfx.Reset(sound1_);
    }
}

int PunchTrap::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Drawing comes before the movement, so the picture shows the edge where the last frame left
    // it, and a failed draw also holds back the movement and the sounds.
    if (surface_ < 0 || !Draw(gfx))
        return 0;
    const float ft = timer.GetFrameTime();
    if (pausing_) {
        pauseTimer_ += ft;
        if (pauseTimer_ > pauseDuration_) {
            pausing_ = 0;
            sound1Request_ = 1;
        }
    } else {
        MoveEdge(ft);
    }
    PlaySounds(sfx);
    return 1;
}

void PunchTrap::Touch(Actor* other, FrameTimer* timer) {
    if (!other || !timer || other->GetType() != ActorType::Player)
        return;
    // The damage is a fixed amount for each call, neither scaled by frame time nor taken from
    // damage_.
    other->TakeDamage(kPunchDamage, this);
}

}  // namespace tavrel
