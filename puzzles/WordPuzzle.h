#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 10: six paper scraps laid in a row spell a sentence.
class WordPuzzle : public SwapPuzzle {
  public:
    WordPuzzle();

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;
};

}  // namespace tavrel
