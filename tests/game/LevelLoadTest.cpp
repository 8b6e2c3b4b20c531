/*
 * Checks that level files load, restore and unload correctly, and that damaged ones are refused
 * with the right log line. Most tests build a LevelData in memory, sometimes spoil it, write it
 * over a level's file in the game's directory, unload the current level and then call LoadLevel().
 * Success is read from the engine's Level(), failure from a result of 0 and from the log. The log
 * keeps growing over a test, so its length is noted before a load to look at the new lines alone.
 * The LevelStart tests go through the main menu instead and drive the game with clicks, keys and
 * frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "actors/ToggleActor.h"
#include "engine/ActorFactory.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/GraphicsEngine.h"
#include "platform/Surface.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

namespace at = ActorType;

// An actor of any type id, for files the game must refuse.
class AnyType : public Actor {
  public:
    // Overwrites the inherited type id, so that a file can carry ids such as 400 for which no
    // actor can be built.
    explicit AnyType(int type) { type_ = type; }
    void Touch(Actor*, FrameTimer*) override {}
};

// Gives the actor a box of 20 by 20 whatever the size of its picture. The concrete type is
// returned so that the caller can set the fields of that class before moving the actor into a
// part's list.
template <class T>
std::unique_ptr<T> Placed(int left, int top, const char* picture) {
    auto actor = std::make_unique<T>();
    actor->SetRect(left, top, left + 20, top + 20);
    actor->SetBitmapName(picture);
    return actor;
}

// Two small rooms with one of each built class; small pictures keep the
// truncation sweep quick.
LevelData SmallLevel() {
    // Other tests rely on the positions used here. The chest is actors[1] of the first part and
    // the toggle actor is actors[1] of the second; the second part holds five actors, and there is
    // one menu. Adding or reordering actors shifts the targets and the Actor(part,number) log
    // lines expected below.
    LevelData level;
    level.startX = 40;
    level.startY = 300;
    auto menu = std::make_unique<ActionMenu>();
    menu->AddItem("Use an item", 1);
    menu->AddItem("Look at it", 1);
    level.menus.push_back(std::move(menu));
    for (int p = 0; p < 2; ++p) {
        LevelPartData part;
        part.background = "item_coin.png";
        // Given as left, top, right, bottom. The second wall starts at 300 in the first room and
        // at 301 in the second, so the two rooms differ.
        part.walls = {{0, 440, 640, 480}, {300 + p, 200, 320, 260}};
        level.parts.push_back(std::move(part));
    }
    auto& first = level.parts[0].actors;
    auto key = Placed<Item>(100, 420, "item_key.png");
    key->SetName("Key");
    key->SetCaption("A key");
    first.push_back(std::move(key));
    auto chest = Placed<ActionActor>(200, 400, "chest.png");
    // Menu ids count from one, so 1 is the menu at menus[0], and 0 is left to mean no menu.
    chest->SetMenuID(1);
    chest->AddItemCon("Key");
    // Part first, then actor, both counted from one: this is the toggle actor, second in part two.
    chest->AddTarget(2, 2);
    chest->SetHasMessage(1);
    chest->SetMessage("Locked.");
    first.push_back(std::move(chest));
    auto pad = Placed<Teleport>(560, 400, "tele_pad.png");
    // Leads to the first actor of part two, the teleport destination.
    pad->AddTarget(2, 1);
    first.push_back(std::move(pad));
    auto& second = level.parts[1].actors;
    second.push_back(Placed<TeleportDest>(40, 400, "tele_dest.png"));
    second.push_back(Placed<ToggleActor>(100, 400, "chest.png"));
    second.push_back(Placed<Hazard>(150, 400, "item_coin.png"));
    second.push_back(Placed<MovingHazard>(200, 400, "item_coin.png"));
    auto holder = Placed<ItemHolder>(250, 400, "chest.png");
    holder->SetItemName("Coin");
    second.push_back(std::move(holder));
    return level;
}

// Every test starts inside a new game with level 1 loaded, which is why a test that loads another
// level itself calls UnloadLevel() first.
class LevelLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_EQ(engine().StartNewGame(), 1) << game_.LogText();
    }
    GameEngine& engine() { return game_.Engine(); }
    GraphicsEngine& gfx() { return *engine().GetGraphicsEngine(); }
    std::string LevelPath(int level) const {
        // The file name is appended directly, so Dir() has to end with a separator.
        return game_.Dir() + "level" + std::to_string(level) + ".lvl";
    }
    // Writes just the first `size` bytes, which is how a file cut short is made. The stream is a
    // temporary, so the file is flushed and closed when the statement ends, before a load can read
    // it.
    void WriteBytes(int level, const std::vector<uint8_t>& bytes, size_t size) {
        std::ofstream(LevelPath(level), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    void Write(int level, const LevelData& data) {
        ASSERT_TRUE(WriteLevelFile(LevelPath(level), data));
    }
    // The log written since `from`.
    std::string LogSince(size_t from) const { return game_.LogText().substr(from); }

    GameDriver game_;
};

TEST_F(LevelLoadTest, NewGameLoadsLevelOneWithItsRoomMenusAndHero) {
    EXPECT_EQ(engine().Level().number, 1);
    EXPECT_EQ(engine().Level().part, 0);
    ASSERT_EQ(engine().Level().partCount, 1);
    EXPECT_GE(engine().Level().partSurfID[0], 0);
    // A part that the level does not have keeps -1 in place of a picture id.
    EXPECT_EQ(engine().Level().partSurfID[1], -1);

    // Walls are stored x1, x2, y1, y2 and kept left, top, right, bottom.
    std::vector<Rect> walls;
    for (const Rect& r : engine().Level().walls[0])
        walls.push_back(r);
    // Built afresh in memory, this is the expected content that the loaded level is compared with.
    const LevelData sample = SampleLevel(1);
    ASSERT_EQ(walls.size(), sample.parts[0].walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(walls[i].left, sample.parts[0].walls[i].left);
        EXPECT_EQ(walls[i].top, sample.parts[0].walls[i].top);
        EXPECT_EQ(walls[i].right, sample.parts[0].walls[i].right);
        EXPECT_EQ(walls[i].bottom, sample.parts[0].walls[i].bottom);
    }

    std::vector<int> types;
    for (Actor& a : engine().Level().actors[0]) {
        types.push_back(a.GetType());
        EXPECT_EQ(a.GetLevel(), 1);
        // Actors keep their part counted from one while Level().part counts from zero, so the list
        // at index 0 holds actors of part 1.
        EXPECT_EQ(a.GetLevelPart(), 1);
        // A picture is loaded exactly when the actor names one; an actor without a picture name
        // keeps a negative surface id.
        EXPECT_EQ(a.GetSurface() >= 0, !a.GetBitmapName().empty());
    }
    // The file's actors, then what the level's set-up appends to the part.
    std::vector<int> expected;
    for (const auto& a : sample.parts[0].actors)
        expected.push_back(a->GetType());
    // These come after the file's own actors, so the positions that targets in the file refer to
    // stay valid. Their order matters too, as the two lists are compared element by element.
    expected.push_back(at::Lamps);
    expected.push_back(at::MetalBridge);
    EXPECT_EQ(types, expected);
    // Every usable object with a menu id has that menu.
    ASSERT_EQ(engine().Level().menus.GetCount(), static_cast<int>(sample.menus.size()));
    int linked = 0;
    for (Actor& a : engine().Level().actors[0]) {
        if (!a.HasActionMenu())
            continue;
        // The cast depends on the HasActionMenu() check above, which lets through just the actors
        // that carry a menu id.
        auto& user = static_cast<ActionActor&>(a);
        if (user.GetMenuID() <= 0) {
            EXPECT_EQ(user.GetMenu(), nullptr);
            continue;
        }
        EXPECT_EQ(user.GetMenu(), engine().Level().menus.At(user.GetMenuID() - 1));
        ++linked;
    }
    // Without this the loop would also pass if no actor had a menu at all.
    EXPECT_GE(linked, 1);

    const Rect hero = engine().GetPlayer()->GetRect();
    EXPECT_EQ(hero.left, sample.startX);
    EXPECT_EQ(hero.top, sample.startY);
    // The file gives the hero's top left corner alone; his box is 17 wide and 30 high from there.
    EXPECT_EQ(hero.right, sample.startX + 17);
    EXPECT_EQ(hero.bottom, sample.startY + 30);
    EXPECT_EQ(engine().GetPlayer()->GetEnergy(), 100.0f);
    EXPECT_EQ(engine().IsEnteringLevel(), 1);
    if (engine().IsHelpAvailable()) {
        EXPECT_EQ(engine().GetBanner().text, "Press F1 for help");
    }

    const std::string log = game_.LogText();
    const size_t loading = log.find("Loading level...\n");
    const size_t opening = log.find("Opening the level file...\n");
    const size_t ok = log.find("Loading level OK.\n");
    // Only `ok` needs a check against npos. As npos is the largest size_t, a missing earlier line
    // would make one of the two comparisons below fail.
    ASSERT_NE(ok, std::string::npos);
    EXPECT_LT(loading, opening);
    EXPECT_LT(opening, ok);
}

TEST(LevelStart, NewGameFromTheMenuAndTheLoadLevelStateBothPlay) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(game.Engine().Level().number, 1);
    // The load-level state, as after a game over: the level loads afresh.
    game.Engine().SetGameState(game_state::kLoadLevel);
    game.Step();
    EXPECT_EQ(game.State(), game_state::kPlaying);
    const std::string log = game.LogText();
    // The second search starts one character past the first hit, so it succeeds only if the line
    // was logged twice: once for the new game and once for the load-level state.
    EXPECT_NE(log.find("Loading level OK.\n", log.find("Loading level OK.\n") + 1),
              std::string::npos);
    EXPECT_FALSE(game.Quit());
}

TEST(LevelStart, TheHeroWalksFromTheStartOntoTheExitPad) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    // The pad is looked up by type, so the test does not depend on where the sample level puts it.
    Rect pad{};
    for (Actor& a : game.Engine().Level().actors[0]) {
        if (a.GetType() == ActorType::Teleport)
            pad = a.GetRect();
    }
    game.StepSeconds(3.0);  // the entering effect
    game.HoldKey(DIK_RIGHT);
    bool onPad = false;
    // The limit of 600 steps ends the test with a failure, not an endless loop, if something
    // blocks the hero.
    for (int frame = 0; frame < 30 * 20 && !onPad && game.State() == game_state::kPlaying;
         ++frame) {
        game.Step();
        const Rect h = game.Engine().GetPlayer()->GetRect();
        onPad = h.left >= pad.left && h.right <= pad.right && h.top >= pad.top &&
                h.bottom <= pad.bottom;
    }
    // Reaching the pad can complete the level before the hero's box is seen wholly inside it, so
    // either outcome counts.
    EXPECT_TRUE(onPad || game.State() == game_state::kLevelCompleted)
        << game.Engine().GetPlayer()->GetRect().left;
}

TEST_F(LevelLoadTest, EverySampleLevelLoadsAndUnloadsItsPictures) {
    engine().UnloadLevel();
    // The puzzle windows' buttons are shared by every window and stay loaded
    // once the first window has loaded them.
    auto countLevelPictures = [this] {
        int n = 0;
        for (SurfID id = 0; id <= gfx().GetLastId(); ++id) {
            const Surface* s = gfx().FindSurface(id);
            // The whole condition is a bool and adds 0 or 1. FindSurface() gives null for an id
            // not in use, which is why the pointer is tested before the names.
            n += s && s->GetName() != "ok.png" && s->GetName() != "goback.png" &&
                 s->GetName() != "select.png";
        }
        return n;
    };
    for (int level = 1; level <= 25; ++level) {
        // Counted while no level is loaded, so the same number has to come back after
        // UnloadLevel(). A picture that a level fails to release shows up at that level.
        const int before = countLevelPictures();
        ASSERT_EQ(engine().LoadLevel(level, 0), 1) << level << "\n" << game_.LogText();
        EXPECT_EQ(engine().Level().partCount, static_cast<int>(SampleLevel(level).parts.size()));
        EXPECT_GT(countLevelPictures(), before);
        // Every part but the last leads on to the next; the last one's pad ends the level.
        for (int p = 0; p < engine().Level().partCount; ++p) {
            int pads = 0;
            for (Actor& a : engine().Level().actors[p]) {
                if (a.GetType() != at::Teleport)
                    continue;
                ++pads;
                auto& pad = static_cast<Teleport&>(a);
                const bool last = p + 1 == engine().Level().partCount;
                ASSERT_EQ(pad.GetTargetPartList().GetCount(), last ? 0 : 1);
                if (!last) {
                    // The target lists count parts and actors from one and ActorAt() counts from
                    // zero, hence the two subtractions.
                    Actor* dest = engine().Level().ActorAt(*pad.GetTargetPartList().At(0) - 1,
                                                           *pad.GetTargetActorList().At(0) - 1);
                    ASSERT_NE(dest, nullptr);
                    EXPECT_EQ(dest->GetType(), at::TeleportDest);
                }
            }
            EXPECT_EQ(pads, 1);
        }
        engine().UnloadLevel();
        EXPECT_EQ(countLevelPictures(), before) << level;
        EXPECT_EQ(engine().Level().partCount, 0);
        EXPECT_EQ(engine().Level().menus.GetCount(), 0);
        // Goes through all six part slots, not just those the level used, since partCount is
        // already back to 0 here.
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(engine().Level().actors[p].GetCount(), 0);
            EXPECT_EQ(engine().Level().walls[p].GetCount(), 0);
            EXPECT_EQ(engine().Level().partSurfID[p], -1);
        }
    }
    // What is left for the shut-down to kill is what the screens and the hero hold.
    const int left = gfx().GetSurfaceCount();
    engine().Shutdown();
    // The leading newline ties the number to the start of its line; without it, a count of 5 would
    // also be found in a line that says 15.
    EXPECT_NE(game_.LogText().find("\n" + std::to_string(left) + " surface(s) killed."),
              std::string::npos)
        << game_.LogText();
}

TEST_F(LevelLoadTest, LoadingALevelAgainStartsItAfresh) {
    Write(test::kOwnRoomsLevel, SmallLevel());
    engine().UnloadLevel();
    ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 1) << game_.LogText();
    // Position (0, 0) is the key of SmallLevel(), which is what makes the cast to Item valid.
    // Taking it and lowering the hero's energy leave two traces that a fresh load must wipe out.
    static_cast<Item*>(engine().Level().ActorAt(0, 0))->SetTaken();
    engine().GetPlayer()->SetEnergy(20.0f);
    engine().UnloadLevel();
    ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 1);
    EXPECT_EQ(static_cast<Item*>(engine().Level().ActorAt(0, 0))->IsTaken(), 0);
    EXPECT_EQ(engine().GetPlayer()->GetEnergy(), 100.0f);
    // Five and not ten: the second load does not add its actors to those of the first.
    EXPECT_EQ(engine().Level().actors[1].GetCount(), 5);
}

TEST_F(LevelLoadTest, RestoringKeepsOnlyTheRoomsOfTheFile) {
    Write(test::kOwnRoomsLevel, SmallLevel());
    engine().UnloadLevel();
    // With 1 as the second argument the backgrounds and walls are read as usual, but menus and
    // actors stay empty and the entering effect does not start.
    ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 1), 1) << game_.LogText();
    EXPECT_EQ(engine().Level().partCount, 2);
    EXPECT_EQ(engine().Level().walls[1].GetCount(), 2);
    EXPECT_GE(engine().Level().partSurfID[1], 0);
    EXPECT_EQ(engine().Level().menus.GetCount(), 0);
    EXPECT_EQ(engine().Level().actors[0].GetCount(), 0);
    EXPECT_EQ(engine().Level().actors[1].GetCount(), 0);
    EXPECT_EQ(engine().IsEnteringLevel(), 0);
}

// A level-file id whose class is still to come (the id with no class at all
// once every class stands).
int UnbuiltLevelFileType() {
    // Takes the first id that the level-file table accepts but the factory builds nothing for.
    for (int id = 1; id <= at::Last; ++id) {
        if (IsLevelFileType(id) && !CreateLevelFileActor(id))
            return id;
    }
    // The case that calls this then repeats the one with 27, and both expect the same log line.
    return 27;
}

TEST_F(LevelLoadTest, BadLevelFilesFailWithTheirLine) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and work on the
        // LevelData they are given.
        void (*spoil)(LevelData&);
        const char* line;
    };
    // Each case spoils one thing in a level that otherwise loads, so the logged line can be put
    // down to it. Several values sit just past a limit: seven parts where six fit, target 6 in a
    // part of five actors, menu id 2 with one menu. The log counts from one, so parts[0].actors[1]
    // is reported as Actor(1,2).
    const Case cases[] = {
        {"no parts", [](LevelData& l) { l.parts.clear(); }, "Read error: level part nr.\n"},
        {"seven parts",
         [](LevelData& l) {
             while (l.parts.size() < 7)
                 l.parts.push_back({"item_coin.png", {}, {}});
         },
         "Read error: level part nr.\n"},
        {"id without a class",
         [](LevelData& l) { l.parts[1].actors.push_back(std::make_unique<AnyType>(27)); },
         "pActor is NULL. Out of Memory!\n"},
        {"id of a class yet to come",
         [](LevelData& l) {
             l.parts[1].actors.push_back(std::make_unique<AnyType>(UnbuiltLevelFileType()));
         },
         "pActor is NULL. Out of Memory!\n"},
        {"id past the table",
         [](LevelData& l) { l.parts[1].actors.push_back(std::make_unique<AnyType>(400)); },
         "pActor is NULL. Out of Memory!\n"},
        {"the hero as an actor",
         [](LevelData& l) { l.parts[0].actors.push_back(std::make_unique<AnyType>(0)); },
         "pActor is NULL. Out of Memory!\n"},
        {"target past its part",
         [](LevelData& l) { static_cast<ActionActor&>(*l.parts[0].actors[1]).AddTarget(2, 6); },
         "Actor(1,2) target not found.\n"},
        {"target in a part the level lacks",
         [](LevelData& l) { static_cast<ActionActor&>(*l.parts[1].actors[1]).AddTarget(3, 1); },
         "Actor(2,2) target not found.\n"},
        {"menu id past the menus",
         [](LevelData& l) { static_cast<ActionActor&>(*l.parts[0].actors[1]).SetMenuID(2); },
         "Can't connect actor with the menu.\n"},
        {"background not in the pack", [](LevelData& l) { l.parts[1].background = "nowhere.png"; },
         "Bitmap load failed: level part.\n"},
        {"actor picture not in the pack",
         [](LevelData& l) { l.parts[1].actors[2]->SetBitmapName("nowhere.png"); },
         "Actor(2,3) Serialize failed.\n"},
        {"a menu of more entries than the screen shows",
         [](LevelData& l) {
             // Its two and fourteen more: one past the fifteen lines that fit.
             for (int i = 0; i < 14; ++i)
                 l.menus[0]->AddItem("Look", 1);
         },
         "Menu->Serialize failed.\n"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the damage of one does not carry over into the next.
        LevelData level = SmallLevel();
        c.spoil(level);
        Write(test::kOwnRoomsLevel, level);
        // Also needed after a failed load, which may have stopped with part of the level already
        // in place.
        engine().UnloadLevel();
        const size_t from = game_.LogText().size();
        EXPECT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 0) << c.what;
        const std::string log = LogSince(from);
        EXPECT_NE(log.find(c.line), std::string::npos) << c.what << "\n" << log;
        EXPECT_EQ(log.find("Loading level OK.\n"), std::string::npos) << c.what;
    }
    engine().UnloadLevel();
    // Levels run from 1 to 25, so these are the nearest numbers outside at either end.
    EXPECT_EQ(engine().LoadLevel(26, 0), 0);
    EXPECT_EQ(engine().LoadLevel(0, 0), 0);
    // With the file gone the load fails at opening it, before any of the content checks above.
    std::remove(LevelPath(test::kOwnRoomsLevel).c_str());
    const size_t from = game_.LogText().size();
    EXPECT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 0);
    EXPECT_NE(LogSince(from).find("Can't open the level file.\n"), std::string::npos);
}

TEST_F(LevelLoadTest, TheLastMenuIsValidAndMenuZeroMeansNone) {
    LevelData level = SmallLevel();
    // Two menus make id 2 equal to the menu count, the highest id that is still valid. An empty
    // menu is enough, as the test compares pointers.
    level.menus.push_back(std::make_unique<ActionMenu>());
    static_cast<ActionActor&>(*level.parts[0].actors[1]).SetMenuID(2);
    // No menu id is set here, so it stays 0. After the five actors of part two this one is at
    // index 5, where it is looked up below.
    level.parts[1].actors.push_back(Placed<ActionActor>(300, 400, "chest.png"));
    Write(test::kOwnRoomsLevel, level);
    engine().UnloadLevel();
    ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 1) << game_.LogText();
    EXPECT_EQ(static_cast<ActionActor*>(engine().Level().ActorAt(0, 1))->GetMenu(),
              engine().Level().menus.At(1));
    EXPECT_EQ(static_cast<ActionActor*>(engine().Level().ActorAt(1, 5))->GetMenu(), nullptr);
}

TEST_F(LevelLoadTest, AFailedLoadInTheLoadLevelStateEndsTheGame) {
    LevelData level = SmallLevel();
    level.parts.clear();
    // The load-level state reloads the level being played, which is level 1 after the set-up, so
    // it is that level's file that gets replaced.
    Write(1, level);
    engine().SetGameState(game_state::kLoadLevel);
    // The load runs inside this step, where no caller sees its result; the failure shows as a
    // request to quit.
    game_.Step();
    EXPECT_TRUE(game_.Quit());
    const std::string log = game_.LogText();
    EXPECT_NE(log.find("Read error: level part nr.\n"), std::string::npos);
    EXPECT_NE(log.find(">Requesting exit: Can't load the level."), std::string::npos) << log;
}

TEST_F(LevelLoadTest, AFileCutShortAnywhereFailsCleanly) {
    const std::vector<uint8_t> bytes = LevelFileBytes(SmallLevel());
    ASSERT_FALSE(bytes.empty());
    // The lines a load may stop with, depending on where the cut falls. The message for a failing
    // actor holds its part and number, so it is matched by its beginning and end instead.
    const std::set<std::string> lines = {
        "Read error: level header.\n",
        "Read error: menu nr.\n",
        "Menu->Serialize failed.\n",
        "Read error: level part nr.\n",
        "Bitmap load failed: level part.\n",
        "Read error: wall nr.\n",
        "AddWallRect failed.\n",
        "Read error: actor nr.\n",
        "Read error: actor type.\n",
    };
    // Covers every length from the empty file to one byte short of the whole.
    for (size_t size = 0; size < bytes.size(); ++size) {
        WriteBytes(test::kOwnRoomsLevel, bytes, size);
        engine().UnloadLevel();
        const size_t from = game_.LogText().size();
        ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 0) << size;
        std::string log = LogSince(from);
        ASSERT_FALSE(log.empty());
        // The log ends with a newline, which is dropped so that rfind() stops at the one before
        // the last line; the newline is then put back for the lookup. From "a\nb\n" this gives
        // "b\n". With a single line rfind() returns npos, and adding 1 wraps round to 0, which
        // takes the whole text.
        log.pop_back();
        const std::string last = log.substr(log.rfind('\n') + 1) + "\n";
        const bool actorLine =
            last.rfind("Actor(", 0) == 0 && last.find(") Serialize failed.\n") != std::string::npos;
        EXPECT_TRUE(lines.count(last) || actorLine) << size << ": " << last;
    }
    // The complete bytes do load, which shows that the failures above came from the cuts and not
    // from the level itself.
    WriteBytes(test::kOwnRoomsLevel, bytes, bytes.size());
    engine().UnloadLevel();
    EXPECT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 1) << game_.LogText();
}

}  // namespace
}  // namespace tavrel
