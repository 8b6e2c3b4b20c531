// Terrain pieces in a running game: a push box falls and lands with one
// sound, a crumbling tile drops the hero once it is gone, a sinking platform
// takes him down with it, a strip carries him.
#include <gtest/gtest.h>

#include <memory>

#include "GameTestSupport.h"
#include "actors/Player.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Strip.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 440;
constexpr Rect kFloor = {0, kFloorTop, 640, 480};

template <class T>
std::unique_ptr<T> Place(Rect r, const char* picture) {
    auto a = std::make_unique<T>();
    a->SetRect(r.left, r.top, r.right, r.bottom);
    a->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    a->SetBitmapName(picture);
    return a;
}

class TerrainPlayTest : public ::testing::Test {
  protected:
    void Enter(RoomSpec room) {
        ASSERT_TRUE(test::StartAtMainMenu(game));
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        // The room is built without reading records: the pictures are given here.
        GraphicsEngine& gfx = *game.Engine().GetGraphicsEngine();
        for (Actor& a : PlayRoom::Actors(game.Engine())) {
            a.SetSurface(gfx.LoadSurface(nullptr, a.GetBitmapName()));
            ASSERT_NE(a.GetSurface(), -1) << a.GetBitmapName();
        }
    }
    Player& Hero() { return *game.Engine().GetPlayer(); }
    Actor& At(int i) { return *PlayRoom::Actors(game.Engine()).At(i); }

    GameDriver game;
};

// 40 pixels a second from 200 to the floor, marked falling on the way, and
// landed once with one landing sound.
TEST_F(TerrainPlayTest, APushBoxFallsAndLandsWithOneSound) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 500;
    room.heroTop = kFloorTop - 31;
    room.actors.push_back(Place<PushBox>({200, 200, 232, 232}, "pushbox.png"));
    Enter(std::move(room));
    PushBox& box = *As<PushBox>(At(0));
    SoundEngine& sfx = *game.Engine().GetSoundEngine();
    box.SetSoundEnabled(1);
    box.SetSound1(sfx.LoadSound("box.wav"));
    ASSERT_NE(box.GetSound1(), -1);
    game.StepSeconds(2.0);
    EXPECT_EQ(box.IsFalling(), 1);
    EXPECT_NEAR(box.GetRect().top, 200 + 2.0 * (40 + 30), 4);  // 40 px/s and the 1-px probe
    game.StepUntil([&] { return box.IsFalling() == 0; }, 200);
    EXPECT_EQ(box.GetRect().bottom, kFloorTop - 1);
    game.Step();
    EXPECT_EQ(sfx.IsPlaying(box.GetSound1()), 1);
    sfx.Stop(box.GetSound1());
    game.StepSeconds(1.0);  // re-probed every frame, it lands only once
    EXPECT_EQ(sfx.IsPlaying(box.GetSound1()), 0);
    EXPECT_EQ(box.GetRect().bottom, kFloorTop - 1);
}

// A tile bridging a gap: he stands on it, it crumbles and he drops through.
TEST_F(TerrainPlayTest, ACrumblingTileDropsHimOnceItIsGone) {
    RoomSpec room;
    room.walls = {{0, 380, 200, 400}, {234, 380, 640, 400}, kFloor};
    room.heroLeft = 208;
    room.heroTop = 380 - 31;
    room.actors.push_back(Place<CrumblingTile>({200, 380, 234, 397}, "crumbling.png"));
    Enter(std::move(room));
    CrumblingTile& tile = *As<CrumblingTile>(At(0));
    game.Step();
    EXPECT_EQ(tile.IsTriggered(), 1);
    game.StepSeconds(1.0);
    EXPECT_EQ(tile.IsDone(), 0);
    EXPECT_EQ(Hero().GetRect().bottom, 379);  // it still holds him
    game.StepSeconds(1.5);
    EXPECT_EQ(tile.IsDone(), 1);
    EXPECT_EQ(tile.IsHidden(), 1);
    EXPECT_GT(Hero().GetRect().bottom, 390);  // falling through
    game.StepSeconds(1.5);
    EXPECT_EQ(Hero().GetRect().bottom, kFloorTop - 1);  // on the floor below
}

// Half a second on it, and he goes down with it and up again; still on it
// at the top, it starts again half a second later.
TEST_F(TerrainPlayTest, ASinkingPlatformTakesHimDownAndUp) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 110;
    room.heroTop = 300 - 31;
    auto p = Place<SinkingPlatform>({100, 300, 150, 312}, "sinking.png");
    p->SetRange(300, 400);
    room.actors.push_back(std::move(p));
    Enter(std::move(room));
    SinkingPlatform& sink = *As<SinkingPlatform>(At(0));
    game.StepSeconds(0.4);
    EXPECT_EQ(sink.IsSinking(), 0);
    game.StepSeconds(0.3);
    EXPECT_EQ(sink.IsSinking(), 1);
    game.StepSeconds(2.0);
    EXPECT_GT(sink.GetRect().top, 330);
    EXPECT_EQ(Hero().GetRect().bottom, sink.GetRect().top - 1);
    game.StepSeconds(6.8);  // 4.4 s down, 4.4 s up: back at the top, waiting again
    EXPECT_EQ(sink.IsRising(), 0);
    EXPECT_EQ(sink.GetRect().top, 300);
    EXPECT_EQ(Hero().GetRect().bottom, 299);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

// Standing on a strip he goes its way at 50 pixels a second; turned round,
// it takes him back.
TEST_F(TerrainPlayTest, AStripCarriesHimItsWay) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 200;
    room.heroTop = kFloorTop - 31;
    auto strip = Place<Strip>({100, kFloorTop, 500, kFloorTop + 12}, "strip.png");
    strip->SetDirection(1);
    room.actors.push_back(std::move(strip));
    Enter(std::move(room));
    game.Step(2);
    const float start = Hero().GetX();
    game.StepSeconds(2.0);
    EXPECT_NEAR(Hero().GetX() - start, 100.0f, 4.0f);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    At(0).Activate(nullptr);
    game.StepSeconds(1.0);
    EXPECT_NEAR(Hero().GetX() - start, 50.0f, 5.0f);
    EXPECT_EQ(Hero().GetRect().bottom, kFloorTop - 1);
}

}  // namespace
}  // namespace tavrel
