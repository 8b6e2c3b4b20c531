/*
 * Builds one kit and one object of each screen around it, so that the screens can reach each other
 * through the kit, and offers Run as the single way to give the current one its frame.
 */
#pragma once

#include "engine/screens/CloseUpScreen.h"
#include "engine/screens/ControlsScreen.h"
#include "engine/screens/CreditsScreen.h"
#include "engine/screens/EndScreen.h"
#include "engine/screens/HelpScreen.h"
#include "engine/screens/InventoryScreen.h"
#include "engine/screens/LoadSaveScreen.h"
#include "engine/screens/LogoScreen.h"
#include "engine/screens/MainMenuScreen.h"
#include "engine/screens/MessageScreen.h"
#include "engine/screens/PuzzleHostScreen.h"
#include "engine/screens/RestartMenuScreen.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/StoryScreen.h"

namespace tavrel {

// Every screen the state switch runs besides play, and the kit they share.
struct Screens {
    // The kit receives *this before the screens exist, so it may store the reference but not use
    // it yet.
    explicit Screens(ScreenHost& host) : kit(host, *this) {}
    // Copied screens would go on referring to the kit of the object they were copied from.
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Runs the screen of that state for one frame.
    void Run(int state);

    // Must stay ahead of the screens: members are built in the order of declaration, and each one
    // below takes the kit in its initializer.
    ScreenKit kit;
    CreditsScreen credits{kit};
    HelpScreen help{kit};
    MainMenuScreen mainMenu{kit};
    LogoScreen logo{kit};
    StoryScreen story{kit};
    ControlsScreen controls{kit};
    EndScreen end{kit};
    RestartMenuScreen restartMenu{kit};
    LoadSaveScreen loadSave{kit};
    MessageScreen message{kit};
    CloseUpScreen closeUp{kit};
    PuzzleHostScreen puzzleHost{kit};
    InventoryScreen inventory{kit};
};

}  // namespace tavrel
