/*
 * Asks a yes or no question through an ActionMenu that this screen owns and the host merely points
 * to. Init hands the menu to the host and saves the back buffer, Run moves the selection and draws
 * the menu over the saved picture, and Release withdraws the pointer before destroying the menu.
 */
#include "engine/screens/RestartMenuScreen.h"

#include "actors/ActionMenu.h"
#include "engine/GameState.h"
#include "engine/LoadedLevel.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"

namespace tavrel {

RestartMenuScreen::RestartMenuScreen(ScreenKit& kit) : kit_(kit) {}

// Defined here because destroying the unique_ptr needs the complete ActionMenu, which the header
// only declares.
RestartMenuScreen::~RestartMenuScreen() = default;

int RestartMenuScreen::Init() {
    menu_ = std::make_unique<ActionMenu>();
    kit_.host.SetCurrentMenu(menu_.get());
    ActionMenu& menu = *menu_;
    menu.SetBackground(kit_.host.GetSharedAssets().actionMenu);
    menu.SetTwoChoice(1);
    // The question takes the first place, so Yes answers to selection 1 and No to selection 2 in
    // Run.
    menu.AddItem("Restart this level?", 1);
    menu.AddItem("        Yes", 1);
    menu.AddItem("        No", 1);
    menu.ResetSelection();
    if (!kit_.Gfx().SaveBackBuffer())
        return 0;
    kit_.SetState(game_state::kRestartMenu);
    return 1;
}

void RestartMenuScreen::Run() {
    if (!kit_.host.GetCurrentMenu())
        return;
    InputEngine& input = kit_.Input();
    if (input.IsKeyDown(DIK_UP)) {
        kit_.host.GetCurrentMenu()->SelectPrevious();
        // The pause keeps a held key from stepping through the choices on every frame.
        kit_.host.GetServices().Sleep(150);
    } else if (input.IsKeyDown(DIK_DOWN)) {
        kit_.host.GetCurrentMenu()->SelectNext();
        kit_.host.GetServices().Sleep(150);
    } else if (input.IsKeyDown(DIK_RETURN)) {
        const int selection = kit_.host.GetCurrentMenu()->GetSelection();
        if (selection == 1) {
            // The same level loads again.
            kit_.host.EnterLevel(kit_.host.Level().number);
        } else if (selection == 2) {
            Release();
            kit_.host.UnloadLevel();
            if (!kit_.screens.mainMenu.Init())
                kit_.host.RequestExit("InitMainMenu failed");
        }
    }
    if (kit_.State() != game_state::kRestartMenu)
        return;
    // The saved frame under the menu.
    if (!kit_.BlitOrExit(-1, nullptr, nullptr, 0))
        return;
    if (!kit_.host.GetCurrentMenu()->Draw(kit_.Gfx())) {
        Release();
        kit_.host.RequestExit("Can't draw the menu");
    }
}

void RestartMenuScreen::Release() {
    // A menu someone else has set on the host is left alone. Ours must be withdrawn before the
    // reset, or the host would keep a pointer to a destroyed menu.
    if (kit_.host.GetCurrentMenu() == menu_.get())
        kit_.host.SetCurrentMenu(nullptr);
    menu_.reset();
}

}  // namespace tavrel
