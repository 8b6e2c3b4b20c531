// The sample game with its set-ups: every level starts with the objects its
// set-up builds, linked to the menus and the places the sample lays out for
// them, and a game saved in any level brings the same objects back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "engine/ActorFactory.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/levels/LevelSetUpTable.h"
#include "objects/doors/Door.h"
#include "objects/switches/Lamps.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

namespace at = ActorType;

class SampleSetUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(Engine().StartNewGame(), 1) << game.LogText();
    }
    // A fresh start of `level`, as after the previous level.
    int Load(int level) {
        Engine().UnloadLevel();
        return Engine().LoadLevel(level, 0);
    }
    GameEngine& Engine() { return game.Engine(); }

    GameDriver game;
};

std::vector<const SetUpRow*> RowsOfPart(int level, int part) {
    std::vector<const SetUpRow*> rows;
    for (const SetUpRow& row : SetUpRowsOf(level))
        if (row.part == part)
            rows.push_back(&row);
    return rows;
}

// What a target of a set-up object may name: what the sample lays out for it
// (a door, a switch, a lever, a light item, a place level 18's vases stand on)
// or another set-up object.
bool TargetFits(const Actor& target, int position, int fileActors) {
    if (position > fileActors)
        return true;
    const int type = target.GetType();
    return type == at::Door || type == at::Trigger || type == at::ActionActor || type == at::Item ||
           type == at::ItemHolder;
}

TEST_F(SampleSetUpTest, EveryLevelStartsWithItsSetUpObjectsLinkedToMenusAndPlaces) {
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Load(level), 1) << game.LogText();
        const LevelData sample = SampleLevel(level);
        ASSERT_EQ(Engine().Level().partCount, static_cast<int>(sample.parts.size()));
        int windows = 0;  // counted as a saved game counts them, parts in order
        for (int p = 1; p <= Engine().Level().partCount; ++p) {
            const std::vector<const SetUpRow*> rows = RowsOfPart(level, p);
            const int fileActors = static_cast<int>(sample.parts[p - 1].actors.size());
            NodeList<Actor>& list = Engine().Level().actors[p - 1];
            ASSERT_EQ(list.GetCount(), fileActors + static_cast<int>(rows.size())) << p;
            for (size_t k = 0; k < rows.size(); ++k) {
                const SetUpRow& row = *rows[k];
                const std::string where = std::to_string(p) + " #" + std::to_string(row.number);
                const int position = fileActors + static_cast<int>(k);  // 0-based
                Actor& object = *list.At(position);
                std::unique_ptr<Actor> saved =
                    CreateSaveFileActor(object.GetType(), level, p - 1, position, windows);
                ASSERT_NE(saved, nullptr) << where;
                EXPECT_EQ(saved->GetKind(), object.GetKind()) << where << " " << row.type->name;
                // It lies over nothing else of its room, so each can be told apart and
                // reached; a ladder up to it is the way there, and the gas hangs over the
                // pad it keeps him from.
                const Rect r = object.GetRect();
                for (int other = 0; other < list.GetCount(); ++other) {
                    const Rect o = list.At(other)->GetRect();
                    const int otherType = list.At(other)->GetType();
                    const bool way =
                        otherType == at::Ladder ||
                        (object.GetType() == at::GasClouds && otherType == at::Teleport);
                    const bool overlap = other != position && !way && o.Width() > 0 &&
                                         r.Width() > 0 && r.left < o.right && o.left < r.right &&
                                         r.top < o.bottom && o.top < r.bottom;
                    EXPECT_FALSE(overlap) << where << " and actor " << other + 1;
                }
                ActionActor* user = As<ActionActor>(object);
                if (row.menu != SetUpMenu::None) {
                    ASSERT_NE(user, nullptr) << where;
                    ASSERT_NE(user->GetMenu(), nullptr) << where;
                    EXPECT_GE(user->GetMenu()->GetItemCount(), 1) << where;
                }
                if (!user)
                    continue;
                const ListNode<int32_t>* tp = user->GetTargetPartList().GetHead();
                const ListNode<int32_t>* ta = user->GetTargetActorList().GetHead();
                for (; tp && ta; tp = tp->GetNext(), ta = ta->GetNext()) {
                    const int part = *tp->GetData(), actor = *ta->GetData();
                    const Actor* target = Engine().Level().ActorAt(part - 1, actor - 1);
                    ASSERT_NE(target, nullptr) << where << " -> " << part << "/" << actor;
                    const int inFile = static_cast<int>(sample.parts[part - 1].actors.size());
                    EXPECT_TRUE(TargetFits(*target, actor, inFile))
                        << where << " -> " << part << "/" << actor << " type " << target->GetType();
                }
            }
        }
        if (AmbientFor(level)) {
            EXPECT_GE(Engine().Level().ambientSoundID[0], 0);
        }
    }
}

TEST_F(SampleSetUpTest, AGameSavedInEveryLevelLoadsBackTheSameObjects) {
    struct Held {
        int type, kind, level, part;
        Rect rect;
        bool operator==(const Held&) const = default;
    };
    auto held = [&] {
        std::vector<std::vector<Held>> parts;
        for (int p = 0; p < Engine().Level().partCount; ++p) {
            auto& list = parts.emplace_back();
            for (Actor& a : Engine().Level().actors[p])
                list.push_back({a.GetType(), static_cast<int>(a.GetKind()), a.GetLevel(),
                                a.GetLevelPart(), a.GetRect()});
        }
        return parts;
    };
    Engine().SetSelectedSaveSlot(3);
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Load(level), 1) << game.LogText();
        const auto before = held();
        ASSERT_EQ(Engine().SaveGame(), 1);
        Engine().UnloadLevel();
        ASSERT_EQ(Engine().LoadGame(), 1) << game.LogText();
        const auto after = held();
        ASSERT_EQ(after.size(), before.size());
        for (size_t p = 0; p < before.size(); ++p) {
            ASSERT_EQ(after[p].size(), before[p].size()) << p + 1;
            for (size_t a = 0; a < before[p].size(); ++a)
                EXPECT_TRUE(after[p][a] == before[p][a]) << p + 1 << "/" << a + 1;
        }
    }
}

// Level 1 is closed as its set-up means it: the door before the pad opens at
// the sixth lamp, and the plates on his way light one each.
TEST(SampleLevelOne, ItsPlatesLightTheLampsAndTheSixthOpensTheDoor) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 300));
    GameEngine& engine = game.Engine();
    const Door* door = As<Door>(engine.Level().ActorAt(0, 11));
    ASSERT_NE(door, nullptr);
    const Lamps* lamps = nullptr;
    for (Actor& a : engine.Level().actors[0])
        if (const Lamps* l = As<Lamps>(a))
            lamps = l;
    ASSERT_NE(lamps, nullptr);
    EXPECT_EQ(door->IsOpen(), 0);
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 20));
    EXPECT_EQ(lamps->GetLampCount(), 6);
    EXPECT_LT(engine.GetPlayer()->GetRect().right, door->GetRect().left + 1);
    EXPECT_TRUE(
        game.StepUntil([&] { return game.State() == game_state::kLevelCompleted; }, 30 * 30));
}

}  // namespace
}  // namespace tavrel
