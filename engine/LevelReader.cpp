// Reading a level file into the rooms, walls, menus and actors of the level
// in play, and the checks of what the file names.
#include "engine/LevelReader.h"

#include <memory>
#include <span>
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "engine/ActorFactory.h"
#include "engine/ActorRecordRead.h"
#include "engine/LevelFile.h"
#include "engine/LoadedLevel.h"
#include "engine/RefusedActor.h"
#include "engine/TeleportPadCheck.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

LevelReader::LevelReader(LoadedLevel& level, GraphicsEngine& gfx, SoundEngine* sfx, Log& log,
                         int soundOn, int menuBackground)
    : level_(level),
      gfx_(gfx),
      sfx_(sfx),
      log_(log),
      soundOn_(soundOn),
      menuBackground_(menuBackground) {}

int LevelReader::AddWallRect(int levelPart, int x1, int x2, int y1, int y2) {
    if (levelPart < 0 || levelPart >= kMaxLevelParts)
        return 0;
    return level_.walls[levelPart].AddNode(std::make_unique<Rect>(Rect{x1, y1, x2, y2}));
}

int LevelReader::LevelLoadFailed(std::string_view line) {
    log_.Write(line);
    return 0;
}

// The header word, then the hero's start; a restored game keeps its own hero.
int LevelReader::ReadLevelHeader(ByteStream& file, Player& hero, int level, int restore) {
    LevelFileHeader header;
    if (!ReadLevelFileHeader(file, header))
        return LevelLoadFailed("Read error: level header.\n");
    const int x = header.heroX, y = header.heroY;
    if (restore)
        return 1;
    hero.SetRect(x, y, x + Player::kWidth, y + Player::kHeight);
    hero.SetPosition(static_cast<float>(x), static_cast<float>(y));
    hero.SetSoundEnabled(soundOn_);
    hero.SetLevel(level);
    if (!hero.SetUp(&gfx_, sfx_))
        return LevelLoadFailed("Player SetUp failed.\n");
    return 1;
}

// The level's action menus, numbered from 1 in file order. A restored game
// brings its own: these are read only to reach what follows.
int LevelReader::ReadLevelMenus(ByteStream& file, int restore) {
    uint16_t count = 0;
    if (!IoWord(file, 0, count))
        return LevelLoadFailed("Read error: menu nr.\n");
    for (int m = 0; m < count; ++m) {
        auto menu = std::make_unique<ActionMenu>();
        if (!menu->Serialize(file, 0))
            return LevelLoadFailed("Menu->Serialize failed.\n");
        if (restore)
            continue;
        menu->SetBackground(menuBackground_);
        if (!level_.menus.AddNode(std::move(menu)))
            return LevelLoadFailed("Can't add Node.\n");
    }
    return 1;
}

// One room: its background, its walls and its actors in file order.
int LevelReader::ReadLevelPart(ByteStream& file, int level, int p, int restore) {
    std::string background;
    if (!IoText(file, 0, background, 255))
        return LevelLoadFailed("Bitmap load failed: level part.\n");
    level_.partSurfID[p] = gfx_.LoadSurface(nullptr, background);
    if (level_.partSurfID[p] < 0)
        return LevelLoadFailed("Bitmap load failed: level part.\n");

    uint16_t walls = 0;
    if (!IoWord(file, 0, walls))
        return LevelLoadFailed("Read error: wall nr.\n");
    for (int w = 0; w < walls; ++w) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        if (!IoCoord(file, 0, x1) || !IoCoord(file, 0, x2) || !IoCoord(file, 0, y1) ||
            !IoCoord(file, 0, y2) || !AddWallRect(p, x1, x2, y1, y2))
            return LevelLoadFailed("AddWallRect failed.\n");
    }

    uint16_t actors = 0;
    if (!IoWord(file, 0, actors))
        return LevelLoadFailed("Read error: actor nr.\n");
    for (int a = 0; a < actors; ++a) {
        uint16_t type = 0;
        if (!IoWord(file, 0, type))
            return LevelLoadFailed("Read error: actor type.\n");
        std::unique_ptr<Actor> actor = CreateLevelFileActor(type);
        if (!actor)
            return LevelLoadFailed("pActor is NULL. Out of Memory!\n");
        actor->SetSoundEnabled(restore ? 0 : soundOn_);
        actor->SetLevel(level);
        actor->SetLevelPart(p + 1);
        const SurfID lastPicture = gfx_.GetLastId();
        if (!ReadActorRecord(*actor, file, &gfx_, sfx_)) {
            DropRefusedActor(*actor, lastPicture, gfx_.GetLastId(), gfx_, sfx_);
            return LevelLoadFailed("Actor(" + std::to_string(p + 1) + "," + std::to_string(a + 1) +
                                   ") Serialize failed.\n");
        }
        if (restore) {
            // The saved game holds its own copy, which shares this one's picture.
            if (soundOn_)
                ReleaseActorSounds(*sfx_, *actor);
            actor->Release(nullptr, sfx_);
            continue;
        }
        Actor* placed = actor.get();
        if (!level_.actors[p].AddNode(std::move(actor)))
            return LevelLoadFailed("Can't add Node.\n");
        if (!LinkMenu(*placed))
            return LevelLoadFailed("Can't connect actor with the menu.\n");
    }
    return 1;
}

// A usable object gets the menu its 1-based menu id names; 0 means none. Any
// other id must name a menu: the touch rules offer every object whose id is
// not 0, and a negative one (a word above 32767 in the file) names none.
int LevelReader::LinkMenu(Actor& actor) {
    ActionActor* usable = As<ActionActor>(actor);
    if (!usable)
        return 1;
    ActionActor& user = *usable;
    const int id = user.GetMenuID();
    if (id == 0)
        return 1;
    if (id < 0)
        return 0;
    ActionMenu* menu = level_.menus.At(id - 1);
    if (!menu)
        return 0;
    user.SetMenu(menu);
    return 1;
}

// Every target a level names must be an actor of a loaded part.
int LevelReader::CheckTargets() {
    for (int p = 0; p < level_.partCount; ++p) {
        int a = 0;
        for (Actor& actor : level_.actors[p]) {
            ++a;
            ActionActor* usable = As<ActionActor>(actor);
            if (!usable)
                continue;
            ActionActor& user = *usable;
            const ListNode<int32_t>* part = user.GetTargetPartList().GetHead();
            const ListNode<int32_t>* index = user.GetTargetActorList().GetHead();
            for (; part && index; part = part->GetNext(), index = index->GetNext()) {
                const int tp = *part->GetData(), ta = *index->GetData();
                if (tp < 1 || tp > level_.partCount || !level_.ActorAt(tp - 1, ta - 1)) {
                    return LevelLoadFailed("Actor(" + std::to_string(p + 1) + "," +
                                           std::to_string(a) + ") target not found.\n");
                }
            }
        }
    }
    return 1;
}

// The file's pads are checked before play (a loaded game's as it was read).
int LevelReader::CheckTeleportPads() {
    const std::string fault = TeleportPadFault(std::span<const NodeList<Actor>>(level_.actors)
                                                   .first(static_cast<size_t>(level_.partCount)));
    return fault.empty() ? 1 : LevelLoadFailed(fault);
}

void LevelReader::ReleaseActorSounds(SoundEngine& sfx, Actor& actor) {
    int sound1 = actor.GetSound1(), sound2 = actor.GetSound2();
    sfx.ReleaseSound(sound1);
    sfx.ReleaseSound(sound2);
    actor.SetSound1(-1);
    actor.SetSound2(-1);
}

}  // namespace tavrel
