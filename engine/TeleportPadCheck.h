#pragma once

#include <span>
#include <string>

#include "actors/Actor.h"
#include "platform/NodeList.h"

namespace tavrel {

// A pad with a target sends the hero to its first one, which must be an
// arrival point that can play its sparkle. Gives the log line for the first
// pad of `parts` that could not ("Actor(p,a) TeleportDest not found."), or an
// empty line when every pad can: a level or a save holding such a pad is
// refused rather than ending the game when he steps on it.
std::string TeleportPadFault(std::span<const NodeList<Actor>> parts);

}  // namespace tavrel
