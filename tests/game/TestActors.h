#pragma once

#include "actors/Actor.h"

namespace tavrel::test {

// An actor of any type with nothing of its own, for the base class's rules.
class PlainActor : public Actor {
  public:
    explicit PlainActor(int type = 3) { type_ = type; }
    void Touch(Actor*, FrameTimer*) override {}
};

// Stands in for the hero: counts the energy hazards take.
class HeroStandIn : public Actor {
  public:
    HeroStandIn() { type_ = 0; }
    void Touch(Actor*, FrameTimer*) override {}
    void TakeDamage(float amount, Actor* source) override {
        taken += amount;
        lastSource = source;
    }
    float taken = 0.0f;
    Actor* lastSource = nullptr;
};

}  // namespace tavrel::test
