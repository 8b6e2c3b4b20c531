#pragma once

#include "actors/MovingHazard.h"

namespace tavrel {

// A ball that rolls along its range and crushes the hero against walls and
// doors. Some levels lay out its track: activations move its bounds, and in a
// few rooms it drops down a shaft once it reaches a set spot.
class RollingBall : public MovingHazard {
  public:
    static constexpr ActorId<RollingBall> kId{ActorType::RollingBall};

    RollingBall();

    // A ball is drawn from its sheet: a record that names none is refused.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;

  protected:
    // Steps the roll frame every tenth of a second, forwards while moving
    // towards the range maximum.
    void Roll(float frameTime);
    // The current roll frame, `frameWidth` wide and 34 high, into the rect.
    int DrawRollFrame(GraphicsEngine& gfx, int frame, int frameWidth);

  private:
    // The drop at the end of a level's track; false when the ball is not on one.
    bool DropsDownShaft(float frameTime, int& result, GraphicsEngine& gfx);
    void FallTo(float limit, float speed, float frameTime);
    void ActivateLevel18();
};

}  // namespace tavrel
