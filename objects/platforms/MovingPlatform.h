#pragma once

#include "actors/Actor.h"

namespace tavrel {

// What lifts and transporters share: a shuttle along the motion axis (1 along
// x, 2 along y, 0 standing) whose whole body stays inside the range, pausing
// five seconds at each end. It can be switched off and on; a switched-off
// platform stands where it is and only draws itself. Sound 1 runs while it
// moves, sound 2 marks each stop.
class MovingPlatform : public Actor {
  public:
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    virtual void SetEnabled(int enabled) { enabled_ = enabled; }
    int IsEnabled() const { return enabled_; }
    int IsPaused() const { return paused_; }
    float GetPauseClock() const { return pauseClock_; }
    float GetSpeed() const { return speed_; }

  protected:
    explicit MovingPlatform(float speed) : speed_(speed) {}

    // One frame of the shuttle: the pause at an end, or a step along the axis.
    // Every moving frame asks for the moving sound; `move` false asks for it
    // but leaves the platform where it is.
    void Shuttle(float ft, bool move);

    float speed_;
    float pauseClock_ = 0.0f;
    int paused_ = 0;
    int enabled_ = 1;

  private:
    void ServeSounds(SoundEngine& sfx);
};

}  // namespace tavrel
