// The sample data's own objects operated with scripted keys and mouse: the
// level-2 items combine and the result opens the well; the shelf gives its
// fruits; the puzzle levels lay out every piece under its exact name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OperateRoom.h"
#include "actors/ActorType.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// Drives the sample levels through scripted clicks and key taps, then reads the outcome back from
// the engine's state and the drawn frame. Play must come first, since it starts the game and loads
// the level whose actors the finders search. Find and FindTaking turn a name or a type into a
// position in the first part's actor list, and that position is what Operate, Object and the
// inventory calls take. A finder's -1 has to be ruled out before the position is used to reach an
// object.
class SampleOperateTest : public ::testing::Test {
  protected:
    void Play(int level) {
        ASSERT_TRUE(StartAtMainMenu(game));
        game.ClickAt(kNewGame[0], kNewGame[1]);
        ASSERT_EQ(game.State(), gs::kPlaying) << game.LogText();
        if (level != 1) {
            game.Engine().UnloadLevel();
            ASSERT_EQ(game.Engine().LoadLevel(level, 0), 1) << game.LogText();
        }
        // The level's entering effect plays out and the hero lands.
        ASSERT_TRUE(game.StepUntil(
            [&] {
                // Both conditions are needed: the entering effect has to be over and the hero at
                // rest before a test sends its keys.
                return !game.Engine().IsEnteringLevel() &&
                       game.Engine().GetPlayer()->GetState() == PlayerState::Idle;
            },
            300));
    }
    // Position in the first part of the first actor named so (an Item) or of the first of a type.
    int Find(const std::string& name, int type = ActorType::Item) {
        int k = 0;
        for (Actor& a : game.Engine().Level().actors[0]) {
            // The type is tested first because the cast to Item holds only for items. For other
            // types the name is ignored, so a shelf is found with an empty one.
            if (a.GetType() == type &&
                (type != ActorType::Item || static_cast<Item&>(a).GetName() == name))
                return k;
            // Counts the actors that do not match too: with a match third in the list, k is 2.
            ++k;
        }
        return -1;
    }
    // Position of the usable object that takes the item named so.
    int FindTaking(const std::string& name) {
        int k = 0;
        for (Actor& a : game.Engine().Level().actors[0]) {
            if (a.GetType() == ActorType::ActionActor) {
                for (const std::string& n : static_cast<ActionActor&>(a).GetItemConList())
                    if (n == name)
                        return k;
            }
            ++k;
        }
        return -1;
    }
    ActionActor* Object(int position) {
        // The cast is unchecked, so the position must belong to an ActionActor or a type derived
        // from it.
        return static_cast<ActionActor*>(game.Engine().Level().ActorAt(0, position));
    }
    void Operate(int position) {
        game.Step();
        // Makes the object current directly, so the hero need not walk to it before the action key
        // opens its menu.
        game.Engine().SetCurrentActor(Object(position));
        game.TapKey(kActionKey);
        game.Step();
        ASSERT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::ActionMenu);
        game.TapKey(DIK_RETURN);
    }
    Item* Carried(int entry) { return game.Engine().GetInventory().GetItemFromInventory(entry); }

    GameDriver game;
};

TEST_F(SampleOperateTest, RopeAndHookMakeTheGrapnelThatOpensTheWell) {
    Play(2);
    GameEngine& e = game.Engine();
    ASSERT_EQ(e.GetInventory().AddItemToInventory(0, Find("Rope")), 1);
    // Looked up only after the rope is taken, so the position fits the list as it stands then.
    ASSERT_EQ(e.GetInventory().AddItemToInventory(0, Find("Hook")), 1);
    game.TapKey(kInventoryKey);
    ASSERT_EQ(game.State(), gs::kInventory);
    game.ClickAt(CellX(0), CellY(0));
    game.ClickAt(kCombineButton[0], kCombineButton[1]);
    game.ClickAt(CellX(1), CellY(1));
    ASSERT_EQ(e.GetInventory().GetInventoryCount(), 1);
    EXPECT_EQ(Carried(0)->GetName(), "Grapnel");
    game.ClickAt(kCloseButton[0], kCloseButton[1]);
    ASSERT_EQ(game.State(), gs::kPlaying);

    const int well = FindTaking("Grapnel");
    ASSERT_NE(well, -1);
    const Rect r = Object(well)->GetRect();
    game.Step();
    // No gold before use, so the count after it can come only from the change in the well.
    EXPECT_EQ(CountNear(game, r.left, r.top, r.right, r.bottom, kGold), 0);
    Operate(well);
    ASSERT_EQ(game.State(), gs::kInventory);
    game.ClickAt(CellX(0), CellY(0));
    game.ClickAt(kUseButton[0], kUseButton[1]);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(e.GetInventory().GetInventoryCount(), 0);
    EXPECT_EQ(Object(well)->IsActive(), 0);
    // It shows the grapnel let down into it.
    game.Step();
    EXPECT_GT(CountNear(game, r.left, r.top, r.right, r.bottom, kGold), 40);
}

TEST_F(SampleOperateTest, TheShelfGivesItsFruitsWhichRestoreEnergy) {
    Play(2);
    GameEngine& e = game.Engine();
    const int shelf = Find("", ActorType::ItemHolder);
    ASSERT_NE(shelf, -1);
    Operate(shelf);
    EXPECT_EQ(game.State(), gs::kPlaying);
    ASSERT_EQ(e.GetInventory().GetInventoryCount(), 1);
    EXPECT_EQ(Carried(0)->GetName(), "Fruits");
    EXPECT_EQ(e.GetBanner().text, "Fruits");
    // Lowered first so that the rise from 30 to 100 shows.
    e.GetPlayer()->SetEnergy(30.0f);
    game.Step();
    game.TapKey(kInventoryKey);
    game.ClickAt(CellX(0), CellY(0));
    game.ClickAt(kUseButton[0], kUseButton[1]);
    EXPECT_FLOAT_EQ(e.GetPlayer()->GetEnergy(), 100.0f);
    EXPECT_EQ(e.GetInventory().GetInventoryCount(), 0);
}

TEST_F(SampleOperateTest, PuzzleLevelsLayOutEveryPieceByItsExactName) {
    const std::vector<std::pair<int, std::vector<std::string>>> levels = {
        {5, {"Puzzle Cube 1", "Puzzle Cube 9"}},
        {10, {"Paper 'tav'", "Paper 's'", "Paper 'ure'"}},
        {15, {"Ball 1", "Ball 8"}},
        {20, {"Blue stone 1", "Blue stone 12"}},
    };
    Play(1);
    for (const auto& [level, names] : levels) {
        game.Engine().UnloadLevel();
        ASSERT_EQ(game.Engine().LoadLevel(level, 0), 1) << game.LogText();
        // Names are compared whole, so "Blue stone 12" cannot pass for "Blue stone 1". No frame is
        // stepped, as Find reads only the loaded actor list.
        for (const std::string& name : names)
            EXPECT_NE(Find(name), -1) << level << " " << name;
    }
}

TEST_F(SampleOperateTest, TheSavePointOpensTheSaveScreen) {
    Play(1);
    const int save = Find("", ActorType::SavePoint);
    ASSERT_NE(save, -1);
    Operate(save);
    EXPECT_EQ(game.State(), gs::kSaveScreen) << game.LogText();
    EXPECT_EQ(game.Engine().GetPlayer()->GetState(), PlayerState::Walking);
}

}  // namespace
}  // namespace tavrel
