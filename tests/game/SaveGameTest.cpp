// Saved games: a game saved mid-level comes back whole; damaged saves are
// refused before the running game is touched; a failed save keeps the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "engine/SaveSlot.h"
#include "engine/screens/Screens.h"
#include "platform/ByteStream.h"
#include "platform/DebugOutput.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

using namespace test;
using Bytes = std::vector<uint8_t>;

std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes Record(Actor& actor) {
    MemoryStream out;
    EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
    return out.Bytes();
}

Bytes Record(ActionMenu& menu) {
    MemoryStream out;
    EXPECT_EQ(menu.Serialize(out, 1), 1);
    return out.Bytes();
}

// Slot i's row and the buttons, inside their hot spots.
constexpr int kSlotX = 300;
int SlotY(int i) {
    return 116 + 45 * i;
}
constexpr int kOk[2] = {538, 350};
constexpr int kCancel[2] = {538, 417};

bool StartNewGame(GameDriver& game) {
    if (!StartAtMainMenu(game))
        return false;
    game.ClickAt(kNewGame[0], kNewGame[1]);
    return game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 10);
}

// Loads slot `slot` through the load screen from the main menu.
void LoadThroughScreen(GameDriver& game, int slot) {
    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.Step();
    ASSERT_EQ(game.State(), game_state::kLoadScreen);
    game.ClickAt(kSlotX, SlotY(slot));
    game.ClickAt(kOk[0], kOk[1]);
}

// A level-1 game in the middle of things: the key taken, the chest used,
// the hero moved and hurt, a menu entry switched off.
void PlayALittle(GameEngine& engine) {
    Player& hero = *engine.GetPlayer();
    hero.SetRect(200, 409, 217, 439);
    hero.SetPosition(200.0f, 409.0f);
    hero.SetEnergy(42.5f);
    hero.SetFacing(1);
    NodeList<Actor>& room = engine.Level().actors[0];
    Actor& key = *room.At(0);
    ASSERT_EQ(key.GetType(), ActorType::Item);
    static_cast<Item&>(key).SetTaken();
    key.SetHidden(1);
    auto& chest = static_cast<ActionActor&>(*room.At(1));
    chest.SetActive(0);
    ASSERT_NE(chest.GetMenu(), nullptr);
    chest.GetMenu()->ChangeMenuItemState(0, MenuItemState::Disabled);
}

// The parts of a saved game a test changes, found through the records it holds.
struct Layout {
    size_t heroEnd = 0;    // just past the hero's record (energy is its last 4 bytes)
    size_t inventory = 0;  // the first inventory pair
    size_t partCount = 0;  // the part count word
};

Layout LayoutOf(GameEngine& engine) {
    Layout l;
    l.heroEnd = 4 + Record(*engine.GetPlayer()).size();
    size_t at = l.heroEnd + 2;
    for (int i = 0; i < engine.Level().menus.GetCount(); ++i)
        at += Record(const_cast<ActionMenu&>(*engine.Level().menus.At(i))).size();
    l.inventory = at + 2;
    l.partCount = l.inventory + 4 + 12;  // once the key is carried
    return l;
}

// `saved` (with nothing carried) with the key carried and some food: the
// inventory is filled the way a load fills it.
Bytes WithKeyCarried(const Bytes& saved, const Layout& layout) {
    Bytes b(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(layout.inventory - 2));
    const uint8_t carried[] = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    b.insert(b.end(), std::begin(carried), std::end(carried));
    b.insert(b.end(), saved.begin() + static_cast<std::ptrdiff_t>(layout.inventory + 12),
             saved.end());
    return b;
}

