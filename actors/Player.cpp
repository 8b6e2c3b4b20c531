/*
 * Animates, voices and stores the hero. SetState, SetFacing and TakeDamage leave requests, phases
 * and a damage kind behind; Update then plays the sounds, lets PickFrame choose a picture from the
 * state and blits it. The clocks grow with frame time, so the pace does not depend on the frame
 * rate. SetUp must succeed first, since Update fails without the sheet, and it also resets most of
 * the animation after a record is read.
 */
#include "actors/Player.h"

#include <algorithm>
#include <cstdlib>

#include "actors/ActorType.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// Indexed by the Sound values, so the entries must keep the order of that enum.
constexpr const char* kSoundFiles[Player::kSoundCount] = {
    "t_move1.wav",        "t_move2.wav",        "t_pushing.wav",   "t_climbrope.wav",
    "t_climbladder1.wav", "t_climbladder2.wav", "t_afterfall.wav", "t_jump.wav",
    "t_damage1.wav",      "t_damage2.wav",      "t_damage3.wav",   "t_ouch.wav",
    "t_teehee.wav",       "t_ohno.wav",         "t_nyel.wav",      "t_hello.wav",
    "t_laugh.wav",        "t_uhoh.wav",         "t_sliding.wav",
};

// The order the sounds are loaded in, which fixes the ids they get.
constexpr Player::Sound kLoadOrder[] = {
    Player::kMove1,        Player::kMove2,        Player::kPushing, Player::kClimbRope,
    Player::kClimbLadder1, Player::kClimbLadder2, Player::kJump,    Player::kAfterFall,
    Player::kDamage1,      Player::kDamage2,      Player::kDamage3, Player::kTeehee,
    Player::kOhNo,         Player::kNyel,         Player::kOuch,    Player::kHello,
    Player::kLaugh,        Player::kUhOh,
};

// Only the chute of this level makes the hero slide.
constexpr int kSlidingLevel = 16;
// The chute lets him go here and he falls.
constexpr float kSlideEndX = 130.0f;

}  // namespace

const char* Player::SoundFileName(int sound) {
    return kSoundFiles[sound];
}

Player::Player() {
    SetIdentity(kId);
    sounds_.fill(-1);
}

int Player::SetUp(GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!gfx)
        return 0;
    SetBitmapName("tavrel.png");
    surface_ = gfx->LoadSurface(nullptr, GetBitmapName());
    if (surface_ == -1 || !gfx->UseColorKey(surface_, kTopLeftColor))
        return 0;
    // The loaded flag lets SetUp run again without loading the sounds twice; it is set only after
    // every needed sound has an id.
    if (soundEnabled_ && !soundsLoaded_) {
        if (!sfx)
            return 0;
        for (Sound s : kLoadOrder) {
            sounds_[s] = sfx->LoadSound(kSoundFiles[s]);
            if (sounds_[s] == -1)
                return 0;
        }
        // In other levels the sliding sound keeps the id -1.
        if (level_ == kSlidingLevel) {
            sounds_[kSliding] = sfx->LoadSound(kSoundFiles[kSliding]);
            if (sounds_[kSliding] == -1)
                return 0;
        }
        soundsLoaded_ = 1;
    }
    SetPosition(static_cast<float>(rect_.left), static_cast<float>(rect_.top));
    walkPhase_ = climbPhase_ = 0.0f;
    dead_ = landingPose_ = 0;
    afterFallRequest_ = jumpRequest_ = slidingRequest_ = 0;
    stepClock_ = damageClock_ = ladderClock_ = 0.0f;
    teeheeClock_ = ohnoClock_ = nyelClock_ = laughClock_ = 0.0f;
    stepAlternator_ = ladderAlternator_ = 1;
    return 1;
}

// Ids return to -1 and the flag to 0, so a later SetUp loads the sounds afresh.
int Player::ReleaseSounds(SoundEngine& sfx) {
    if (soundEnabled_ && soundsLoaded_) {
        for (int& id : sounds_)
            sfx.ReleaseSound(id);
        sounds_.fill(-1);
        soundsLoaded_ = 0;
    }
    return 1;
}

