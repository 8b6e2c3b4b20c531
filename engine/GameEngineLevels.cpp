// Levels: loading a level file into the level in play, starting a new game,
// and letting go of a level again.
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/LevelFile.h"
#include "engine/LevelReader.h"
#include "engine/levels/LevelRules.h"
#include "engine/levels/LevelSetUp.h"
#include "engine/screens/Screens.h"
#include "platform/ByteStream.h"
#include "platform/CacheDir.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

// Brings a level into play and clears it away again. StartNewGame readies the hero and the loading
// picture and calls LoadLevel, which reads the file in order (header, menus, parts), resets the
// play state, runs the level's set-up and starts the frame timer. UnloadLevel releases what the
// level holds but keeps the Player object. The restore flag runs through the loading: 0 starts the
// level afresh, anything else keeps values that belong to a saved game.
constexpr int kLastLevel = 25;
constexpr float kFramesPerSecond = 30.0f;
constexpr float kEnteringDelay = 2.0f;

}  // namespace

// Returns 0 on failure, possibly with the level partly filled. The hero must exist before the
// call.
int GameEngine::LoadLevel(int level, int restore) {
    Log& log = *services_.GetLog();
    LevelReader reader(level_, *services_.GetGraphicsEngine(), services_.GetSoundEngine(), log,
                       services_.IsSoundOn(), shared_.actionMenu);
    if (!restore)
        level_.part = 0;
    log.Write("Loading level...\n");
    log.Write("Opening the level file...\n");
    FileStream file;
    std::optional<std::string> path;
    // A number outside 1 to 25 leaves the path empty and fails just like a file that is not found.
    if (level >= 1 && level <= kLastLevel)
        path = FindFileNoCase(services_.GetProgramDir(), LevelFileName(level));
    if (!path || !file.Open(*path, "rb"))
        return reader.LevelLoadFailed("Can't open the level file.\n");
    // A new or a loaded game makes the hero before any level loads.
    if (!m_pPlayer)
        return reader.LevelLoadFailed("Player SetUp failed.\n");
    if (!reader.ReadLevelHeader(file, *m_pPlayer, level, restore))
        return 0;
    if (!reader.ReadLevelMenus(file, restore))
        return 0;

    // Zero until a valid count has been read, so a failure here does not leave the last level's
    // count behind.
    level_.partCount = 0;
    uint16_t parts = 0;
    // The upper bound keeps the part index inside the per-part arrays, which UnloadLevel walks up
    // to the same limit.
    if (!IoWord(file, 0, parts) || parts < 1 || parts > kMaxLevelParts)
        return reader.LevelLoadFailed("Read error: level part nr.\n");
    level_.partCount = parts;
    for (int p = 0; p < parts; ++p) {
        if (!reader.ReadLevelPart(file, level, p, restore))
            return 0;
    }
    file.Close();
    // The set-ups make no pads and no arrival points: the file's are checked as read.
    if (!restore && !reader.CheckTeleportPads())
        return 0;

    if (!restore)
        m_pPlayer->SetState(PlayerState::Falling);
    services_.GetGraphicsEngine()->ClearScreen();
    // Set only after the whole file has been read, so a read that fails before this point leaves
    // the earlier number.
    level_.number = level;
    ResetPlayState();
    m_pPlayer->SetState(PlayerState::Walking);
    // A fresh level begins with full energy and no food; a restored one keeps what it was given.
    if (!restore) {
        m_pPlayer->SetEnergy(100.0f);
        inventory_.ClearFood();
    }

    if (!LevelSetUp(level_, *services_.GetGraphicsEngine(), services_.GetSoundEngine(),
                    *services_.GetLog(), services_.IsSoundOn())
             .Run(level, restore))
        return 0;
    // Targets may name the objects the set-up appended, so they are checked last.
    if (!restore && !reader.CheckTargets())
        return 0;

    services_.GetFrameTimer()->Start(kFramesPerSecond);
    if (services_.IsSoundOn())
        services_.GetSoundEngine()->Play(shared_.startLevelSound, 0);
    // Only a fresh level goes through the entering phase, with its counters set back here; a
    // restored game goes straight on.
    play_.entering = restore ? 0 : 1;
    if (!restore) {
        play_.enteringReverse = 0;
        play_.enteringFrame = 0.0f;
        play_.enteringDelay = kEnteringDelay;
    }
    if (level_rules::ReloadsEnteringSheet(level)) {
        shared_.enteringLevel =
            services_.GetGraphicsEngine()->LoadSurface(nullptr, "entering_level.png");
        if (shared_.enteringLevel < 0 ||
            !services_.GetGraphicsEngine()->UseColorKey(shared_.enteringLevel, kTopLeftColor))
            return 0;
    }
    log.Write("Loading level OK.\n");
    // This has to follow ResetPlayState, which hides the banner.
    if (m_bHelpAvailable)
        ShowBanner("Press F1 for help", 1);
    return 1;
}

