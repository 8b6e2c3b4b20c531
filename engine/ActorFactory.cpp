// Which class a type id makes, as the type table says. Ids whose class is not
// built yet make nothing, so a level or save holding one fails to load.
#include "engine/ActorFactory.h"

#include "actors/Actor.h"
#include "engine/TypeTable.h"

namespace tavrel {

bool IsLevelFileType(int type) {
    return HasTypeFlag(type, type_flag::kLevelFile);
}

std::unique_ptr<Actor> CreateLevelFileActor(int type) {
    // Hole, ItemHolder and ToggleActor stand for themselves here: their
    // variants come only from the set-ups and saved games.
    const TypeRow& row = TypeRowFor(type);
    if (!(row.flags & type_flag::kLevelFile) || !row.level)
        return nullptr;
    return row.level();
}

std::unique_ptr<Actor> CreateSaveFileActor(int type, int level, int part, int position,
                                           int& puzzleCount) {
    const TypeRow& row = TypeRowFor(type);
    if (!row.save)
        return nullptr;
    return row.save(SavePlace{level, part, position}, puzzleCount);
}

}  // namespace tavrel
