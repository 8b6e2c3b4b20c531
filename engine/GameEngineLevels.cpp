// Levels: reading a level file into the rooms, walls, menus and actors of the
// engine, starting a new game, and letting go of a level again.
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "engine/ActorFactory.h"
#include "engine/ActorRecordRead.h"
#include "engine/GameEngine.h"
#include "engine/LevelFile.h"
#include "engine/RefusedActor.h"
#include "engine/levels/LevelRules.h"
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

constexpr int kLastLevel = 25;
constexpr float kFramesPerSecond = 30.0f;
constexpr float kEnteringDelay = 2.0f;

}  // namespace

int GameEngine::AddWallRect(int levelPart, int x1, int x2, int y1, int y2) {
    if (levelPart < 0 || levelPart >= kMaxLevelParts)
        return 0;
    return level_.walls[levelPart].AddNode(std::make_unique<Rect>(Rect{x1, y1, x2, y2}));
}

int GameEngine::LoadLevel(int level, int restore) {
    Log& log = *services_.GetLog();
    if (!restore)
        level_.part = 0;
    log.Write("Loading level...\n");
    log.Write("Opening the level file...\n");
    FileStream file;
    std::optional<std::string> path;
    if (level >= 1 && level <= kLastLevel)
        path = FindFileNoCase(services_.GetProgramDir(), LevelFileName(level));
    if (!path || !file.Open(*path, "rb"))
        return LevelLoadFailed("Can't open the level file.\n");
    // A new or a loaded game makes the hero before any level loads.
    if (!m_pPlayer)
        return LevelLoadFailed("Player SetUp failed.\n");
    if (!ReadLevelHeader(file, level, restore))
        return 0;
    if (!ReadLevelMenus(file, restore))
        return 0;

    level_.partCount = 0;
    uint16_t parts = 0;
    if (!IoWord(file, 0, parts) || parts < 1 || parts > kMaxLevelParts)
        return LevelLoadFailed("Read error: level part nr.\n");
    level_.partCount = parts;
    for (int p = 0; p < parts; ++p) {
        if (!ReadLevelPart(file, level, p, restore))
            return 0;
    }
    file.Close();
    // The set-ups make no pads and no arrival points: the file's are checked as read.
    if (!restore && !CheckTeleportPads())
        return 0;

    if (!restore)
        m_pPlayer->SetState(PlayerState::Falling);
    services_.GetGraphicsEngine()->ClearScreen();
    level_.number = level;
    ResetPlayState();
    m_pPlayer->SetState(PlayerState::Walking);
    if (!restore) {
        m_pPlayer->SetEnergy(100.0f);
        m_nMilk = 0;
        m_nCake = 0;
        m_nHamburger = 0;
    }

    if (!SetUpLevel(level, restore))
        return 0;
    // Targets may name the objects the set-up appended, so they are checked last.
    if (!restore && !CheckTargets())
        return 0;

    services_.GetFrameTimer()->Start(kFramesPerSecond);
    if (services_.IsSoundOn())
        services_.GetSoundEngine()->Play(shared_.startLevelSound, 0);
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
    if (m_bHelpAvailable)
        ShowBanner("Press F1 for help", 1);
    return 1;
}

void GameEngine::ResetPlayState() {
    play_.ResetForLevel();
    m_pScreens->inventory.ForgetCombineItem();
    banner_.visible = 0;
    level_.ambientLoop = 0;
    level_.ambientTimer = 0.0f;
    m_pScreens->puzzleHost.ForgetSolveKey();
}

int GameEngine::LevelLoadFailed(std::string_view line) {
    services_.GetLog()->Write(line);
    return 0;
}

