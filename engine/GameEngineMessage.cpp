// The message window (an object's text on the menu panel until Escape) and the
// close-up view (a picture centred on black until the mouse is clicked).
#include <string>

#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"

namespace tavrel {
namespace {

constexpr int kOneLineWidth = 500;  // wider texts take two lines
constexpr int kFirstLineWidth = 460;

}  // namespace

void GameEngine::InMessageWindow() {
    if (m_pInputEngine->IsKeyDown(DIK_ESCAPE)) {
        m_nGameState = game_state::kPlaying;
        return;
    }
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    const Rect panel{50, 190, 590, 290};
    if (!BlitOrExit(m_nActionMenuSurfID, nullptr, &panel, 0))
        return;
    const std::string& text = m_szMessageText;
    Size size;
    gfx.GetTextExtent(&size, text);
    int drawn = 1;
    if (size.cx <= kOneLineWidth) {
        drawn = gfx.DrawText(text, (640 - size.cx) / 2, 230, -1);
    } else {
        // Break at the last blank that leaves the first line narrow enough.
        std::string first = text;
        int cut = 0;
        bool broken = false;
        while (size.cx - cut >= kFirstLineWidth) {
            const size_t blank = first.rfind(' ');
            if (blank == std::string::npos)
                break;
            Size tail;
            gfx.GetTextExtent(&tail, std::string_view(first).substr(blank));
            cut += tail.cx;
            first.resize(blank);
            broken = true;
        }
        if (!broken) {
            // Nothing to break at: one line from the left margin, cut off by the screen.
            drawn = gfx.DrawText(text, 90, 230, -1);
        } else {
            drawn = gfx.DrawText(first, 90, 217, -1) &&
                    gfx.DrawText(std::string_view(text).substr(first.size() + 1), 90, 220 + size.cy,
                                 -1);
        }
    }
    if (!drawn)
        RequestExit("DrawText failed");
}

int GameEngine::InitExtraBitmap() {
    m_nGameState = game_state::kCloseUp;
    return 1;
}

// The picture belongs to the object or item that loaded it.
void GameEngine::ReleaseExtraBitmap() {}

void GameEngine::InExtraBitmap() {
    if (m_pInputEngine->IsLeftButtonDown()) {
        ReleaseExtraBitmap();
        m_nGameState = m_nExtraBitmapReturnState;
        // Back in the inventory the visit goes on where it was.
        if (m_nGameState == game_state::kInventory && !OpenInventoryScreen(false))
            RequestExit("InitInventory failed");
    }
    if (m_nGameState != game_state::kCloseUp)
        return;
    if (m_nViewExtraBitmapSurfID == -1) {
        RequestExit("m_nViewExtraBitmapSurfID == -1");
        return;
    }
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    gfx.ClearBackBuffer(0);
    const int w = gfx.GetSurfaceWidth(m_nViewExtraBitmapSurfID);
    const int h = gfx.GetSurfaceHeight(m_nViewExtraBitmapSurfID);
    const Rect centred{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!BlitOrExit(m_nViewExtraBitmapSurfID, nullptr, &centred, 1))
        return;
    m_pScreens->kit.DrawCursor();
}

}  // namespace tavrel
