// What the menus and all levels share, loaded once when the intro ends.
#include "engine/GameEngine.h"
#include "engine/Settings.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// Loads the pictures and sounds used across menus and levels, sets up the main menu, reads the key
// bindings and plays the main menu's sound. InitGame works through two tables that pair a file
// with the field receiving its id, and the first required file that fails ends it with 0.
// LoadSettings and SaveSettings pass the bindings through a temporary KeyBindings, with
// m_nKeyBindings as the lasting copy.
constexpr ColorRef kNoKey = 0x01000000;  // no 0x00BBGGRR colour has this bit

// The id points straight at the field to fill, so one loop can serve fields of both shared_ and
// the screens' kit. A key of kNoKey leaves the picture without a transparent colour.
struct SharedPicture {
    const char* file;
    int* id;
    ColorRef key;
    const char* failure;  // null: the failure is not logged
};

}  // namespace

// A missing shared picture or sound stops the start, but a missing help picture or settings file
// does not: the first only turns help off, the second brings in the default keys.
int GameEngine::InitGame() {
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    // Help is offered only when its picture exists; it is loaded again when shown.
    int help = media_.LoadPicture("helpscreen.jpg");
    m_bHelpAvailable = help >= 0 ? 1 : 0;
    media_.FreePicture(help);

    const SharedPicture pictures[] = {
        {"hand.png", &m_pScreens->kit.hand, kTopLeftColor, "Can't load 'hand.png' file.\n"},
        {"qmark.png", &shared_.qmark, kWhite, "Can't load the 'qmark.bmp' file.\n"},
        {"action_menu.jpg", &shared_.actionMenu, kNoKey,
         "Can't load the 'action_menu.jpg' file.\n"},
        {"itempicked_back.jpg", &shared_.itemPickedBack, kNoKey,
         "Can't load 'itempicked_back.jpg' file.\n"},
        {"gtitle.jpg", &shared_.title, kNoKey, "Can't load 'gtitle.jpg' file.\n"},
        {"gtitle_elements.png", &shared_.titleElements, kWhite,
         "Can't load 'gtitle_elements.png' file.\n"},
        {"select.png", &m_pScreens->kit.select, kWhite, "Can't load 'select.png' file.\n"},
        {"ok.png", &m_pScreens->kit.ok, kTopLeftColor, nullptr},
        {"goback.png", &m_pScreens->kit.goBack, kTopLeftColor, nullptr},
        {"entering_level.png", &shared_.enteringLevel, kTopLeftColor, nullptr},
        {"milk.png", &m_pScreens->kit.milk, kTopLeftColor, nullptr},
        {"cake.png", &m_pScreens->kit.cake, kTopLeftColor, nullptr},
        {"hamburger.png", &m_pScreens->kit.hamburger, kTopLeftColor, nullptr},
    };
    for (const SharedPicture& picture : pictures) {
        int& id = *picture.id;
        id = media_.LoadPicture(picture.file);
        // A picture whose colour key is refused is treated like one that did not load, so the
        // single check below covers both. The key is not tried on a negative id.
        if (id >= 0 && picture.key != kNoKey && !gfx.UseColorKey(id, picture.key))
            id = -1;
        if (id < 0) {
            if (picture.failure)
                services_.GetLog()->Write(picture.failure);
            return 0;
        }
    }
    if (!m_pScreens->mainMenu.Init())
        return 0;

    // With sound off no sound file is needed, and the sound ids keep the values they had.
    if (services_.IsSoundOn()) {
        struct SharedSound {
            const char* file;
            int* id;
        };
        ScreenKit::Sounds& menu = m_pScreens->kit.sounds;
        const SharedSound sounds[] = {
            {"s_bang.wav", &menu.hover},
            {"click.wav", &menu.click},
            {"select.wav", &shared_.selectSound},
            {"pickitem.wav", &shared_.pickItemSound},
            {"startlevel.wav", &shared_.startLevelSound},
            {"mainmenu.wav", &menu.mainMenu},
            {"teleport.wav", &shared_.teleportSound},
        };
        for (const SharedSound& sound : sounds) {
            int& id = *sound.id;
            id = media_.LoadSound(sound.file);
            if (id < 0) {
                services_.GetLog()->Write("Can't load " + std::string(sound.file) + "\n");
                return 0;
            }
        }
    }
    // LoadSettings may have changed some of the codes before failing, so the whole default set
    // replaces them. It is written out at once for the next start; the result is not checked, so a
    // folder that cannot be written to does not stop the game.
    if (!LoadSettings()) {
        m_nKeyBindings = kDefaultKeys;
        SaveSettings();
    }
    if (services_.IsSoundOn())
        services_.GetSoundEngine()->Play(m_pScreens->kit.sounds.mainMenu, 0);
    return 1;
}

// A newly loaded picture has no colour key yet, so it is set again here, and only when the load
// gave a valid id. The old id is overwritten without being freed.
int GameEngine::ReloadEnteringLevelPicture() {
    shared_.enteringLevel = media_.LoadPicture("entering_level.png");
    return shared_.enteringLevel >= 0 &&
                   services_.GetGraphicsEngine()->UseColorKey(shared_.enteringLevel, kTopLeftColor)
               ? 1
               : 0;
}

int GameEngine::LoadSettings() {
    KeyBindings keys;
    // Starting from the present codes means that those a short read does not reach keep their
    // values instead of being lost when the array is copied back.
    keys.codes = m_nKeyBindings;
    const int read = keys.LoadSettings(services_.GetProgramDir(), *services_.GetLog());
    // Codes read before a short read keep their new values, as the file gave them.
    m_nKeyBindings = keys.codes;
    return read;
}

// Copies the bindings one way only: whatever the result, m_nKeyBindings stays as it was.
int GameEngine::SaveSettings() {
    KeyBindings keys;
    keys.codes = m_nKeyBindings;
    return keys.SaveSettings(services_.GetProgramDir(), *services_.GetLog());
}

}  // namespace tavrel
