// Reading a saved game into a staging area, checked before the engine takes it.
#include "engine/SavedGame.h"
#include "engine/TeleportPadCheck.h"

#include <cmath>
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "engine/ActorFactory.h"
#include "engine/ActorRecordRead.h"
#include "engine/LevelFile.h"
#include "platform/ByteStream.h"
#include "platform/CacheDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 25;

int ReadShort(ByteStream& file, int& value) {
    int16_t word = 0;
    if (!IoWord(file, 0, word))
        return 0;
    value = word;
    return 1;
}

int ReadInt(ByteStream& file, int32_t& value) {
    return IoInt32(file, 0, value);
}

}  // namespace

int ReadLevelFilePartCount(const std::string& programDir, int level) {
    const auto path = FindFileNoCase(programDir, LevelFileName(level));
    FileStream file;
    if (!path || !file.Open(*path, "rb"))
        return -1;
    LevelFileHeader header;
    uint16_t menus = 0, parts = 0;
    if (!ReadLevelFileHeader(file, header) || !IoWord(file, 0, menus))
        return -1;
    for (int i = 0; i < menus; ++i) {
        ActionMenu menu;
        if (!menu.Serialize(file, 0))
            return -1;
    }
    if (!IoWord(file, 0, parts))
        return -1;
    return parts;
}

int SavedGameReader::Fail(std::string_view line) const {
    if (log)
        log->Write(line);
    return 0;
}

int SavedGameReader::Read(ByteStream& file, SavedGame& game) const {
    if (!ReadShort(file, game.level))
        return Fail("Can't read the level nr.\n");
    if (game.level < kFirstLevel || game.level > kLastLevel)
        return Fail("Wrong level nr.\n");
    // The saved rooms are laid over the level file's: they must be as many.
    const int levelParts = ReadLevelFilePartCount(programDir, game.level);
    if (levelParts < 0)
        return Fail("Can't open the level file.\n");
    if (!ReadShort(file, game.levelPart))
        return Fail("Can't read the level parts nr.\n");
    if (game.levelPart < 0 || game.levelPart >= kMaxLevelParts)
        return Fail("Wrong level part nr.\n");

    Player& hero = *game.hero;
    hero.SetSoundEnabled(soundOn);
    hero.SetLevel(game.level);
    uint16_t type = 0;
    if (!IoWord(file, 0, type) || !hero.Serialize(file, 0, gfx, sfx))
        return Fail("Player Serialize failed.\n");
    if (!std::isfinite(hero.GetEnergy()))
        return Fail("Wrong energy.\n");

    int menuCount = 0;
    if (!ReadShort(file, menuCount))
        return Fail("Can't read the level parts nr.\n");
    if (menuCount < 0)
        return Fail("Wrong menus count.\n");
    for (int i = 0; i < menuCount; ++i) {
        auto menu = std::make_unique<ActionMenu>();
        if (!menu->Serialize(file, 0))
            return Fail("Menu Serialize failed.\n");
        menu->SetBackground(menuBackground);
        if (!game.menus.AddNode(std::move(menu)))
            return Fail("Can't add Node.\n");
    }

    int itemCount = 0;
    if (!ReadShort(file, itemCount))
        return Fail("Can't read collected items count.\n");
    if (itemCount < 0)
        return Fail("Wrong collected items count.\n");
    // A pair already carried is not added twice; a set keeps that check quick
    // for the longest list a file can hold.
    std::set<std::pair<int, int>> carried;
    for (int i = 0; i < itemCount; ++i) {
        int actor = 0, part = 0;
        if (!ReadShort(file, actor))
            return Fail("Can't read nAID.\n");
        if (!ReadShort(file, part))
            return Fail("Can't read nLP.\n");
        const std::pair<int, int> entry{part, actor};
        if (carried.insert(entry).second)
            game.inventory.push_back(entry);
    }

    if (!ReadInt(file, game.milk))
        return Fail("Can't read Milk NR.\n");
    if (!ReadInt(file, game.cake))
        return Fail("Can't read Cake NR.\n");
    if (!ReadInt(file, game.hamburger))
        return Fail("Can't read Hamburger NR.\n");

    if (!ReadShort(file, game.partCount))
        return Fail("Can't read level patrs nr.\n");
    if (game.partCount != levelParts)
        return Fail("Wrong level parts count.\n");
    if (game.levelPart >= game.partCount)
        return Fail("Wrong level part nr.\n");
    if (!ReadParts(file, game))
        return 0;
    const std::string padFault = TeleportPadFault(
        std::span<const NodeList<Actor>>(game.actors).first(static_cast<size_t>(game.partCount)));
    if (!padFault.empty())
        return Fail(padFault);
    return CheckInventory(game);
}

