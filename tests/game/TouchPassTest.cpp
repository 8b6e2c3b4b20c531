// The hero's touch pass in rooms built for it: pick-ups, exit pads and where the pass stops.
#include <gtest/gtest.h>

#include <memory>

#include "GameTestSupport.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "platform/GraphicsEngine.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace gs = game_state;

constexpr int kFloorTop = 400;
constexpr Rect kFloor = {0, kFloorTop, 640, 470};
// He stands still on the floor at x 100: his rectangle is (100, 369)-(117, 399).
constexpr int kHeroLeft = 100;
// The rectangle is 30 high, so a top of 400 - 31 = 369 puts its bottom at 399, one pixel above the
// floor's top edge. Further off the floor he would start by falling instead of standing.
constexpr int kHeroTop = kFloorTop - 31;

// The item is 20 pixels square and rests on the floor, so it spans y 380 to 400 and meets the
// standing hero whenever its x range meets 100 to 117.
std::unique_ptr<Item> MakeItem(int left, const char* name) {
    auto item = std::make_unique<Item>();
    item->SetRect(left, kFloorTop - 20, left + 20, kFloorTop);
    item->SetBitmapName("item_coin.png");
    item->SetName(name);
    return item;
}

// Without a target the pad still ends the level; with one it teleports. Target numbers count from
// 1, while At counts from 0, so target (1, 1) is At(game, 0) and the destination must be pushed
// first.
std::unique_ptr<Teleport> MakePad(const Rect& r, bool withDestination) {
    auto pad = std::make_unique<Teleport>();
    pad->SetRect(r.left, r.top, r.right, r.bottom);
    pad->SetBitmapName("tele_pad.png");
    // The destination is the room's first actor.
    if (withDestination)
        pad->AddTarget(1, 1);
    return pad;
}

std::unique_ptr<TeleportDest> MakeDest() {
    auto dest = std::make_unique<TeleportDest>();
    // It hangs 36 pixels above the floor and far right of the hero's start, so he neither touches
    // it early nor arrives already standing.
    dest->SetRect(400, 330, 434, 364);
    dest->SetBitmapName("tele_dest.png");
    return dest;
}

// Starts the game and puts it straight into a room holding `actors`.
bool Enter(GameDriver& game, std::vector<std::unique_ptr<Actor>> actors) {
    // Failures come back as false so that the calling test can assert on them; a fatal assertion
    // in a helper would leave only the helper.
    if (!test::StartAtMainMenu(game))
        return false;
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = kHeroLeft;
    room.heroTop = kHeroTop;
    // Ownership of the actors passes to the room here, so tests reach them through At once Enter
    // has returned.
    room.actors = std::move(actors);
    if (!PlayRoom::Enter(game.Engine(), std::move(room)))
        return false;
    // Every object draws from its picture, as after a level load.
    GraphicsEngine& gfx = *game.Engine().GetGraphicsEngine();
    for (Actor& actor : game.Engine().Level().actors[0]) {
        if (!actor.GetBitmapName().empty())
            actor.SetSurface(gfx.LoadSurface(nullptr, actor.GetBitmapName()));
    }
    return true;
}

// The index is the order in which the test pushed its actors. The cast is unchecked, so T must be
// the type that was pushed at that place.
template <typename T>
T& At(GameDriver& game, int index) {
    return *static_cast<T*>(game.Engine().Level().ActorAt(0, index));
}

TEST(TouchPass, TwoItemsTouchedInOneFrameAreBothTakenTheLaterNamedInTheBanner) {
    GameDriver game;
    std::vector<std::unique_ptr<Actor>> actors;
    // The items span x 90 to 110 and 105 to 125, so both overlap the hero at 100 to 117 in the
    // same frame.
    actors.push_back(MakeItem(kHeroLeft - 10, "Coin"));
    actors.push_back(MakeItem(kHeroLeft + 5, "Fruits"));
    ASSERT_TRUE(Enter(game, std::move(actors)));
    game.Step();
    for (int i : {0, 1}) {
        EXPECT_TRUE(At<Item>(game, i).IsTaken()) << i;
        EXPECT_TRUE(At<Item>(game, i).IsHidden()) << i;
    }
    EXPECT_EQ(game.Engine().GetBanner().text, "Fruits");
    EXPECT_EQ(game.Engine().GetInventory().GetInventoryCount(), 2);
    // Taken and hidden, they are never touched again.
    game.Step(5);
    EXPECT_EQ(game.Engine().GetInventory().GetInventoryCount(), 2);
}