TEST(SaveGame, AGameSavedMidLevelComesBackFieldByFieldAndSavesToTheSameBytes) {
    GameDriver first;
    ASSERT_TRUE(StartNewGame(first));
    GameEngine& a = first.Engine();
    PlayALittle(a);
    ASSERT_EQ(a.GetScreens().loadSave.Init(0), 1);
    ASSERT_EQ(first.State(), game_state::kSaveScreen);
    first.ClickAt(kSlotX, SlotY(2));
    first.ClickAt(kOk[0], kOk[1]);
    ASSERT_EQ(first.State(), game_state::kPlaying);
    const Layout layout = LayoutOf(a);
    const Bytes saved = WithKeyCarried(ReadAll(SaveSlotPath(first.Dir(), 2)), layout);
    ASSERT_GT(saved.size(), 40u);

    GameDriver second(GameDriverOptions().WithFile("s2.sav", AsString(saved)));
    ASSERT_TRUE(StartAtMainMenu(second));
    LoadThroughScreen(second, 2);
    ASSERT_EQ(second.State(), game_state::kPlaying) << second.LogText();
    EXPECT_NE(second.LogText().find("Load game OK.\n"), std::string::npos) << second.LogText();
    GameEngine& b = second.Engine();

    EXPECT_EQ(b.Level().number, a.Level().number);
    EXPECT_EQ(b.Level().part, a.Level().part);
    ASSERT_EQ(b.Level().partCount, a.Level().partCount);
    Player& ha = *a.GetPlayer();
    Player& hb = *b.GetPlayer();
    EXPECT_EQ(hb.GetRect(), ha.GetRect());
    EXPECT_EQ(hb.GetEnergy(), 42.5f);
    EXPECT_EQ(hb.GetFacing(), 1);
    EXPECT_EQ(Record(hb), Record(ha));
    EXPECT_EQ(b.GetInventory().GetInventoryParts(), (std::vector<int>{0}));
    EXPECT_EQ(b.GetInventory().GetInventoryActors(), (std::vector<int>{0}));
    ASSERT_EQ(b.Level().menus.GetCount(), a.Level().menus.GetCount());
    for (int i = 0; i < a.Level().menus.GetCount(); ++i) {
        const ActionMenu& ma = *a.Level().menus.At(i);
        const ActionMenu& mb = *b.Level().menus.At(i);
        ASSERT_EQ(mb.GetItemCount(), ma.GetItemCount());
        for (int e = 0; e < ma.GetItemCount(); ++e) {
            EXPECT_EQ(mb.GetItem(e)->GetText(), ma.GetItem(e)->GetText());
            EXPECT_EQ(mb.GetItem(e)->GetState(), ma.GetItem(e)->GetState());
        }
        EXPECT_EQ(mb.GetBackground(), b.GetSharedAssets().actionMenu);
    }
    for (int p = 0; p < a.Level().partCount; ++p) {
        NodeList<Actor>& la = a.Level().actors[p];
        NodeList<Actor>& lb = b.Level().actors[p];
        ASSERT_EQ(lb.GetCount(), la.GetCount()) << p;
        for (int k = 0; k < la.GetCount(); ++k) {
            Actor& xa = *la.At(k);
            Actor& xb = *lb.At(k);
            EXPECT_EQ(xb.GetType(), xa.GetType()) << p << "," << k;
            EXPECT_EQ(xb.GetRect(), xa.GetRect()) << p << "," << k;
            EXPECT_EQ(xb.IsHidden(), xa.IsHidden()) << p << "," << k;
            EXPECT_EQ(xb.GetLevelPart(), p + 1);
            EXPECT_EQ(xb.GetSurface() >= 0, xa.GetSurface() >= 0) << p << "," << k;
            if (xa.HasActionMenu()) {
                auto& ua = static_cast<ActionActor&>(xa);
                auto& ub = static_cast<ActionActor&>(xb);
                EXPECT_EQ(ub.IsActive(), ua.IsActive());
                // Linked to the same menu of the loaded list.
                const int id = ua.GetMenuID();
                EXPECT_EQ(ub.GetMenu(), id > 0 ? b.Level().menus.At(id - 1) : nullptr);
            }
            EXPECT_EQ(Record(xb), Record(xa)) << p << "," << k;
        }
    }
    // Saved again at once, it is the same file.
    b.SetSelectedSaveSlot(5);
    ASSERT_EQ(b.SaveGame(), 1);
    EXPECT_EQ(ReadAll(SaveSlotPath(second.Dir(), 5)), saved);
    EXPECT_EQ(second.LogText().find("Requesting exit"), std::string::npos);
}

