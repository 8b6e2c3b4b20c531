#pragma once

#include <string>
#include <string_view>

#include "actors/ActionActor.h"

namespace tavrel {

// A held item name holds at most this much.
inline constexpr size_t kHeldItemNameCapacity = 127;

// A usable object holding one named item the hero can take; the item itself
// is an Item of the level, the holder only knows its name. Its picture shows
// the holder with the item, and beside it the holder without it.
class ItemHolder : public ActionActor {
  public:
    // The magnet, the multi-holder, the rifle place, the cross, the bell and
    // the shop are holders too.
    static bool IsHolder(const Actor& a);
    static constexpr ActorFamily<ItemHolder> kId{ActorType::ItemHolder, &IsHolder};

    ItemHolder();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    const std::string& GetItemName() const { return itemName_; }
    void SetItemName(std::string_view name);

  protected:
    // A set-up's sound: names it and, with sound on and a sound engine, loads
    // it as sound 1 or 2; 0 when it cannot be loaded.
    int LoadSetUpSound(SoundEngine* sfx, int which, std::string_view name);
    // The state of menu entry `index`, -1 without one.
    int MenuEntryState(int index) const;
    // For a holder whose first entry takes an item and whose second gives
    // what it holds: once given, it is offered no more.
    int UseThenTakeAction();

    std::string itemName_;
};

}  // namespace tavrel
