// Whole games played with scripted keys: the sample data from a new game to the
// end, a death and the restart question, a teleport between two parts and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "engine/SaveSlot.h"
#include "objects/holders/MultiItemHolder.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/LevelWriter.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

constexpr int kFloorTop = 440;
constexpr Rect kFloor{0, kFloorTop, 640, 480};
constexpr Rect kPadRect{570, kFloorTop - 44, 610, kFloorTop + 4};
constexpr Rect kArrivalRect{30, kFloorTop - 40, 64, kFloorTop - 6};

bool WaitFor(GameDriver& game, int state, int maxFrames) {
    return game.StepUntil([&] { return game.State() == state; }, maxFrames);
}

// The holder of several items he is touching, while it still holds them.
MultiItemHolder* HolderAtHand(GameDriver& game) {
    auto* holder = As<MultiItemHolder>(game.Engine().GetCurrentActor());
    return holder && holder->IsActive() ? holder : nullptr;
}

// He stops at the holder and takes what it holds through its menu.
void EmptyHolder(GameDriver& game, MultiItemHolder& holder) {
    GameEngine& engine = game.Engine();
    ASSERT_TRUE(
        game.StepUntil([&] { return engine.GetPlayer()->GetState() == PlayerState::Idle; }, 60));
    ASSERT_EQ(engine.GetCurrentActor(), &holder);
    game.TapKey(DIK_LMENU);
    game.Step();
    ASSERT_EQ(engine.GetPlayer()->GetState(), PlayerState::ActionMenu);
    const int before = engine.GetInventory().GetInventoryCount();
    game.TapKey(DIK_RETURN);
    EXPECT_EQ(holder.IsActive(), 0);
    ASSERT_EQ(engine.GetInventory().GetInventoryCount(),
              before + holder.GetItemNameList().GetCount());
    for (int k = before; k < engine.GetInventory().GetInventoryCount(); ++k) {
        Item* item = engine.GetInventory().GetItemFromInventory(k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsHidden(), 1) << item->GetName();
    }
}

// Holds Right until play gives way to another state: he reached a pad. A
// holder of several items on his way is emptied first. Returns the state and
// how many holders he emptied.
int WalkRight(GameDriver& game, int* emptied = nullptr) {
    // A room holds a few holders at most; one that is never emptied fails here.
    for (int holders = 0;; ++holders) {
        if (holders > 8) {
            ADD_FAILURE() << "he keeps meeting holders on his way";
            return game.State();
        }
        game.HoldKey(DIK_RIGHT);
        game.StepUntil([&] { return game.State() != gs::kPlaying || HolderAtHand(game); }, 30 * 40);
        game.ReleaseKey(DIK_RIGHT);
        MultiItemHolder* holder = game.State() == gs::kPlaying ? HolderAtHand(game) : nullptr;
        if (!holder)
            return game.State();
        EmptyHolder(game, *holder);
        if (::testing::Test::HasFatalFailure())
            return game.State();
        if (emptied)
            ++*emptied;
    }
}

bool StartNewGame(GameDriver& game) {
    if (!StartAtMainMenu(game))
        return false;
    game.ClickAt(kNewGame[0], kNewGame[1]);
    return WaitFor(game, gs::kPlaying, 300);
}

