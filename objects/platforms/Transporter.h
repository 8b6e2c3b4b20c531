#pragma once

#include "objects/platforms/MovingPlatform.h"

namespace tavrel {

// A carrier the hero hangs from, shuttling along x at 18 pixels a second; off
// that axis it stands, though it still asks for its moving sound. Its picture
// is keyed on white. The level-25 one stays hidden until a usable object shows
// it.
class Transporter : public MovingPlatform {
  public:
    static constexpr ActorId<Transporter> kId{ActorType::Transporter};

    Transporter();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

  private:
    void ServeSounds(SoundEngine& sfx);
};

}  // namespace tavrel
