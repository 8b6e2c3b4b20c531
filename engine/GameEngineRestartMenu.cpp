// After a game over: "Restart this level?" over the frozen last frame.
#include "actors/ActionMenu.h"
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"

namespace tavrel {

// Builds a menu from the question and two answers, saves the back buffer, and then handles the
// keys and redraws the menu over that saved frame until an answer is given. m_pRestartMenu owns
// the menu and play_.currentMenu only points to it. Yes asks for the level to be loaded again; No
// drops the menu and the level before the main menu opens.
int GameEngine::InitRestartLevelMenu() {
    m_pRestartMenu = std::make_unique<ActionMenu>();
    play_.currentMenu = m_pRestartMenu.get();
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
    if (!play_.currentMenu)
        return;
    InputEngine& input = *m_pInputEngine;
    if (input.IsKeyDown(DIK_UP)) {
        play_.currentMenu->SelectPrevious();
        // Spaces out the steps while an arrow key is held, to at most about six a second.
        Sleep(150);
    } else if (input.IsKeyDown(DIK_DOWN)) {
        play_.currentMenu->SelectNext();
        Sleep(150);
    } else if (input.IsKeyDown(DIK_RETURN)) {
        const int selection = play_.currentMenu->GetSelection();
        // The question was added first and has index 0, so Yes is 1 and No is 2; Enter on anything
        // else does nothing.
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
    if (!play_.currentMenu->Draw(*m_pGraphicsEngine)) {
        ReleaseRestartLevelMenu();
        RequestExit("Can't draw the menu");
    }
}

void GameEngine::ReleaseRestartLevelMenu() {
    // Another menu may be current by now and must stay so. The comparison has to come before the
    // reset, which destroys the menu and would leave currentMenu dangling.
    if (play_.currentMenu == m_pRestartMenu.get())
        play_.currentMenu = nullptr;
    m_pRestartMenu.reset();
}

}  // namespace tavrel
