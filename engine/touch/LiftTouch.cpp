// The touch rules of lifts and transporters: they carry the hero or squeeze him.
#include "engine/touch/TouchRules.h"

namespace tavrel {}  // namespace tavrel
