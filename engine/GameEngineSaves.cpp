// Saved games: the whole state of the level being played, in one slot file.
#include <set>
#include <string>

#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/SaveSlot.h"
#include "engine/SavedGame.h"
#include "platform/AtomicFile.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

int WriteShort(ByteStream& file, int value) {
    int16_t word = static_cast<int16_t>(value);
    return IoWord(file, 1, word);
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < kSaveSlotCount;
}

// The pictures loaded now: ids are handed out from 0 with gaps, so the walk
// ends once it has met them all.
std::set<SurfID> LoadedSurfaces(const GraphicsEngine& gfx) {
    std::set<SurfID> loaded;
    const int count = gfx.GetSurfaceCount();
    for (SurfID id = 0; static_cast<int>(loaded.size()) < count && id < (1 << 20); ++id)
        if (gfx.FindSurface(id))
            loaded.insert(id);
    return loaded;
}

}  // namespace

namespace {

std::vector<int> ListValues(const NodeList<int32_t>& list) {
    std::vector<int> values;
    for (const int32_t& value : list)
        values.push_back(value);
    return values;
}

}  // namespace

std::vector<int> GameEngine::GetInventoryParts() const {
    return ListValues(m_InventoryPartList);
}

std::vector<int> GameEngine::GetInventoryActors() const {
    return ListValues(m_InventoryActorList);
}

int GameEngine::SaveGame() {
    if (!IsSlot(m_nSelectedSaveSlot) || !m_pPlayer)
        return 0;
    // The whole game is built in memory first, so the slot's file is replaced
    // only by a complete save.
    MemoryStream out;
    if (!WriteGame(out)) {
        services_.GetLog()->Write("Can't write the game.\n");
        return 0;
    }
    if (!WriteFileAtomically(SaveSlotPath(services_.GetProgramDir(), m_nSelectedSaveSlot),
                             out.Bytes())) {
        services_.GetLog()->Write("Can't write the save file.\n");
        return 0;
    }
    return 1;
}

int GameEngine::WriteGame(ByteStream& out) {
    GraphicsEngine* gfx = services_.GetGraphicsEngine();
    SoundEngine* sfx = services_.GetSoundEngine();
    if (!WriteShort(out, level_.number) || !WriteShort(out, level_.part) ||
        !m_pPlayer->Serialize(out, 1, gfx, sfx))
        return 0;
    if (!WriteShort(out, level_.menus.GetCount()))
        return 0;
    for (ActionMenu& menu : level_.menus)
        if (!menu.Serialize(out, 1))
            return 0;
    const int carried = m_InventoryActorList.GetCount();
    if (carried != m_InventoryPartList.GetCount() || !WriteShort(out, carried))
        return 0;
    for (int i = 0; i < carried; ++i)
        if (!WriteShort(out, *m_InventoryActorList.At(i)) ||
            !WriteShort(out, *m_InventoryPartList.At(i)))
            return 0;
    int32_t food[3] = {m_nMilk, m_nCake, m_nHamburger};
    for (int32_t& count : food)
        if (!IoInt32(out, 1, count))
            return 0;
    if (!WriteShort(out, level_.partCount))
        return 0;
    for (int p = 0; p < level_.partCount; ++p) {
        if (!WriteShort(out, level_.actors[p].GetCount()))
            return 0;
        for (Actor& actor : level_.actors[p])
            if (!actor.Serialize(out, 1, gfx, sfx))
                return 0;
    }
    return 1;
}

int GameEngine::LoadGame() {
    if (!IsSlot(m_nSelectedSaveSlot))
        return 0;
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    gfx.ClearScreen();
    services_.GetLog()->Write("Loading game...\n");
    shared_.loading = media_.LoadPicture("loading.jpg");
    if (shared_.loading < 0) {
        RequestExit("Can't load 'loading.jpg'");
        return 0;
    }
    const int w = gfx.GetSurfaceWidth(shared_.loading);
    const int h = gfx.GetSurfaceHeight(shared_.loading);
    Rect dest{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!gfx.BlitToBack(shared_.loading, nullptr, &dest, 0)) {
        services_.GetLog()->Write("BlitToBack failed.\n");
        return 0;
    }
    gfx.Flip();

    // Everything is read and checked aside; the running game takes it only
    // once the whole file has proved sound.
    const std::set<SurfID> before = LoadedSurfaces(gfx);
    const SavedGameReader reader{&gfx,     GetSoundEngine(), IsSoundOn(), shared_.actionMenu,
                                 GetLog(), GetProgramDir()};
    SavedGame game;
    game.hero = std::make_unique<Player>();
    game.hero->SetSoundEnabled(services_.IsSoundOn());
    int read = game.hero->SetUp(&gfx, services_.GetSoundEngine());
    if (!read) {
        services_.GetLog()->Write("Player SetUp failed.\n");
    } else {
        FileStream file;
        if (!file.Open(SaveSlotPath(services_.GetProgramDir(), m_nSelectedSaveSlot), "rb")) {
            services_.GetLog()->Write("Can't open the file.\n");
            read = 0;
        } else {
            read = reader.Read(file, game);
            if (!file.Close() && read) {
                services_.GetLog()->Write("Can't close the file.\n");
                read = 0;
            }
        }
    }
    if (!read) {
        reader.Discard(game, before);
        return 0;
    }

    level_.number = game.level;
    level_.part = game.levelPart;
    m_pPlayer = std::move(game.hero);
    level_.menus = std::move(game.menus);
    m_nMilk = game.milk;
    m_nCake = game.cake;
    m_nHamburger = game.hamburger;
    level_.partCount = game.partCount;
    for (int p = 0; p < kMaxLevelParts; ++p)
        level_.actors[p] = std::move(game.actors[p]);
    m_InventoryPartList.Clear();
    m_InventoryActorList.Clear();
    // The reader has dropped repeated pairs, so each one is appended as it
    // stands, without searching the lists for it again.
    for (const auto& [part, index] : game.inventory) {
        if (!m_InventoryPartList.AddNode(std::make_unique<int32_t>(part)) ||
            !m_InventoryActorList.AddNode(std::make_unique<int32_t>(index))) {
            services_.GetLog()->Write("AddItemToInventory failed.\n");
            UnloadLevel();
            return 0;
        }
    }
    if (!LoadLevel(level_.number, 1)) {
        UnloadLevel();
        return 0;
    }
    services_.GetLog()->Write("Load game OK.\n");
    return 1;
}

}  // namespace tavrel
