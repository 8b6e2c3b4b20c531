/*
 * Takes a rope ladder from a 17 pixel roll down to the floor. Activate starts the unrolling; while
 * it lasts, Update moves bottom_ by the frame time, copies it into rect_.bottom and draws the
 * matching part of the picture. Reaching the floor ends the movement and replaces the looping
 * sound with a single stop sound. SetUp places the roll only with reload 0, so a ladder read from
 * a record keeps its saved height.
 */
#include "objects/climbing/RopeLadder.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr std::string_view kPicture = "l7_ladderspec.png";
constexpr std::string_view kUnrollSound = "hook.wav";
constexpr std::string_view kStopSound = "transporter_stop.wav";
constexpr float kUnrollSpeed = 40.0f;  // pixels a second
constexpr int kRolledHeight = 17;
constexpr int kRolledRows = 16;

}  // namespace

RopeLadder::RopeLadder() {
    // Ladder's constructor has already run, so this replaces the identity it set, while its motion
    // axis stays.
    SetIdentity(kId);
}

int RopeLadder::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName(kPicture);  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        SetRect(kRolled.left, kRolled.top, kRolled.right, kRolled.bottom);
        SetPosition(static_cast<float>(kRolled.left), static_cast<float>(kRolled.top));
        if (!LoadOwnSound(*this, sfx, 1, kUnrollSound) || !LoadOwnSound(*this, sfx, 2, kStopSound))
            return 0;
    }
    if (gfx && !gfx->UseColorKey(surface_, kWhite))
        return 0;
    return 1;
}

int RopeLadder::Activate(Actor*) {
    unrolling_ = 1;
    // Starting from the roll's bottom again means that a second activation repeats the whole
    // unrolling.
    bottom_ = static_cast<float>(kRolled.bottom);
    sound1Request_ = 1;
    return 0;
}

int RopeLadder::Draw(GraphicsEngine& gfx) {
    const int width = gfx.GetSurfaceWidth(surface_);
    const int height = gfx.GetSurfaceHeight(surface_);
    Rect dest = rect_;
    if (unrolling_) {
        // The ladder comes down out of its roll: its lowest rows first. The
        // rows asked for stay on the picture, however short it is.
        const int top = std::clamp(kFloor - static_cast<int>(bottom_), 0, std::max(height, 0));
        // With a picture 221 pixels high and bottom_ at 300, top is 463 - 300 = 163. Rows 163 to
        // 221 then fill y 242 to 300, 58 rows on 58 pixels, so nothing is stretched.
        const Rect source{0, top, width, height};
        return gfx.BlitToBack(surface_, &source, &dest, 1);
    }
    // No flag says that the ladder is down; its height does, also after a load. Rolled it is 17
    // pixels high, on the floor 463 - 242 = 221.
    if (rect_.bottom - rect_.top > kRolledHeight)
        return gfx.BlitToBack(surface_, nullptr, &dest, 1);
    const Rect roll{0, 0, width, std::min(kRolledRows, height)};
    return gfx.BlitToBack(surface_, &roll, &dest, 1);
}

int RopeLadder::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (unrolling_) {
        // The position is a float because a frame can move less than a pixel: 0.02 s gives 0.8,
        // which an int would lose. The 204 pixels from 259 to 463 take about 5.1 s.
        bottom_ += kUnrollSpeed * timer.GetFrameTime();
        if (bottom_ >= static_cast<float>(kFloor)) {
            // A long frame may overshoot, so the bottom is set exactly on the floor.
            bottom_ = static_cast<float>(kFloor);
            unrolling_ = 0;
            sound2Request_ = 1;
            sound1Request_ = 0;
        }
        rect_.bottom = static_cast<int>(bottom_);
    }
    // Without a picture the unrolling and its sounds still go on.
    if (surface_ != -1 && !Draw(gfx))
        return 0;
    if (soundEnabled_) {
        // This request is not cleared after playing: while it is set the loop is kept running, and
        // once it is 0 the loop is stopped.
        if (!sound1Request_) {
            if (sfx.IsPlaying(sound1_))
                sfx.Stop(sound1_);
        } else if (!sfx.IsPlaying(sound1_)) {
            sfx.Play(sound1_, 1);
        }
        if (sound2Request_) {
            if (sfx.IsPlaying(sound1_))
                sfx.Stop(sound1_);
            if (!sfx.IsPlaying(sound2_))
                sfx.Play(sound2_, 0);
            sound2Request_ = 0;
        }
    }
    return 1;
}

int RopeLadder::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!write) {
        if (!Actor::Serialize(file, 0, gfx, sfx))
            return 0;
        return SetUp(gfx, sfx, 1);
    }
    // The unrolling is not in the record: a ladder saved on its way down is
    // saved down, or it would load half unrolled and never reach the floor.
    if (!unrolling_)
        return Actor::Serialize(file, 1, gfx, sfx);
    const int live = rect_.bottom;
    // Only the record sees the floor. A ladder at 300 is written as 463, then gets 300 back
    // whether or not the write worked, so the running game goes on unrolling.
    rect_.bottom = kFloor;
    const int ok = Actor::Serialize(file, 1, gfx, sfx);
    rect_.bottom = live;
    return ok;
}

}  // namespace tavrel
