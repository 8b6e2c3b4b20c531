/*
 * Keeps a list of item names and stores it as a count followed by the names. Reading replaces the
 * old list and passes the names through AddItemName, so the length limit holds for them too.
 */
#include "objects/holders/MultiItemHolder.h"

#include <cstdint>
#include <memory>

#include "platform/RecordIO.h"

namespace tavrel {

MultiItemHolder::MultiItemHolder() {
    SetIdentity(kId);
}

int MultiItemHolder::AddItemName(std::string_view name) {
    // The same capacity bounds the text in the record, so a name accepted here fits when it is
    // written.
    if (name.size() > kItemNameCapacity)
        return 0;
    return itemNames_.AddNode(std::make_unique<std::string>(name));
}

int MultiItemHolder::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The list stands in place of the one held name.
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    uint16_t count = static_cast<uint16_t>(itemNames_.GetCount());
    if (!IoWord(file, write, count))
        return 0;
    if (write) {
        for (std::string& name : itemNames_)
            if (!IoText(file, 1, name, kItemNameCapacity))
                return 0;
        return 1;
    }
    itemNames_.Clear();
    for (int i = 0; i < count; ++i) {
        std::string name;
        if (!IoText(file, 0, name, kItemNameCapacity))
            return 0;
        // An empty name is dropped but still uses up one of the counted entries, which keeps the
        // reading in step with the record.
        if (!name.empty() && !AddItemName(name))
            return 0;
    }
    return KeyAfterRead(write, gfx);
}

}  // namespace tavrel
