// The touch rules of doors, ladders and ropes.
#include "engine/touch/TouchRules.h"

namespace tavrel {}  // namespace tavrel