// The ambient loop and its timer start over, but the ambient sound ids are left alone: releasing
// those is UnloadLevel's work.
void GameEngine::ResetPlayState() {
    play_.ResetForLevel();
    m_pScreens->inventory.ForgetCombineItem();
    banner_.visible = 0;
    level_.ambientLoop = 0;
    level_.ambientTimer = 0.0f;
    m_pScreens->puzzleHost.ForgetSolveKey();
}

int GameEngine::StartNewGame() {
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    shared_.enteringLevel = gfx.LoadSurface(nullptr, "entering_level.png");
    if (shared_.enteringLevel < 0 || !gfx.UseColorKey(shared_.enteringLevel, kTopLeftColor))
        return 0;
    // A hero left from an earlier game is used again with full energy; otherwise one is made,
    // since LoadLevel refuses to run without him.
    if (m_pPlayer) {
        m_pPlayer->SetEnergy(100.0f);
    } else {
        m_pPlayer = std::make_unique<Player>();
        m_pPlayer->SetSoundEnabled(services_.IsSoundOn());
    }
    gfx.ClearScreen();
    shared_.loading = gfx.LoadSurface(nullptr, "loading.jpg");
    if (shared_.loading < 0) {
        RequestExit("Can't load 'loading.jpg'");
        return 0;
    }
    const int w = gfx.GetSurfaceWidth(shared_.loading);
    const int h = gfx.GetSurfaceHeight(shared_.loading);
    // A picture of 320 by 200 gets the rectangle 160, 140, 480, 340.
    const Rect centred{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!media_.BlitOrExit(shared_.loading, nullptr, &centred, 0))
        return 0;
    gfx.Flip();
    return LoadLevel(1, 0);
}

void GameEngine::UnloadLevel() {
    // Comes first, while the actors and their sounds still exist to be stopped.
    StopPartSounds();
    GraphicsEngine* gfx = services_.GetGraphicsEngine();
    SoundEngine* sfx = services_.GetSoundEngine();
    // Every possible part is visited, not just partCount of them, so a level whose loading broke
    // off is cleared as well.
    for (int p = 0; p < kMaxLevelParts; ++p) {
        for (Actor& actor : level_.actors[p]) {
            if (gfx) {
                SurfID surface = actor.GetSurface();
                gfx->FreeSurface(surface);
                // The id was freed through a local copy, so the actor's own is reset before
                // Release runs and no stale id stays behind.
                actor.SetSurface(-1);
            }
            actor.Release(gfx, sfx);
            // Sounds are released through the actor, so this must happen before the part's list is
            // cleared below.
            if (services_.IsSoundOn() && sfx)
                LevelReader::ReleaseActorSounds(*sfx, actor);
            if (ActionActor* usable = As<ActionActor>(actor))
                usable->ClearLists();
        }
        level_.walls[p].Clear();
        level_.actors[p].Clear();
        if (gfx)
            gfx->FreeSurface(level_.partSurfID[p]);
        level_.partSurfID[p] = -1;
    }
    if (services_.IsSoundOn() && sfx) {
        if (m_pPlayer)
            m_pPlayer->ReleaseSounds(*sfx);
        for (int& id : level_.ambientSoundID)
            sfx->ReleaseSound(id);
    }
    // With the ids at -1, a later unload does not hand the old ones to the sound engine again.
    if (services_.IsSoundOn())
        level_.ambientSoundID = {-1, -1, -1};
    level_.menus.Clear();
    // Entries are pairs of part and index, so kept ones would point at whatever the next level has
    // in those places.
    inventory_.ClearItems();
    // Both pointers refer to actors that are gone by now.
    play_.currentActor = nullptr;
    play_.lastTouchSwitch = nullptr;
    level_.partCount = 0;
}

// Only the current part's actors and the first ambient sound are stopped. Without sound the call
// does nothing, so callers need not check.
void GameEngine::StopPartSounds() {
    if (!services_.IsSoundOn() || !services_.GetSoundEngine())
        return;
    SoundEngine& sfx = *services_.GetSoundEngine();
    // The part number is tested because it indexes the actor lists directly.
    if (level_.part >= 0 && level_.part < kMaxLevelParts) {
        for (Actor& actor : level_.actors[level_.part])
            actor.StopSounds(sfx);
    }
    if (sfx.IsPlaying(level_.ambientSoundID[0]))
        sfx.Stop(level_.ambientSoundID[0]);
}

}  // namespace tavrel
