// After a game over: "Restart this level?" over the frozen last frame.
#include "actors/ActionMenu.h"
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"

namespace tavrel {

// Sets up, runs and frees a two-choice menu. InitRestartLevelMenu saves the back buffer before
// switching to kRestartMenu, and InRestartLevelMenu then reads the keys and draws the menu over
// that saved frame. m_pRestartMenu owns the menu while m_pCurrentMenu only points at it, so the
// two must be released together.
int GameEngine::InitRestartLevelMenu() {
    m_pRestartMenu = std::make_unique<ActionMenu>();
    m_pCurrentMenu = m_pRestartMenu.get();
    ActionMenu& menu = *m_pRestartMenu;
    menu.SetBackground(m_nActionMenuSurfID);
    menu.SetTwoChoice(1);
    menu.AddItem("Restart this level?", 1);
    menu.AddItem("        Yes", 1);
    menu.AddItem("        No", 1);
    menu.ResetSelection();
    if (!m_pGraphicsEngine->SaveBackBuffer())
        return 0;
    m_nGameState = game_state::kRestartMenu;
    return 1;
}

void GameEngine::InRestartLevelMenu() {
    if (!m_pCurrentMenu)
        return;
    InputEngine& input = *m_pInputEngine;
    if (input.IsKeyDown(DIK_UP)) {
        m_pCurrentMenu->SelectPrevious();
        // IsKeyDown is asked again each frame, so without this pause a held arrow key would race
        // through the choices.
        Sleep(150);
    } else if (input.IsKeyDown(DIK_DOWN)) {
        m_pCurrentMenu->SelectNext();
        Sleep(150);
    } else if (input.IsKeyDown(DIK_RETURN)) {
        const int selection = m_pCurrentMenu->GetSelection();
        // The question was added first and takes number 0, which makes Yes 1 and No 2.
        if (selection == 1) {
            // The same level loads again.
            m_nGameState = game_state::kLoadLevel;
        } else if (selection == 2) {
            ReleaseRestartLevelMenu();
            UnloadLevel();
            if (!InitMainMenu())
                RequestExit("InitMainMenu failed");
        }
    }
    if (m_nGameState != game_state::kRestartMenu)
        return;
    // The saved frame under the menu.
    if (!BlitOrExit(-1, nullptr, nullptr, 0))
        return;
    if (!m_pCurrentMenu->Draw(*m_pGraphicsEngine)) {
        ReleaseRestartLevelMenu();
        RequestExit("Can't draw the menu");
    }
}

void GameEngine::ReleaseRestartLevelMenu() {
    // Cleared only while it points at this menu, so another menu that has become current is kept.
    if (m_pCurrentMenu == m_pRestartMenu.get())
        m_pCurrentMenu = nullptr;
    m_pRestartMenu.reset();
}

}  // namespace tavrel
