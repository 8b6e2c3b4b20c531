#pragma once

namespace tavrel {

// The pictures and sounds the levels share, loaded once by InitGame; -1 when
// not loaded. The status bar's sheet of digits, pips and faces is
// titleElements; the action menus and the message panel draw on actionMenu.
struct SharedAssets {
    int qmark = -1;
    int actionMenu = -1;
    int loading = -1;
    int itemPickedBack = -1;
    int title = -1;
    int titleElements = -1;
    int enteringLevel = -1;
    int selectSound = -1;
    int pickItemSound = -1;
    int startLevelSound = -1;
    int teleportSound = -1;
};

}  // namespace tavrel
