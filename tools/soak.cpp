// soak [--frames N] [--seed S]: drives the headless sample game with seeded
// random keys and mouse clicks (menus, play, inventory, saving and loading,
// level changes by the developer keys) and watches the memory in use. Fails
// when the game ends or asks to, or when the memory keeps growing after the
// first stretch of play.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVREL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVREL_ASAN 1
#endif
#endif
#ifdef TAVREL_ASAN
// From the sanitizer runtime (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tavrel {
namespace {

namespace gs = game_state;

size_t BytesInUse() {
#ifdef TAVREL_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The keys a player uses, with the developer keys' letters and the screens' keys.
constexpr int kKeys[] = {DIK_LEFT,   DIK_RIGHT,  DIK_UP, DIK_DOWN, DIK_SPACE, DIK_LMENU, DIK_TAB,
                         DIK_ESCAPE, DIK_RETURN, DIK_F1, DIK_H,    DIK_F,     DIK_I};

class Soak {
  public:
    explicit Soak(unsigned seed) : random_(seed) { game_.SeedRandom(seed); }

    bool Run(long frames) {
        if (!game_.StartAtMainMenu()) {
            std::fprintf(stderr, "soak: the game does not start\n");
            return false;
        }
        const long warmUp = std::max(1L, frames / 10);
        size_t firstHalf = 0, secondHalf = 0;  // the most in use after the warm-up
        int lastLevel = 0, levels = 0;
        for (long frame = 0; frame < frames; ++frame) {
            Act();
            game_.Step();
            if (game_.ExitCode() || game_.Engine().IsExitRequested()) {
                std::fprintf(stderr, "soak: the game ended at frame %ld\n%s", frame,
                             LogTail().c_str());
                return false;
            }
            if (game_.Engine().Level().number != lastLevel) {
                lastLevel = game_.Engine().Level().number;
                ++levels;
            }
            // The pictures kept for loading again stay by design, up to their limit.
            const size_t used =
                BytesInUse() - game_.Engine().GetGraphicsEngine()->GetKeptPictureBytes();
            if (frame >= warmUp) {
                size_t& most = frame < frames / 2 ? firstHalf : secondHalf;
                most = std::max(most, used);
            }
            if (frame % std::max(1L, frames / 20) == 0)
                std::printf("frame %8ld  state %2d  level %2d  in use %9zu bytes\n", frame,
                            game_.State(), game_.Engine().Level().number, used);
        }
        std::printf(
            "%ld frames, %d level changes; most in use from the first tenth to the "
            "half: %zu bytes, in the second half: %zu bytes\n",
            frames, levels, firstHalf, secondHalf);
        // The second half may not need more than the first: what a level takes
        // is given back when it goes.
        if (secondHalf > firstHalf + (4u << 20)) {
            std::fprintf(stderr, "soak: the memory in use keeps growing\n");
            return false;
        }
        return true;
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Act() {
        // Keys held for a while, then let go.
        for (size_t i = 0; i < held_.size(); ++i) {
            if (--held_[i].frames <= 0) {
                game_.ReleaseKey(held_[i].code);
                held_.erase(held_.begin() + static_cast<long>(i--));
            }
        }
        const int state = game_.State();
        const int roll = Pick(1000);
        if (roll < 150) {
            Hold(kKeys[Pick(std::size(kKeys))], 1 + Pick(40));
        } else if (roll < 230) {
            ClickHotSpot();
        } else if (roll < 250) {
            Click(Pick(640), Pick(480), Pick(4) == 0 ? 1 : 0);
        } else if (roll < 253 && state == gs::kPlaying) {
            // A developer key: Control and Shift with L finish the level, with
            // H fill the energy.
            Hold(DIK_LCONTROL, 3);
            Hold(DIK_LSHIFT, 3);
            Hold(Pick(3) ? DIK_L : DIK_H, 2);
        } else if (roll < 255 && state == gs::kPlaying) {
            // What a save point's "Save the game" opens.
            game_.Engine().GetScreens().loadSave.Init(0);
        } else if (roll < 256 && state == gs::kPlaying) {
            Hold(DIK_F2, 1);  // back to the main menu
        } else if (roll < 300) {
            game_.MoveMouseTo(Pick(640), Pick(480));
        }
    }

    // A click on one of the screen's hot spots: menu entries, slots, buttons,
    // inventory places.
    void ClickHotSpot() {
        const NodeList<Rect>& spots = game_.Engine().GetScreens().kit.hotSpots;
        if (spots.GetCount() == 0)
            return;
        const Rect& r = *spots.At(Pick(spots.GetCount()));
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    void Hold(int code, int frames) {
        for (const Held& h : held_)
            if (h.code == code)
                return;
        game_.HoldKey(code);
        held_.push_back({code, frames});
    }

    void Click(int x, int y, int button = 0) {
        // The main menu's Exit would end the soak.
        if (game_.State() == gs::kMainMenu) {
            const Rect* exit = game_.Engine().GetScreens().kit.hotSpots.At(4);
            if (exit && x >= exit->left && x <= exit->right && y >= exit->top && y <= exit->bottom)
                return;
        }
        game_.MoveMouseTo(x, y);
        game_.HoldButton(button);
        game_.Step();
        game_.ReleaseButton(button);
    }

    std::string LogTail() const {
        const std::string log = game_.LogText();
        return log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    }

    struct Held {
        int code;
        int frames;
    };
    GameDriver game_;
    std::mt19937 random_;
    std::vector<Held> held_;
};

}  // namespace
}  // namespace tavrel

int main(int argc, char** argv) {
    long frames = 20000;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames")
            frames = std::atol(argv[i + 1]);
        else if (flag == "--seed")
            seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    }
    return tavrel::Soak(seed).Run(frames) ? 0 : 1;
}