void Player::SetState(int state) {
    if (state != state_) {
        if (state == PlayerState::Idle || state == PlayerState::Walking)
            idleClock_ = 0.0f;
        // Must run while state_ still holds the old state: a landing is recognised by the change
        // from falling to idle. A fall that ends in walking asks for the landing sound instead.
        if (state == PlayerState::Idle && state_ == PlayerState::Falling)
            landingPose_ = 1;
        if (state == PlayerState::Walking) {
            if (state_ == PlayerState::Falling)
                afterFallRequest_ = 1;
            // 8 lies above the walking range on purpose or not, the first step turns it into 4 and
            // counts down, while 3 counts up from the middle.
            walkPhase_ = facing_ == 1 ? 8.0f : 3.0f;
            phaseFalling_ = 0;
        } else {
            pushing_ = 0;
        }
    }
    if (state == PlayerState::Jumping)
        jumpRequest_ = 1;
    if (state == PlayerState::Sliding)
        slidingRequest_ = 1;
    // These are reset even when the state is unchanged, so repeating a call restarts the brief
    // pose and the climbing cycle.
    climbPhase_ = 0.0f;
    poseClock_ = 0.0f;
    state_ = state;
}

void Player::SetFacing(int facing) {
    if (facing != facing_) {
        // facing_ is assigned last, so the phase follows the direction he turns away from.
        walkPhase_ = facing_ == 1 ? 8.0f : 3.0f;
        phaseFalling_ = 0;
        pushing_ = 0;
    }
    facing_ = facing;
}

// Only the kind of sound is noted here, and Update plays it. A second hit before that update
// replaces the kind, while both amounts are subtracted. A null source gets kind 3.
void Player::TakeDamage(float amount, Actor* source) {
    const int type = source ? source->GetType() : -1;
    if (type == ActorType::Hazard || type == ActorType::Spider) {
        damageSoundKind_ = 1;
    } else if (type == ActorType::CannonBall || type == ActorType::MovingMine) {
        damageSoundKind_ = 2;
    } else if (type == ActorType::Lift) {
        damageSoundKind_ = 4;
    } else {
        damageSoundKind_ = 3;
    }
    energy_ -= amount;
    if (energy_ <= 0.0f)
        dead_ = 1;
}

void Player::Play(SoundEngine& sfx, int sound) {
    sfx.Play(sounds_[sound], 0);
}

void Player::PlayUnlessPlaying(SoundEngine& sfx, int sound) {
    if (!sfx.IsPlaying(sounds_[sound]))
        sfx.Play(sounds_[sound], 0);
}

// True for about a tenth of a second after SetState clears the clock: at 0.02 seconds a frame the
// clock gains 0.2 each time.
bool Player::InPose(float ft) {
    if (poseClock_ >= 1.0f)
        return false;
    poseClock_ += 10.0f * ft;
    return true;
}

void Player::StepClimbPhase(float ft) {
    if (!phaseFalling_) {
        climbPhase_ += 10.0f * ft;
        if (climbPhase_ >= 3.0f) {
            climbPhase_ = 2.0f;
            phaseFalling_ = 1;
        }
    } else {
        climbPhase_ -= 10.0f * ft;
        if (climbPhase_ < 0.0f) {
            climbPhase_ = 1.0f;
            phaseFalling_ = 0;
        }
    }
}

int Player::PickIdleFrame(SoundEngine& sfx, float ft) {
    const bool left = facing_ == 1;
    int frame = left ? 11 : 0;
    // The short crouch after a fall shares poseClock_, which SetState cleared on landing.
    if (landingPose_ && poseClock_ < 1.0f) {
        poseClock_ += 10.0f * ft;
        if (poseClock_ > 1.0f)
            landingPose_ = 0;
        frame = left ? 37 : 35;
    }
    // Time spent in the action menu does not count towards the greeting.
    if (state_ != PlayerState::ActionMenu)
        idleClock_ += ft;
    if (idleClock_ > 10.0f) {
        idleClock_ = 0.0f;
        if (soundEnabled_)
            PlayUnlessPlaying(sfx, kHello);
    }
    return frame;
}

