// The per-level set-ups: what a level builds in code after its file is read
// (puzzle windows, machines, lamps and the like) and its ambient sounds. The
// objects stand in the set-up table; this walks a level's rows.
#include <new>
#include <string>
#include <vector>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "engine/GameEngine.h"
#include "engine/RefusedActor.h"
#include "engine/levels/LevelSetUpTable.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

int GameEngine::SetUpLevel(int level, int restore) {
    if (!restore) {
        const std::span<const SetUpRow> rows = SetUpRowsOf(level);
        int windows = 0;  // the puzzle windows made so far, as a saved game counts them
        for (size_t first = 0; first < rows.size();) {
            size_t end = first + 1;
            if (rows[first].group > 0) {
                while (end < rows.size() && rows[end].group == rows[first].group)
                    ++end;
            }
            if (!BuildSetUpObjects(level, rows.subspan(first, end - first), windows))
                return 0;
            first = end;
        }
    }
    return LoadAmbientSounds(level);
}

// One object, or a group built together: every step runs for all of them
// before the next; they are appended in row order. What is not appended when
// a step fails goes with `objects`, and the pictures and sounds its own
// set-up loaded with it.
int GameEngine::BuildSetUpObjects(int level, std::span<const SetUpRow> rows, int& windows) {
    std::vector<std::unique_ptr<Actor>> objects;
    for (const SetUpRow& row : rows) {
        std::unique_ptr<Actor> object;
        try {
            object = row.type->make(level, windows);
        } catch (const std::bad_alloc&) {
        }
        if (!object)
            return SetUpFailed(row.outOfMemory);
        objects.push_back(std::move(object));
    }
    for (std::unique_ptr<Actor>& object : objects)
        object->SetSoundEnabled(services_.IsSoundOn());
    for (size_t i = 0; i < rows.size(); ++i) {
        const SetUpRow& row = rows[i];
        if (row.levelSet != kNoLevel)
            objects[i]->SetLevel(row.levelSet);
        if (row.variant != kNoVariant &&
            (!row.type->vary || !row.type->vary(*objects[i], row.variant)))
            return SetUpFailed(row.setUpFailed);
    }
    // The pictures each own set-up added, after `loaded[i]` up to `loaded[i + 1]`.
    std::vector<SurfID> loaded{services_.GetGraphicsEngine()->GetLastId()};
    const auto dropUnplaced = [&](const char* line) {
        for (size_t i = 0; i + 1 < loaded.size(); ++i) {
            if (objects[i])
                DropRefusedActor(*objects[i], loaded[i], loaded[i + 1],
                                 *services_.GetGraphicsEngine(), services_.GetSoundEngine());
        }
        return SetUpFailed(line);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int ok = rows[i].type->setUp(*objects[i], services_.GetGraphicsEngine(),
                                           services_.GetSoundEngine());
        loaded.push_back(services_.GetGraphicsEngine()->GetLastId());
        if (!ok)
            return dropUnplaced(rows[i].setUpFailed);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (const char* failed = nullptr; !PlaceSetUpObject(level, rows[i], objects[i], failed))
            return dropUnplaced(failed);
    }
    return 1;
}

// Menu, further settings and the append to its part; `object` is moved into
// the part only when all of them hold, else `failed` names the line to write.
int GameEngine::PlaceSetUpObject(int level, const SetUpRow& row, std::unique_ptr<Actor>& object,
                                 const char*& failed) {
    ActionActor* usable = As<ActionActor>(*object);
    if (row.menu != SetUpMenu::None) {
        const int number =
            row.menu == SetUpMenu::OwnId && usable ? usable->GetMenuID() : row.menuNumber;
        ActionMenu* menu = usable ? level_.menus.At(number - 1) : nullptr;
        if (!menu) {
            failed = row.menuMissing;
            return 0;
        }
        usable->SetMenu(menu);
    }
    // A part the level does not hold could never be reached, nor saved.
    if (row.part < 1 || row.part > level_.partCount) {
        if (!row.appendFailed)
            services_.GetLog()->Write("Level part " + std::to_string(row.part) + " not found.\n");
        failed = row.appendFailed;
        return 0;
    }
    NodeList<Actor>& list = level_.actors[row.part - 1];
    if (row.rect)
        object->SetRect(row.rect->left, row.rect->top, row.rect->right, row.rect->bottom);
    if (row.target.part > 0) {
        const int actor =
            row.target.actor == SetUpTarget::kOwnPosition ? list.GetCount() + 1 : row.target.actor;
        if (!usable || !usable->AddTarget(row.target.part, actor))
            return 0;
    }
    if (row.item && (!usable || !usable->AddItemCon(row.item)))
        return 0;
    // It stands where a saved game puts it back, and behaves the same.
    object->SetLevel(level);
    object->SetLevelPart(row.part);
    if (!list.AddNode(std::move(object))) {
        failed = row.appendFailed;
        return 0;
    }
    return 1;
}

// The level's ambient sounds, also under a saved game; with sound off none.
int GameEngine::LoadAmbientSounds(int level) {
    const AmbientRow* ambient = AmbientFor(level);
    if (!ambient || !services_.IsSoundOn())
        return 1;
    for (size_t s = 0; s < ambient->sounds.size(); ++s) {
        if (!ambient->sounds[s])
            break;
        level_.ambientSoundID[s] = services_.GetSoundEngine()
                                       ? services_.GetSoundEngine()->LoadSound(ambient->sounds[s])
                                       : -1;
        if (level_.ambientSoundID[s] == -1)
            return SetUpFailed(ambient->loadFailed);
    }
    level_.ambientLoop = ambient->mode == AmbientMode::Loop ? 1 : 0;
    level_.ambientTimer = 0.0f;
    return 1;
}

int GameEngine::SetUpFailed(const char* line) {
    if (line)
        services_.GetLog()->Write(line);
    return 0;
}

}  // namespace tavrel
