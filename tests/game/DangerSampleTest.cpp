// The moving dangers in the sample game: every class a level file can hold
// stands in some sample level, and those on the hero's floor cost him only a
// little as he walks through.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameTestSupport.h"
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/LevelFile.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

namespace at = ActorType;
namespace gs = game_state;

TEST(DangerSample, EveryDangerALevelFileCanHoldStandsInASampleLevel) {
    std::set<int> placed;
    for (int level = 1; level <= 25; ++level) {
        LevelData data = SampleLevel(level);
        for (const LevelPartData& part : data.parts)
            for (const auto& actor : part.actors)
                placed.insert(actor->GetType());
    }
    for (int type : {at::RollingBall, at::Bouncer, at::DiagonalMover, at::NoisyMover,
                     at::WalkingCreature, at::Eagle, at::EagleEgg, at::Spider, at::JumpingCreature,
                     at::Mouse, at::SnapTrap, at::PunchTrap, at::MovingMine, at::Explosive,
                     at::AnimatedLift, at::CannonBall, at::Shooter}) {
        EXPECT_EQ(placed.count(type), 1u) << type;
    }
}

// Each level starts him at full energy again. The floor dangers of levels 1 to 4
// and 13 cost him a little; those overhead (levels 2 to 12) nothing.
TEST(DangerSample, FloorDangersCostTheWalkingHeroALittleAndTheOthersNothing) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 300));
    // The mouse, the bouncer, the jaws, the jumper, the charge.
    const std::set<int> floorDangers = {1, 2, 3, 4, 13};
    // Up to level 13 (the last floor danger): the whole game is the play-through's.
    for (int level = 1; level <= 13; ++level) {
        SCOPED_TRACE(level);
        float lowest = 100.0f;
        for (int rooms = 0; game.Engine().Level().number == level && game.State() == gs::kPlaying;
             ++rooms) {
            ASSERT_LT(rooms, 2 * kMaxLevelParts) << "the level's pads lead round in a circle";
            // A room closed by more than walking is opened as the play-through opens it.
            if (const test::RoomPlay* room =
                    test::FindRoomPlay(level, game.Engine().Level().part)) {
                room->play(game);
                ASSERT_FALSE(::testing::Test::HasFatalFailure());
            }
            game.HoldKey(DIK_RIGHT);
            ASSERT_TRUE(game.StepUntil(
                [&] {
                    if (game.State() == gs::kPlaying)
                        lowest = std::min(lowest, game.Engine().GetPlayer()->GetEnergy());
                    return game.State() != gs::kPlaying;
                },
                30 * 40));
            game.ReleaseKey(DIK_RIGHT);
            ASSERT_TRUE(game.StepUntil(
                [&] { return game.State() == gs::kPlaying || game.State() == gs::kOutro; }, 300));
            if (game.State() == gs::kOutro)
                break;
        }
        if (floorDangers.count(level)) {
            EXPECT_LT(lowest, 100.0f);
            EXPECT_GT(lowest, 90.0f);
        } else {
            EXPECT_EQ(lowest, 100.0f);
        }
    }
}

}  // namespace
}  // namespace tavrel
