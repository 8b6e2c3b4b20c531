#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// An arm that punches out and back along its axis: one edge of its rectangle
// (bottom, left, top or right) travels between the bounds of its range while
// the arm's own rectangle stays put. Drawn as a boxing glove, an upward axe
// or a plain piston by its picture. The touch rules push the hero back out.
class PunchTrap : public MovingHazard {
  public:
    static constexpr ActorId<PunchTrap> kId{ActorType::PunchTrap};

    enum Edge { kBottom = 1, kLeft = 2, kTop = 3, kRight = 4 };

    PunchTrap();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    Rect GetArmRect() const { return arm_; }
    void SetArmRect(const Rect& arm) { arm_ = arm; }
    int GetMovingEdge() const { return edge_; }
    void SetMovingEdge(int edge);
    float GetEdgePosition() const { return edgePosition_; }
    int IsGlove() const { return glove_; }

  private:
    int Draw(GraphicsEngine& gfx);
    void MoveEdge(float frameTime);
    void PlaySounds(SoundEngine& sfx);

    Rect arm_;
    int32_t edge_ = kBottom;
    float edgePosition_ = -1.0f;
    int32_t glove_ = 0;
};

}  // namespace tavrel
