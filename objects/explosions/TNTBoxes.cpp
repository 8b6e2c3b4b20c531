/*
 * Shows a stack of boxes that one item blows up; the base class handles the use of the item, and
 * Update draws the boxes and then the blast.
 */
#include "objects/explosions/TNTBoxes.h"

#include "objects/common/KeyedBlit.h"
#include "objects/explosions/BlastLayout.h"
#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

const BlastLayout kLayout{.picture = "l14_TNT_boxes.png",
                          .menuId = 4,
                          .items = {"Dinamite"},
                          .message = "",
                          .rect = {573, 108, 629, 140},
                          .sound1 = "explosion1.wav",
                          .sound2 = ""};
// The 51-pixel square is centred on the boxes to within a pixel across, and reaches 8 pixels above
// and 11 below them.
constexpr Rect kBlast{575, 100, 626, 151};

}  // namespace

TNTBoxes::TNTBoxes() {
    SetIdentity(kId);
}

int TNTBoxes::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    return SetUpBlast(gfx, sfx, reload, kLayout);
}

int TNTBoxes::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Only the boxes depend on active_: the blast starts as active_ falls, so UpdateBlast must run
    // in either state.
    if (active_ && !BlitWholeKeyed(gfx, surface_, rect_))
        return 0;
    return UpdateBlast(gfx, sfx, kBlast, timer.GetFrameTime());
}

int TNTBoxes::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