// A carried entry is written actor index first, then part, each an int16, and
// read back the same way: an item whose index and part differ shows a swap.
TEST(SaveGame, ACarriedItemIsSavedActorIndexFirstThenPart) {
    GameDriver first;
    ASSERT_TRUE(StartNewGame(first));
    GameEngine& a = first.Engine();
    int part = -1, index = -1;
    for (int p = 0; p < a.Level().partCount && part < 0; ++p)
        for (int k = 0; k < a.Level().actors[p].GetCount(); ++k) {
            const Actor* swapped = k < a.Level().partCount ? a.Level().ActorAt(k, p) : nullptr;
            if (k != p && a.Level().ActorAt(p, k)->GetType() == ActorType::Item &&
                (!swapped || swapped->GetType() != ActorType::Item)) {
                part = p;
                index = k;
                break;
            }
        }
    ASSERT_GE(part, 0) << "the level holds no item to tell the fields apart";
    const Layout layout = LayoutOf(a);
    a.Level().ActorAt(part, index)->SetHidden(1);
    ASSERT_EQ(a.GetInventory().AddItemToInventory(part, index), 1);
    a.SetSelectedSaveSlot(3);
    ASSERT_EQ(a.SaveGame(), 1);
    const Bytes saved = ReadAll(SaveSlotPath(first.Dir(), 3));
    ASSERT_GE(saved.size(), layout.inventory + 4);
    const auto word = [&](size_t at) { return saved[at] | saved[at + 1] << 8; };
    EXPECT_EQ(word(layout.inventory - 2), 1);
    EXPECT_EQ(word(layout.inventory), index);
    EXPECT_EQ(word(layout.inventory + 2), part);

    GameDriver second(GameDriverOptions().WithFile("s3.sav", AsString(saved)));
    ASSERT_TRUE(StartAtMainMenu(second));
    LoadThroughScreen(second, 3);
    ASSERT_EQ(second.State(), game_state::kPlaying) << second.LogText();
    EXPECT_EQ(second.Engine().GetInventory().GetInventoryParts(), (std::vector<int>{part}));
    EXPECT_EQ(second.Engine().GetInventory().GetInventoryActors(), (std::vector<int>{index}));
}

TEST(SaveGame, TheSaveScreenOpensFromPlayAndCancelGoesBackWithoutAPause) {
    GameDriver game;
    ASSERT_TRUE(StartNewGame(game));
    GameEngine& engine = game.Engine();
    ASSERT_EQ(engine.GetScreens().loadSave.Init(0), 1);
    const uint64_t slept = game.Clock().SleptMilliseconds();
    game.ClickAt(kCancel[0], kCancel[1]);
    EXPECT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(game.Clock().SleptMilliseconds(), slept);

    // OK over an existing slot replaces its file.
    WriteAll(SaveSlotPath(game.Dir(), 1), {7, 0, 1, 2, 3});
    ASSERT_EQ(engine.GetScreens().loadSave.Init(0), 1);
    EXPECT_NE(engine.GetScreens().loadSave.GetSlotLabels()[1], "");
    game.ClickAt(kSlotX, SlotY(1));
    game.ClickAt(kOk[0], kOk[1]);
    EXPECT_EQ(game.State(), game_state::kPlaying);
    const Bytes now = ReadAll(SaveSlotPath(game.Dir(), 1));
    ASSERT_GT(now.size(), 5u);
    EXPECT_EQ(now[0], 1);  // level 1
}

// A save that cannot be written keeps the slot's old file; play goes on.
TEST(SaveGame, AFailedWriteKeepsTheOldSaveAndPlayGoesOn) {
    GameDriver game;
    ASSERT_TRUE(StartNewGame(game));
    const Bytes old = {3, 0, 0, 0};
    WriteAll(SaveSlotPath(game.Dir(), 4), old);
    GameEngine& engine = game.Engine();
    ASSERT_EQ(engine.GetScreens().loadSave.Init(0), 1);
    game.ClickAt(kSlotX, SlotY(4));
    game.MoveMouseTo(kOk[0], kOk[1]);
    game.Step();

    // No room on the disk: no file may grow past a few bytes.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    game.HoldButton(0);
    game.Step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    game.ReleaseButton(0);

    EXPECT_EQ(ReadAll(SaveSlotPath(game.Dir(), 4)), old);
    EXPECT_EQ(game.State(), game_state::kPlaying);
    EXPECT_FALSE(engine.IsExitRequested());
    game.Step(3);
    EXPECT_EQ(game.State(), game_state::kPlaying);
    // Nothing is left behind beside the slot.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.Dir()))
        files += entry.path().filename().string().rfind("s4.sav", 0) == 0;
    EXPECT_EQ(files, 1);
}

void Quiet(std::string_view) {}

class DamagedSave : public ::testing::Test {
  protected:
    // Records cut short trace their read errors; the sweep has no use for them.
    void TearDown() override { SetDebugOutputSink(oldSink); }
    void SetUp() override {
        oldSink = SetDebugOutputSink(&Quiet);
        // A real save of level 1, then back to the main menu.
        GameDriver maker;
        ASSERT_TRUE(StartNewGame(maker));
        PlayALittle(maker.Engine());
        maker.Engine().SetSelectedSaveSlot(0);
        ASSERT_EQ(maker.Engine().SaveGame(), 1);
        layout = LayoutOf(maker.Engine());
        good = WithKeyCarried(ReadAll(SaveSlotPath(maker.Dir(), 0)), layout);
        ASSERT_TRUE(StartAtMainMenu(game));
        WriteAll(SaveSlotPath(game.Dir(), 6), good);  // another slot, never touched
        // The first load brings up the loading picture, which stays as after any load.
        WriteAll(SaveSlotPath(game.Dir(), 0), {});
        game.Engine().SetSelectedSaveSlot(0);
        ASSERT_EQ(game.Engine().LoadGame(), 0);
    }