int SavedGameReader::ReadParts(ByteStream& file, SavedGame& game) const {
    int puzzleCount = 0;
    for (int j = 0; j < game.partCount; ++j) {
        int count = 0;
        if (!ReadShort(file, count))
            return Fail("Can't read actors count.\n");
        if (count < 0)
            return Fail("Wrong actors count.\n");
        for (int k = 0; k < count; ++k) {
            uint16_t type = 0;
            if (!IoWord(file, 0, type))
                return Fail("Can't read the actor type.\n");
            std::unique_ptr<Actor> actor = CreateSaveFileActor(type, game.level, j, k, puzzleCount);
            if (!actor)
                return Fail("pActor is NULL.\n");
            actor->SetSoundEnabled(soundOn);
            actor->SetLevel(game.level);
            actor->SetLevelPart(j + 1);
            Actor& read = *actor;
            // Kept in its part even when its record fails, so that Discard frees
            // what it loaded.
            if (!game.actors[j].AddNode(std::move(actor)))
                return Fail("Can't add the Node.\n");
            if (!ReadActorRecord(read, file, gfx, sfx)) {
                const std::string line = "Actor(" + std::to_string(k + 1) + "," +
                                         std::to_string(j + 1) + ") Serialize failed.\n";
                return Fail(line);
            }
            if (ActionActor* usable = As<ActionActor>(read)) {
                // Every id but 0 must name a menu (a negative one names none):
                // the touch rules offer each object whose id is not 0.
                const int id = usable->GetMenuID();
                if (id != 0) {
                    ActionMenu* menu = id > 0 ? game.menus.At(id - 1) : nullptr;
                    if (!menu)
                        return Fail("Menu not found.\n");
                    usable->SetMenu(menu);
                }
            }
        }
    }
    return 1;
}

// Every carried entry must name an item in the saved parts.
int SavedGameReader::CheckInventory(const SavedGame& game) const {
    for (const auto& [part, index] : game.inventory) {
        const Actor* item =
            part >= 0 && part < game.partCount ? game.actors[part].At(index) : nullptr;
        if (!item || item->GetType() != ActorType::Item)
            return Fail("Wrong collected item.\n");
    }
    return 1;
}

void SavedGameReader::Discard(SavedGame& game, const std::set<SurfID>& keep) const {
    // The objects let go of their sounds here; their pictures are freed below
    // all at once, as every picture loaded since the read began, because a
    // record may name a picture the game had already (a plain load shares it)
    // and that one must stay.
    for (NodeList<Actor>& part : game.actors) {
        for (Actor& actor : part) {
            actor.Release(nullptr, sfx);
            if (soundOn && sfx) {
                int sound1 = actor.GetSound1(), sound2 = actor.GetSound2();
                sfx->ReleaseSound(sound1);
                sfx->ReleaseSound(sound2);
            }
            if (ActionActor* usable = As<ActionActor>(actor))
                usable->ClearLists();
        }
        part.Clear();
    }
    game.menus.Clear();
    game.inventory.clear();
    if (game.hero && soundOn && sfx)
        game.hero->ReleaseSounds(*sfx);
    if (!gfx)
        return;
    for (SurfID id = gfx->GetLastId(); id >= 0; --id) {
        SurfID added = id;
        if (!keep.count(id) && gfx->FindSurface(id))
            gfx->FreeSurface(added);
    }
}

}  // namespace tavrel
