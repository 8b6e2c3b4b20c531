#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/Rect.h"

namespace tavrel {

class ActionActor;
class GraphicsEngine;
class SoundEngine;

// How a level's set-up builds one of the objects that blow up.
struct BlastLayout {
    std::string_view picture;
    int menuId = 0;
    std::initializer_list<std::string_view> items;
    std::string_view message;  // empty: none
    Rect rect;
    std::string_view sound1;
    std::string_view sound2;  // empty: none
};

// Builds the object as its layout says (the set-up's reload 0); 1 or 0.
int BuildBlast(ActionActor& object, GraphicsEngine* gfx, SoundEngine* sfx,
               const BlastLayout& layout);

}  // namespace tavrel
