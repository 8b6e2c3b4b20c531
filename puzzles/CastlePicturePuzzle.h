#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 25: a picture cut in 22 upright strips. Two windows of the level use
// it, each with a picture and a target of its own, told apart by a variant the
// set-up gives and the record keeps.
class CastlePicturePuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<CastlePicturePuzzle> kId{ActorType::AssembleWindow,
                                                      ActorKind::CastlePicturePuzzle};

    CastlePicturePuzzle();

    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // 0 or 1, before the first set-up; any other value is refused.
    int SetVariant(int variant);
    // Which of the two layouts is in use.
    int GetVariant() const;
};

}  // namespace tavrel
