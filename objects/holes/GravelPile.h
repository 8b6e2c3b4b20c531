#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A heap of gravel blocking a passage in levels 7 and 16 until it is dug away
// with an item. Its picture holds the heap in its left half and the remains in
// its right half; while it stands the heap is drawn at a fixed place.
class GravelPile : public ActionActor {
  public:
    static constexpr ActorId<GravelPile> kId{ActorType::GravelPile};

    GravelPile();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    // Reload 0 builds it for the level-7 or level-16 set-up; 1 (after a read)
    // keys the picture again.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
};

}  // namespace tavrel
