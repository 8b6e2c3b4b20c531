/*
 * Stores a menu entry's text, cut to length by ClipName.
 */
#include "actors/MenuItem.h"

#include "actors/Actor.h"

namespace tavrel {

void MenuItem::SetText(std::string_view text) {
    text_ = ClipName(text);
}

}  // namespace tavrel