// The header word, then the hero's start; a restored game keeps its own hero.
int GameEngine::ReadLevelHeader(ByteStream& file, int level, int restore) {
    LevelFileHeader header;
    if (!ReadLevelFileHeader(file, header))
        return LevelLoadFailed("Read error: level header.\n");
    const int x = header.heroX, y = header.heroY;
    if (restore)
        return 1;
    Player& hero = *m_pPlayer;
    hero.SetRect(x, y, x + Player::kWidth, y + Player::kHeight);
    hero.SetPosition(static_cast<float>(x), static_cast<float>(y));
    hero.SetSoundEnabled(services_.IsSoundOn());
    hero.SetLevel(level);
    if (!hero.SetUp(services_.GetGraphicsEngine(), services_.GetSoundEngine()))
        return LevelLoadFailed("Player SetUp failed.\n");
    return 1;
}

// The level's action menus, numbered from 1 in file order. A restored game
// brings its own: these are read only to reach what follows.
int GameEngine::ReadLevelMenus(ByteStream& file, int restore) {
    uint16_t count = 0;
    if (!IoWord(file, 0, count))
        return LevelLoadFailed("Read error: menu nr.\n");
    for (int m = 0; m < count; ++m) {
        auto menu = std::make_unique<ActionMenu>();
        if (!menu->Serialize(file, 0))
            return LevelLoadFailed("Menu->Serialize failed.\n");
        if (restore)
            continue;
        menu->SetBackground(shared_.actionMenu);
        if (!level_.menus.AddNode(std::move(menu)))
            return LevelLoadFailed("Can't add Node.\n");
    }
    return 1;
}

// One room: its background, its walls and its actors in file order.
int GameEngine::ReadLevelPart(ByteStream& file, int level, int p, int restore) {
    std::string background;
    if (!IoText(file, 0, background, 255))
        return LevelLoadFailed("Bitmap load failed: level part.\n");
    level_.partSurfID[p] = services_.GetGraphicsEngine()->LoadSurface(nullptr, background);
    if (level_.partSurfID[p] < 0)
        return LevelLoadFailed("Bitmap load failed: level part.\n");

    uint16_t walls = 0;
    if (!IoWord(file, 0, walls))
        return LevelLoadFailed("Read error: wall nr.\n");
    for (int w = 0; w < walls; ++w) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        if (!IoCoord(file, 0, x1) || !IoCoord(file, 0, x2) || !IoCoord(file, 0, y1) ||
            !IoCoord(file, 0, y2) || !AddWallRect(p, x1, x2, y1, y2))
            return LevelLoadFailed("AddWallRect failed.\n");
    }

    uint16_t actors = 0;
    if (!IoWord(file, 0, actors))
        return LevelLoadFailed("Read error: actor nr.\n");
    for (int a = 0; a < actors; ++a) {
        uint16_t type = 0;
        if (!IoWord(file, 0, type))
            return LevelLoadFailed("Read error: actor type.\n");
        std::unique_ptr<Actor> actor = CreateLevelFileActor(type);
        if (!actor)
            return LevelLoadFailed("pActor is NULL. Out of Memory!\n");
        actor->SetSoundEnabled(restore ? 0 : services_.IsSoundOn());
        actor->SetLevel(level);
        actor->SetLevelPart(p + 1);
        const SurfID lastPicture = services_.GetGraphicsEngine()->GetLastId();
        if (!ReadActorRecord(*actor, file, services_.GetGraphicsEngine(),
                             services_.GetSoundEngine())) {
            DropRefusedActor(*actor, lastPicture, services_.GetGraphicsEngine()->GetLastId(),
                             *services_.GetGraphicsEngine(), services_.GetSoundEngine());
            return LevelLoadFailed("Actor(" + std::to_string(p + 1) + "," + std::to_string(a + 1) +
                                   ") Serialize failed.\n");
        }
        if (restore) {
            // The saved game holds its own copy, which shares this one's picture.
            if (services_.IsSoundOn())
                ReleaseActorSounds(*actor);
            actor->Release(nullptr, services_.GetSoundEngine());
            continue;
        }
        Actor* placed = actor.get();
        if (!level_.actors[p].AddNode(std::move(actor)))
            return LevelLoadFailed("Can't add Node.\n");
        if (!LinkMenu(*placed))
            return LevelLoadFailed("Can't connect actor with the menu.\n");
    }
    return 1;
}

