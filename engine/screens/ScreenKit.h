#pragma once

#include "engine/EngineServices.h"
#include "engine/MediaKit.h"
#include "engine/SharedAssets.h"
#include "engine/screens/ScreenHost.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

struct Screens;

// What every screen is handed: the engine's services, the other screens it
// opens, the steps every screen draws with, and the one full-screen picture
// the screens take turns to show.
class ScreenKit : public MediaKit {
  public:
    ScreenKit(ScreenHost& host, Screens& screens) : MediaKit(host), host(host), screens(screens) {}
    ScreenKit(const ScreenKit&) = delete;
    ScreenKit& operator=(const ScreenKit&) = delete;

    GraphicsEngine& Gfx() { return *host.GetServices().GetGraphicsEngine(); }
    InputEngine& Input() { return *host.GetServices().GetInputEngine(); }
    SoundEngine& Sound() { return *host.GetServices().GetSoundEngine(); }
    FrameTimer& Timer() { return *host.GetServices().GetFrameTimer(); }
    Log& GetLog() { return *host.GetServices().GetLog(); }
    int IsSoundOn() const { return host.GetServices().IsSoundOn(); }
    void SetState(int state) { host.SetGameState(state); }
    int State() const { return host.GetGameState(); }

    // The mouse-driven screens' hot spots and the two-state hand cursor.
    int AddHotSpot(int left, int right, int top, int bottom);
    // Index of the first hot spot that strictly holds the cursor, -1 for none.
    int FindHotSpotUnderCursor(int& x, int& y);
    int DrawCursor();

    ScreenHost& host;
    Screens& screens;
    NodeList<Rect> hotSpots;
    int hand = -1;
    int cursorVisible = 1;
    int overHotSpot = 0;
    int hoverSoundPlayed = 0;
    // The credits, controls, load and save, inventory and end screens' picture.
    int general = -1;
    // Pictures loaded with the shared resources: the buttons' lit pictures,
    // the selection's corners and the food.
    int ok = -1;
    int goBack = -1;
    int select = -1;
    int milk = -1;
    int cake = -1;
    int hamburger = -1;
    // The menus' sounds, loaded with the shared resources.
    struct Sounds {
        int hover = -1;
        int click = -1;
        int mainMenu = -1;
    } sounds;
};

}  // namespace tavrel
