/*
 * Passes one frame to the screen that the given state stands for, with at most one handler run per
 * call. The state comes in by value, so when a handler changes it, the new screen gets its turn
 * only on a later call.
 */
#include "engine/screens/Screens.h"

namespace tavrel {

namespace gs = game_state;

void Screens::Run(int state) {
    switch (state) {
        case gs::kMainMenu:
            mainMenu.Run();
            break;
        // Loading and saving share one handler, which is not told here which of the two states it
        // runs for.
        case gs::kLoadScreen:
        case gs::kSaveScreen:
            loadSave.Run();
            break;
        case gs::kControls:
            controls.Run();
            break;
        case gs::kCredits:
            credits.Run();
            break;
        case gs::kInventory:
            inventory.Run();
            break;
        case gs::kCloseUp:
            closeUp.Run();
            break;
        case gs::kMessageWindow:
            message.Run();
            break;
        case gs::kPuzzleWindow:
            puzzleHost.Run();
            break;
        // One object serves both endings through separate methods, as story does for the intro and
        // outro.
        case gs::kLevelCompleted:
            end.RunLevelCompleted();
            break;
        case gs::kGameOver:
            end.RunGameOver();
            break;
        case gs::kRestartMenu:
            restartMenu.Run();
            break;
        case gs::kLogo:
            logo.Run();
            break;
        case gs::kIntro:
            story.RunIntro();
            break;
        case gs::kOutro:
            story.RunOutro();
            break;
        case gs::kHelp:
            help.Run();
            break;
        // Other values (14, 19, 20 and anything unknown) run no handler.
        default:
            break;
    }
}

}  // namespace tavrel
