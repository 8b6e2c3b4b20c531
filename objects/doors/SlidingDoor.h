#pragma once

#include "actors/Actor.h"

namespace tavrel {

// Level 10's door between two fixed places, one above the other: it shows
// which of two openings is shut. "door.png" is the door at the lower place,
// "door2.png" at the upper one; while it moves the one shrinks as the other
// grows. It has no menu and stops nobody by itself.
class SlidingDoor : public Actor {
  public:
    static constexpr ActorId<SlidingDoor> kId{ActorType::SlidingDoor};

    SlidingDoor();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // With reload 0 it stands at the upper place with its picture; with
    // either it keys both pictures.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsUpper() const { return upper_; }
    int IsMoving() const { return moving_; }
    int GetSlideOffset() const { return offset_; }
    SurfID GetSecondSurface() const { return second_; }

    static constexpr Rect kUpperPlace{60, 208, 75, 259};
    static constexpr Rect kLowerPlace{60, 276, 75, 327};
    static constexpr int kSlideLength = 51;

  private:
    int DrawMoving(GraphicsEngine& gfx);

    SurfID second_ = -1;
    int offset_ = 0;
    int32_t upper_ = 1;
    int moving_ = 0;
    float slideClock_ = 0.0f;
};

}  // namespace tavrel
