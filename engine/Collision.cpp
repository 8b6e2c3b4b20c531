// The level's actors by part.
#include "engine/GameEngine.h"

namespace tavrel {

Actor* GameEngine::GetActor(int part, int index) {
    if (part < 0 || part >= static_cast<int>(level_.actors.size()) || part >= level_.partCount) {
        return nullptr;
    }
    return level_.actors[part].At(index);
}

}  // namespace tavrel
