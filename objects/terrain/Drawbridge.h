#pragma once

#include <cstdint>

#include "actors/Actor.h"

namespace tavrel {

// A plank that swings a quarter turn about one end between two positions,
// each coded 1 up, 2 right, 3 down or 4 left from its pivot. Every frame of the
// swing is drawn into the square the plank sweeps; the collision rectangle
// turns at once when the swing ends. Sound 1 as it starts, sound 2 as it stops.
class Drawbridge : public Actor {
  public:
    static constexpr ActorId<Drawbridge> kId{ActorType::Drawbridge};

    Drawbridge();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    // Refuses a record whose positions are not one upright and one flat, with
    // the current one among them: such a plank sweeps no square.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    // Places a plank built in code, as a read would; false, and nothing set up,
    // for positions that sweep no square.
    bool SetPositions(int16_t a, int16_t b, int16_t current);
    int16_t GetOrientationA() const { return orientationA_; }
    int16_t GetOrientationB() const { return orientationB_; }
    int16_t GetOrientation() const { return orientation_; }
    int GetFrame() const { return frame_; }
    int IsSwinging() const { return swinging_; }
    Rect GetBox() const { return box_; }

  private:
    // The square and the first frame, from the positions and the rectangle.
    bool SetUpBox();
    void FinishSwing();

    int16_t orientationA_ = 0;
    int16_t orientationB_ = 0;
    int16_t orientation_ = 0;
    int frame_ = 0;
    float frameClock_ = 0.0f;
    int swinging_ = 0;
    int framesRunUp_ = 0;  // at position B the frames count up
    Rect source_;
    Rect box_;
};

}  // namespace tavrel
