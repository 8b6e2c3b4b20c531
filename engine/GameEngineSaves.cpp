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

int GameEngine::SaveGame() {
    if (!IsSlot(m_nSelectedSaveSlot) || !m_pPlayer)
        return 0;
    // The whole game is built in memory first, so the slot's file is replaced
    // only by a complete save.
    MemoryStream out;
    if (!WriteGame(out)) {
        m_pLog->Write("Can't write the game.\n");
        return 0;
    }
    if (!WriteFileAtomically(SaveSlotPath(m_szProgramDir, m_nSelectedSaveSlot), out.Bytes())) {
        m_pLog->Write("Can't write the save file.\n");
        return 0;
    }
    return 1;
}

int GameEngine::WriteGame(ByteStream& out) {
    GraphicsEngine* gfx = m_pGraphicsEngine.get();
    SoundEngine* sfx = m_pSoundEngine.get();
    if (!WriteShort(out, level_.number) || !WriteShort(out, level_.part) ||
        !m_pPlayer->Serialize(out, 1, gfx, sfx))
        return 0;
    if (!WriteShort(out, level_.menus.GetCount()))
        return 0;
    for (ActionMenu& menu : level_.menus)
        if (!menu.Serialize(out, 1))
            return 0;
    const std::vector<int> actors = inventory_.GetInventoryActors();
    const std::vector<int> parts = inventory_.GetInventoryParts();
    const int carried = static_cast<int>(actors.size());
    if (carried != static_cast<int>(parts.size()) || !WriteShort(out, carried))
        return 0;
    for (int i = 0; i < carried; ++i)
        if (!WriteShort(out, actors[i]) || !WriteShort(out, parts[i]))
            return 0;
    int32_t food[3] = {inventory_.GetFood(0), inventory_.GetFood(1), inventory_.GetFood(2)};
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
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    gfx.ClearScreen();
    m_pLog->Write("Loading game...\n");
    shared_.loading = LoadPicture("loading.jpg");
    if (shared_.loading < 0) {
        RequestExit("Can't load 'loading.jpg'");
        return 0;
    }
    const int w = gfx.GetSurfaceWidth(shared_.loading);
    const int h = gfx.GetSurfaceHeight(shared_.loading);
    Rect dest{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!gfx.BlitToBack(shared_.loading, nullptr, &dest, 0)) {
        m_pLog->Write("BlitToBack failed.\n");
        return 0;
    }
    gfx.Flip();

    // Everything is read and checked aside; the running game takes it only
    // once the whole file has proved sound.
    const std::set<SurfID> before = LoadedSurfaces(gfx);
    const SavedGameReader reader{&gfx,         m_pSoundEngine.get(), m_bSoundOn, shared_.actionMenu,
                                 m_pLog.get(), m_szProgramDir};
    SavedGame game;
    game.hero = std::make_unique<Player>();
    game.hero->SetSoundEnabled(m_bSoundOn);
    int read = game.hero->SetUp(&gfx, m_pSoundEngine.get());
    if (!read) {
        m_pLog->Write("Player SetUp failed.\n");
    } else {
        FileStream file;
        if (!file.Open(SaveSlotPath(m_szProgramDir, m_nSelectedSaveSlot), "rb")) {
            m_pLog->Write("Can't open the file.\n");
            read = 0;
        } else {
            read = reader.Read(file, game);
            if (!file.Close() && read) {
                m_pLog->Write("Can't close the file.\n");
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
    inventory_.SetFood(0, game.milk);
    inventory_.SetFood(1, game.cake);
    inventory_.SetFood(2, game.hamburger);
    level_.partCount = game.partCount;
    for (int p = 0; p < kMaxLevelParts; ++p)
        level_.actors[p] = std::move(game.actors[p]);
    if (!inventory_.RestoreItems(game.inventory)) {
        m_pLog->Write("AddItemToInventory failed.\n");
        UnloadLevel();
        return 0;
    }
    if (!LoadLevel(level_.number, 1)) {
        UnloadLevel();
        return 0;
    }
    m_pLog->Write("Load game OK.\n");
    return 1;
}

}  // namespace tavrel
