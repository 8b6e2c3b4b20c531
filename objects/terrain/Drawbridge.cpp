/*
 * Swings a plank between positions A and B, with its picture and its collision rectangle kept
 * apart. SetUpBox derives the swept square, the resting frame and the counting direction; Activate
 * starts a swing, Update steps the frames, and FinishSwing turns rect_ and orientation_ when they
 * run out. box_ serves both positions and is not changed by a swing, so SetUpBox must succeed
 * before Update can draw the plank.
 */
#include "objects/terrain/Drawbridge.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "objects/common/FrameClock.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;
constexpr int kLastFrame = 6;
constexpr float kFrameRate = 10.0f;
constexpr float kFrameStep = 2.0f;  // 0.2 s a frame

bool Upright(int code) {
    return code == kUp || code == kDown;
}
bool Flat(int code) {
    return code == kRight || code == kLeft;
}

// Whether the frames count up while the plank rests at B, by its positions.
int FramesRunUpAtB(int a, int b) {
    // For an upright and flat pair this gives 1 when A is left or B is right. So right, where it
    // occurs, rests on frame 0, and left rests on frame 6.
    switch (b) {
        case kUp:
        case kDown:
            return a == kLeft ? 1 : 0;
        case kRight:
            return 1;
        default:  // left
            return 0;
    }
}

// The same while it rests at A.
int FramesRunUpAtA(int a, int b) {
    // The result is still the flag for position B, and for a valid pair it equals that of
    // FramesRunUpAtB; at A, Update counts the opposite way.
    switch (a) {
        case kUp:
            return b == kRight ? 1 : 0;
        case kRight:
            return 0;
        case kDown:
            return b == kRight ? 1 : 0;
        default:  // left
            return 1;
    }
}

}  // namespace

Drawbridge::Drawbridge() {
    SetIdentity(kId);
}

bool Drawbridge::SetUpBox() {
    const int a = orientationA_, b = orientationB_, now = orientation_;
    const bool pair = (Upright(a) && Flat(b)) || (Flat(a) && Upright(b));
    if (!pair || (now != a && now != b))
        return false;
    const int other = now == a ? b : a;
    const Rect& r = rect_;
    // d is the plank's length, and the square extends from the plank towards the other position. A
    // plank up at {100, 50, 110, 130} that swings right has d 80 and the box {100, 50, 180, 130}.
    const int d = Upright(now) ? r.Height() : r.Width();
    switch (other) {
        case kRight:
            box_ = {r.left, r.top, r.left + d, r.bottom};
            break;
        case kLeft:
            box_ = {r.right - d, r.top, r.right, r.bottom};
            break;
        case kDown:
            box_ = {r.left, r.top, r.right, r.top + d};
            break;
        default:  // up
            box_ = {r.left, r.bottom - d, r.right, r.bottom};
            break;
    }
    const bool atA = now == a;
    framesRunUp_ = atA ? FramesRunUpAtA(a, b) : FramesRunUpAtB(a, b);
    // The plank rests on the frame it will count away from: 6 if the next swing runs down, 0 if it
    // runs up.
    frame_ = (framesRunUp_ && atA) || (!framesRunUp_ && !atA) ? kLastFrame : 0;
    source_ = {0, 0, d, d};
    return true;
}

bool Drawbridge::SetPositions(int16_t a, int16_t b, int16_t current) {
    orientationA_ = a;
    orientationB_ = b;
    orientation_ = current;
    return SetUpBox();
}

void Drawbridge::FinishSwing() {
    swinging_ = 0;
    sound2Request_ = 1;
    const int from = orientation_;
    orientation_ = from == orientationA_ ? orientationB_ : orientationA_;
    // A quarter turn about the corner the two positions share.
    const int l = rect_.left, t = rect_.top, r = rect_.right, b = rect_.bottom;
    // Width and height trade places. From up at {100, 50, 110, 130} to right, left 100 and bottom
    // 130 stay, giving {100, 120, 180, 130}.
    const int w = r - l, h = b - t;
    const bool pivotLeft = from == kRight || orientation_ == kRight;
    const bool pivotBottom = from == kUp || orientation_ == kUp;
    const int left = pivotLeft ? l : r - h;
    const int top = pivotBottom ? b - w : t;
    rect_ = {left, top, left + h, top + w};
}

int Drawbridge::Activate(Actor*) {
    // A swing under way is ended first, so rect_ and orientation_ jump to its far position. frame_
    // is kept, and the picture runs back from where it was.
    if (swinging_)
        FinishSwing();
    swinging_ = 1;
    sound1Request_ = 1;
    return 0;
}

int Drawbridge::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    auto serve = [&](int& request, int sound) {
        if (!soundEnabled_ || !request)
            return;
        if (!sfx.IsPlaying(sound))
            sfx.Play(sound, 0);
        request = 0;
    };
    serve(sound1Request_, sound1_);
    serve(sound2Request_, sound2_);
    if (swinging_) {
        if (RunClock(frameClock_, kFrameRate, timer.GetFrameTime(), kFrameStep)) {
            const bool atB = orientation_ == orientationB_;
            const bool up = atB ? framesRunUp_ != 0 : framesRunUp_ == 0;
            frame_ += up ? 1 : -1;
            // The swing ends one step beyond the last frame: seven steps, or about 1.4 s from
            // rest.
            if (frame_ > kLastFrame) {
                frame_ = kLastFrame;
                FinishSwing();
            } else if (frame_ < 0) {
                frame_ = 0;
                FinishSwing();
            }
        }
    }
    // A sheet with fewer frames shows its last one.
    const int d = source_.Width();
    // source_ carries d from one Update to the next. A sheet 320 wide with d 80 gives 3, so frames
    // 4 to 6 show cell 3.
    const int last = d > 0 ? std::max(gfx.GetSurfaceWidth(surface_) / d - 1, 0) : 0;
    const int k = std::min(frame_, last);
    source_ = {k * d, 0, (k + 1) * d, d};
    Rect dst = box_;
    return gfx.BlitToBack(surface_, &source_, &dst, 1);
}

int Drawbridge::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoCoord(file, write, orientationA_) || !IoCoord(file, write, orientationB_) ||
        !IoCoord(file, write, orientation_)) {
        return 0;
    }
    if (write)
        return 1;
    if (!KeyAfterRead(write, gfx))
        return 0;
    // The box and frame are not in the record and are derived here; a swing under way is not
    // written either.
    if (!SetUpBox()) {
        LogError("Bad drawbridge orientations.");
        return 0;
    }
    return 1;
}

}  // namespace tavrel
