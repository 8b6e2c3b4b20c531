// The touch rules of holes, water and gas.
#include "engine/touch/TouchRules.h"

namespace tavrel {}  // namespace tavrel
