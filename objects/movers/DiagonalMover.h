#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// Moves diagonally, bouncing between the horizontal bounds of its range and
// its own vertical bounds. Its two axis speeds come from the record speed and
// the ratio of half its reference length to its vertical travel: the longer
// of the two moves at the record speed.
class DiagonalMover : public MovingHazard {
  public:
    static constexpr ActorId<DiagonalMover> kId{ActorType::DiagonalMover};

    DiagonalMover();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    float GetXSpeed() const { return xSpeed_; }
    float GetYSpeed() const { return ySpeed_; }
    int IsMovingUp() const { return movingUp_; }
    void SetVerticalRange(int16_t min, int16_t max) {
        yMin_ = min;
        yMax_ = max;
    }
    void SetReferenceLength(int16_t length) { referenceLength_ = length; }

    // Works out the axis speeds; false when the record leaves nothing to
    // divide by (no vertical travel, or no reference length where it is the
    // divisor).
    bool ComputeAxisSpeeds();

  private:
    int16_t yMin_ = 0;
    int16_t yMax_ = 0;
    int16_t referenceLength_ = 0;
    int32_t movingUp_ = 1;  // 1: towards yMin_
    float xSpeed_ = 0.0f;
    float ySpeed_ = 0.0f;
};

}  // namespace tavrel
