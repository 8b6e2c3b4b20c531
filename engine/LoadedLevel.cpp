/*
 * Looks up an actor by part and index, refusing parts outside the loaded range.
 */
#include "engine/LoadedLevel.h"

namespace tavrel {

Actor* LoadedLevel::ActorAt(int part, int index) {
    if (part < 0 || part >= static_cast<int>(actors.size()) || part >= partCount) {
        return nullptr;
    }
    return actors[part].At(index);
}

}  // namespace tavrel