// A usable object gets the menu its 1-based menu id names; 0 means none. Any
// other id must name a menu: the touch rules offer every object whose id is
// not 0, and a negative one (a word above 32767 in the file) names none.
int GameEngine::LinkMenu(Actor& actor) {
    ActionActor* usable = As<ActionActor>(actor);
    if (!usable)
        return 1;
    ActionActor& user = *usable;
    const int id = user.GetMenuID();
    if (id == 0)
        return 1;
    if (id < 0)
        return 0;
    ActionMenu* menu = level_.menus.At(id - 1);
    if (!menu)
        return 0;
    user.SetMenu(menu);
    return 1;
}

// Every target a level names must be an actor of a loaded part.
int GameEngine::CheckTargets() {
    for (int p = 0; p < level_.partCount; ++p) {
        int a = 0;
        for (Actor& actor : level_.actors[p]) {
            ++a;
            ActionActor* usable = As<ActionActor>(actor);
            if (!usable)
                continue;
            ActionActor& user = *usable;
            const ListNode<int32_t>* part = user.GetTargetPartList().GetHead();
            const ListNode<int32_t>* index = user.GetTargetActorList().GetHead();
            for (; part && index; part = part->GetNext(), index = index->GetNext()) {
                const int tp = *part->GetData(), ta = *index->GetData();
                if (tp < 1 || tp > level_.partCount || !GetActor(tp - 1, ta - 1)) {
                    return LevelLoadFailed("Actor(" + std::to_string(p + 1) + "," +
                                           std::to_string(a) + ") target not found.\n");
                }
            }
        }
    }
    return 1;
}

void GameEngine::ReleaseActorSounds(Actor& actor) {
    int sound1 = actor.GetSound1(), sound2 = actor.GetSound2();
    services_.GetSoundEngine()->ReleaseSound(sound1);
    services_.GetSoundEngine()->ReleaseSound(sound2);
    actor.SetSound1(-1);
    actor.SetSound2(-1);
}

int GameEngine::StartNewGame() {
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    shared_.enteringLevel = gfx.LoadSurface(nullptr, "entering_level.png");
    if (shared_.enteringLevel < 0 || !gfx.UseColorKey(shared_.enteringLevel, kTopLeftColor))
        return 0;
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
    const Rect centred{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!media_.BlitOrExit(shared_.loading, nullptr, &centred, 0))
        return 0;
    gfx.Flip();
    return LoadLevel(1, 0);
}

void GameEngine::UnloadLevel() {
    StopPartSounds();
    GraphicsEngine* gfx = services_.GetGraphicsEngine();
    SoundEngine* sfx = services_.GetSoundEngine();
    for (int p = 0; p < kMaxLevelParts; ++p) {
        for (Actor& actor : level_.actors[p]) {
            if (gfx) {
                SurfID surface = actor.GetSurface();
                gfx->FreeSurface(surface);
                actor.SetSurface(-1);
            }
            actor.Release(gfx, sfx);
            if (services_.IsSoundOn() && sfx)
                ReleaseActorSounds(actor);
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
    if (services_.IsSoundOn())
        level_.ambientSoundID = {-1, -1, -1};
    level_.menus.Clear();
    m_InventoryPartList.Clear();
    m_InventoryActorList.Clear();
    play_.currentActor = nullptr;
    play_.lastTouchSwitch = nullptr;
    level_.partCount = 0;
}

void GameEngine::StopPartSounds() {
    if (!services_.IsSoundOn() || !services_.GetSoundEngine())
        return;
    SoundEngine& sfx = *services_.GetSoundEngine();
    if (level_.part >= 0 && level_.part < kMaxLevelParts) {
        for (Actor& actor : level_.actors[level_.part])
            actor.StopSounds(sfx);
    }
    if (sfx.IsPlaying(level_.ambientSoundID[0]))
        sfx.Stop(level_.ambientSoundID[0]);
}

}  // namespace tavrel
