// The hero's touch rules of holes, water, gas and the melting ice in rooms
// built for them, and the sample level that closes a hole before its pad.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameTestSupport.h"
#include "RecordBytes.h"
#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "engine/play/TouchPass.h"
#include "objects/fire/MeltingIce.h"
#include "objects/holes/Hole.h"
#include "objects/water/GasClouds.h"
#include "objects/water/Water.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

// Enter stands him at x 100, and at 17 pixels wide he spans 100..117, wholly inside the floor's
// gap from 80 to 150. No floor is under his feet, so what happens to him depends on the actor
// placed there.
constexpr int kHeroLeft = 100;

// Starts the game and puts it into a room with a floor from `floorTop`, with a
// gap in it from x 80 to 150, holding `actors`; each draws from its picture.
bool Enter(GameDriver& game, int floorTop, std::vector<std::unique_ptr<Actor>> actors,
           int level = 1) {
    if (!test::StartAtMainMenu(game))
        return false;
    RoomSpec room;
    room.level = level;
    room.walls = {{0, floorTop, 80, 475}, {150, floorTop, 640, 475}};
    room.heroLeft = kHeroLeft;
    // He is 30 pixels tall, so his feet end one pixel above the floor line: with floorTop 400 he
    // spans 369..399, and 399 is also the top edge of the holes laid in the gap.
    room.heroTop = floorTop - 31;
    // Ownership of the actors passes to the room here. A test that needs one after Enter looks it
    // up in the level again, where the first one pushed is ActorAt(0, 0).
    room.actors = std::move(actors);
    if (!PlayRoom::Enter(game.Engine(), std::move(room)))
        return false;
    GraphicsEngine& gfx = *game.Engine().GetGraphicsEngine();
    // No records are read for such a room, so nothing has loaded its pictures. An actor without a
    // picture name is left without a surface.
    for (Actor& actor : game.Engine().Level().actors[0]) {
        if (!actor.GetBitmapName().empty())
            actor.SetSurface(gfx.LoadSurface(nullptr, actor.GetBitmapName()));
    }
    return true;
}

// A hole as a level file holds it: the record read tells its kind.
std::unique_ptr<Hole> ReadHole(const char* picture, int closed, const Rect& r) {
    // ActorRecord takes both x edges first and then both y edges, unlike Rect, which goes left,
    // top, right, bottom. The closed word follows as the last field of the record.
    test::RecordBytes bytes = test::ActorRecord(11, r.left, r.right, r.top, r.bottom, picture);
    bytes.Word(closed);
    std::vector<uint8_t> b = bytes.Bytes();
    // Serialize is handed the record from its third byte on, so the first two are cut off.
    MemoryStream in(std::vector<uint8_t>(b.begin() + 2, b.end()));
    auto hole = std::make_unique<Hole>();
    // An ASSERT can't be used in a function that returns a value. A failed read is therefore
    // reported here while the test goes on with the hole as it is.
    EXPECT_EQ(hole->Serialize(in, 0, nullptr, nullptr), 1);
    return hole;
}

