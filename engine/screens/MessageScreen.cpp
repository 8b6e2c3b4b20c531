#include "engine/screens/MessageScreen.h"

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"

namespace tavrel {
namespace {

constexpr int kOneLineWidth = 500;  // wider texts take two lines
constexpr int kFirstLineWidth = 460;

}  // namespace

void MessageScreen::Run() {
    if (kit_.Input().IsKeyDown(DIK_ESCAPE)) {
        kit_.SetState(game_state::kPlaying);
        return;
    }
    GraphicsEngine& gfx = kit_.Gfx();
    const Rect panel{50, 190, 590, 290};
    if (!kit_.BlitOrExit(kit_.host.GetSharedAssets().actionMenu, nullptr, &panel, 0))
        return;
    const std::string& text = text_;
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
        kit_.host.RequestExit("DrawText failed");
}

}  // namespace tavrel
