/*
 * Fires a ball from the cube's menu along a fixed track and lets the mode dial decide how far it
 * gets. Update moves the ball and, at the end of a leg, looks at that corner's switch to send it
 * on, blow it up or count it as arrived. The switches are not set singly: ApplyMode copies a whole
 * row for mode_, which is why mode_ is saved and the switches are not.
 */
#include "objects/switches/SwitchCubeLevel24.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "objects/switches/CubeTrack.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

// These values index extras_, so their order must match the picture list in SetUp.
enum Extra { kFloorTrigger, kGun, kExplosion };
// A leg holds its start, whether it runs along x, the coordinate it ends at and the switch there;
// 0 marks the end of the track. Legs must join: the first runs from x 421 to 483 at y 402, and the
// second starts at 483, 402.
constexpr CubeLeg kLegs[] = {
    {421, 402, true, 483, 1}, {483, 402, false, 79, 2}, {483, 79, true, 585, 3},
    {585, 79, false, 140, 4}, {585, 140, true, 534, 5}, {534, 140, false, 314, 0},
};
constexpr int kLegCount = 6;
constexpr float kBallSpeed = 100.0f;
// The dial: one row per mode; only mode 4 sets every switch.
constexpr int kModeTable[SwitchCubeLevel24::kModes][SwitchCubeLevel24::kSwitches] = {
    {1, 0, 1, 0, 1}, {0, 1, 1, 0, 0}, {1, 1, 0, 1, 1},
    {0, 0, 1, 1, 0}, {1, 1, 1, 1, 1}, {1, 0, 0, 1, 0},
};
constexpr int kSwitchAt[SwitchCubeLevel24::kSwitches][2] = {
    {488, 407}, {462, 58}, {590, 58}, {590, 145}, {513, 119}};
constexpr int kBall = cube_sheet::kBallSize;

}  // namespace

SwitchCubeLevel24::SwitchCubeLevel24() {
    SetIdentity(kId);
}

int SwitchCubeLevel24::OpenMode() {
    return 4;
}

void SwitchCubeLevel24::ApplyMode() {
    const int m = std::clamp(mode_, 0, kModes - 1);
    std::copy(std::begin(kModeTable[m]), std::end(kModeTable[m]), switches_.begin());
}

int SwitchCubeLevel24::Activate(Actor*) {
    // Mode 5 wraps to 0, so from the starting mode 0 the fourth activation reaches mode 4. A ball
    // in flight meets the new row at its next corner.
    mode_ = (mode_ + 1) % kModes;
    ApplyMode();
    sound2Request_ = 1;
    return 0;
}

int SwitchCubeLevel24::GetMenuAction() {
    // A new shot waits for the last ball and its explosion, because both use ball_.
    if (Selection() == 0 && !flying_ && !exploding_) {
        stage_ = 0;
        flying_ = 1;
        gun_.StartBack();
        ballClock_ = 0.0f;
        recoil_ = 1;
        sound1Request_ = 1;
        ball_ = {421, 421, 421, 421};
    }
    return MenuAction::None;
}

// ball_ keeps its place, since Update draws the explosion from it; stage_ is left for the next
// shot to reset.
void SwitchCubeLevel24::StopBall() {
    flying_ = 0;
    exploding_ = 1;
    blast_.Start();
    explosionRequest_ = 1;
}

int SwitchCubeLevel24::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float t = timer.GetFrameTime();
    for (int i = 0; i < kSwitches; ++i)
        if (!DrawSwitch(gfx, switches_[i], kSwitchAt[i][0], kSwitchAt[i][1]))
            return 0;
    // Down from frame 2 to 0 and back up.
    if (recoil_ && gun_.Step(t) == PingPongFrames::Turn::AtEnd)
        recoil_ = 0;
    if (!gun_.Draw(gfx, extras_[kGun], rect_))
        return 0;
    if (flying_) {
        const CubeLeg& leg = kLegs[std::clamp(stage_, 0, kLegCount - 1)];
        ballClock_ += kBallSpeed * t;
        int x = 0, y = 0;
        if (PastEnd(leg, ballClock_, x, y)) {
            ballClock_ = 0.0f;
            if (leg.sw == 0) {
                stage_ = 0;
                flying_ = 0;
                // Only an arrival while active_ is set gets through, and it clears active_, so
                // later balls ask for nothing.
                if (active_) {
                    active_ = 0;
                    activatePending_ = 1;
                }
            } else if (switches_[leg.sw - 1]) {
                ++stage_;
            } else {
                StopBall();
            }
        }
        // Stored after the corner is decided, so an explosion begun above is drawn and heard where
        // the ball ended, though the ball itself is no longer drawn.
        ball_ = {x, y, x + kBall, y + kBall};
        if (flying_ && !DrawBall(gfx, x, y))
            return 0;
    }
    if (exploding_) {
        if (!blast_.Advance(t))
            exploding_ = 0;
        else if (!DrawExplosion(gfx, blast_, extras_[kExplosion], ball_.left - 15, ball_.top - 15))
            return 0;
    }
    const Rect floorSource = active_ ? Rect{0, 0, 20, 10} : Rect{20, 0, 40, 10};
    Rect floorDest{534, 334, 554, 344};
    if (!gfx.BlitToBack(extras_[kFloorTrigger], &floorSource, &floorDest, 1))
        return 0;
    PlayAtListener(sfx, sound1Request_, sound1_);
    PlayAtListener(sfx, sound2Request_, sound2_);
    if (explosionRequest_) {
        // Its volume is taken with the listener moved to the ball.
        const int lx = listenerX_, ly = listenerY_;
        SetListenerPos(ball_.left, ball_.top);
        PlayAtListener(sfx, explosionRequest_, explosionSound_);
        SetListenerPos(lx, ly);
    }
    return 1;
}

int SwitchCubeLevel24::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetRect(360, 389, 420, 429);
        if (!AddTarget(3, 25))
            return 0;
        menuId_ = 8;
    }
    const int ok = SetUpCube(gfx, sfx, reload,
                             {"floortrigger.png", "gun2.png", ExplosionSheet::kPicture}, true);
    ApplyMode();
    return ok;
}

int SwitchCubeLevel24::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                 SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoInt32(file, write, mode_) || !IoInt32(file, write, activatePending_))
        return 0;
    if (write)
        return 1;
    // A mode outside the table fails the read; the clamp in ApplyMode would quietly turn it into
    // another mode.
    if (mode_ < 0 || mode_ >= kModes)
        return 0;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
