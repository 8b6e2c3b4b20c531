#pragma once

#include "puzzles/KeypadPuzzle.h"

namespace tavrel {

// The safes of level 5 and the two of level 25. Opened, a safe shows its door
// open and hands over its reward.
class SafePuzzle : public KeypadPuzzle {
  public:
    static constexpr ActorId<SafePuzzle> kId{ActorType::AssembleWindow, ActorKind::SafePuzzle};

    SafePuzzle();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // Builds the safe in its level's set-up (reload 0) or after its record was
    // read (reload 1, which keeps what the record holds).
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // Which of level 25's safes: 0 the upper, 1 the lower; set before the set-up.
    void SetVariant(int variant) { variant_ = variant; }
    int GetVariant() const { return variant_; }

  protected:
    const answers::LockCode& Code() const override;
    int Open() override;

  private:
    int variant_ = 0;
};

}  // namespace tavrel