TEST(TouchPass, FoodWhateverItsCaseIsCountedAndNeverCarried) {
    GameDriver game;
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(MakeItem(kHeroLeft - 10, "MILK"));
    actors.push_back(MakeItem(kHeroLeft - 5, "cake"));
    actors.push_back(MakeItem(kHeroLeft, "Hamburger"));
    actors.push_back(MakeItem(kHeroLeft + 5, "Milk"));
    ASSERT_TRUE(Enter(game, std::move(actors)));
    game.Step();
    // "MILK" and "Milk" land in the same counter, which makes two; cake and hamburger have one
    // each.
    EXPECT_EQ(game.Engine().GetInventory().GetFood(0), 2);
    EXPECT_EQ(game.Engine().GetInventory().GetFood(1), 1);
    EXPECT_EQ(game.Engine().GetInventory().GetFood(2), 1);
    EXPECT_EQ(game.Engine().GetInventory().GetInventoryCount(), 0);
    // The banner shows the last item in list order, with the name spelled as that item has it.
    EXPECT_EQ(game.Engine().GetBanner().text, "Milk");
}

TEST(TouchPass, AnExitPadActsOnlyWhenHeStandsWhollyOnItAndThenEndsThePass) {
    struct Case {
        const char* what;
        Rect pad;
        bool withDestination;
        int state;       // after one frame
        bool itemTaken;  // the item after the pad in the list
    };
    // Against his 100 to 117, this pad covers 104 to 112 and leaves him over on both sides, the
    // next starts at 108 and misses his left part, and the last covers 90 to 130 and holds him
    // whole.
    const Rect narrow{kHeroLeft + 4, 360, kHeroLeft + 12, 404};
    const Rect half{kHeroLeft + 8, 360, kHeroLeft + 60, 404};
    const Rect whole{kHeroLeft - 10, 360, kHeroLeft + 30, 404};
    const Case cases[] = {
        {"a pad narrower than him", narrow, false, gs::kPlaying, true},
        {"a pad he half stands on", half, true, gs::kPlaying, true},
        {"a pad without a destination", whole, false, gs::kLevelCompleted, false},
        {"a pad with a destination", whole, true, gs::kTeleporting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        std::vector<std::unique_ptr<Actor>> actors;
        // Added even when the pad has no target, so that the item stays at index 2 in every case.
        actors.push_back(MakeDest());
        actors.push_back(MakePad(c.pad, c.withDestination));
        // It lies under the hero and after the pad in the list, so whether it is taken tells if
        // the pass went on beyond the pad.
        actors.push_back(MakeItem(kHeroLeft, "Coin"));
        ASSERT_TRUE(Enter(game, std::move(actors)));
        game.Step();
        ASSERT_FALSE(game.Quit()) << game.LogText();
        EXPECT_EQ(game.State(), c.state);
        EXPECT_EQ(At<Item>(game, 2).IsTaken() != 0, c.itemTaken);
    }
}

TEST(TouchPass, AClimberWithNothingToClimbWalksAgain) {
    for (int state : {PlayerState::OnLadder, PlayerState::OnRope}) {
        SCOPED_TRACE(state);
        GameDriver game;
        ASSERT_TRUE(Enter(game, {}));
        Player& hero = *game.Engine().GetPlayer();
        hero.SetState(state);
        game.Step();
        // Only leaving the climbing state is checked, not which state follows.
        EXPECT_NE(hero.GetState(), state);
    }
}

TEST(TouchPass, PushingEndsOnceNothingLiesOnePixelAhead) {
    for (bool ahead : {true, false}) {
        SCOPED_TRACE(ahead);
        GameDriver game;
        std::vector<std::unique_ptr<Actor>> actors;
        // An object without a rule, just past his right edge (117).
        auto dest = MakeDest();
        // His right edge is 117, so looking one pixel ahead reaches 118: an object starting there
        // keeps him pushing, one starting at 119 is missed.
        const int left = ahead ? kHeroLeft + 18 : kHeroLeft + 19;
        dest->SetRect(left, kHeroTop, left + 34, kHeroTop + 30);
        actors.push_back(std::move(dest));
        ASSERT_TRUE(Enter(game, std::move(actors)));
        Player& hero = *game.Engine().GetPlayer();
        hero.SetFacing(0);
        // Object numbers count from 1 here too, so this is the room's only actor.
        hero.SetPushedObject(1);
        game.Step();
        EXPECT_EQ(hero.IsPushing() != 0, ahead);
        EXPECT_EQ(hero.GetRect().left, kHeroLeft);
    }
}

TEST(Teleporting, DepartsOverThePadArrivesAtTheDestinationThenPlayResumes) {
    GameDriver game;
    const Rect pad{kHeroLeft - 10, 360, kHeroLeft + 30, 404};
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(MakeDest());
    actors.push_back(MakePad(pad, true));
    ASSERT_TRUE(Enter(game, std::move(actors)));
    TeleportDest& dest = At<TeleportDest>(game, 0);
    game.Step();
    ASSERT_EQ(game.State(), gs::kTeleporting);
    // The destination actor itself is laid over the pad and played backward to show the departure;
    // its own rectangle comes back when he arrives.
    EXPECT_EQ(dest.GetRect(), pad);
    EXPECT_TRUE(dest.IsBackward());
    Player& hero = *game.Engine().GetPlayer();
    const Rect before = hero.GetRect();
    // About three seconds of departure: the hero waits where he stood.
    int frames = 0;
    // The destination leaving the pad's rectangle marks the end of departure. The limit of 200
    // frames keeps a teleport that never finishes from hanging the test.
    while (dest.GetRect() == pad && frames < 200) {
        EXPECT_EQ(hero.GetRect(), before);
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * GameDriver::kFrameTime, 3.0, 0.15);
    EXPECT_EQ(dest.GetRect(), (Rect{400, 330, 434, 364}));
    EXPECT_FALSE(dest.IsBackward());
    // His top-left corner takes the destination's, and his size of 17 by 30 is kept: 400 + 17 =
    // 417 and 330 + 30 = 360.
    EXPECT_EQ(hero.GetRect(), (Rect{400, 330, 417, 360}));
    EXPECT_EQ(hero.GetState(), PlayerState::Falling);
    // Counted afresh, because arrival takes its own three seconds, during which he hangs still
    // although his state is already Falling.
    frames = 0;
    while (game.State() == gs::kTeleporting && frames < 200) {
        EXPECT_EQ(hero.GetRect(), (Rect{400, 330, 417, 360}));
        game.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * GameDriver::kFrameTime, 3.0, 0.15);
    EXPECT_EQ(game.State(), gs::kPlaying);
    // He drops onto the floor below the arrival point, unhurt.
    game.Step(30);
    EXPECT_FALSE(game.Quit()) << game.LogText();
    // He falls from a bottom of 360 to 399, the same resting height as at the start.
    EXPECT_EQ(hero.GetRect().bottom, kFloorTop - 1);
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
}

TEST(Teleporting, APadWhoseTargetIsNoDestinationEndsTheGame) {
    GameDriver game;
    std::vector<std::unique_ptr<Actor>> actors;
    // At x 500 the hero cannot pick it up, so it is still there when the pad looks up target (1,
    // 1).
    actors.push_back(MakeItem(500, "Coin"));  // what the pad names is an item
    actors.push_back(MakePad({kHeroLeft - 10, 360, kHeroLeft + 30, 404}, true));
    ASSERT_TRUE(Enter(game, std::move(actors)));
    game.Step();
    EXPECT_TRUE(game.Quit());
    EXPECT_NE(game.LogText().find(">Requesting exit: TeleportDest not found"), std::string::npos);
}

}  // namespace
}  // namespace tavrel
