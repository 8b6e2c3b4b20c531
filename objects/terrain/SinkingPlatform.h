#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A platform that sinks under the hero once he has stood on it for half a
// second, down to the bottom of its range, then rises back to the top; the
// cycle runs to its end once started. Stepping off before it sinks resets the
// wait. Sound 1 as it starts to sink, sound 2 as it turns back.
class SinkingPlatform : public Actor {
  public:
    static constexpr ActorId<SinkingPlatform> kId{ActorType::SinkingPlatform};

    SinkingPlatform();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsSinking() const { return sinking_; }
    int IsRising() const { return rising_; }
    float GetStandingDelay() const { return standingDelay_; }

  private:
    void PlayRequested(SoundEngine& sfx, int& request, int sound);

    int touched_ = 0;
    int sinking_ = 0;
    int rising_ = 0;
    float standingDelay_;
};

}  // namespace tavrel
