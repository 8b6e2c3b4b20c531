// The sample game's first level played with scripted keys: up from the floor
// on the lift, onto the plank, across the gap hanging from the transporter
// and down onto the ledge.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "actors/Player.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"
#include "tools/lib/PlayRoom.h"
#include "tools/lib/SamplePlatformLevels.h"

namespace tavrel {
namespace {

namespace gs = game_state;
namespace ps = PlayerState;
namespace ride = sample_ride;

template <class T>
T* Find(GameEngine& e) {
    for (Actor& a : PlayRoom::Actors(e)) {
        if (T* t = As<T>(a))
            return t;
    }
    return nullptr;
}

TEST(SampleRide, UpOnTheLiftAndAcrossTheGapOnTheTransporter) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 300));
    GameEngine& e = game.Engine();
    ASSERT_EQ(e.Level().number, 1);
    Player& hero = *e.GetPlayer();
    Lift* lift = Find<Lift>(e);
    Transporter* carrier = Find<Transporter>(e);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(carrier, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return PlayRoom::Entering(e) == 0; }, 300));

    // The lift waits in the floor: he walks onto it and stands still.
    ASSERT_TRUE(game.StepUntil(
        [&] { return lift->IsPaused() && lift->GetRect().top == ride::kLiftBottomTop; }, 300));
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return hero.GetRect().left >= ride::kLift.left + 16; }, 90));
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return hero.GetRect().bottom == ride::kLedgeTop - 1; }, 300))
        << hero.GetRect().bottom;
    EXPECT_EQ(lift->GetRect().top, ride::kLedgeTop);

    // Off the lift onto the plank, then up to the transporter when it is back over him.
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return hero.GetRect().left >= ride::kPlank.left + 12; }, 90));
    game.ReleaseKey(DIK_RIGHT);
    game.Step(2);
    EXPECT_EQ(hero.GetRect().bottom, ride::kLedgeTop - 1);
    ASSERT_TRUE(game.StepUntil(
        [&] { return carrier->IsPaused() && carrier->GetRect().left == ride::kCarrier.left; },
        30 * 40));
    game.TapKey(DIK_SPACE);
    ASSERT_TRUE(game.StepUntil([&] { return hero.GetState() == ps::OnTransporter; }, 60));

    // Carried over the gap; let go above the ledge.
    ASSERT_TRUE(game.StepUntil(
        [&] { return carrier->IsPaused() && carrier->GetRect().left == ride::kCarrierFarLeft; },
        30 * 20));
    EXPECT_EQ(hero.GetState(), ps::OnTransporter);
    game.TapKey(DIK_DOWN);
    game.StepSeconds(1.0);
    EXPECT_EQ(hero.GetRect().bottom, ride::kLedgeTop - 1);
    EXPECT_GT(hero.GetRect().left, 250);  // on the ledge, beyond the gap
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
    EXPECT_EQ(game.LogText().find(">Requesting exit"), std::string::npos) << game.LogText();
}

}  // namespace
}  // namespace tavrel
