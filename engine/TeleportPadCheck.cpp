/*
 * Goes through the parts in order, looking for a pad whose first target is not a TeleportDest with
 * a picture, and returns the log line for the first one it meets. Part and actor numbers stored in
 * a pad count from 1.
 */
#include "engine/TeleportPadCheck.h"

#include "actors/ActionActor.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"

namespace tavrel {

std::string TeleportPadFault(std::span<const NodeList<Actor>> parts) {
    for (size_t p = 0; p < parts.size(); ++p) {
        int a = 0;
        for (Actor& actor : parts[p]) {
            // Counted ahead of the type test, so the reported number covers actors of every type.
            ++a;
            Teleport* pad = As<Teleport>(actor);
            if (!pad)
                continue;
            const int32_t* part = ActionActor::GetListEntry(pad->GetTargetPartList(), 0);
            const int32_t* index = ActionActor::GetListEntry(pad->GetTargetActorList(), 0);
            // A pad without a target ends the level instead.
            if (!part || !index)
                continue;
            // The part number is checked before it becomes an index: with 3 parts, 0 and 4 both
            // give no target.
            const Actor* target = *part >= 1 && static_cast<size_t>(*part) <= parts.size()
                                      ? parts[static_cast<size_t>(*part - 1)].At(*index - 1)
                                      : nullptr;
            const TeleportDest* dest = target ? As<TeleportDest>(*target) : nullptr;
            const char* fault = !dest               ? ") TeleportDest not found.\n"
                                : !dest->HasSheet() ? ") TeleportDest has no picture.\n"
                                                    : nullptr;
            if (fault)
                return "Actor(" + std::to_string(p + 1) + "," + std::to_string(a) + fault;
        }
    }
    return {};
}

}  // namespace tavrel
