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

bool IsSlot(int slot) {
    return slot >= 0 && slot < kSaveSlotCount;
}

}  // namespace

SavedGameIo GameEngine::SavedGames() {
    const SavedGameReader services{m_pGraphicsEngine.get(), m_pSoundEngine.get(), m_bSoundOn,
                                   shared_.actionMenu,      m_pLog.get(),         m_szProgramDir};
    return SavedGameIo{services, level_, m_pPlayer, inventory_};
}

int GameEngine::SaveGame() {
    if (!IsSlot(m_nSelectedSaveSlot) || !m_pPlayer)
        return 0;
    // The whole game is built in memory first, so the slot's file is replaced
    // only by a complete save.
    MemoryStream out;
    if (!SavedGames().Write(out)) {
        m_pLog->Write("Can't write the game.\n");
        return 0;
    }
    if (!WriteFileAtomically(SaveSlotPath(m_szProgramDir, m_nSelectedSaveSlot), out.Bytes())) {
        m_pLog->Write("Can't write the save file.\n");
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

    SavedGameIo saves = SavedGames();
    SavedGame game;
    if (!saves.Read(SaveSlotPath(m_szProgramDir, m_nSelectedSaveSlot), game))
        return 0;
    if (!saves.Take(game) || !LoadLevel(level_.number, 1)) {
        UnloadLevel();
        return 0;
    }
    m_pLog->Write("Load game OK.\n");
    return 1;
}

}  // namespace tavrel
