// Saving and loading the chosen slot: the slot's file is replaced only whole,
// and a loaded game shows the loading picture and starts its level again.
#include <string>

#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/SaveSlot.h"
#include "engine/SavedGameIo.h"
#include "platform/AtomicFile.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {

// Also turns away -1, the value that means no slot has been selected.
bool IsSlot(int slot) {
    return slot >= 0 && slot < kSaveSlotCount;
}

}  // namespace

SavedGameIo GameEngine::SavedGames() {
    const SavedGameReader services{services_.GetGraphicsEngine(),
                                   services_.GetSoundEngine(),
                                   services_.IsSoundOn(),
                                   shared_.actionMenu,
                                   services_.GetLog(),
                                   services_.GetProgramDir()};
    return SavedGameIo{services, level_, m_pPlayer, inventory_};
}

int GameEngine::SaveGame() {
    if (!IsSlot(m_nSelectedSaveSlot) || !m_pPlayer)
        return 0;
    // The whole game is built in memory first, so the slot's file is replaced
    // only by a complete save.
    MemoryStream out;
    if (!SavedGames().Write(out)) {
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

    SavedGameIo saves = SavedGames();
    SavedGame game;
    if (!saves.Read(SaveSlotPath(services_.GetProgramDir(), m_nSelectedSaveSlot), game))
        return 0;
    if (!saves.Take(game) || !LoadLevel(level_.number, 1)) {
        UnloadLevel();
        return 0;
    }
    services_.GetLog()->Write("Load game OK.\n");
    return 1;
}

}  // namespace tavrel
