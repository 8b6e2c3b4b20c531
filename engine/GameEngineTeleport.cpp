// The level's teleport pads, checked before play.
#include <string>

#include "engine/GameEngine.h"
#include "engine/TeleportPadCheck.h"

namespace tavrel {

// The file's pads are checked before play (a loaded game's as it was read).
int GameEngine::CheckTeleportPads() {
    const std::string fault = TeleportPadFault(std::span<const NodeList<Actor>>(level_.actors)
                                                   .first(static_cast<size_t>(level_.partCount)));
    return fault.empty() ? 1 : LevelLoadFailed(fault);
}

}  // namespace tavrel
