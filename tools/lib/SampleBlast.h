#pragma once

#include "tools/lib/SampleCanvas.h"

namespace tavrel {

// The blast every charge, mine and barrel shows: 16 cells of 51 x 51 on the
// key colour, a round burst with a hot core growing over the first eight and
// fading over the rest. Round and ragged, it reads as a blast over what it
// goes off on, not as a box lying on it.
SampleCanvas BlastSheet();

}  // namespace tavrel