    // Loads `bytes` from slot 0 as the load screen does; true when refused
    // with the running game and the other slot as they were.
    ::testing::AssertionResult Refused(const Bytes& bytes) {
        WriteAll(SaveSlotPath(game.Dir(), 0), bytes);
        GameEngine& engine = game.Engine();
        GraphicsEngine& gfx = *engine.GetGraphicsEngine();
        const int surfaces = gfx.GetSurfaceCount();
        const size_t logSize = game.LogText().size();
        engine.SetSelectedSaveSlot(0);
        if (engine.LoadGame() != 0)
            return ::testing::AssertionFailure() << "loaded";
        const std::string said = game.LogText().substr(logSize);
        if (said.find("Loading game...\n") != 0 || said.size() <= 16)
            return ::testing::AssertionFailure() << "no reason in the log: " << said;
        if (engine.GetPlayer() != nullptr || engine.Level().partCount != 0 ||
            engine.Level().menus.GetCount() != 0 ||
            !engine.GetInventory().GetInventoryActors().empty())
            return ::testing::AssertionFailure() << "the running game changed";
        for (int p = 0; p < 6; ++p)
            if (engine.Level().actors[p].GetCount() != 0)
                return ::testing::AssertionFailure() << "actors left in part " << p;
        if (gfx.GetSurfaceCount() != surfaces)
            return ::testing::AssertionFailure()
                   << surfaces << " pictures before, " << gfx.GetSurfaceCount() << " after";
        if (ReadAll(SaveSlotPath(game.Dir(), 6)) != good)
            return ::testing::AssertionFailure() << "slot 6 changed";
        return ::testing::AssertionSuccess() << said;
    }

    std::string LastLine() const {
        const std::string log = game.LogText();
        const size_t end = log.size() - 1;
        return log.substr(log.rfind('\n', end - 1) + 1);
    }

    GameDriver game;
    Bytes good;
    Layout layout;
    DebugOutputSink oldSink = nullptr;
};

TEST_F(DamagedSave, CutShortAtEveryOffsetIsRefused) {
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_TRUE(Refused(Bytes(good.begin(), good.begin() + cut))) << "cut at " << cut;
    // Only the level: the label shows it, the load says what is missing.
    EXPECT_TRUE(Refused({1, 0}));
    EXPECT_EQ(LastLine(), "Can't read the level parts nr.\n");
    EXPECT_TRUE(Refused({}));
    EXPECT_EQ(LastLine(), "Can't read the level nr.\n");
    // The whole file still loads afterwards.
    WriteAll(SaveSlotPath(game.Dir(), 0), good);
    game.Engine().SetSelectedSaveSlot(0);
    EXPECT_EQ(game.Engine().LoadGame(), 1) << game.LogText();
}

