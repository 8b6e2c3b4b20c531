#pragma once

#include <string>
#include <string_view>

#include "actors/ItemHolder.h"
#include "platform/NodeList.h"

namespace tavrel {

// A holder placed in level files that gives a whole list of items at once.
class MultiItemHolder : public ItemHolder {
  public:
    static constexpr ActorId<MultiItemHolder> kId{ActorType::MultiItemHolder};

    MultiItemHolder();

    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // Appends a copy of the name; 0 for a name longer than an item name holds.
    int AddItemName(std::string_view name);
    virtual NodeList<std::string>& GetItemNameList() { return itemNames_; }

  private:
    NodeList<std::string> itemNames_;
};

}  // namespace tavrel
