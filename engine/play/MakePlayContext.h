#pragma once

#include "engine/PlayContext.h"

namespace tavrel {

class GameEngine;

// The play state the per-type rules of the touch and actor passes work on.
PlayContext MakePlayContext(GameEngine& engine);

}  // namespace tavrel