int Player::PickWalkingFrame(SoundEngine& sfx, float ft) {
    const bool sound = soundEnabled_ != 0;
    if (!phaseFalling_) {
        walkPhase_ += 10.0f * ft;
        if (walkPhase_ > 5.0f) {
            walkPhase_ = 4.0f;
            phaseFalling_ = 1;
        }
    } else {
        walkPhase_ -= 10.0f * ft;
        if (walkPhase_ < 1.0f) {
            walkPhase_ = 2.0f;
            phaseFalling_ = 0;
        }
    }
    // Phases 1 to 5 give frames 1 to 5, or 6 to 10 when facing is 1. Pushing adds 23, so phase 4
    // with facing 1 gives 4 + 5 + 23 = 32.
    int frame = static_cast<int>(walkPhase_) + (facing_ == 1 ? 5 : 0);
    if (pushing_) {
        frame += 23;
        if (sound)
            PlayUnlessPlaying(sfx, kPushing);
    }
    if (sound) {
        // At 7 units a second the limit of 2 is passed about every 0.29 seconds, and the two step
        // sounds alternate.
        stepClock_ += 7.0f * ft;
        if (stepClock_ > 2.0f) {
            stepClock_ = 0.0f;
            Play(sfx, stepAlternator_ ? kMove1 : kMove2);
            stepAlternator_ = !stepAlternator_;
        }
    }
    // Counts walking time only, since this method runs in no other state.
    laughClock_ += ft;
    if (laughClock_ > 60.0f && sound) {
        laughClock_ = 0.0f;
        Play(sfx, kLaugh);
    }
    return frame;
}

int Player::PickFrame(SoundEngine& sfx, float ft) {
    const bool left = facing_ == 1;
    const bool sound = soundEnabled_ != 0;
    switch (state_) {
        case PlayerState::Idle:
        case PlayerState::ActionMenu:
            return PickIdleFrame(sfx, ft);
        case PlayerState::Walking:
            return PickWalkingFrame(sfx, ft);
        case PlayerState::Falling: {
            const int frame = InPose(ft) ? (left ? 37 : 35) : (left ? 38 : 36);
            // The clock runs in every state and Update clears it above 30, so a fall cries out
            // only if it is under way while the clock stands between 25 and 30.
            if (ohnoClock_ > 25.0f) {
                ohnoClock_ = 0.0f;
                if (sound && !sfx.IsPlaying(sounds_[kOhNo])) {
                    Play(sfx, (std::rand() & 1) ? kUhOh : kOhNo);
                }
            }
            return frame;
        }
        case PlayerState::Jumping:
            return InPose(ft) ? (left ? 37 : 35) : (left ? 34 : 33);
        case PlayerState::OnLadder:
            if (climbMoving_) {
                StepClimbPhase(ft);
                if (sound) {
                    ladderClock_ += 7.0f * ft;
                    if (ladderClock_ > 2.0f) {
                        ladderClock_ = 0.0f;
                        Play(sfx, ladderAlternator_ ? kClimbLadder1 : kClimbLadder2);
                        ladderAlternator_ = !ladderAlternator_;
                    }
                }
            }
            // The phase stays below 3, so the ladder uses frames 14 to 16; the rope uses 17 to 19
            // or 20 to 22.
            return static_cast<int>(climbPhase_) + 14;
        case PlayerState::OnRope:
            if (climbMoving_) {
                StepClimbPhase(ft);
                if (sound)
                    PlayUnlessPlaying(sfx, kClimbRope);
            }
            return static_cast<int>(climbPhase_) + (left ? 17 : 20);
        case PlayerState::OnTransporter:
            return left ? 13 : 12;
        case PlayerState::Sliding: {
            // The slide moves the hero here, inside the frame choice, and rebuilds the rectangle
            // from the float position. From x = 180 he reaches 130 in one second, 58 pixels lower.
            x_ -= 50.0f * ft;
            y_ += 58.0f * ft;
            const int l = static_cast<int>(x_), t = static_cast<int>(y_);
            rect_ = {l, t, l + kWidth, t + kHeight};
            // Assigned directly, without SetState. poseClock_ is still 0 from the start of the
            // slide, so the fall opens with its brief pose.
            if (x_ < kSlideEndX)
                state_ = PlayerState::Falling;
            return 37;
        }
        default:
            return 0;
    }
}

