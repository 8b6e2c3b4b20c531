// The touch rules of hazards: active ones hurt the hero, some push him back.
#include "engine/touch/TouchRules.h"

namespace tavrel {}  // namespace tavrel
