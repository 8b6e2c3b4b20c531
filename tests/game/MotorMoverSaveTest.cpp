// A motor mover is the bridge over a pit in front of the exit. Saved while it
// travels, the game loads with the mover where it arrives, so the level can
// still be finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "GameTestSupport.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "engine/SaveSlot.h"
#include "objects/platforms/MotorMover.h"
#include "tools/lib/LevelWriter.h"

namespace tavrel {
namespace {

namespace gs = game_state;

constexpr int kFloorTop = 400;
constexpr Rect kBridgeStart{200, kFloorTop, 300, kFloorTop + 10};
constexpr Rect kBridgeEnd{300, kFloorTop, 400, kFloorTop + 10};

// Floor on both sides of a pit too deep to jump out of; the mover slides
// from the left floor into the gap.
std::string PitLevel() {
    LevelData level;
    level.startX = 40;
    level.startY = kFloorTop - 31;
    level.menus.push_back(std::make_unique<ActionMenu>());
    LevelPartData part;
    part.background = "room1.jpg";
    part.walls = {{0, kFloorTop, 300, 480}, {400, kFloorTop, 640, 480}};
    auto bridge = std::make_unique<MotorMover>();
    bridge->SetRect(kBridgeStart.left, kBridgeStart.top, kBridgeStart.right, kBridgeStart.bottom);
    bridge->SetBitmapName("lift.png");
    bridge->SetMotionAxis(1);
    bridge->SetDirection(1);
    bridge->SetRange(static_cast<int16_t>(kBridgeStart.left),
                     static_cast<int16_t>(kBridgeEnd.right));
    part.actors.push_back(std::move(bridge));
    auto pad = std::make_unique<Teleport>();
    pad->SetRect(570, kFloorTop - 44, 610, kFloorTop + 4);
    pad->SetBitmapName("tele_pad.png");
    pad->SetSound1Name("teleport.wav");
    part.actors.push_back(std::move(pad));
    level.parts.push_back(std::move(part));
    const std::vector<uint8_t> bytes = LevelFileBytes(level);
    return std::string(bytes.begin(), bytes.end());
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MotorMoverSave, SavedOnItsWayItLoadsArrivedAndTheLevelCanBeFinished) {
    std::string saved;
    {
        GameDriver game(GameDriverOptions().WithFile(test::kOwnRoomsFile, PitLevel()));
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
        ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 300));
        ASSERT_TRUE(test::GoToOwnRooms(game));
        auto* bridge = As<MotorMover>(game.Engine().Level().ActorAt(0, 0));
        ASSERT_NE(bridge, nullptr);
        bridge->Activate(nullptr);
        game.StepSeconds(1.0);
        ASSERT_EQ(bridge->IsMoving(), 1);
        ASSERT_LT(bridge->GetRect().left, kBridgeEnd.left);
        game.Engine().SetSelectedSaveSlot(3);
        ASSERT_EQ(game.Engine().SaveGame(), 1);
        saved = ReadFile(SaveSlotPath(game.Dir(), 3));
        ASSERT_FALSE(saved.empty());
    }
    GameDriver game(
        GameDriverOptions().WithFile(test::kOwnRoomsFile, PitLevel()).WithFile("s3.sav", saved));
    ASSERT_TRUE(test::StartAtMainMenu(game));
    // Through the load screen: slot 3's row, then OK.
    game.ClickAt(test::kLoadGame[0], test::kLoadGame[1]);
    game.Step();
    ASSERT_EQ(game.State(), gs::kLoadScreen);
    game.ClickAt(300, 116 + 45 * 3);
    game.ClickAt(538, 350);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 300))
        << game.LogText();
    auto* bridge = As<MotorMover>(game.Engine().Level().ActorAt(0, 0));
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->HasArrived(), 1);
    EXPECT_EQ(bridge->GetRect(), kBridgeEnd);
    // Across the bridge to the pad: the level is done.
    game.HoldKey(DIK_RIGHT);
    EXPECT_TRUE(game.StepUntil([&] { return game.State() == gs::kLevelCompleted; }, 30 * 30))
        << game.Engine().GetPlayer()->GetRect().left << ","
        << game.Engine().GetPlayer()->GetRect().top;
}

}  // namespace
}  // namespace tavrel