TEST_F(DamagedSave, ValuesTheGameCannotHoldAreRefused) {
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    auto energy = [&](float value) {
        uint8_t raw[4];
        std::memcpy(raw, &value, 4);
        return with(layout.heroEnd - 4, {raw[0], raw[1], raw[2], raw[3]});
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* line;
    };
    const Case cases[] = {
        {"level 0", with(0, {0, 0}), "Wrong level nr.\n"},
        {"level 26", with(0, {26, 0}), "Wrong level nr.\n"},
        {"level -1", with(0, {0xFF, 0xFF}), "Wrong level nr.\n"},
        {"a level of other rooms", with(0, {2, 0}), "Wrong level parts count.\n"},
        {"current part past the level's parts", with(2, {1, 0}), "Wrong level part nr.\n"},
        {"current part -1", with(2, {0xFF, 0xFF}), "Wrong level part nr.\n"},
        {"more parts than the level", with(layout.partCount, {2, 0}), "Wrong level parts count.\n"},
        {"an inventory pair naming the chest", with(layout.inventory, {1, 0, 0, 0}),
         "Wrong collected item.\n"},
        {"an inventory pair past the part", with(layout.inventory, {99, 0, 0, 0}),
         "Wrong collected item.\n"},
        {"an inventory pair in a missing part", with(layout.inventory, {0, 0, 3, 0}),
         "Wrong collected item.\n"},
        {"energy NaN", energy(std::numeric_limits<float>::quiet_NaN()), "Wrong energy.\n"},
        {"energy infinite", energy(std::numeric_limits<float>::infinity()), "Wrong energy.\n"},
        {"energy -infinite", energy(-std::numeric_limits<float>::infinity()), "Wrong energy.\n"},
        {"negative menu count", with(layout.heroEnd, {0xFF, 0xFF}), "Wrong menus count.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Refused(c.bytes)) << c.what;
        if (c.line) {
            EXPECT_EQ(LastLine(), c.line) << c.what;
        }
    }
}

TEST_F(DamagedSave, TheLoadScreenReturnsToTheMainMenuAndAnotherSlotStillLoads) {
    Bytes bad = good;
    bad[2] = 5;  // the current part: level 1 has one
    WriteAll(SaveSlotPath(game.Dir(), 0), bad);
    LoadThroughScreen(game, 0);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_FALSE(game.Engine().IsExitRequested());
    EXPECT_NE(game.LogText().find("Wrong level part nr.\nLoadGame failed.\n"), std::string::npos)
        << game.LogText();
    game.Step(5);
    LoadThroughScreen(game, 6);
    EXPECT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(game.Engine().Level().number, 1);
}

// A level the game lacks is listed by its number and refused when chosen.
TEST_F(DamagedSave, ALevelOutsideTheGameIsListedAndRefusedFromTheScreen) {
    for (const uint8_t level : {0, 26}) {
        Bytes bad = good;
        bad[0] = level;
        WriteAll(SaveSlotPath(game.Dir(), 0), bad);
        LoadThroughScreen(game, 0);
        EXPECT_EQ(game.State(), game_state::kMainMenu) << int{level};
        EXPECT_FALSE(game.Engine().IsExitRequested());
        EXPECT_EQ(game.Engine().GetScreens().loadSave.GetSlotLabels()[0].rfind(
                      "Level " + std::to_string(level) + "  ", 0),
                  0u)
            << game.Engine().GetScreens().loadSave.GetSlotLabels()[0];
        EXPECT_NE(game.LogText().find("Wrong level nr.\nLoadGame failed.\n"), std::string::npos)
            << game.LogText();
        game.Step(5);
    }
}

// A usable object whose menu id names no menu (a negative one names none) is
// refused: the touch rules would offer it without a menu and end the game.
TEST_F(DamagedSave, AnObjectNamingNoMenuIsRefused) {
    GameDriver maker;
    ASSERT_TRUE(StartNewGame(maker));
    GameEngine& engine = maker.Engine();
    ActionActor* named = nullptr;
    for (Actor& actor : engine.Level().actors[0])
        if (ActionActor* usable = As<ActionActor>(actor); usable && usable->GetMenuID() > 0)
            named = usable;
    ASSERT_NE(named, nullptr);
    const int16_t beyond = static_cast<int16_t>(engine.Level().menus.GetCount() + 1);
    for (const int16_t id : {int16_t{-1}, beyond}) {
        named->SetMenuID(id);
        engine.SetSelectedSaveSlot(0);
        ASSERT_EQ(engine.SaveGame(), 1);
        EXPECT_TRUE(Refused(ReadAll(SaveSlotPath(maker.Dir(), 0)))) << id;
        EXPECT_EQ(LastLine(), "Menu not found.\n") << id;
    }
}

// A pad whose first target is no arrival point would end the game when he
// steps on it: the save is refused as a level would be.
TEST_F(DamagedSave, APadSentNowhereIsRefused) {
    GameDriver maker;
    ASSERT_TRUE(StartNewGame(maker));
    GameEngine& engine = maker.Engine();
    Teleport* pad = nullptr;
    int item = 0, index = 0;
    for (Actor& actor : engine.Level().actors[0]) {
        ++index;
        if (!pad)
            pad = As<Teleport>(actor);
        if (!item && actor.GetType() == ActorType::Item)
            item = index;
    }
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(item, 0);
    pad->ClearLists();
    ASSERT_TRUE(pad->AddTarget(1, item));
    engine.SetSelectedSaveSlot(0);
    ASSERT_EQ(engine.SaveGame(), 1);
    EXPECT_TRUE(Refused(ReadAll(SaveSlotPath(maker.Dir(), 0))));
    EXPECT_NE(LastLine().find(") TeleportDest not found.\n"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace tavrel
