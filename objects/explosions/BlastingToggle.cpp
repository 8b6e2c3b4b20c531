/*
 * Runs the blast that the derived objects share. SetUpBlast has to load the explosion sheet before
 * an item is used; the use switches the object off and starts the blast. UpdateBlast must then be
 * called on every frame to advance it, draw it and play its requested sound.
 */
#include "objects/explosions/BlastingToggle.h"

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "objects/explosions/BlastLayout.h"

namespace tavrel {

int BlastingToggle::OnItemUsed() {
    active_ = 0;
    switchState_ = 0;
    StartBlast();
    return MenuAction::ActivateTargets;
}

int BlastingToggle::SetUpBlast(GraphicsEngine* gfx, SoundEngine* sfx, int reload,
                               const BlastLayout& layout) {
    if (!reload && !BuildBlast(*this, gfx, sfx, layout))
        return 0;
    return KeyAfterRead(0, gfx) && LoadExplosionSheet(gfx);
}

void BlastingToggle::StartBlast() {
    blasting_ = 1;
    sheet_.Start();
    RequestSound1();
}

int BlastingToggle::UpdateBlast(GraphicsEngine& gfx, SoundEngine& sfx, const Rect& destination,
                                float frameTime) {
    if (blasting_) {
        // On the update that ends the sheet nothing is drawn, but the sound request below is still
        // served.
        if (!sheet_.Advance(frameTime))
            blasting_ = 0;
        else if (!sheet_.Draw(gfx, GetExplosion(), destination))
            return 0;
    }
    PlayRequestAtFullVolume(sfx, *this, sound1_, sound1Request_);
    return 1;
}

}  // namespace tavrel
