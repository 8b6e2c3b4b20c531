/*
 * Runs a ball from the gun past two switched corners to the pig, and animates the pig while
 * active_ is set. GetMenuAction starts a shot, Activate flips the switches, and Update carries the
 * ball leg by leg. Each flight ends in an explosion, whether at an open corner or at the pig, and
 * stage_ links the two: it names the leg in flight and afterwards the place of the blast.
 */
#include "objects/switches/SwitchCubeLevel5.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "objects/switches/CubeTrack.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

enum Extra { kExplosion, kPig, kGun };
// The ball meets switch 2 first, at the end of leg 0, and switch 1 second; 0 marks the pig.
constexpr CubeLeg kLegs[] = {
    {481, 410, true, 403, 2},
    {403, 410, false, 330, 1},
    {403, 330, true, 507, 0},
};
constexpr int kLegCount = 3;
constexpr float kBallSpeed = 60.0f;
constexpr float kRate = 10.0f;
// Where the explosion shows: after leg 0, after leg 1, at the pig.
constexpr int kBlastX[] = {375, 375, 507};
constexpr int kBlastY[] = {395, 310, 298};
constexpr int kPigWidth = 58;
constexpr int kPigHeight = 51;

bool Overlaps(const Actor& a, const Rect& r) {
    return a.Intersects(r.left, r.top, r.right, r.bottom) != 0;
}

}  // namespace

SwitchCubeLevel5::SwitchCubeLevel5() {
    SetIdentity(kId);
}

bool SwitchCubeLevel5::IsPlayerAtCube(const Actor& hero) {
    return Overlaps(hero, {544, 412, 561, 446});
}

bool SwitchCubeLevel5::IsPlayerAtPig(const Actor& hero) {
    return Overlaps(hero, {503, 310, 561, 361});
}

int SwitchCubeLevel5::Activate(Actor* source) {
    // The source's position picks the switch. A source on neither rectangle, or no source, flips
    // nothing but still asks for sound 2.
    if (source && Overlaps(*source, {476, 283, 496, 293}))
        switch1_ = !switch1_;
    if (source && Overlaps(*source, {541, 283, 561, 293}))
        switch2_ = !switch2_;
    sound2Request_ = 1;
    return 0;
}

int SwitchCubeLevel5::GetMenuAction() {
    // A shot does not wait for the one before: choosing this in flight starts the ball again at
    // leg 0, and a running explosion is cut off.
    if (Selection() == 0) {
        stage_ = 0;
        flying_ = 1;
        exploding_ = 0;
        clock_ = 0.0f;
        gun_.StartOut();
        recoil_ = 1;
        sound1Request_ = 1;
    }
    return MenuAction::None;
}

int SwitchCubeLevel5::UpdatePig(GraphicsEngine& gfx, float t) {
    // pigRest_ is both flag and clock: exactly 0 means the frames are moving, and a rest starts at
    // 0.1 so that it differs from 0. One round runs the frames up and back in about 0.5 s, rests
    // about 2 s, turns the pig round, rests about 2 s more and starts again. pigPhase_ tells the
    // two rests apart: 1 in the first, 0 in the second.
    if (pigRest_ == 0.0f) {
        if (pigPhase_ == 0) {
            pigFrame_ += kRate * t;
            if (pigFrame_ > 3.0f) {
                pigFrame_ = 2.0f;
                pigPhase_ = 1;
            }
        } else {
            pigFrame_ -= kRate * t;
            if (pigFrame_ < 0.0f) {
                pigFrame_ = 0.0f;
                pigRest_ = 0.1f;
            }
        }
    } else {
        pigRest_ += kRate * t;
        if (pigRest_ > 20.0f) {
            if (pigPhase_ == 1) {
                pigPhase_ = 0;
                pigFacing_ = !pigFacing_;
                pigRest_ = 0.1f;
            } else {
                pigRest_ = 0.0f;
            }
        }
    }
    const int f = std::clamp(static_cast<int>(pigFrame_), 0, 2);
    // The turned pig is read backwards from x 348: frame 0 starts at 290 and frame 2 at 174,
    // against 0 and 116 for the other facing.
    const int x = pigFacing_ ? 348 - f * kPigWidth - kPigWidth : f * kPigWidth;
    const Rect source{x, 0, x + kPigWidth, kPigHeight};
    Rect dest{503, 310, 561, 361};
    return gfx.BlitToBack(extras_[kPig], &source, &dest, 1);
}

int SwitchCubeLevel5::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float t = timer.GetFrameTime();
    if (active_ && !UpdatePig(gfx, t))
        return 0;
    if (!DrawSwitch(gfx, switch1_, 383, 310) || !DrawSwitch(gfx, switch2_, 383, 410))
        return 0;
    if (recoil_ && gun_.Step(t) == PingPongFrames::Turn::AtStart)
        recoil_ = 0;
    if (!gun_.Draw(gfx, extras_[kGun], {501, 404, 561, 444}))
        return 0;
    if (flying_) {
        const int stage = std::clamp(stage_, 0, kLegCount - 1);
        const CubeLeg& leg = kLegs[stage];
        clock_ += kBallSpeed * t;
        int x = 0, y = 0;
        if (PastEnd(leg, clock_, x, y)) {
            clock_ = 0.0f;
            const int needed = leg.sw == 1 ? switch1_ : leg.sw == 2 ? switch2_ : 0;
            // stage_ moves on only past a set switch. Otherwise it keeps the leg's number, so a
            // ball stopped by switch 1 after leg 1 explodes at 375, 310.
            if (leg.sw != 0 && needed) {
                stage_ = stage + 1;
            } else {
                if (leg.sw == 0)
                    active_ = 0;  // the pig is hit
                flying_ = 0;
                exploding_ = 1;
                blast_.Start();
                explosionRequest_ = 1;
            }
        }
        if (flying_ && !DrawBall(gfx, x, y))
            return 0;
    }
    if (exploding_) {
        if (!blast_.Advance(t)) {
            exploding_ = 0;
        } else {
            const int at = std::clamp(stage_, 0, kLegCount - 1);
            if (!DrawExplosion(gfx, blast_, extras_[kExplosion], kBlastX[at], kBlastY[at]))
                return 0;
        }
    }
    PlayAtListener(sfx, sound1Request_, sound1_);
    PlayAtListener(sfx, sound2Request_, sound2_);
    PlayAtListener(sfx, explosionRequest_, explosionSound_);
    return 1;
}

int SwitchCubeLevel5::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        menuId_ = 5;
        SetRect(510, 310, 561, 446);
    }
    return SetUpCube(gfx, sfx, reload, {ExplosionSheet::kPicture, "bigpig.png", "gun.png"}, true);
}

int SwitchCubeLevel5::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoWord(file, write, switch1_) || !IoWord(file, write, switch2_))
        return 0;
    // This adds only the two switches to the record. A read ends in SetUp with reload set, which
    // leaves menuId_ and the rectangle alone.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
