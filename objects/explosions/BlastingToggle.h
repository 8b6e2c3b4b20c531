#pragma once

#include "actors/ToggleActor.h"
#include "objects/common/ExplosionSheet.h"
#include "platform/Rect.h"

namespace tavrel {

struct BlastLayout;

// The toggles that blow up once an item is used on them: built from a level's
// layout, they run the shared explosion sheet and play the blast at full
// volume.
class BlastingToggle : public ToggleActor {
  public:
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    // The plain use: the object goes off and blows up.
    int OnItemUsed() override;

    int IsBlasting() const { return blasting_; }
    const ExplosionSheet& GetSheet() const { return sheet_; }

  protected:
    // Reload 0 builds it from `layout`; then (and after a read) the picture
    // takes its key and the explosion sheet is loaded.
    int SetUpBlast(GraphicsEngine* gfx, SoundEngine* sfx, int reload, const BlastLayout& layout);
    // The blast starts and asks for its sound.
    void StartBlast();
    // One update of the blast under way, drawn into `destination`, and its
    // requested sound.
    int UpdateBlast(GraphicsEngine& gfx, SoundEngine& sfx, const Rect& destination,
                    float frameTime);

  private:
    int blasting_ = 0;
    ExplosionSheet sheet_;
};

}  // namespace tavrel
