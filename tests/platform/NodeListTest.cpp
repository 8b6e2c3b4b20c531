/*
 * Exercises a list that owns its blocks through unique_ptr and addresses them by an index counted
 * from 0 at the head. Blocks are appended at the tail, destroyed by index or handed back to the
 * caller by index, and the tests check that order, count, head and tail still agree after each
 * kind of removal.
 */
#include "platform/NodeList.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

std::vector<int> Walk(const NodeList<int>& list) {
    std::vector<int> out;
    for (int v : list)
        out.push_back(v);
    return out;
}

TEST(NodeList, AppendsDeletesAndKeepsOrder) {
    NodeList<int> list;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.AddNode(std::make_unique<int>(i)), 1);
    EXPECT_EQ(list.GetCount(), 4);
    // The later blocks move down by one, so 3 is now at index 2, and index 3 is past the end.
    EXPECT_EQ(list.DeleteNode(1), 1);
    EXPECT_EQ(Walk(list), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list.DeleteNode(3), 0);
    EXPECT_EQ(list.DeleteNode(-1), 0);
    EXPECT_EQ(Walk(list), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(*list.At(2), 3);
    EXPECT_EQ(list.At(3), nullptr);
}

TEST(NodeList, EmptiesAndRefills) {
    NodeList<int> list;
    EXPECT_EQ(list.DeleteNode(0), 0);
    list.Clear();
    list.AddNode(std::make_unique<int>(7));
    // Removing the only block must reset the head, so that the next append becomes the head again.
    EXPECT_EQ(list.DeleteNode(0), 1);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    list.AddNode(std::make_unique<int>(8));
    ASSERT_NE(list.GetHead(), nullptr);
    EXPECT_EQ(*list.GetHead()->GetData(), 8);
}

// Appends go straight to the tail: removing the last node,
// by delete or by release, must leave the next append at the right place.
TEST(NodeList, AppendsAfterTheTailIsRemoved) {
    NodeList<int> list;
    for (int i = 0; i < 3; ++i)
        list.AddNode(std::make_unique<int>(i));
    list.DeleteNode(2);
    list.AddNode(std::make_unique<int>(5));
    EXPECT_EQ(Walk(list), (std::vector<int>{0, 1, 5}));
    // From 0, 1, 5 this takes the tail and then the head, leaving 1. The returned pointers are
    // dropped, which destroys both blocks.
    list.Release(2);
    list.Release(0);
    list.AddNode(std::make_unique<int>(6));
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 6}));
    list.DeleteNode(0);
    // Index 0 again, because 6 moved there when 1 was deleted.
    list.DeleteNode(0);
    list.AddNode(std::make_unique<int>(7));
    EXPECT_EQ(Walk(list), (std::vector<int>{7}));
    NodeList<int> moved = std::move(list);
    moved.AddNode(std::make_unique<int>(8));
    // The moved-from list must work as an empty one. If it kept its old tail, 9 would be linked
    // behind the nodes that now belong to the other list.
    list.AddNode(std::make_unique<int>(9));
    EXPECT_EQ(Walk(moved), (std::vector<int>{7, 8}));
    EXPECT_EQ(Walk(list), (std::vector<int>{9}));
}

// Counts how many blocks are alive, to show each one is destroyed once.
struct Counted {
    explicit Counted(int& alive) : alive(alive) { ++alive; }
    ~Counted() { --alive; }
    int& alive;
};

TEST(NodeList, OwnsItsBlocks) {
    int alive = 0;
    {
        NodeList<Counted> list;
        for (int i = 0; i < 5; ++i)
            list.AddNode(std::make_unique<Counted>(alive));
        // A null block is refused and does not count.
        EXPECT_EQ(list.AddNode(nullptr), 0);
        EXPECT_EQ(list.GetCount(), 5);
        list.DeleteNode(2);
        EXPECT_EQ(alive, 4);
        // Release unlinks without destroying: the count falls to 3 while four blocks stay alive
        // until the pointer is reset.
        std::unique_ptr<Counted> kept = list.Release(0);
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(list.GetCount(), 3);
        kept.reset();
        EXPECT_EQ(alive, 3);
        list.Clear();
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(list.GetHead(), nullptr);
        // These two are left in place for the list's destructor to destroy.
        list.AddNode(std::make_unique<Counted>(alive));
        list.AddNode(std::make_unique<Counted>(alive));
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace tavrel
