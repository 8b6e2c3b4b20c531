#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A picture with a code on it, read through close-ups from its menu. In level 5
// the menu shows its own close-up, and once an item was used on it the large
// one; each close-up is shown once per choice. Elsewhere using an item on it
// enables the menu's last entry and disables the one before.
class SafeCodePicture : public ActionActor {
  public:
    static constexpr ActorId<SafeCodePicture> kId{ActorType::SafeCodePicture};

    SafeCodePicture();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;
    SurfID GetExtraBitmap() override;

    int SetUp(GraphicsEngine* gfx);
    SurfID GetOwnCloseUp() const { return ownCloseUp_; }
    SurfID GetLargeCloseUp() const { return largeCloseUp_; }

  private:
    SurfID ownCloseUp_ = -1;
    SurfID largeCloseUp_ = -1;
};

}  // namespace tavrel
