/*
 * Shows a barrel that accepts four items and blows up through the base class's OnItemUsed. Update
 * draws the barrel while it is active and passes the blast to the base class with a place worked
 * out from the barrel's own rectangle.
 */
#include "objects/explosions/OilBarrel.h"

#include "objects/common/KeyedBlit.h"
#include "objects/explosions/BlastLayout.h"
#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

const BlastLayout kLayout{.picture = "l15_oil_barrel.bmp",
                          .menuId = 4,
                          .items = {"Cable", "Flask of nitroglycerin", "Oily Rag", "Matches"},
                          .message = "The barrel is very explosive!",
                          .rect = {495, 369, 544, 412},
                          .sound1 = "explosion1.wav",
                          .sound2 = ""};

}  // namespace

OilBarrel::OilBarrel() {
    SetIdentity(kId);
    orderedItems_ = 1;
}

int OilBarrel::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    return SetUpBlast(gfx, sfx, reload, kLayout);
}

int OilBarrel::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (active_ && !BlitWholeKeyed(gfx, surface_, rect_))
        return 0;
    // For the layout's rectangle this gives 494, 365, 545, 416, a square of 51 pixels that reaches
    // a little past the barrel on every side but follows rect_ if that changes.
    const Rect blast{rect_.left - 1, rect_.top - 4, rect_.left + 50, rect_.top + 47};
    return UpdateBlast(gfx, sfx, blast, timer.GetFrameTime());
}

int OilBarrel::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
