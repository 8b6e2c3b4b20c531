/*
 * Checks the two factories that turn a type id into an actor, one for level files and one for
 * saved games, against id sets and tables written out here. The level-file factory goes by the id
 * alone. The save factory also takes the level, part and position, which choose between variants
 * of one type, and a counter of puzzle windows that it may advance. The last test holds both
 * factories against the type table, so a new type has to agree in all these places.
 */
#include <gtest/gtest.h>

#include <set>

#include "actors/Actor.h"
#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "engine/ActorFactory.h"
#include "engine/LevelFile.h"
#include "engine/TypeTable.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/RopeLadder.h"
#include "objects/holders/Magnet.h"
#include "objects/machines/CannonBow.h"
#include "objects/machines/Vases.h"

namespace tavrel {
namespace {

// The ids a level file may hold, as the format lists them.
const std::set<int> kLevelFileIds = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 28, 29, 30, 31, 35, 38, 39, 42, 43, 44, 45, 46, 47, 50, 53, 54, 57, 58, 59, 60, 61, 67, 69};
// The classes built so far.
const std::set<int> kBuilt = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16,
                              17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 33,
                              34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                              50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64,
                              65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};

// The range runs past both ends of the known ids. Id 33, for example, has a class but is no
// level-file id, so it must give null here although the save factory makes it. Asking both sets
// leaves room for an id whose class is not there yet.
TEST(ActorFactoryTest, LevelFileMakesExactlyItsKnownIdsThatHaveClasses) {
    for (int id = -1; id <= 300; ++id) {
        EXPECT_EQ(IsLevelFileType(id), kLevelFileIds.count(id) == 1) << id;
        std::unique_ptr<Actor> actor = CreateLevelFileActor(id);
        if (kLevelFileIds.count(id) && kBuilt.count(id)) {
            ASSERT_NE(actor, nullptr) << id;
            EXPECT_EQ(actor->GetType(), id);
        } else {
            EXPECT_EQ(actor, nullptr) << id;
        }
    }
    // 65535 is the largest value a two-byte type word can hold, and it must not be mistaken for a
    // known id.
    EXPECT_EQ(CreateLevelFileActor(65535), nullptr);
}

TEST(ActorFactoryTest, SaveFileMakesEveryBuiltClassAndRefusesTheRest) {
    int puzzles = 0;
    for (int id = -1; id <= 100; ++id) {
        std::unique_ptr<Actor> actor = CreateSaveFileActor(id, 1, 0, 0, puzzles);
        // Level 1 has lamps and no waterfall.
        if ((kBuilt.count(id) && id != ActorType::Waterfall) || id == ActorType::Lamps) {
            ASSERT_NE(actor, nullptr) << id;
            EXPECT_EQ(actor->GetType(), id);
        } else {
            EXPECT_EQ(actor, nullptr) << id;
        }
    }
    // Level 1 has no puzzle window, so going through the ids must leave the counter, passed by
    // reference, untouched.
    EXPECT_EQ(puzzles, 0);
}

