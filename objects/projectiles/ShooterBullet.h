#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// A bullet a shooter drops: it falls and drifts to its side until it hits
// the hero, a wall, most objects or the level's edge, bursts, and once its
// sound is over turns inactive so the actor pass removes it.
class ShooterBullet : public MovingHazard {
  public:
    static constexpr ActorId<ShooterBullet> kId{ActorType::ShooterBullet};

    ShooterBullet();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    // Reload 0 loads its picture and sound; both roads key the picture.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    // The side it drifts to: 1 right, 0 left. Not the mover's direction.
    void SetDirection(int direction) { flight_ = direction; }
    int GetFlightDirection() const { return flight_; }
    void StartHit();
    int IsHit() const { return hit_; }

  private:
    int32_t hit_ = 0;
    float hitClock_ = 0.0f;
    int32_t flight_ = 1;
};

}  // namespace tavrel
