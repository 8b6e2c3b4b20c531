#pragma once

#include <array>

#include "actors/Actor.h"

namespace tavrel {

// What the hero is doing; the engine drives every change but Sliding's end.
namespace PlayerState {
inline constexpr int Idle = 0;
inline constexpr int ActionMenu = 1;
inline constexpr int Walking = 2;
inline constexpr int Falling = 3;
inline constexpr int Jumping = 4;
inline constexpr int OnLadder = 5;
inline constexpr int OnRope = 6;
inline constexpr int OnTransporter = 7;
inline constexpr int Sliding = 8;
}  // namespace PlayerState

// The hero, Tavrel: his state, facing, energy, animation and voice. How he moves
// belongs to the engine, which keeps his rectangle 17 x 30; he draws a frame of
// his 2 x 20 sheet stretched into it.
class Player : public Actor {
  public:
    static constexpr ActorId<Player> kId{ActorType::Player};

    static constexpr int kWidth = 17;
    static constexpr int kHeight = 30;
    // How high a plain jump rises; springs throw him higher.
    static constexpr float kJumpHeight = 37.0f;
    static constexpr int kFrameCount = 40;

    // The nineteen sounds, in the order they are kept.
    enum Sound {
        kMove1,
        kMove2,
        kPushing,
        kClimbRope,
        kClimbLadder1,
        kClimbLadder2,
        kAfterFall,
        kJump,
        kDamage1,
        kDamage2,
        kDamage3,
        kOuch,
        kTeehee,
        kOhNo,
        kNyel,
        kHello,
        kLaugh,
        kUhOh,
        kSliding,
        kSoundCount
    };
    static const char* SoundFileName(int sound);

    Player();
    ~Player() override = default;

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    void TakeDamage(float amount, Actor* source) override;

    // Loads the sheet and, once per level, the sounds; restarts the clocks.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx);
    int ReleaseSounds(SoundEngine& sfx);

    void SetState(int state);
    int GetState() const { return state_; }
    void SetFacing(int facing);
    int GetFacing() const { return facing_; }
    float GetEnergy() const { return energy_; }
    void SetEnergy(float energy) { energy_ = energy; }
    int IsDead() const { return dead_; }
    void SetDead(int dead) { dead_ = dead; }
    void SetPushedObject(int pushing) { pushing_ = pushing; }
    int IsPushing() const { return pushing_; }
    void SetClimbMoving(int moving) { climbMoving_ = moving; }
    void ClearClimbMoving() { climbMoving_ = 0; }

    // What the last update drew, and the sounds, for the status bar and tests.
    int GetFrame() const { return frame_; }
    Rect GetFrameSource() const { return frameSource_; }
    int GetSoundId(int sound) const { return sounds_[sound]; }
    int AreSoundsLoaded() const { return soundsLoaded_; }

  private:
    int PickFrame(SoundEngine& sfx, float ft);
    // Standing (or with the action menu open) and walking, with their sounds.
    int PickIdleFrame(SoundEngine& sfx, float ft);
    int PickWalkingFrame(SoundEngine& sfx, float ft);
    void Play(SoundEngine& sfx, int sound);
    void PlayUnlessPlaying(SoundEngine& sfx, int sound);
    // Pose shown for a tenth of a second on taking off and landing.
    bool InPose(float ft);
    // The ladder and rope animation runs 0 to 3 and back.
    void StepClimbPhase(float ft);

    float energy_ = 100.0f;
    int pushing_ = 0;
    int dead_ = 0;
    int state_ = PlayerState::Walking;
    int facing_ = 0;  // 0 right, 1 left
    int climbMoving_ = 0;
    int phaseFalling_ = 0;
    float walkPhase_ = 0.0f;
    float climbPhase_ = 0.0f;
    float poseClock_ = 0.0f;
    int landingPose_ = 0;
    Rect frameSource_;
    int frameWidth_ = 29;
    int frameHeight_ = 53;
    std::array<int, kSoundCount> sounds_;
    float stepClock_ = 0.0f;
    float damageClock_ = 0.0f;
    float ladderClock_ = 0.0f;
    float teeheeClock_ = 0.0f;
    float ohnoClock_ = 0.0f;
    float nyelClock_ = 0.0f;
    float idleClock_ = 0.0f;
    float laughClock_ = 0.0f;
    int afterFallRequest_ = 0;
    int jumpRequest_ = 0;
    int stepAlternator_ = 0;
    int ladderAlternator_ = 0;
    int slidingRequest_ = 0;
    int damageSoundKind_ = 0;
    int soundsLoaded_ = 0;
    int frame_ = 0;
};

}  // namespace tavrel
