#pragma once

#include "puzzles/KeypadPuzzle.h"

namespace tavrel {

// The door with a keypad of levels 3 and 25. Opened, it rises by itself, one
// pixel a frame, until 17 pixels of it are left; it guards nothing else.
class CodedDoorPuzzle : public KeypadPuzzle {
  public:
    static constexpr ActorId<CodedDoorPuzzle> kId{ActorType::AssembleWindow,
                                                  ActorKind::CodedDoorPuzzle};

    // What is left of the door once it has risen.
    static constexpr int kOpenHeight = 17;

    CodedDoorPuzzle();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // Builds the door in its level's set-up (reload 0) or after its record was
    // read (reload 1, which keeps what the record holds).
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    int IsOpening() const { return opening_; }

  protected:
    const answers::LockCode& Code() const override;
    int Open() override;

  private:
    int opening_ = 0;
    float rise_ = 0.0f;
};

}  // namespace tavrel
