/*
 * Turns a layout's data into a ready object by loading its picture and sounds and setting its
 * menu, items, message and rectangle.
 */
#include "objects/explosions/BlastLayout.h"

#include "actors/ActionActor.h"
#include "objects/common/ObjectSetUp.h"

namespace tavrel {

// Stops at the first step that fails and leaves what was set before it in place.
int BuildBlast(ActionActor& object, GraphicsEngine* gfx, SoundEngine* sfx,
               const BlastLayout& layout) {
    if (!LoadOwnPicture(object, gfx, layout.picture))
        return 0;
    object.SetMenuID(static_cast<int16_t>(layout.menuId));
    for (std::string_view item : layout.items) {
        if (!object.AddItemCon(item))
            return 0;
    }
    if (!layout.message.empty()) {
        object.SetMessage(layout.message);
        object.SetHasMessage(1);
    }
    const Rect& r = layout.rect;
    object.SetRect(r.left, r.top, r.right, r.bottom);
    if (!LoadOwnSound(object, sfx, 1, layout.sound1))
        return 0;
    // A layout without a second sound counts as success here.
    return layout.sound2.empty() || LoadOwnSound(object, sfx, 2, layout.sound2);
}

}  // namespace tavrel
