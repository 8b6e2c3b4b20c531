// The hero against doors, barriers, the bridge and obstacles in one touch
// pass: where each rule leaves him, what it offers and what it costs.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "GameTestSupport.h"
#include "OperateRoom.h"
#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "engine/play/TouchPass.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/doors/Barrier.h"
#include "objects/doors/Door.h"
#include "objects/doors/DoorEx.h"
#include "objects/doors/DoorExplosion.h"
#include "objects/switches/DelayedTrigger.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 400;
constexpr Rect kFloor{0, kFloorTop, 640, 470};
// The object stands at x 300..320 from y 310 to the floor.
constexpr Rect kObject{300, 310, 320, kFloorTop};

enum class Offer { None, Object };

struct Case {
    const char* what;
    std::function<std::unique_ptr<Actor>(ActionMenu&)> make;
    int level;
    int heroLeft, heroTop, state, facing;
    int doorPass;
    // After one pass:
    int left, top;  // his rectangle's top-left
    Offer offered;
    float energy;
    int stateAfter;
    bool logged;  // the unhandled-collision line
};

template <class T>
std::unique_ptr<Actor> Made(ActionMenu* menu, int menuId = 0, int active = 1) {
    auto object = std::make_unique<T>();
    object->SetRect(kObject.left, kObject.top, kObject.right, kObject.bottom);
    if constexpr (std::is_base_of_v<ActionActor, T>) {
        object->SetMenuID(static_cast<int16_t>(menuId));
        object->SetMenu(menuId ? menu : nullptr);
        object->SetActive(active);
    }
    return object;
}

class DoorTouchTest : public ::testing::TestWithParam<Case> {};

TEST_P(DoorTouchTest, OnePassLeavesTheHeroWhereTheRuleSays) {
    const Case& c = GetParam();
    ActionMenu menu;
    menu.AddItem("Use an item", 1);
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    RoomSpec room;
    room.level = c.level;
    room.walls = {kFloor};
    room.heroLeft = c.heroLeft;
    room.heroTop = c.heroTop;
    room.heroState = c.state;
    room.actors.push_back(c.make(menu));
    ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    hero.SetFacing(c.facing);
    hero.SetState(c.state);
    if (c.doorPass)
        PlayRoom::SetDoorPass(engine, 1);
    const size_t logFrom = game.LogText().size();

    TouchPass(engine).Run();
    EXPECT_EQ(hero.GetRect().left, c.left) << c.what;
    EXPECT_EQ(hero.GetRect().top, c.top) << c.what;
    EXPECT_EQ(hero.GetRect().Width(), Player::kWidth);
    EXPECT_EQ(engine.GetCurrentActor() != nullptr, c.offered == Offer::Object) << c.what;
    EXPECT_EQ(hero.GetEnergy(), c.energy) << c.what;
    EXPECT_EQ(hero.GetState(), c.stateAfter) << c.what;
    const bool logged =
        game.LogText().find("Unhandled collision with: DOOR, DOOREX, DOOREXPLOSION.\n", logFrom) !=
        std::string::npos;
    EXPECT_EQ(logged, c.logged) << c.what;
    EXPECT_EQ(game.LogText().find(">Requesting exit", logFrom), std::string::npos) << c.what;
}

// He stands at the object's left edge: his rectangle 284..301 overlaps it by 2.
constexpr int kBeside = kObject.left - 16;
constexpr int kStand = kFloorTop - 31;
constexpr int kIdle = ps::Idle, kWalk = ps::Walking, kFall = ps::Falling, kJump = ps::Jumping;

auto DoorWithMenu = [](ActionMenu& m) { return Made<Door>(&m, 1); };
auto PlainDoor = [](ActionMenu& m) { return Made<Door>(&m); };

