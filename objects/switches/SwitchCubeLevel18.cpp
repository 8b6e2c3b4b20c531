/*
 * Shoots a ball along a fixed track of six legs, again and again, and lets it turn at certain
 * corners only if a switch is set. Activate flips the switches; Update starts a ball when none is
 * flying, moves it, checks the corner it reaches and draws the scene. The first ball to reach the
 * end uses up the active flag and leaves an activation pending. Stage, ball clock, switches and
 * recoil are saved, so a shot resumes in mid-flight.
 */
#include "objects/switches/SwitchCubeLevel18.h"

#include <algorithm>

#include "objects/switches/CubeTrack.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

// These index extras_ and must match the order of the names in SetUp.
enum Extra { kFloorTrigger, kGun };
// Each leg has to end where the next starts, or the ball would jump. Legs 0 and 3 need no switch
// at their corners; legs 1, 2 and 4 need switches 3, 2 and 1.
constexpr CubeLeg kLegs[] = {
    {233, 70, true, 164, 0},  {164, 70, false, 130, 3}, {164, 130, true, 102, 2},
    {102, 130, false, 70, 0}, {102, 70, true, 30, 1},   {30, 70, false, 147, 0},
};
constexpr int kLegCount = 6;
// In pixels per second: the legs add up to 400 pixels, so a full run takes about seven seconds.
constexpr float kBallSpeed = 60.0f;
constexpr Rect kSwitchZones[] = {{17, 266, 37, 276}, {68, 266, 88, 276}, {119, 266, 139, 276}};

}  // namespace

SwitchCubeLevel18::SwitchCubeLevel18() {
    SetIdentity(kId);
}

int SwitchCubeLevel18::Activate(Actor* source) {
    for (int i = 0; i < 3 && source; ++i) {
        const Rect& z = kSwitchZones[i];
        if (source->Intersects(z.left, z.top, z.right, z.bottom))
            switches_[i] = !switches_[i];
    }
    sound2Request_ = 1;
    // Flipping a switch passes nothing on; only a ball reaching the end does.
    return 0;
}

int SwitchCubeLevel18::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float t = timer.GetFrameTime();
    // This follows a full run as well as a stopped ball, so the next shot starts on the following
    // update.
    if (!flying_) {
        recoil_ = 1;
        gun_.StartOut();
        sound1Request_ = 1;
        flying_ = 1;
        stopped_ = 0;
        stage_ = 0;
        ballClock_ = 0.0f;
    }
    static constexpr int kSwitchAt[3][2] = {{13, 55}, {84, 135}, {169, 135}};
    for (int i = 0; i < 3; ++i)
        if (!DrawSwitch(gfx, switches_[i], kSwitchAt[i][0], kSwitchAt[i][1]))
            return 0;
    if (!DrawSwitch(gfx, 1, 110, 55) || !DrawSwitch(gfx, 1, 144, 55))
        return 0;
    // The gun steps only during a recoil, which ends when its frames are back at the start.
    if (recoil_ && gun_.Step(t) == PingPongFrames::Turn::AtStart)
        recoil_ = 0;
    if (!gun_.Draw(gfx, extras_[kGun], {250, 52, 310, 92}))
        return 0;

    const CubeLeg& leg = kLegs[std::clamp(stage_, 0, kLegCount - 1)];
    ballClock_ += kBallSpeed * t;
    int x = 0, y = 0;
    // On passing the end, x and y are set to the corner, so this frame draws the ball there and
    // the overshoot is dropped.
    if (PastEnd(leg, ballClock_, x, y)) {
        ballClock_ = 0.0f;
        if (stage_ >= kLegCount - 1) {
            stage_ = 0;
            flying_ = 0;
            // Later balls still run the track, but with the flag down they trigger nothing.
            if (active_) {
                active_ = 0;
                activatePending_ = 1;
            }
        } else if (leg.sw == 0 || switches_[leg.sw - 1]) {
            // The switch counts only at the moment of arrival: at the end of leg 1 that is
            // switches_[2], and flipping it earlier or later has no effect on this turn.
            ++stage_;
        } else {
            flying_ = 0;
            stopped_ = 1;
        }
    }
    if (!DrawBall(gfx, x, y))
        return 0;
    // The left cell shows the floor trigger while it waits for a ball, the right one after it was
    // hit.
    const Rect floorSource = active_ ? Rect{0, 0, 20, 10} : Rect{20, 0, 40, 10};
    Rect floorDest{24, 164, 44, 174};
    if (!gfx.BlitToBack(extras_[kFloorTrigger], &floorSource, &floorDest, 1))
        return 0;
    PlayAtListener(sfx, sound1Request_, sound1_);
    PlayAtListener(sfx, sound2Request_, sound2_);
    return 1;
}

int SwitchCubeLevel18::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetRect(17, 55, 323, 160);
        if (!AddTarget(1, 7))
            return 0;
    }
    return SetUpCube(gfx, sfx, reload, {"floortrigger.png", "gun.png"}, false);
}

int SwitchCubeLevel18::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                 SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoInt32(file, write, switches_[0]) || !IoInt32(file, write, switches_[1]) ||
        !IoInt32(file, write, switches_[2]) || !IoInt32(file, write, stage_) ||
        !IoInt32(file, write, flying_) || !IoFloat(file, write, ballClock_) ||
        !IoInt32(file, write, stopped_) || !IoInt32(file, write, recoil_) ||
        !IoInt32(file, write, gun_.frames.backwards) ||
        !IoFloat(file, write, gun_.frames.position) || !IoInt32(file, write, activatePending_))
        return 0;
    if (write)
        return 1;
    // A stage outside 0 to 5 names no leg, so the read fails.
    if (stage_ < 0 || stage_ >= kLegCount)
        return 0;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
