#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 10: six paper scraps laid in a row spell a sentence.
class WordPuzzle : public SwapPuzzle {
  public:
    WordPuzzle();
};

}  // namespace tavrel
