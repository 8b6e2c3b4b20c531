#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 25: twelve playing cards, shuffled over a 4 x 3 board, go back in order.
class CardsPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<CardsPuzzle> kId{ActorType::AssembleWindow, ActorKind::CardsPuzzle};

    CardsPuzzle();

    // Using an item on the cards does nothing.
    int OnItemUsed() override;
};

}  // namespace tavrel
