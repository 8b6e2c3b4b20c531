#pragma once

#include "actors/Hazard.h"

namespace tavrel {

// A hazard that travels along its motion axis between the bounds of its range
// (axis 1 along x, any other along y), optionally pausing at each end, or in
// one-way mode jumping back to its start after each run. It rolls the ball
// sheet "bigball.bmp" and gives "ball_ud.png" its bump sound.
class MovingHazard : public Hazard {
  public:
    static constexpr ActorId<MovingHazard> kId{ActorType::MovingHazard};

    MovingHazard();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    virtual void SetPauseAtEnds(int pause) { pauseAtEnds_ = pause; }
    virtual int GetPauseAtEnds() const { return pauseAtEnds_; }
    virtual void SetSpeed(float speed) { speed_ = speed; }
    virtual float GetSpeed() const { return speed_; }
    virtual void SetPauseTimer(float timer) { pauseTimer_ = timer; }
    virtual float GetPauseTimer() const { return pauseTimer_; }
    virtual void SetPauseDuration(float duration) { pauseDuration_ = duration; }
    virtual float GetPauseDuration() const { return pauseDuration_; }
    virtual void SetPausing(int pausing) { pausing_ = pausing; }
    virtual int IsPausing() const { return pausing_; }

    int GetRollFrame() const { return rollFrame_; }
    int IsOneWay() const { return oneWay_; }

  protected:
    // Moves one frame along the axis, turning or pausing at the ends.
    void Travel(float ft);

    float speed_ = 0.0f;
    float pauseTimer_ = 0.0f;
    float pauseDuration_ = 0.0f;
    int pausing_ = 0;
    int pauseAtEnds_ = 1;
    int oneWay_ = 0;  // set only by subclasses
    int width_ = 0;
    int height_ = 0;
    float rollClock_ = 0.0f;
    int rollFrame_ = 0;
    Rect frameSource_;
    int pauseStarted_ = 0;  // subclasses read and clear these two
    int pauseEnded_ = 0;

  private:
    int RollBall(GraphicsEngine& gfx, SoundEngine& sfx, float ft);
    void BumpSound(SoundEngine& sfx);
};

}  // namespace tavrel