INSTANTIATE_TEST_SUITE_P(
    Rules, DoorTouchTest,
    ::testing::Values(
        // A door with a menu: offered, and he stands against it while he walks into it...
        Case{"door with a menu, walking into it", DoorWithMenu, 1, kBeside, kStand, kWalk, 0, 0,
             kObject.left - 17, kStand, Offer::Object, 100.0f, kWalk, false},
        // ...and walking away lets go of it, one pixel clear.
        Case{"door with a menu, walking away", DoorWithMenu, 1, kBeside, kStand, kWalk, 1, 0,
             kObject.left - 18, kStand, Offer::None, 100.0f, kWalk, false},
        Case{"door with a menu, from its right", DoorWithMenu, 1, kObject.right - 2, kStand, kIdle,
             1, 0, kObject.right, kStand, Offer::Object, 100.0f, kIdle, false},
        // From above (his feet in its top) only the log hears of it.
        Case{"door with a menu, from above", DoorWithMenu, 1, 302, kObject.top - 29, kFall, 0, 0,
             302, kObject.top - 29, Offer::None, 100.0f, kFall, true},
        // Used up, or without a menu, it only stops him.
        Case{"used door", [](ActionMenu& m) { return Made<Door>(&m, 1, 0); }, 1, kBeside, kStand,
             kWalk, 0, 0, kObject.left - 18, kStand, Offer::None, 100.0f, kWalk, false},
        Case{"door without a menu", PlainDoor, 1, kBeside, kStand, kWalk, 0, 0, kObject.left - 18,
             kStand, Offer::None, 100.0f, kWalk, false},
        Case{"the level-4 door", [](ActionMenu& m) { return Made<DoorExplosion>(&m); }, 4, kBeside,
             kStand, kWalk, 0, 0, kObject.left - 18, kStand, Offer::None, 100.0f, kWalk, false},
        // Developer key W: through every door and barrier.
        Case{"door pass", PlainDoor, 1, kBeside, kStand, kWalk, 0, 1, kBeside, kStand, Offer::None,
             100.0f, kWalk, false},
        Case{"door pass, barrier", [](ActionMenu& m) { return Made<Barrier>(&m); }, 1, kBeside,
             kStand, kWalk, 0, 1, kBeside, kStand, Offer::None, 100.0f, kWalk, false},
        Case{"active barrier", [](ActionMenu& m) { return Made<Barrier>(&m); }, 1, kBeside, kStand,
             kWalk, 0, 0, kObject.left - 18, kStand, Offer::None, 100.0f, kWalk, false},
        Case{"open barrier", [](ActionMenu& m) { return Made<Barrier>(&m, 0, 0); }, 1, kBeside,
             kStand, kWalk, 0, 0, kBeside, kStand, Offer::None, 100.0f, kWalk, false},
        // Level 19's closed door comes down on the head of a hero afoot under it.
        Case{"level 19, closed, on his head", [](ActionMenu& m) { return Made<DoorEx>(&m); }, 19,
             305, kObject.bottom - 5, kWalk, 0, 0, 305, kObject.bottom - 5, Offer::None, 0.0f,
             kWalk, false},
        Case{"level 19, closed, jumping", [](ActionMenu& m) { return Made<DoorEx>(&m); }, 19, 305,
             kObject.bottom - 5, kJump, 0, 0, 305, kObject.bottom + 1, Offer::None, 100.0f, kJump,
             false},
        Case{"level 19, open, on his head",
             [](ActionMenu& m) {
                 auto door = Made<DoorEx>(&m);
                 static_cast<DoorEx&>(*door).SetOpen(1);
                 return door;
             },
             19, 305, kObject.bottom - 5, kWalk, 0, 0, kObject.right + 1, kObject.bottom - 5,
             Offer::None, 100.0f, kWalk, false},
        Case{"level 7, closed, on his head", [](ActionMenu& m) { return Made<DoorEx>(&m); }, 7,
             305, kObject.bottom - 5, kWalk, 0, 0, kObject.right + 1, kObject.bottom - 5,
             Offer::None, 100.0f, kWalk, false},
        // The bridge: its place offers its menu; laid, he walks on its top from any side.
        Case{"bridge not laid", [](ActionMenu& m) { return Made<MetalBridge>(&m, 3); }, 1, kBeside,
             kStand, kWalk, 0, 0, kBeside, kStand, Offer::Object, 100.0f, kWalk, false},
        Case{"laid bridge, from its side", [](ActionMenu& m) { return Made<MetalBridge>(&m, 3, 0); },
             1, kBeside, kObject.top + 10, kFall, 0, 0, kBeside, kObject.top - 31, Offer::None,
             100.0f, kWalk, false},
        // The ladder place offers its menu until its ladder stands.
        Case{"ladder place waiting",
             [](ActionMenu& m) {
                 auto place = Made<LadderPlace>(&m, 1);
                 place->SetLevel(5);
                 return place;
             },
             5, 305, kStand, kIdle, 0, 0, 305, kStand, Offer::Object, 100.0f, kIdle, false},
        Case{"delayed trigger", [](ActionMenu& m) { return Made<DelayedTrigger>(&m); }, 1, kBeside,
             kStand, kWalk, 0, 0, kObject.left - 18, kStand, Offer::None, 100.0f, kWalk, false}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

class BridgeTest : public test::OperateTest {
  protected:
    // Two floors at y 438 with the pit the bridge spans between them; he
    // stands on the right one at the bridge's place.
    void EnterPit() {
        Enter(1, {{0, kPitFloor, 191, 470}, {268, kPitFloor, 640, 470}}, 272, kPitFloor);
    }
    static constexpr int kPitFloor = 438;
};

TEST_F(BridgeTest, TheBridgeIsLaidWithItsItemAndCrossedWithoutAFall) {
    const int item = PlaceItem("MetalBridge", "item_coin.png");
    auto bridge = std::make_unique<MetalBridge>();
    bridge->AddItemCon("MetalBridge");
    bridge->AddTarget(1, 2);  // itself, as level 1 sets it up
    const int at = Place(std::move(bridge), "l1_bridge.png", MetalBridge::kPlace,
                         Menu({"Use an item", "Look at it"}));
    ASSERT_EQ(at, 1);
    EnterPit();
    Carry(item);
    game.Step();
    EXPECT_EQ(Engine().GetCurrentActor(), At(at));  // its place offers its menu
    OpenMenuOf(at);
    game.TapKey(DIK_RETURN);  // "Use an item"
    ASSERT_EQ(game.State(), game_state::kInventory);
    game.Step();
    ClickCell(0);
    Click(test::kUseButton);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    const MetalBridge* laid = At<MetalBridge>(at);
    EXPECT_EQ(laid->IsLaid(), 1);
    EXPECT_EQ(laid->IsActive(), 0);
    EXPECT_EQ(laid->GetRect(), MetalBridge::kLaid);
    EXPECT_TRUE(Carried().empty());

    game.HoldKey(DIK_LEFT);
    int frames = 0;
    while (Hero()->GetRect().right >= 191 && frames < 300) {
        game.Step();
        ++frames;
        ASSERT_EQ(Hero()->GetRect().bottom, kPitFloor - 1) << frames;
    }
    EXPECT_LT(Hero()->GetRect().right, 191);
    EXPECT_EQ(Hero()->GetEnergy(), 100.0f);
}

TEST_F(BridgeTest, WithoutItHeDropsIntoThePit) {
    Place(std::make_unique<MetalBridge>(), "l1_bridge.png", MetalBridge::kPlace,
          Menu({"Use an item", "Look at it"}));
    EnterPit();
    game.HoldKey(DIK_LEFT);
    game.StepSeconds(1.5);
    EXPECT_GT(Hero()->GetRect().bottom, kPitFloor);
}

}  // namespace
}  // namespace tavrel
