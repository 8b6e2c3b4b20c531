#pragma once

#include "actors/ToggleActor.h"

namespace tavrel {

// Level 18's check of the three vase places: each place reports the vase
// standing on it, and the right vase on every place passes the activation on.
class Vases : public ToggleActor {
  public:
    static constexpr ActorId<Vases> kId{ActorType::ToggleActor, ActorKind::Vases};
    static constexpr int kPlaces = 3;

    Vases();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    // The vase on a place: 0 none, 1 gray, 2 bright blue, 3 dark blue.
    int GetVase(int place) const { return vases_[place]; }

  private:
    int32_t vases_[kPlaces] = {0, 0, 0};
};

}  // namespace tavrel
