#pragma once

#include <array>

#include "actors/ActionActor.h"

namespace tavrel {

// The level-10 lamp lock: a switch turned on in one of three zones lights its
// lamp, and the lock passes on once all three were lit in the right order.
// Nothing resets a wrong order: the player turns a lamp off and on again.
class LightSwitches : public ActionActor {
  public:
    static constexpr ActorId<LightSwitches> kId{ActorType::LightSwitches};
    static constexpr int kZones = 3;

    LightSwitches();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // With reload 0 it adds its target and loads its picture; both reload
    // values key the picture.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    // Zone k's rectangle (1-based).
    static Rect Zone(int k);

    int IsWrong() const { return wrong_; }
    void SetWrong(int wrong) { wrong_ = wrong; }
    int IsSolved() const { return solved_; }
    int IsLampOn(int zone) const { return lamps_[zone - 1]; }
    // The zone lit in order slot `slot` (1 to 3), 0 when empty.
    int GetSlot(int slot) const { return slots_[slot - 1]; }

  private:
    void Record(int zone);
    void Forget(int zone);

    int solved_ = 0;
    std::array<int, kZones> lamps_{};
    std::array<int, kZones> slots_{};
    int wrong_ = 0;
};

}  // namespace tavrel
