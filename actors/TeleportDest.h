#pragma once

#include "actors/Actor.h"

namespace tavrel {

// Where a teleport pad sends the hero: an invisible spot that plays a sparkle
// of 30 frames forwards or backwards while a teleport runs and then raises its
// finished flag. Only the teleporting state updates and draws it.
class TeleportDest : public Actor {
  public:
    static constexpr ActorId<TeleportDest> kId{ActorType::TeleportDest};

    TeleportDest();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // Starts the sparkle at its last frame when backward, else at its first.
    // The finished flag stays as it is: the engine clears it.
    void Play(int backward);
    int IsBackward() const { return backward_; }
    int IsFinished() const { return finished_; }
    void ClearFinished() { finished_ = 0; }
    // The sparkle is drawn from the spot's sheet: without one Update fails.
    bool HasSheet() const { return surface_ >= 0; }
    float GetFrameClock() const { return frameClock_; }
    Rect GetFrameSource() const { return frameSource_; }

  private:
    float frameClock_ = 0.0f;
    Rect frameSource_;
    int backward_ = 0;
    int finished_ = 0;
};

}  // namespace tavrel