TEST(ActorFactoryTest, SaveFilePicksTheLevelVariantsByLevelPartAndPosition) {
    namespace at = ActorType;
    using K = ActorKind;
    struct Case {
        int type, level, part, position;
        bool made;  // false: none, or a variant that is yet to come
        ActorKind kind = K::Plain;
    };
    // Many rows are near misses of each other. A toggle on level 15, part 3 is plain at position
    // 37 and an oil barrel at 38, while in part 2 it stays plain even at 40. Where nothing is
    // made, the kind is not looked at.
    const Case cases[] = {
        {at::ItemHolder, 7, 0, 0, true, K::Magnet},
        {at::ItemHolder, 7, 1, 0, true},
        {at::ItemHolder, 8, 0, 0, true},
        {at::ToggleActor, 13, 2, 0, true, K::ExplosiveBarrel},
        {at::ToggleActor, 14, 0, 0, true, K::TNTBoxes},
        {at::ToggleActor, 14, 1, 0, true},
        {at::ToggleActor, 14, 2, 0, true, K::ExtinguishableFire},
        {at::ToggleActor, 15, 3, 37, true},
        {at::ToggleActor, 15, 3, 38, true, K::OilBarrel},  // oil barrels from position 38 on
        {at::ToggleActor, 15, 2, 40, true},
        {at::ToggleActor, 17, 1, 0, true, K::ExtinguishableFire},
        {at::ToggleActor, 17, 0, 0, true},
        {at::ToggleActor, 18, 2, 0, true, K::Vases},
        {at::ToggleActor, 23, 1, 0, true, K::FloorExplosion},
        {at::ToggleActor, 24, 1, 0, true, K::CannonBow},
        {at::ToggleActor, 24, 0, 0, true},
        {at::ToggleActor, 19, 1, 0, true},
        {at::Hole, 5, 0, 0, true, K::GravelHole},
        {at::Hole, 4, 0, 0, true},
        {at::Hole, 6, 2, 0, true},
        {at::Waterfall, 17, 0, 0, true},
        {at::Waterfall, 23, 0, 0, true, K::FallingWater},
        {at::Waterfall, 8, 0, 0, false},
        {at::Lamps, 1, 0, 0, true},
        {at::Lamps, 18, 2, 0, true},
        {at::Lamps, 20, 3, 0, true},
        {at::Lamps, 24, 1, 0, true},
        {at::Lamps, 2, 0, 0, false},
        {at::Lamps, 25, 0, 0, false},
    };
    for (const Case& c : cases) {
        int puzzles = 0;
        std::unique_ptr<Actor> actor =
            CreateSaveFileActor(c.type, c.level, c.part, c.position, puzzles);
        EXPECT_EQ(actor != nullptr, c.made)
            << c.type << " level " << c.level << " part " << c.part << " position " << c.position;
        if (actor) {
            EXPECT_EQ(actor->GetType(), c.type);
            EXPECT_EQ(actor->GetKind(), c.kind) << c.type << " level " << c.level;
        }
    }
    int puzzles = 0;
    // The table above compares kinds; these lines check that As agrees with them for the real
    // classes, both ways for the magnet. The result is only compared with null, as the actor is a
    // temporary that dies at the end of the statement.
    EXPECT_NE(As<Magnet>(CreateSaveFileActor(ActorType::ItemHolder, 7, 0, 0, puzzles).get()),
              nullptr);
    EXPECT_EQ(As<Magnet>(CreateSaveFileActor(ActorType::ItemHolder, 7, 1, 0, puzzles).get()),
              nullptr);
    EXPECT_NE(As<Vases>(CreateSaveFileActor(ActorType::ToggleActor, 18, 2, 0, puzzles).get()),
              nullptr);
    EXPECT_NE(As<CannonBow>(CreateSaveFileActor(ActorType::ToggleActor, 24, 1, 0, puzzles).get()),
              nullptr);
    // A level file's type 53 is the plain toggle in every level, its 11 the plain hole.
    EXPECT_EQ(CreateLevelFileActor(at::ToggleActor)->GetKind(), K::Plain);
    EXPECT_EQ(CreateLevelFileActor(at::Hole)->GetKind(), K::Plain);
}

TEST(ActorFactoryTest, SavedTypeFortyIsALadderPlaceInLevelsFiveAndTwentyFourElseARopeLadder) {
    for (int level = 1; level <= 25; ++level) {
        int puzzles = 0;
        std::unique_ptr<Actor> actor =
            CreateSaveFileActor(ActorType::LadderPlace, level, 0, 0, puzzles);
        ASSERT_NE(actor, nullptr) << level;
        const bool place = level == 5 || level == 24;
        // Both classes report the same type, so GetType cannot tell them apart and the class
        // itself has to be asked.
        EXPECT_EQ(As<LadderPlace>(*actor) != nullptr, place) << level;
        EXPECT_EQ(As<RopeLadder>(*actor) != nullptr, !place) << level;
        EXPECT_EQ(actor->GetType(), ActorType::LadderPlace);
    }
    // A level file holds no type 40.
    EXPECT_EQ(CreateLevelFileActor(ActorType::LadderPlace), nullptr);
}