// FNV-1a over the bytes: a change anywhere shows.
uint64_t Hash(const void* data, size_t size) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<const uint8_t*>(data)[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// What the whole-game play is compared with: a hash of the first frame of
// every level and of the games it saves. When the sample data or the way the
// game plays is changed on purpose, write them anew with
//   TAVREL_WRITE_REFERENCES=1 build-release/game_tests --gtest_filter='PlayThrough.*'
// and look at the diff of tests/game/reference/playthrough.txt.
constexpr const char* kReferences = TAVREL_REFERENCE_DIR "/playthrough.txt";
// The levels in which the play saves the game, each in a slot of its own.
constexpr int kSavedIn[] = {5, 13, 21};

TEST(PlayThrough, ANewGameRunsThroughEveryLevelToTheOutroAndTheMainMenu) {
    GameDriver game;
    ASSERT_TRUE(StartNewGame(game));
    int emptied = 0;
    std::vector<std::string> seen;
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game.Engine().Level().number, level);
        // The level's first frame of play: its room and the hero, once the
        // entering sparkle is over.
        ASSERT_TRUE(game.StepUntil([&] { return !game.Engine().IsEnteringLevel(); }, 30 * 10));
        const std::vector<uint16_t>& frame = game.Frame();
        seen.push_back("level " + std::to_string(level) + " first frame " +
                       Hex(Hash(frame.data(), frame.size() * sizeof(uint16_t))));
        for (size_t slot = 0; slot < std::size(kSavedIn); ++slot) {
            if (kSavedIn[slot] != level)
                continue;
            game.Engine().SetSelectedSaveSlot(static_cast<int>(slot));
            ASSERT_EQ(game.Engine().SaveGame(), 1);
            std::ifstream in(SaveSlotPath(game.Dir(), static_cast<int>(slot)), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            ASSERT_FALSE(bytes.empty());
            seen.push_back("level " + std::to_string(level) + " saved game " +
                           Hex(Hash(bytes.data(), bytes.size())));
        }
        const int parts = game.Engine().Level().partCount;
        for (int part = 0; part < parts; ++part) {
            ASSERT_EQ(game.Engine().Level().part, part);
            if (const RoomPlay* room = FindRoomPlay(level, part)) {
                SCOPED_TRACE("part " + std::to_string(part));
                room->play(game);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
                ASSERT_EQ(game.State(), gs::kPlaying) << game.LogText();
            }
            if (part + 1 < parts) {
                ASSERT_EQ(WalkRight(game, &emptied), gs::kTeleporting);
                ASSERT_TRUE(WaitFor(game, gs::kPlaying, 300));
            } else {
                ASSERT_EQ(WalkRight(game, &emptied), gs::kLevelCompleted);
                // On his way he picked up the milk of the last room.
                EXPECT_GE(game.Engine().GetInventory().GetFood(0), 1);
            }
        }
        ASSERT_TRUE(game.StepUntil([&] { return game.State() != gs::kLevelCompleted; }, 120));
        if (level < 25) {
            ASSERT_EQ(game.State(), gs::kLoadLevel);
            ASSERT_TRUE(WaitFor(game, gs::kPlaying, 30));
        }
    }
    EXPECT_EQ(game.State(), gs::kOutro);
    EXPECT_GE(emptied, 1);  // the level-6 cupboard
    EXPECT_EQ(game.Engine().Level().partCount, 0);
    ASSERT_TRUE(WaitFor(game, gs::kMainMenu, 30 * 60));
    EXPECT_EQ(game.LogText().find(">Requesting exit"), std::string::npos) << game.LogText();

    if (const char* write = std::getenv("TAVREL_WRITE_REFERENCES"); write && *write == '1') {
        std::ofstream out(kReferences, std::ios::trunc);
        for (const std::string& line : seen)
            out << line << "\n";
        ASSERT_TRUE(out.good()) << kReferences;
        return;
    }
    std::ifstream in(kReferences);
    ASSERT_TRUE(in.good()) << kReferences << " is missing: write it with TAVREL_WRITE_REFERENCES=1";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    EXPECT_EQ(seen, expected) << "the play differs from " << kReferences;
}

// A one-part level whose hero starts high over the floor: the drop costs all his energy.
std::string FallingLevel() {
    LevelData level;
    level.startX = 100;
    level.startY = 200;
    level.menus.push_back(std::make_unique<ActionMenu>());
    LevelPartData part;
    part.background = "room1.jpg";
    part.walls = {kFloor};
    level.parts.push_back(std::move(part));
    const std::vector<uint8_t> bytes = LevelFileBytes(level);
    return std::string(bytes.begin(), bytes.end());
}