int Player::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    const bool sound = soundEnabled_ != 0;
    damageClock_ += 8.0f * ft;
    teeheeClock_ += ft;
    ohnoClock_ += ft;
    nyelClock_ += ft;
    if (teeheeClock_ > 40.0f) {
        teeheeClock_ = 0.0f;
        if (sound && (state_ == PlayerState::Walking || state_ == PlayerState::Falling)) {
            Play(sfx, kTeehee);
        }
    }
    if (nyelClock_ > 15.0f) {
        nyelClock_ = 0.0f;
        // The range test relies on the numeric order of the states from ladder to transporter.
        if (sound && state_ >= PlayerState::OnLadder && state_ <= PlayerState::OnTransporter) {
            Play(sfx, kNyel);
        }
    }
    if (sound) {
        if (afterFallRequest_)
            Play(sfx, kAfterFall);
        if (jumpRequest_)
            Play(sfx, kJump);
        if (slidingRequest_)
            Play(sfx, kSliding);
        afterFallRequest_ = jumpRequest_ = slidingRequest_ = 0;
    }
    if (damageSoundKind_ > 0) {
        static constexpr Sound kDamageSounds[] = {kDamage1, kDamage2, kDamage3, kOuch};
        // Kinds run from 1 to 4 and 0 means no hit, hence the minus one.
        const Sound s = kDamageSounds[damageSoundKind_ - 1];
        // The clock gains 8 a second, so damage sounds start at least a quarter of a second apart.
        // A kind that comes too early is dropped, not kept for later.
        if (sound && !sfx.IsPlaying(sounds_[s]) && damageClock_ > 2.0f) {
            Play(sfx, s);
            damageClock_ = 0.0f;
        }
        damageSoundKind_ = 0;
    }

    // Must come before the rectangle is copied for drawing, because a slide moves it. The clamp
    // keeps the source inside the sheet.
    frame_ = std::clamp(PickFrame(sfx, ft), 0, kFrameCount - 1);
    // The sheet has 20 frames in its first row: frame 24 is row 1, column 4.
    const int row = frame_ >= 20 ? 1 : 0;
    const int column = frame_ - 20 * row;
    frameSource_ = {frameWidth_ * column, frameHeight_ * row, frameWidth_ * column + frameWidth_,
                    frameHeight_ * row + frameHeight_};
    Rect destination = rect_;
    if (!gfx.BlitToBack(surface_, &frameSource_, &destination, 1))
        return 0;
    if (ohnoClock_ > 30.0f)
        ohnoClock_ = 0.0f;
    return 1;
}

int Player::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The hero always draws from its own sheet, which SetUp loads below: the
    // picture the record names is not loaded, so a record naming another one
    // leaves nothing behind.
    if (!Actor::Serialize(file, write, nullptr, sfx))
        return 0;
    // State and facing are read into locals and stored only once all three fields have been read;
    // energy_ is read in place.
    int32_t state = state_, facing = facing_;
    if (!IoInt32(file, write, state) || !IoInt32(file, write, facing) ||
        !IoFloat(file, write, energy_)) {
        return 0;
    }
    if (write)
        return 1;
    state_ = state;
    facing_ = facing;
    // Without a graphics engine only the record is wanted.
    if (!gfx)
        return 1;
    return SetUp(gfx, sfx);
}

}  // namespace tavrel
