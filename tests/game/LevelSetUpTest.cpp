/*
 * Runs the game over generated level files and sample packs and checks what a level load adds to
 * them: set-up objects behind each part's own actors, their menus, targets and items, and the
 * level's ambient sounds. The fixture writes the packs and level files first, then starts the
 * game, and a test loads levels one after another through it. Expected values come from the same
 * set-up and ambient tables the tests look up by level, so the last test pins part of those tables
 * to literal values. Three of the tests, the last among them, read only the tables or the puzzle
 * registry and start no game. Parts, actors, menus and row numbers count from 1 in the tables and
 * from 0 in the containers, which explains the many offsets by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "engine/ActorFactory.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/PuzzleRegistry.h"
#include "engine/levels/LevelSetUpTable.h"
#include "objects/terrain/InvisibleWall.h"
#include "platform/SoundEngine.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {
namespace {

// Levels run from 1 to this number: the fixture writes one file for each, and the loops over all
// levels stop here, so rows for a higher level would go untested by them.
constexpr int kLastLevel = 25;

// What a fixture level holds: menus, parts and plain actors in each part.
struct Room {
    // Has to cover the highest menu number a set-up row asks for. The failure cases lower it to
    // provoke the missing menu lines.
    int menus = 30;
    int parts = 6;
    int actors = 70;    // every fixed target of the set-ups lies within
    // Parts are numbered from 1, so the default 0 matches none and every part gets `actors` walls.
    int shortPart = 0;  // a part (from 1) that holds only `shortActors`
    int shortActors = 0;
};

// Files of the set-up objects the sample packs may not hold yet; the fixture
// adds a placeholder of the same format for each one missing.
constexpr const char* kSetUpFiles[] = {
    "l12_aquarius.bmp",
    "l12_capricorn.bmp",
    "l12_gemini.bmp",
    "l12_leo.bmp",
    "l12_libra.bmp",
    "l12_pisces.bmp",
    "l12_rifle_place.png",
    "l12_saritarius.bmp",
    "l12_scorpio.bmp",
    "l12_virgo.bmp",
    "l13_bell.png",
    "l13_ret_cross.png",
    "l18_slight.png",
    "l18_vases.bmp",
    "l1_slight.png",
    "l20_clockAback.jpg",
    "l20_clockBback.jpg",
    "l20_clockCback.jpg",
    "l20_ventilator.bmp",
    "l22_acom_car.png",
    "l22_acom_chain.png",
    "l23_acom_faucet.png",
    "l23_acom_weight.png",
    "l24_bricks_floor.png",
    "l25_acom_truck.png",
    "l7_magnet.png",
    "ball_ud.png",
    "key2.png",
    "car.wav",
    "magnet_chain_move.wav",
    "magnet_chain_stop.wav",
    "ropecut.wav",
    "welding_torch.wav",
};

// `files` with a placeholder for each of `names` it lacks, copied from a file
// of the same ending.
void AddMissing(std::vector<SampleFile>& files, std::span<const std::string> names) {
    // The ending includes its dot. Each name needs one: without a dot rfind gives npos, and substr
    // then throws.
    auto ending = [](std::string_view name) { return name.substr(name.rfind('.')); };
    for (const std::string& name : names) {
        auto has = [&](const SampleFile& f) { return f.name == name; };
        // This also catches names that occur twice in `names`, as when two levels share an ambient
        // sound, because a placeholder added earlier is already in `files`.
        if (std::any_of(files.begin(), files.end(), has))
            continue;
        auto like = std::find_if(files.begin(), files.end(), [&](const SampleFile& f) {
            return ending(f.name) == ending(name);
        });
        // A name whose ending no file in the list has is passed over silently. That lets one list
        // of names, pictures and sounds mixed, be offered to both packs.
        if (like != files.end())
            files.push_back({name, like->bytes});
    }
}

// Builds a level with no set-up objects of its own, only numbered filler, so that whatever a test
// finds beyond the filler was added by the load.
LevelData FixtureLevel(const Room& room) {
    LevelData level;
    level.startX = 40;
    level.startY = 300;
    for (int m = 0; m < room.menus; ++m) {
        auto menu = std::make_unique<ActionMenu>();
        menu->AddItem("Use it", 1);
        level.menus.push_back(std::move(menu));
    }
    for (int p = 1; p <= room.parts; ++p) {
        LevelPartData part;
        part.background = "item_coin.png";
        part.walls = {{0, 440, 640, 480}};
        // With shortPart 1 and shortActors 5, part 1 gets 5 walls and the other parts keep 70. The
        // first set-up object in part 1 then becomes actor 6 instead of actor 71.
        const int actors = p == room.shortPart ? room.shortActors : room.actors;
        for (int a = 0; a < actors; ++a) {
            auto wall = std::make_unique<InvisibleWall>();
            // Each wall gets a rectangle of its own, one unit further right than the last, so a
            // comparison by rectangle notices walls that were lost, doubled or reordered.
            wall->SetRect(a, 0, a + 1, 1);
            part.actors.push_back(std::move(wall));
        }
        level.parts.push_back(std::move(part));
    }
    return level;
}

// The real game over fixture levels, with the ambient sounds in the sound
// pack; `leaveOut` files are missing from both packs.
struct SetUpGame {
    // Writes everything the game will read, so it has to finish before Start. `rooms` replaces the
    // default room for the levels it names; the other levels get Room{}.
    explicit SetUpGame(GameDriverOptions options = {}, std::map<int, Room> rooms = {})
        : game(options) {
        auto skip = [&options](std::string_view name) {
            return std::find(options.leaveOut.begin(), options.leaveOut.end(), name) !=
                   options.leaveOut.end();
        };
        // Names go in whether or not they are left out. The placeholders are added first and
        // `skip` filters at writing time, so a file named in `leaveOut` stays missing even though
        // it is listed here.
        std::vector<std::string> names(std::begin(kSetUpFiles), std::end(kSetUpFiles));
        for (const AmbientRow& row : AmbientRows()) {
            // A row has room for three sounds, and unused places are null.
            for (const char* name : row.sounds) {
                if (name)
                    names.push_back(name);
            }
        }
        std::vector<SampleFile> pictures = SharedSamplePictures();
        AddMissing(pictures, names);
        if (options.graphicsPack)
            WriteSamplePack(game.Dir() + "g.pk", pictures, skip);
        std::vector<SampleFile> sounds = SharedSampleSounds();
        AddMissing(sounds, names);
        if (options.soundPack)
            WriteSamplePack(game.Dir() + "s.pk", sounds, skip);
        for (int level = 1; level <= kLastLevel; ++level) {
            const auto found = rooms.find(level);
            WriteLevelFile(game.Dir() + "level" + std::to_string(level) + ".lvl",
                           FixtureLevel(found == rooms.end() ? Room{} : found->second));
        }
    }
    // Starting a new game also loads level 1, so a broken level 1 makes this false. Tests that
    // expect such a failure call the driver's own Start and then StartNewGame themselves.
    bool Start() { return game.Start() && game.Engine().StartNewGame() == 1; }
    GameEngine& Engine() { return game.Engine(); }
    // A fresh start of `level`, as after the previous level.
    int Load(int level) {
        Engine().UnloadLevel();
        return Engine().LoadLevel(level, 0);
    }

    GameDriver game;
};

// Keeps the table's order within the part, which is the order the objects are expected in. The
// pointers refer to the table's rows, not to copies.
std::vector<const SetUpRow*> RowsOfPart(int level, int part) {
    std::vector<const SetUpRow*> rows;
    for (const SetUpRow& row : SetUpRowsOf(level)) {
        if (row.part == part)
            rows.push_back(&row);
    }
    return rows;
}

// Turns a menu pointer into its place in the level's list, because a reload builds new objects and
// pointers cannot be compared across it. Gives -1 for an actor without a menu and -2 for a menu
// that is not in the list.
int MenuIndex(GameEngine& engine, const Actor& actor) {
    const ActionActor* usable = As<ActionActor>(actor);
    if (!usable || !usable->GetMenu())
        return -1;
    for (int m = 0; m < engine.Level().menus.GetCount(); ++m) {
        if (engine.Level().menus.At(m) == usable->GetMenu())
            return m;
    }
    return -2;
}

// The two lists run side by side: the nth part number belongs with the nth actor number. Both must
// match at the same place, so a part from one target and an actor from another do not count.
bool HasTarget(ActionActor& user, int part, int actor) {
    const ListNode<int32_t>* p = user.GetTargetPartList().GetHead();
    const ListNode<int32_t>* a = user.GetTargetActorList().GetHead();
    for (; p && a; p = p->GetNext(), a = a->GetNext()) {
        if (*p->GetData() == part && *a->GetData() == actor)
            return true;
    }
    return false;
}

// The name must match in full, including case.
bool HasItem(ActionActor& user, const std::string& name) {
    for (const std::string& item : user.GetItemConList()) {
        if (item == name)
            return true;
    }
    return false;
}

// What a level's parts hold, actor by actor.
struct Held {
    // The values are plain copies, so a snapshot stays usable after the level it describes is
    // unloaded. The defaulted comparison takes in every field, so a field added here is compared
    // as well.
    int type, kind, level, part, menu;
    Rect rect;
    friend bool operator==(const Held&, const Held&) = default;
};

// One inner vector per part, empty parts included, so the outer index is the part number less one.
std::vector<std::vector<Held>> HeldBy(GameEngine& engine) {
    std::vector<std::vector<Held>> parts;
    for (int p = 0; p < engine.Level().partCount; ++p) {
        std::vector<Held>& held = parts.emplace_back();
        for (Actor& a : engine.Level().actors[p]) {
            held.push_back({a.GetType(), static_cast<int>(a.GetKind()), a.GetLevel(),
                            a.GetLevelPart(), MenuIndex(engine, a), a.GetRect()});
        }
    }
    return parts;
}

// In level 5, rows 3 and 4 belong to part 1 and rows 1, 2 and 5 to part 2. Part 1 must then hold
// 72 actors and part 2 must hold 73, with row 5 last at index 72.
TEST(LevelSetUp, EveryLevelAppendsItsObjectsInTableOrderWithMenusAndTargets) {
    SetUpGame game;
    ASSERT_TRUE(game.Start()) << game.game.LogText();
    GameEngine& engine = game.Engine();
    const Room room;
    for (int level = 1; level <= kLastLevel; ++level) {
        ASSERT_EQ(game.Load(level), 1) << level << "\n" << game.game.LogText();
        // Declared outside the loop over parts so that one count runs through the whole level.
        // Nothing here changes it directly; it is handed to CreateSaveFileActor for each object.
        int windows = 0;  // as a saved game counts them, parts in order
        for (int p = 1; p <= room.parts; ++p) {
            const std::vector<const SetUpRow*> rows = RowsOfPart(level, p);
            NodeList<Actor>& list = engine.Level().actors[p - 1];
            // Fatal on purpose: the indexing below relies on the list being exactly this long.
            ASSERT_EQ(list.GetCount(), room.actors + static_cast<int>(rows.size()))
                << level << "/" << p;
            for (size_t k = 0; k < rows.size(); ++k) {
                const SetUpRow& row = *rows[k];
                const int position = room.actors + static_cast<int>(k);  // 0-based
                Actor& object = *list.At(position);
                const std::string where = std::to_string(level) + "#" + std::to_string(row.number);
                // The class a saved game makes in its place is the one the set-up made.
                std::unique_ptr<Actor> saved =
                    CreateSaveFileActor(object.GetType(), level, p - 1, position, windows);
                ASSERT_NE(saved, nullptr) << where;
                EXPECT_EQ(saved->GetKind(), object.GetKind()) << where;
                EXPECT_EQ(object.GetLevel(), level) << where;
                EXPECT_EQ(object.GetLevelPart(), p) << where;
                if (row.rect) {
                    EXPECT_EQ(object.GetRect(), *row.rect) << where;
                }
                ActionActor* user = As<ActionActor>(object);
                switch (row.menu) {
                    case SetUpMenu::None:
                        EXPECT_TRUE(!user || !user->GetMenu()) << where;
                        break;
                    case SetUpMenu::OwnId:
                        ASSERT_NE(user, nullptr) << where;
                        // Checked apart from the next line, since equality alone would also hold
                        // if both sides were null.
                        EXPECT_NE(user->GetMenu(), nullptr) << where;
                        EXPECT_EQ(user->GetMenu(), engine.Level().menus.At(user->GetMenuID() - 1))
                            << where;
                        break;
                    case SetUpMenu::Number:
                        ASSERT_NE(user, nullptr) << where;
                        // The row fixes the number whatever the object's own id is: menuNumber 5
                        // means index 4 of the list.
                        EXPECT_EQ(user->GetMenu(), engine.Level().menus.At(row.menuNumber - 1))
                            << where;
                        break;
                }
                if (row.target.part > 0) {
                    // A row may aim an object at itself. The target number then depends on where
                    // the object landed: index 72 is actor 73.
                    const int actor = row.target.actor == SetUpTarget::kOwnPosition
                                          ? position + 1
                                          : row.target.actor;
                    EXPECT_TRUE(HasTarget(*user, row.target.part, actor)) << where;
                }
                if (row.item) {
                    EXPECT_TRUE(HasItem(*user, row.item)) << where;
                }
            }
        }
        const AmbientRow* ambient = AmbientFor(level);
        const std::array<int, 3>& ids = engine.Level().ambientSoundID;
        for (size_t s = 0; s < ids.size(); ++s) {
            // An id of 0 or more means a loaded sound. A level without an ambient row must have
            // none in any of the three places.
            EXPECT_EQ(ids[s] >= 0, ambient && ambient->sounds[s] != nullptr) << level << "/" << s;
        }
        if (ambient) {
            EXPECT_EQ(engine.Level().ambientLoop, ambient->mode == AmbientMode::Loop) << level;
        }
    }
}

// Loading a save must not run the object set-up a second time. Level 1 has two rows in part 1, so
// that part holds 72 actors before and after; a second set-up would make it 74 and fail the size
// check.
TEST(LevelSetUp, AGameSavedInEveryLevelLoadsBackTheSameObjectsAndOnlyTheSounds) {
    SetUpGame game;
    ASSERT_TRUE(game.Start()) << game.game.LogText();
    GameEngine& engine = game.Engine();
    engine.SetSelectedSaveSlot(3);
    for (int level = 1; level <= kLastLevel; ++level) {
        ASSERT_EQ(game.Load(level), 1) << level << "\n" << game.game.LogText();
        const std::vector<std::vector<Held>> before = HeldBy(engine);
        const std::array<int, 3> soundsBefore = engine.Level().ambientSoundID;
        const int loopBefore = engine.Level().ambientLoop;
        ASSERT_EQ(engine.SaveGame(), 1) << level;
        // Unloading first makes sure that what is compared afterwards was built by LoadGame and is
        // not left over from the running level.
        engine.UnloadLevel();
        ASSERT_EQ(engine.LoadGame(), 1) << level << "\n" << game.game.LogText();
        const std::vector<std::vector<Held>> after = HeldBy(engine);
        ASSERT_EQ(after.size(), before.size()) << level;
        for (size_t p = 0; p < before.size(); ++p) {
            ASSERT_EQ(after[p].size(), before[p].size()) << level << "/" << p + 1;
            for (size_t a = 0; a < before[p].size(); ++a) {
                EXPECT_EQ(after[p][a], before[p][a]) << level << "/" << p + 1 << "/" << a + 1;
            }
        }
        for (size_t s = 0; s < soundsBefore.size(); ++s) {
            // Only whether a sound is present is compared, because the id itself may differ after
            // a reload.
            EXPECT_EQ(engine.Level().ambientSoundID[s] >= 0, soundsBefore[s] >= 0) << level;
        }
        EXPECT_EQ(engine.Level().ambientLoop, loopBefore) << level;
    }
}

TEST(LevelSetUp, WithSoundOffTheObjectsComeButNoAmbientSound) {
    SetUpGame game(GameDriverOptions().NoSoundDevice());
    ASSERT_TRUE(game.Start()) << game.game.LogText();
    ASSERT_FALSE(game.Engine().IsSoundOn());
    for (const AmbientRow& ambient : AmbientRows()) {
        ASSERT_EQ(game.Load(ambient.level), 1) << ambient.level;
        EXPECT_EQ(game.Engine().Level().ambientSoundID, (std::array<int, 3>{-1, -1, -1}));
        EXPECT_EQ(game.Engine().Level().ambientLoop, 0);
        int made = 0;
        // Each part holds 70 filler walls, so the surplus is what the set-up made. In level 8
        // parts 1 and 2 have one object more each, which gives 2, the number of its rows.
        for (int p = 0; p < game.Engine().Level().partCount; ++p)
            made += game.Engine().Level().actors[p].GetCount() - Room{}.actors;
        EXPECT_EQ(made, static_cast<int>(SetUpRowsOf(ambient.level).size())) << ambient.level;
    }
}

// Each case spoils one thing, a file, the menus, the parts or the actors, and expects the load to
// return 0 with the given line in the log exactly once.
TEST(LevelSetUp, EachFailureFailsTheLoadWithItsLine) {
    struct Case {
        int level;
        Room room;
        std::vector<std::string> missing;  // files left out of the packs
        const char* line;                  // "": the load fails without a line of its own
    };
    // Short parts work by moving the set-up objects forward. In level 1, 5 walls and two objects
    // make 7 actors, so target 12 does not exist. With only 4 menus in level 4, the first two rows
    // still find their own and the third fails on menu 5.
    const Case cases[] = {
        {1, {}, {"l1_slight.png"}, "Actor SetUp failed.\n"},
        {1, {}, {"l1_bridge.png"}, "pActor SetUp failed.\n"},
        {1, {}, {"l1_snd.wav"}, "Sound load failed: 'l1_snd.wav'\n"},
        // The lamps (actor 6) name actor 12 of part 1.
        {1, {.shortPart = 1, .shortActors = 5}, {}, "Actor(1,6) target not found.\n"},
        {2, {.menus = 0}, {}, "pMenu NULL.\n"},
        {3, {.menus = 0}, {}, "pMenu NULL.\n"},
        {4, {.menus = 0}, {}, "Menu no found.\n"},
        // The gas takes menu 5 whatever its own id.
        {4, {.menus = 4}, {}, "Menu not found.\n"},
        {12, {.menus = 0}, {}, "Menu not found.\n"},
        {8, {}, {"l8_snd3.wav"}, ""},
        {8, {}, {"l8_snd1.wav"}, ""},
        {10, {.parts = 3}, {}, "Level part 4 not found.\n"},
        // The bow shots (actors 6 to 8) name actors 10 to 12 of part 1.
        {20, {.shortPart = 1, .shortActors = 5}, {}, "Actor(1,6) target not found.\n"},
        // And in level 25 actors 52 to 55 of part 6.
        {25, {.shortPart = 6, .shortActors = 40}, {}, "Actor(6,41) target not found.\n"},
    };
    for (const Case& c : cases) {
        GameDriverOptions options;
        for (const std::string& name : c.missing)
            options.LeaveOut(name);
        // A new game for each case, since packs and level files are written in the constructor and
        // differ from case to case.
        SetUpGame game(options, {{c.level, c.room}});
        // The driver's Start, not the wrapper's, which would start the new game too and hide the
        // result checked below.
        ASSERT_TRUE(game.game.Start());
        // Level 1 fails as the new game loads it; the others after a good start.
        if (c.level == 1) {
            EXPECT_EQ(game.Engine().StartNewGame(), 0) << c.line;
        } else {
            ASSERT_EQ(game.Engine().StartNewGame(), 1) << game.game.LogText();
            EXPECT_EQ(game.Load(c.level), 0) << c.level << " " << c.line;
        }
        const std::string log = game.game.LogText();
        // Keeps only the last load. For levels other than 1 the log also holds the good load of
        // level 1, whose success line would spoil the next check.
        const std::string tail = log.substr(log.rfind("Opening the level file...\n"));
        EXPECT_EQ(tail.find("Loading level OK.\n"), std::string::npos) << c.line;
        if (*c.line) {
            const size_t at = tail.find(c.line);
            EXPECT_NE(at, std::string::npos) << c.level << ": " << c.line << "\n" << tail;
            // Looks for a second copy. If the line was not found at all, at + 1 wraps round to 0
            // and the search simply runs over the whole tail again.
            EXPECT_EQ(tail.find(c.line, at + 1), std::string::npos) << c.line;
        }
    }
}

// The texts differ from row to row in capitals, full stops and even typing slips, and are compared
// exactly. Making them uniform in the table breaks this test.
TEST(LevelSetUp, OutOfMemoryLinesKeepTheirSpelling) {
    struct Case {
        int level, number;
        const char* line;
    };
    const Case cases[] = {
        {1, 1, "pActor is NULL. Out of Memory!\n"},
        {1, 2, "pActor is NULL. Out of memory.\n"},
        {2, 1, "Out of Memory.\n"},
        {2, 2, "Out of Memory\n"},
        {5, 5, "Ou tof Memory.\n"},
        {7, 3, "Out of Memory.\n"},
        {8, 1, "Out of Memory.\n"},
        {8, 2, "Out of memory.\n"},
        {9, 1, "Out of memory.\n"},
        {22, 3, "Out of memory\n"},
        {22, 4, "Out of memory.\n"},
        {25, 5, "Out of memory.\n"},
        {25, 6, "Ou of memory.\n"},
    };
    for (const Case& c : cases) {
        const std::span<const SetUpRow> rows = SetUpRowsOf(c.level);
        // Must be fatal, as indexing a span past its end is undefined.
        ASSERT_GE(static_cast<int>(rows.size()), c.number);
        EXPECT_STREQ(rows[static_cast<size_t>(c.number - 1)].outOfMemory, c.line)
            << c.level << "#" << c.number;
    }
    for (const SetUpRow& row : SetUpRows()) {
        EXPECT_NE(row.outOfMemory, nullptr) << row.level << "#" << row.number;
        // The two fields go together: a row has a line for a missing menu exactly when it asks for
        // a menu.
        EXPECT_EQ(row.menuMissing != nullptr, row.menu != SetUpMenu::None)
            << row.level << "#" << row.number;
    }
}

// Walks the rows in table order and asks the registry for the next window at each one that makes a
// window. The names must agree in step, so reordering rows on one side only fails here.
TEST(LevelSetUp, ThePuzzleWindowsComeFromTheRegistryInTableOrder) {
    for (int level = 1; level <= kLastLevel; ++level) {
        // `windows` is the running count given to the registry and is not changed here directly;
        // `made` counts the window rows and only matters when it stays 0.
        int windows = 0, made = 0;
        for (const SetUpRow& row : SetUpRowsOf(level)) {
            if (!row.type->window)
                continue;
            ++made;
            const PuzzleEntry* entry = NextPuzzleEntry(level, windows);
            ASSERT_NE(entry, nullptr) << level << "#" << row.number;
            EXPECT_STREQ(entry->name, row.type->name) << level << "#" << row.number;
        }
        // A level whose set-up makes no window has none in the registry.
        if (made == 0) {
            EXPECT_EQ(NextPuzzleEntry(level, windows), nullptr) << level;
        }
    }
}

TEST(LevelSetUp, TheAmbientSoundsLoopOrPlayEveryTwentyFiveSeconds) {
    SetUpGame game;
    ASSERT_TRUE(game.Start());
    GameEngine& engine = game.Engine();
    SoundEngine& sfx = *engine.GetSoundEngine();
    // Level 2 loops its sound from the first frame of play.
    ASSERT_EQ(game.Load(2), 1);
    engine.SetGameState(game_state::kPlaying);
    game.game.Step(3);
    EXPECT_TRUE(sfx.IsPlaying(engine.Level().ambientSoundID[0]));
    // Level 8 plays one of its three once the timer passes 25 seconds.
    ASSERT_EQ(game.Load(8), 1);
    engine.SetGameState(game_state::kPlaying);
    // Read after the load, because the ids belong to the level now loaded. The copy is what the
    // check below looks through.
    const std::array<int, 3> ids = engine.Level().ambientSoundID;
    // Which of the three sounds gets played is left open, so any of them counts.
    auto anyPlaying = [&] {
        return std::any_of(ids.begin(), ids.end(), [&](int id) { return sfx.IsPlaying(id); });
    };
    // At 20 seconds all three must still be silent, so a timer that fires early fails here. The
    // sound then has to begin before the wait below gives up.
    game.game.StepSeconds(20.0);
    EXPECT_FALSE(anyPlaying());
    EXPECT_TRUE(game.game.StepUntil(anyPlaying, 30 * 8));
}

// The ambient table and the first ten levels' set-up rows as the game fixes
// them: the sounds and their mode, and each object's class, level, menu and part.
TEST(LevelSetUp, TheTablesHoldTheGamesAmbientSoundsAndFirstSetUpRows) {
    struct AmbientCase {
        int level;
        std::array<const char*, 3> sounds;
        AmbientMode mode;
    };
    constexpr AmbientMode loop = AmbientMode::Loop, once = AmbientMode::Once,
                          three = AmbientMode::OnceOneOfThree;
    // Places not named in a row are null. A level not listed, such as 6 or 9, is expected to have
    // no ambient row at all.
    const AmbientCase ambients[] = {
        {1, {"l1_snd.wav"}, once},
        {2, {"l2_snd.wav"}, loop},
        {3, {"l3_snd.wav"}, loop},
        {4, {"l4_snd.wav"}, loop},
        {5, {"l5_snd.wav"}, loop},
        {7, {"l4_snd.wav"}, loop},
        {8, {"l8_snd1.wav", "l8_snd2.wav", "l8_snd3.wav"}, three},
        {12, {"l5_snd.wav"}, loop},
        {13, {"l13_snd1.wav", "l13_snd2.wav", "l13_snd3.wav"}, three},
        {14, {"l14_snd.wav"}, loop},
        {15, {"l15_snd.wav"}, loop},
        {17, {"l2_snd.wav"}, loop},
        {18, {"l18_snd.wav"}, loop},
        {21, {"l3_snd.wav"}, loop},
        {22, {"l1_snd.wav", "l22_snd.wav", "l8_snd2.wav"}, three},
        {23, {"l14_snd.wav"}, loop},
        {24, {"l13_snd1.wav", "l13_snd2.wav", "l13_snd3.wav"}, three},
        {25, {"l5_snd.wav"}, loop},
    };
    for (int level = 1; level <= kLastLevel; ++level) {
        const auto c = std::find_if(std::begin(ambients), std::end(ambients),
                                    [&](const AmbientCase& a) { return a.level == level; });
        const AmbientRow* row = AmbientFor(level);
        if (c == std::end(ambients)) {
            EXPECT_EQ(row, nullptr) << level;
            continue;
        }
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->mode, c->mode) << level;
        // A std::string must not be built from a null pointer, so an unused place is turned into
        // an empty string on both sides before comparing.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(std::string(row->sounds[i] ? row->sounds[i] : ""),
                      std::string(c->sounds[i] ? c->sounds[i] : ""))
                << level << "/" << i;
    }

    struct RowCase {
        int level;
        int number;
        const char* type;
        int levelSet;  // 0: not set
        SetUpMenu menu;
        int menuNumber;
        int part;
    };
    constexpr SetUpMenu none = SetUpMenu::None, own = SetUpMenu::OwnId, nth = SetUpMenu::Number;
    // Rows are grouped by level and numbered from 1 within it. Level 6 has no entry, which the
    // count below turns into the demand that its set-up is empty.
    const RowCase rows[] = {
        {1, 1, "Lamps", 0, none, 0, 1},
        {1, 2, "MetalBridge", 0, own, 0, 1},
        {2, 1, "TrophyPuzzle", 0, own, 0, 2},
        {2, 2, "Fire", 0, none, 0, 1},
        {3, 1, "CodedDoorPuzzle", 3, own, 0, 1},
        {3, 2, "RotatePiecesPuzzle", 0, own, 0, 2},
        {4, 1, "MysticStonesPuzzle", 0, own, 0, 2},
        {4, 2, "DoorExplosion", 0, own, 0, 2},
        {4, 3, "GasClouds", 0, nth, 5, 1},
        {5, 1, "CubeNumbersPuzzle", 0, own, 0, 2},
        {5, 2, "SwitchCubeLevel5", 0, own, 0, 2},
        {5, 3, "GravelHole", 0, none, 0, 1},
        {5, 4, "LadderPlace", 5, own, 0, 1},
        {5, 5, "SafePuzzle", 5, own, 0, 2},
        {7, 1, "RopeLadder", 0, none, 0, 1},
        {7, 2, "GravelPile", 7, own, 0, 2},
        {7, 3, "Magnet", 0, own, 0, 1},
        {8, 1, "FlagsPuzzle", 0, own, 0, 2},
        {8, 2, "Water", 0, none, 0, 1},
        {9, 1, "BigBall", 0, none, 0, 2},
        {10, 1, "WordPuzzle", 0, own, 0, 1},
        {10, 2, "LightSwitches", 0, none, 0, 3},
        {10, 3, "SlidingDoor", 0, none, 0, 2},
        {10, 4, "Gun", 0, own, 0, 4},
        {10, 5, "MeltingIce", 0, own, 0, 4},
    };
    // The loop after this one sees only the rows listed above, so an additional row in the game's
    // table would pass unnoticed without this count.
    for (int level = 1; level <= 10; ++level) {
        const auto count = std::count_if(std::begin(rows), std::end(rows),
                                         [&](const RowCase& r) { return r.level == level; });
        EXPECT_EQ(SetUpRowsOf(level).size(), static_cast<size_t>(count)) << level;
    }
    for (const RowCase& c : rows) {
        const std::span<const SetUpRow> of = SetUpRowsOf(c.level);
        ASSERT_GE(of.size(), static_cast<size_t>(c.number)) << c.level << "#" << c.number;
        // Row numbers start at 1, so number 3 is at index 2. The check of row.number that follows
        // makes sure the table itself is numbered without gaps.
        const SetUpRow& row = of[static_cast<size_t>(c.number - 1)];
        const std::string where = std::to_string(c.level) + "#" + std::to_string(c.number);
        EXPECT_EQ(row.number, c.number) << where;
        EXPECT_STREQ(row.type->name, c.type) << where;
        EXPECT_EQ(row.levelSet, c.levelSet) << where;
        EXPECT_EQ(row.menu, c.menu) << where;
        // The number has a meaning only for this kind of menu; for the others the 0 in the list is
        // a filler and is not compared.
        if (c.menu == nth) {
            EXPECT_EQ(row.menuNumber, c.menuNumber) << where;
        }
        EXPECT_EQ(row.part, c.part) << where;
    }
}

}  // namespace
}  // namespace tavrel