// The two kinds differ only in the picture named in the record, so each row sends a picture and a
// closed flag through ReadHole and then lets the game run ten frames with him over the hole.
TEST(HoleTouch, AnOpenHoleKillsAClosedOneHoldsAndAnOpenSecondKindLetsHimFall) {
    struct Case {
        const char* what;
        const char* picture;
        int closed;
        bool dead;
        bool fell;
    };
    const Case cases[] = {
        {"an open hole", "hole.png", 0, true, false},
        {"a closed hole", "hole.png", 1, false, false},
        {"an open second-kind hole", "hole2.png", 0, false, true},
        {"a closed second-kind hole", "hole2.png", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        std::vector<std::unique_ptr<Actor>> actors;
        actors.push_back(ReadHole(c.picture, c.closed, {80, 399, 150, 411}));
        ASSERT_TRUE(Enter(game, 400, std::move(actors)));
        Player& hero = *game.Engine().GetPlayer();
        for (int frame = 0; frame < 10 && !game.Quit(); ++frame)
            game.Step();
        // Either sign counts as death, the flag or energy used up, so the check doesn't depend on
        // how far dying has got within the ten frames.
        EXPECT_EQ(hero.IsDead() != 0 || hero.GetEnergy() <= 0.0f, c.dead);
        if (!c.dead) {
            // Held up, his feet stay at 399; anything past the floor line at 400 means he sank
            // into the gap. A dead hero's position is not checked.
            EXPECT_EQ(hero.GetRect().bottom > 400, c.fell) << hero.GetRect().bottom;
        }
    }
}

// Each row plays exactly one frame and compares the energy lost with the rate times that frame's
// time. At 1/30 s, for example, water would leave 100 - 1000/30 = 66.7 and gas 100 - 70/30 = 97.7.
TEST(WaterGasTouch, WaterAndGasHurtHimByTheFrameTimeGasOnlyWhollyInsideAndWhileActive) {
    struct Case {
        const char* what;
        int type;
        int heroLeft;
        bool active;
        float perSecond;
    };
    // The cloud's rectangle runs from x 510 to 629, so a hero at 552 is inside it too and still
    // must lose nothing: the part that hurts is narrower than the actor's rectangle.
    const Case cases[] = {
        {"in the water", ActorType::Water, kHeroLeft, true, 1000.0f},
        {"wholly in the gas", ActorType::GasClouds, 520, true, 70.0f},
        {"half in the gas", ActorType::GasClouds, 552, true, 0.0f},
        {"in the gas made harmless", ActorType::GasClouds, 520, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        std::vector<std::unique_ptr<Actor>> actors;
        if (c.type == ActorType::Water) {
            auto water = std::make_unique<Water>();
            water->SetRect(60, 400, 200, 460);
            water->SetBitmapName("water.bmp");
            actors.push_back(std::move(water));
        } else {
            auto gas = std::make_unique<GasClouds>();
            gas->SetRect(510, 327, 629, 463);
            gas->SetBitmapName("l4_clouds.png");
            gas->SetActive(c.active ? 1 : 0);
            actors.push_back(std::move(gas));
        }
        ASSERT_TRUE(Enter(game, 462, std::move(actors)));
        GameEngine& e = game.Engine();
        GraphicsEngine& gfx = *e.GetGraphicsEngine();
        // Water needs its SetUp after Enter, once the game's graphics engine exists. The cast
        // yields null for gas, which skips this.
        if (Water* water = As<Water>(e.Level().ActorAt(0, 0))) {
            ASSERT_EQ(water->SetUp(&gfx, nullptr, 1), 1);
        }
        Player& hero = *e.GetPlayer();
        // In the water he starts one pixel below its top edge at 400; in the gas his feet are at
        // 461, one above the floor at 462.
        const int top = c.type == ActorType::Water ? 401 : 431;
        // Rectangle and position are set separately, so both must be given the same corner.
        hero.SetRect(c.heroLeft, top, c.heroLeft + Player::kWidth, top + Player::kHeight);
        hero.SetPosition(static_cast<float>(c.heroLeft), static_cast<float>(top));
        hero.SetEnergy(100.0f);
        game.Step();
        ASSERT_FALSE(game.Quit()) << game.LogText();
        // Read after the step, so that it is the time of the frame just played.
        const float ft = e.GetFrameTimer()->GetFrameTime();
        EXPECT_NEAR(hero.GetEnergy(), 100.0f - c.perSecond * ft, 0.01f);
    }
}

// Being offered means being the engine's current actor after one touch pass. All four places
// overlap the actor's rectangle, so overlap alone must not be enough.
TEST(UsableTouch, TheGasAndTheIceAreOfferedOnlyAtTheirPlaces) {
    struct Case {
        const char* what;
        int type;
        Rect hero;
        bool offered;
    };
    const Case cases[] = {
        {"at the way down", ActorType::GasClouds, {580, 331, 597, 361}, true},
        {"in the gas", ActorType::GasClouds, {520, 431, 537, 461}, false},
        {"at the fireplace", ActorType::MeltingIce, {160, 297, 177, 327}, true},
        {"by the ice", ActorType::MeltingIce, {160, 200, 177, 230}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        ActionMenu menu;
        menu.AddItem("Use an item", 1);
        std::vector<std::unique_ptr<Actor>> actors;
        if (c.type == ActorType::GasClouds) {
            auto gas = std::make_unique<GasClouds>();
            gas->SetRect(510, 327, 629, 463);
            gas->SetBitmapName("l4_clouds.png");
            gas->SetMenu(&menu);
            actors.push_back(std::move(gas));
        } else {
            auto ice = std::make_unique<MeltingIce>();
            ice->SetRect(153, 208, 187, 327);
            ice->SetBitmapName("fire.bmp");
            ice->SetMenu(&menu);
            actors.push_back(std::move(ice));
        }
        ASSERT_TRUE(Enter(game, 462, std::move(actors), 10));
        GameEngine& e = game.Engine();
        if (MeltingIce* ice = As<MeltingIce>(e.Level().ActorAt(0, 0))) {
            ASSERT_EQ(ice->SetUp(e.GetGraphicsEngine(), nullptr, 1), 1);
        }
        Player& hero = *e.GetPlayer();
        hero.SetRect(c.hero.left, c.hero.top, c.hero.right, c.hero.bottom);
        hero.SetPosition(static_cast<float>(c.hero.left), static_cast<float>(c.hero.top));
        hero.SetEnergy(1000.0f);
        hero.SetState(PlayerState::Falling);  // no floor at his feet: a pass without the walk
        // The pass is run by itself rather than through Step, so nothing else in a frame moves him
        // from the place under test.
        TouchPass(e).Run();
        EXPECT_EQ(e.GetCurrentActor() == e.Level().ActorAt(0, 0), c.offered);
    }
}

// The sample level 2 lays a hole before its last pad and a touch switch before
// the hole: walking right he closes it, crosses it and reaches the pad alive.
TEST(SampleHoles, WalkingRightHeClosesTheHoleBeforeThePadAndCrossesIt) {
    namespace gs = game_state;
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    const auto playing = [&] { return game.State() == gs::kPlaying; };
    ASSERT_TRUE(game.StepUntil(playing, 300));
    // Level 1 has one room: its pad leads to level 2.
    game.HoldKey(DIK_RIGHT);
    // The result is not checked here: if he never reaches the pad within 1200 frames, the wait for
    // level 2 below fails instead.
    game.StepUntil([&] { return game.State() != gs::kPlaying; }, 30 * 40);
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_TRUE(
        game.StepUntil([&] { return playing() && game.Engine().Level().number == 2; }, 600));
    // Its first room's pad leads to the second, the one with the hole.
    game.HoldKey(DIK_RIGHT);
    game.StepUntil([&] { return !playing(); }, 30 * 40);
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil(playing, 300));
    GameEngine& e = game.Engine();
    ASSERT_EQ(e.Level().part, 1);
    Hole* hole = nullptr;
    for (Actor& actor : e.Level().actors[1]) {
        if (Hole* h = As<Hole>(actor))
            hole = h;
    }
    ASSERT_NE(hole, nullptr);
    // Open at the start, so that finding it closed at the end shows it was closed during play.
    EXPECT_EQ(hole->IsClosed(), 0);
    // The trophies open the door before the pad.
    const test::RoomPlay* room = test::FindRoomPlay(2, 1);
    ASSERT_NE(room, nullptr);
    room->play(game);
    // A fatal failure inside play only returns from play itself, so the test has to stop here on
    // its own.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    game.HoldKey(DIK_RIGHT);
    game.StepUntil([&] { return !playing(); }, 30 * 40);
    game.ReleaseKey(DIK_RIGHT);
    // No frame is stepped between the end of play and these checks, so the pointer found earlier
    // is read before the game can go on to another level.
    EXPECT_EQ(hole->IsClosed(), 1);
    EXPECT_EQ(e.GetPlayer()->IsDead(), 0);
    EXPECT_EQ(game.State(), gs::kLevelCompleted);  // the pad ended the level
}

}  // namespace
}  // namespace tavrel
