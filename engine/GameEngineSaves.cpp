// Saved games: the whole state of the level being played, in one slot file.
#include "engine/GameEngine.h"

namespace tavrel {

// The slot files hold the hero, the menus, the inventory and every actor; they
// are written and read once those stand.
int GameEngine::SaveGame() {
    return 0;
}

int GameEngine::LoadGame() {
    return 0;
}

}  // namespace tavrel
