/*
 * Builds the wall as an actor carrying the InvisibleWall type id.
 */
#include "objects/terrain/InvisibleWall.h"

namespace tavrel {

InvisibleWall::InvisibleWall() {
    SetIdentity(kId);
}

}  // namespace tavrel