TEST(PlayThrough, AFatalFallEndsInTheRestartQuestionAnsweredBothWays) {
    GameDriver game(GameDriverOptions().WithFile(kOwnRoomsFile, FallingLevel()));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(GoToOwnRooms(game));
    ASSERT_TRUE(WaitFor(game, gs::kGameOver, 300));
    EXPECT_LE(game.Engine().GetPlayer()->GetEnergy(), 0.0f);
    ASSERT_TRUE(WaitFor(game, gs::kRestartMenu, 120));

    // Yes: the same level again, with the hero whole, and he falls again.
    game.TapKey(DIK_RETURN);
    ASSERT_TRUE(WaitFor(game, gs::kPlaying, 30));
    EXPECT_EQ(game.Engine().Level().number, kOwnRoomsLevel);
    EXPECT_EQ(game.Engine().GetPlayer()->GetEnergy(), 100.0f);
    ASSERT_TRUE(WaitFor(game, gs::kRestartMenu, 500));

    // No: back to the main menu with nothing loaded.
    game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);
    EXPECT_EQ(game.State(), gs::kMainMenu);
    EXPECT_EQ(game.Engine().Level().partCount, 0);
    game.Step(10);
    EXPECT_EQ(game.State(), gs::kMainMenu);
}

// Two parts, each with an arrival point first and a pad leading to the other's.
std::string TwoWayLevel() {
    LevelData level;
    level.startX = 40;
    level.startY = kFloorTop - 31;
    level.menus.push_back(std::make_unique<ActionMenu>());
    for (int p = 0; p < 2; ++p) {
        LevelPartData part;
        part.background = p == 0 ? "room1.jpg" : "room2.jpg";
        part.walls = {kFloor};
        auto arrival = std::make_unique<TeleportDest>();
        arrival->SetRect(kArrivalRect.left, kArrivalRect.top, kArrivalRect.right,
                         kArrivalRect.bottom);
        arrival->SetBitmapName("tele_dest.png");
        part.actors.push_back(std::move(arrival));
        auto pad = std::make_unique<Teleport>();
        pad->SetRect(kPadRect.left, kPadRect.top, kPadRect.right, kPadRect.bottom);
        pad->SetBitmapName("tele_pad.png");
        pad->SetSound1Name("teleport.wav");
        pad->AddTarget(p == 0 ? 2 : 1, 1);
        part.actors.push_back(std::move(pad));
        level.parts.push_back(std::move(part));
    }
    const std::vector<uint8_t> bytes = LevelFileBytes(level);
    return std::string(bytes.begin(), bytes.end());
}

TEST(PlayThrough, APadCarriesTheHeroToTheOtherPartAndAnotherBringsHimBack) {
    GameDriver game(GameDriverOptions().WithFile(kOwnRoomsFile, TwoWayLevel()));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(GoToOwnRooms(game));
    GameEngine& engine = game.Engine();
    for (int to : {1, 0}) {
        SCOPED_TRACE(to);
        ASSERT_EQ(WalkRight(game), gs::kTeleporting);
        auto* dest = static_cast<TeleportDest*>(engine.Level().ActorAt(to, 0));
        // The departure sparkle plays over the pad, in the part he leaves.
        EXPECT_EQ(dest->GetRect(), kPadRect);
        EXPECT_EQ(engine.Level().part, 1 - to);
        int frames = 0;
        while (engine.Level().part != to && frames < 200) {
            game.Step();
            ++frames;
        }
        EXPECT_NEAR(frames * GameDriver::kFrameTime, 3.0, 0.2);
        EXPECT_EQ(dest->GetRect(), kArrivalRect);
        EXPECT_EQ(game.State(), gs::kTeleporting);
        EXPECT_EQ(engine.GetPlayer()->GetRect().left, kArrivalRect.left);
        frames = 0;
        while (game.State() == gs::kTeleporting && frames < 200) {
            game.Step();
            ++frames;
        }
        EXPECT_NEAR(frames * GameDriver::kFrameTime, 3.0, 0.2);
        EXPECT_EQ(game.State(), gs::kPlaying);
        // He drops from the arrival point onto the floor and walks on from there.
        game.Step(30);
        EXPECT_EQ(engine.GetPlayer()->GetRect().bottom, kFloorTop - 1);
        EXPECT_EQ(engine.GetPlayer()->GetEnergy(), 100.0f);
    }
}

}  // namespace
}  // namespace tavrel
