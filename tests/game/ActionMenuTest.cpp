/*
 * Tests the menu without drawing: how the selection moves, how it shows in the entry states, and
 * how a menu is read from and written to a byte stream. States are 0 disabled, 1 enabled and 2
 * selected, so a move must turn the old entry back to 1 as it sets the new one to 2.
 * ResetSelection comes first, as a filled menu has no selection of its own.
 */
#include "actors/ActionMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordBytes.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

using test::RecordBytes;

std::vector<int> States(const ActionMenu& menu) {
    std::vector<int> out;
    for (int i = 0; i < menu.GetItemCount(); ++i)
        out.push_back(menu.GetItem(i)->GetState());
    return out;
}

void Fill(ActionMenu& menu, std::vector<int> states) {
    for (int s : states)
        menu.AddItem("entry", s);
}

// Going back from entry 1 meets the disabled entry 0, wraps to the end and stops at 2; going on
// from 2 wraps to 0, skips it and stops at 1.
TEST(ActionMenu, SelectionSkipsDisabledEntriesAndWraps) {
    ActionMenu menu;
    Fill(menu, {0, 1, 1});
    ASSERT_EQ(menu.ResetSelection(), 1);
    EXPECT_EQ(menu.GetSelection(), 1);
    EXPECT_EQ(States(menu), (std::vector<int>{0, 2, 1}));
    menu.SelectPrevious();  // wraps past the disabled entry 0
    EXPECT_EQ(menu.GetSelection(), 2);
    EXPECT_EQ(States(menu), (std::vector<int>{0, 1, 2}));
    menu.SelectNext();  // wraps from the last entry, past entry 0
    EXPECT_EQ(menu.GetSelection(), 1);
    EXPECT_EQ(States(menu), (std::vector<int>{0, 2, 1}));
}

TEST(ActionMenu, OneEnabledEntryStaysSelected) {
    ActionMenu menu;
    Fill(menu, {0, 1, 0, 0});
    menu.ResetSelection();
    // The search goes all the way round and comes back to its starting entry, so it must end there
    // and leave that entry selected.
    for (int i = 0; i < 3; ++i) {
        menu.SelectNext();
        EXPECT_EQ(menu.GetSelection(), 1);
        menu.SelectPrevious();
        EXPECT_EQ(menu.GetSelection(), 1);
    }
    EXPECT_EQ(States(menu), (std::vector<int>{0, 2, 0, 0}));
}

TEST(ActionMenu, TwoChoiceModeAlternatesBetweenEntriesOneAndTwo) {
    ActionMenu menu;
    Fill(menu, {1, 1, 1});
    // This mode leaves entry 0 out even though it is enabled: the reset starts at 1, and either
    // direction goes to the other of 1 and 2.
    menu.SetTwoChoice(1);
    menu.ResetSelection();
    EXPECT_EQ(menu.GetSelection(), 1);
    const int expected[] = {2, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        if (i % 2) {
            menu.SelectPrevious();
        } else {
            menu.SelectNext();
        }
        EXPECT_EQ(menu.GetSelection(), expected[i]);
    }
    EXPECT_EQ(menu.GetItem(0)->GetState(), 1);
}

TEST(ActionMenu, ResetClearsAnEarlierSelection) {
    ActionMenu menu;
    Fill(menu, {1, 2, 1});  // a saved menu may come back with a selected entry
    // The old mark on entry 1 must go back to 1, otherwise two entries would be marked once entry
    // 0 is selected.
    menu.ResetSelection();
    EXPECT_EQ(States(menu), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(menu.ChangeMenuItemState(0, 0), 1);
    // The menu has entries 0 to 2, so index 3 is refused with 0.
    EXPECT_EQ(menu.ChangeMenuItemState(3, 1), 0);
}

// Menus with too few entries to choose from select nothing and go on working.
TEST(ActionMenu, SmallMenusAreHandledSoundly) {
    struct {
        std::vector<int> states;
        int twoChoice;
        int selection;
    } cases[] = {
        {{}, 0, -1},     // no entries
        {{}, 1, -1},     // no entries, two-choice
        {{0}, 0, -1},    // one disabled entry
        {{1}, 0, 0},     // one enabled entry
        {{1, 1}, 1, 1},  // two-choice with only two entries
        {{0, 0, 0}, 0, -1},
    };
    for (const auto& c : cases) {
        ActionMenu menu;
        Fill(menu, c.states);
        menu.SetTwoChoice(c.twoChoice);
        menu.ResetSelection();
        EXPECT_EQ(menu.GetSelection(), c.selection) << c.states.size();
        // Moving both ways must neither loop forever nor leave the range. For an empty menu the
        // two bounds allow only -1.
        menu.SelectNext();
        menu.SelectPrevious();
        menu.SelectNext();
        EXPECT_GE(menu.GetSelection(), -1);
        EXPECT_LT(menu.GetSelection(), static_cast<int>(c.states.size()));
    }
}

TEST(ActionMenu, RecordMatchesItsLayout) {
    // The layout is a count, then text and state for each entry. The empty text sits between two
    // others to show that nothing is carried over from its neighbour.
    const auto bytes = RecordBytes()
                           .Word(3)
                           .Text("Look")
                           .Word(1)
                           .Text("")
                           .Word(0)
                           .Text("Take key")
                           .Word(2)
                           .Bytes();
    MemoryStream in(bytes);
    ActionMenu menu;
    ASSERT_EQ(menu.Serialize(in, 0), 1);
    ASSERT_EQ(menu.GetItemCount(), 3);
    EXPECT_EQ(menu.GetItem(0)->GetText(), "Look");
    EXPECT_EQ(menu.GetItem(1)->GetText(), "");  // whatever came before it
    EXPECT_EQ(menu.GetItem(2)->GetText(), "Take key");
    EXPECT_EQ(States(menu), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(menu.GetSelection(), -1);  // not part of the record

    // Writing the menu back must give the same bytes, so reading and writing have to keep one
    // layout.
    MemoryStream out;
    ASSERT_EQ(menu.Serialize(out, 1), 1);
    EXPECT_EQ(out.Bytes(), bytes);
}

TEST(ActionMenu, DamagedRecordsFailTheRead) {
    const auto good = RecordBytes().Word(2).Text("Look").Word(1).Text("Use").Word(1).Bytes();
    // Tries each length from 0 to one byte short, so the record breaks off inside the count, a
    // text and a state in turn.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        MemoryStream in(std::vector<uint8_t>(good.begin(), good.begin() + cut));
        ActionMenu menu;
        EXPECT_EQ(menu.Serialize(in, 0), 0) << "cut at " << cut;
    }
    RecordBytes tooLong;
    tooLong.Word(1).Word(256);
    std::vector<uint8_t> bytes = tooLong.Bytes();
    // Enough bytes follow for a text of 256, so the read fails because of the length itself and
    // not because the data runs out.
    bytes.resize(bytes.size() + 256 + 2, 'a');
    MemoryStream in(bytes);
    ActionMenu menu;
    EXPECT_EQ(menu.Serialize(in, 0), 0);
    EXPECT_EQ(menu.GetItemCount(), 0);
}

}  // namespace
}  // namespace tavrel
