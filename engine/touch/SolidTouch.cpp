// The touch rules of solid objects and ground objects: they stop the hero or hold him up.
#include "engine/touch/TouchRules.h"

namespace tavrel {}  // namespace tavrel
