#pragma once

#include "actors/ItemHolder.h"

namespace tavrel {

// Moto's counter in level 25: once the agreement is handed over it buys
// valuables for cash (deal 1) and sells its key for money (deal 2).
class Shop : public ItemHolder {
  public:
    static constexpr ActorId<Shop> kId{ActorType::Shop};

    Shop();

    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int GetDeal() const { return deal_; }

  private:
    // The held item and the accepted items of a deal.
    int StartDeal(int deal);

    int deal_ = 0;
};

}  // namespace tavrel
