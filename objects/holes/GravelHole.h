#pragma once

#include "objects/holes/Hole.h"

namespace tavrel {

// The level-5 hole a load of gravel closes: activated, its ledge slides away,
// a block of gravel falls into the hole and closes it, and the ledge comes back.
class GravelHole : public Hole {
  public:
    static constexpr ActorId<GravelHole> kId{ActorType::Hole, ActorKind::GravelHole};

    GravelHole();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // Reload 0 builds it for the level-5 set-up; 1 (after a read) loads the
    // gravel picture the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int GetPhase() const { return phase_; }
    float GetPhaseClock() const { return clock_; }

  protected:
    // Phases and clock are not in the record: once the gravel has started, the
    // game is saved as it ends, the hole closed and the ledge back.
    int SavedClosed() const override { return closed_ || phase_ != 0 ? 1 : 0; }

  private:
    SurfID gravel_ = -1;
    int phase_ = 0;
    float clock_ = 0.0f;
};

}  // namespace tavrel
