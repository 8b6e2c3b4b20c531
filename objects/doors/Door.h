#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A door that opens once, sliding up into the ceiling until 17 pixels of it
// are left; it lets the hero through only because its rectangle shrinks.
// Sound 1 runs while it moves, sound 2 marks the stop.
class Door : public ActionActor {
  public:
    static constexpr ActorId<Door> kId{ActorType::Door};

    Door();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    void SetOpen(int open) { open_ = open; }
    int IsOpen() const { return open_; }
    int IsMoving() const { return moving_; }
    int IsDelayRunning() const { return delayRunning_; }

    // What is left of an opened door: its top 17 pixels.
    static constexpr int kOpenHeight = 17;

  protected:
    // The step clock adds the frame rate every frame: one pixel a frame at
    // any rate above 10 frames a second.
    bool Step(FrameTimer& timer);
    void StartOpening();

    int open_ = 0;
    int moving_ = 0;
    float stepClock_ = 0.0f;
    float delayClock_ = 0.0f;
    int delayRunning_ = 0;
};

}  // namespace tavrel
