#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// An object shown before and after use: the left half of its picture while it
// is active, the right half once an item was used on it.
class TwoFrameObject : public ActionActor {
  public:
    static constexpr ActorId<TwoFrameObject> kId{ActorType::TwoFrameObject};

    TwoFrameObject();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;
};

}  // namespace tavrel
