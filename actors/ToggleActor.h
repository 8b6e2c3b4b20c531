#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A usable object with a saved two-state toggle: each activation and each use
// of an accepted item flips it and asks for its sound, and every activation
// goes on to its own targets. Three objects live in it, known by their
// pictures: a pig that blows up, a level-20 fan and a level-24 brick floor.
class ToggleActor : public ActionActor {
  public:
    static constexpr ActorId<ToggleActor> kId{ActorType::ToggleActor};

    ToggleActor();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    int IsVentilator() const { return ventilator_; }
    int IsBricksFloor() const { return bricksFloor_; }
    int IsBigPig() const { return bigPig_; }
    int IsExploding() const { return exploding_; }
    int IsPigFlipped() const { return pigFlipped_; }
    float GetPigFrameClock() const { return pigFrameClock_; }
    float GetPigRestClock() const { return pigRestClock_; }
    float GetFrameClock() const { return frameClock_; }
    int IsDeactivationDelayed() const { return delayedDeactivation_; }
    SurfID GetExplosion() const { return explosion_; }

  protected:
    // For the classes built on it: the pig flag, the explosion sheet and its start.
    void MakeBigPig() { bigPig_ = 1; }
    void SetExplosion(SurfID id) { explosion_ = id; }
    // Loads the explosion sheet with its colour key; 1 without a graphics engine.
    int LoadExplosionSheet(GraphicsEngine* gfx);
    void StartExplosion();

  private:
    int UpdatePig(GraphicsEngine& gfx, float ft);
    int UpdateFan(GraphicsEngine& gfx, SoundEngine& sfx, float ft);
    int UpdateBricksFloor(GraphicsEngine& gfx);

    int ventilator_ = 0;
    int bricksFloor_ = 0;
    int bigPig_ = 0;
    SurfID explosion_ = -1;
    int pigFlipped_ = 0;
    float pigRestClock_ = 0.0f;
    float pigFrameClock_ = 0.0f;
    float frameClock_ = 0.0f;
    int pigFalling_ = 0;
    int exploding_ = 0;
    int delayedDeactivation_ = 0;
    float delayClock_ = 0.0f;
};

}  // namespace tavrel
