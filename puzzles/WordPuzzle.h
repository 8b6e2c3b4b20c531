#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 10: six paper scraps laid in a row spell a sentence.
class WordPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<WordPuzzle> kId{ActorType::AssembleWindow, ActorKind::WordPuzzle};

    WordPuzzle();
};

}  // namespace tavrel
