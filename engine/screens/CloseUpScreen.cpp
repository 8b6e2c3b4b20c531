#include "engine/screens/CloseUpScreen.h"

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"

namespace tavrel {

int CloseUpScreen::Init() {
    kit_.SetState(game_state::kCloseUp);
    return 1;
}

// The picture belongs to the object or item that loaded it.
void CloseUpScreen::Release() {}

void CloseUpScreen::Run() {
    if (kit_.Input().IsLeftButtonDown()) {
        Release();
        kit_.SetState(returnState_);
        // Back in the inventory the visit goes on where it was.
        if (kit_.State() == game_state::kInventory && !kit_.screens.inventory.Open(false))
            kit_.host.RequestExit("InitInventory failed");
    }
    if (kit_.State() != game_state::kCloseUp)
        return;
    if (picture_ == -1) {
        kit_.host.RequestExit("m_nViewExtraBitmapSurfID == -1");
        return;
    }
    GraphicsEngine& gfx = kit_.Gfx();
    gfx.ClearBackBuffer(0);
    const int w = gfx.GetSurfaceWidth(picture_);
    const int h = gfx.GetSurfaceHeight(picture_);
    const Rect centred{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!kit_.BlitOrExit(picture_, nullptr, &centred, 1))
        return;
    kit_.DrawCursor();
}

}  // namespace tavrel