TEST(ActorFactoryTest, SavedPuzzleWindowsFollowTheLevelAndTheirCount) {
    constexpr int kMade = -1;  // a window is made; its hot spots are not looked at
    struct Case {
        int level;
        int count;     // windows made before
        int hotSpots;  // of the window made, which tells its class; 0: none is made
        int countAfter;
    };
    // Levels 20, 5 and 3 make their first window once, then the second: the
    // astrology window and the clocks, the cube numbers and the safe, the coded
    // door and the loose pieces. Level 25 counts every window: two castle
    // pictures, two safes, the balls, the coded door, the geo picture, two
    // computers, the cards.
    const Case cases[] = {
        {20, 0, 26, 1},    {20, 1, 6, 1},     {20, 2, 6, 2},   {5, 0, 20, 1},     {5, 1, kMade, 1},
        {3, 0, kMade, 1},  {3, 1, 3, 1},      {2, 0, 8, 0},    {4, 0, 23, 0},     {8, 0, 20, 0},
        {12, 0, 13, 0},    {23, 0, 51, 0},    {10, 0, 14, 0},  {15, 0, 34, 0},    {21, 0, kMade, 0},
        {22, 0, 54, 0},    {1, 0, 0, 0},      {19, 0, 0, 0},   {25, 0, 24, 1},    {25, 1, 24, 2},
        {25, 2, kMade, 3}, {25, 3, kMade, 4}, {25, 4, 77, 5},  {25, 5, kMade, 6}, {25, 6, 18, 7},
        {25, 7, kMade, 8}, {25, 8, kMade, 9}, {25, 9, 14, 10}, {25, 10, 0, 10},
    };
    for (const Case& c : cases) {
        // Starts the counter as if that many windows had been made already. On level 25 a count of
        // 4 asks for the fifth window, which has 77 hot spots, and leaves 5; a count of 10 makes
        // nothing and stays 10.
        int puzzles = c.count;
        std::unique_ptr<Actor> actor =
            CreateSaveFileActor(ActorType::AssembleWindow, c.level, 0, 0, puzzles);
        EXPECT_EQ(actor != nullptr, c.hotSpots != 0) << c.level << "/" << c.count;
        if (auto* window = As<AssembleWindow>(actor.get())) {
            EXPECT_EQ(window->GetType(), ActorType::AssembleWindow);
            NodeList<Rect> spots;
            ASSERT_EQ(window->SetUpMouseHotSpotList(spots), 1);
            // Rows marked kMade skip only the count; filling the list must succeed for them too.
            if (c.hotSpots > 0) {
                EXPECT_EQ(spots.GetCount(), c.hotSpots) << c.level << "/" << c.count;
            }
        }
        // The counter moves only where it is needed to tell windows apart. Level 2 leaves it at 0,
        // and level 20 raises it from 0 to 1 with its first window but keeps it at 1 after the
        // second.
        EXPECT_EQ(puzzles, c.countAfter) << c.level << "/" << c.count;
    }
}

TEST(ActorFactoryTest, EveryTypeRowAgreesWithBothFactories) {
    for (int id = 0; id <= ActorType::Last; ++id) {
        const TypeRow& row = TypeRowFor(id);
        // A row out of place would hand out another type's creators, so the checks below mean
        // nothing unless the row carries its own id.
        ASSERT_EQ(row.type, id);
        EXPECT_EQ(IsLevelFileType(id), (row.flags & type_flag::kLevelFile) != 0) << id;
        // This rule runs one way: a level creator needs the flag, but a flagged id may lack a
        // creator.
        EXPECT_FALSE(row.level && !(row.flags & type_flag::kLevelFile)) << id;
        std::unique_ptr<Actor> fromLevel = CreateLevelFileActor(id);
        EXPECT_EQ(fromLevel != nullptr, row.level != nullptr) << id;
        if (fromLevel) {
            EXPECT_EQ(fromLevel->GetType(), id);
            EXPECT_EQ(fromLevel->GetKind(), ActorKind::Plain) << id;
        }
        // Every level, part and a position on either side of the level-15 line.
        bool savedSomewhere = false;
        for (int level = 1; level <= 25; ++level) {
            for (int part = 0; part < kMaxLevelParts; ++part) {
                for (int position : {0, 38}) {
                    // A fresh counter keeps the tries independent. One carried along could reach
                    // ten, where level 25 makes no more windows.
                    int puzzles = 0;
                    std::unique_ptr<Actor> saved =
                        CreateSaveFileActor(id, level, part, position, puzzles);
                    // Null is no failure here, since some types exist on certain levels only, such
                    // as the waterfall, which level 8 lacks.
                    if (!saved)
                        continue;
                    savedSomewhere = true;
                    EXPECT_NE(row.save, nullptr) << id;
                    EXPECT_EQ(saved->GetType(), id) << id << " level " << level;
                }
            }
        }
        // What a level file holds, a saved game can hold again.
        if (fromLevel) {
            EXPECT_TRUE(savedSomewhere) << id;
        }
    }
    // Ids just outside the table, on either side, get a stand-by row of type -1 without a save
    // creator, so a stray id can be looked up.
    EXPECT_EQ(TypeRowFor(-1).type, -1);
    EXPECT_EQ(TypeRowFor(ActorType::Last + 1).type, -1);
    EXPECT_EQ(TypeRowFor(ActorType::Last + 1).save, nullptr);
}

}  // namespace
}  // namespace tavrel
