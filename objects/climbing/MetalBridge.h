#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// Level 1's bridge: an invisible place with a menu until the "MetalBridge"
// item is used there; then it is laid as a long low plank the hero walks on.
class MetalBridge : public ActionActor {
  public:
    static constexpr ActorId<MetalBridge> kId{ActorType::MetalBridge};

    MetalBridge();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.menu = CanBeActive()}; }
    int GetMenuAction() override;

    // Its picture and sound; after a read only what the record did not load.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx);

    int IsLaid() const { return laid_; }

    static constexpr Rect kPlace{272, 412, 289, 429};
    static constexpr Rect kLaid{191, 438, 268, 446};

  private:
    int laid_ = 0;
};

}  // namespace tavrel
