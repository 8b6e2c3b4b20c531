// Fires, explosions, water and gas, holes and gravel: their records, their
// state machines over virtual time, and each one-way transition saved midway.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/MenuAction.h"
#include "actors/Player.h"
#include "objects/explosions/BigPig.h"
#include "objects/explosions/ExplosiveBarrel.h"
#include "objects/explosions/FloorExplosion.h"
#include "objects/explosions/OilBarrel.h"
#include "objects/explosions/TNTBoxes.h"
#include "objects/fire/ExtinguishableFire.h"
#include "objects/fire/Fire.h"
#include "objects/fire/MeltingIce.h"
#include "objects/holes/GravelHole.h"
#include "objects/holes/GravelPile.h"
#include "objects/holes/Hole.h"
#include "objects/water/FallingWater.h"
#include "objects/water/GasClouds.h"
#include "objects/water/Water.h"
#include "objects/water/Waterfall.h"
#include "platform/ByteStream.h"
#include "tools/lib/SampleData.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// ---- Records, against bytes assembled by hand ----

RecordBytes Usable(int type) {
    // Builds the leading part shared by the records of actors that take an item. Callers append
    // the class's own fields after it, so the order of the words here has to match the order in
    // which those classes read them.
    RecordBytes b = ActorRecord(type, 1, 30, 2, 40, "", 0, 0, "a.wav", "b.wav");
    b.Word(1).Word(2).Word(5);          // one target: part 2, actor 5
    b.Word(1).Text("Matches");          // accepted item
    b.Word(0).Word(1).Word(4).Word(0);  // inactive, one-shot, menu 4, no extra bitmap
    b.Word(1).Text("Hot.");             // a message
    return b;
}

// Hands back a factory and not an object, so a fresh T can be made for each read and no state from
// an earlier read leaks in.
template <class T>
std::function<std::unique_ptr<Actor>()> Maker() {
    return [] { return std::make_unique<T>(); };
}

// One valid record per class. The record test below picks entries by place: 0 is Hole, 6 is
// GasClouds and the last is FloorExplosion, so inserting or moving a line here changes what that
// test reads.
std::vector<RecordCase> Records() {
    // The counterpart of Usable for actors that take no item: the common fields alone. Water,
    // Waterfall and FallingWater add nothing to it, while the holes add one word and the fire a
    // float and a word.
    const auto plain = [](int type, const char* picture) {
        return ActorRecord(type, 10, 60, 400, 417, picture, 0, 0, "s1.wav", "");
    };
    return {
        {"Hole", Maker<Hole>(), plain(11, "hole.png").Word(1).Bytes()},
        {"GravelHole", Maker<GravelHole>(), plain(11, "hole.png").Word(0).Bytes()},
        {"GravelPile", Maker<GravelPile>(), Usable(48).Bytes()},
        {"Water", Maker<Water>(), plain(41, "water.bmp").Bytes()},
        {"Waterfall", Maker<Waterfall>(), plain(68, "waterfall.jpg").Bytes()},
        {"FallingWater", Maker<FallingWater>(), plain(68, "waterfall.jpg").Bytes()},
        {"GasClouds", Maker<GasClouds>(), Usable(36).Float(35.5f).Bytes()},
        {"Fire", Maker<Fire>(), plain(33, "fire.bmp").Float(1.0f).Word(1).Bytes()},
        {"ExtinguishableFire", Maker<ExtinguishableFire>(), Usable(53).Int32(1).Bytes()},
        {"MeltingIce", Maker<MeltingIce>(), Usable(56).Int32(0).Bytes()},
        {"TNTBoxes", Maker<TNTBoxes>(), Usable(53).Int32(0).Bytes()},
        {"OilBarrel", Maker<OilBarrel>(), Usable(53).Int32(1).Bytes()},
        {"ExplosiveBarrel", Maker<ExplosiveBarrel>(), Usable(53).Int32(1).Bytes()},
        {"BigPig", Maker<BigPig>(), Usable(66).Int32(1).Bytes()},
        {"FloorExplosion", Maker<FloorExplosion>(), Usable(53).Int32(1).Int32(1).Bytes()},
    };
}

TEST(FireWaterRecords, EveryClassWritesWhatItReadsAndFailsWhenCutShort) {
    test::ExpectEachRoundTripsAndFailsCutShort(Records());
}

TEST(FireWaterRecords, WhatARecordTellsAndWhatItMayNotHold) {
    Hole closed;
    // The word 1 that ends this record is the closed flag; the second hole below ends in 0 and
    // reads back open.
    ASSERT_EQ(ReadBack(closed, Records()[0].bytes), 1);
    EXPECT_EQ(closed.IsClosed(), 1);
    EXPECT_EQ(closed.IsSecondKind(), 0);
    // The second kind is known by its picture, whatever its case.
    Hole second;
    // The upper-case name is deliberate: a comparison that minds the case would miss it and
    // IsSecondKind would give 0.
    ASSERT_EQ(ReadBack(second, ActorRecord(11, 0, 34, 0, 12, "HOLE2.png").Word(0).Bytes()), 1);
    EXPECT_EQ(second.IsSecondKind(), 1);
    EXPECT_EQ(second.IsClosed(), 0);

    GasClouds gas;
    ASSERT_EQ(ReadBack(gas, Records()[6].bytes), 1);
    EXPECT_EQ(gas.GetDamageRate(), 35.5f);
    FloorExplosion soaked;
    // The record ends in two Int32 values of 1. The loop below varies the second one, which is the
    // stage.
    ASSERT_EQ(ReadBack(soaked, Records().back().bytes), 1);
    EXPECT_EQ(soaked.GetStage(), 1);
    // A floor's stage is one of its three.
    for (int stage : {-1, 3, 70000}) {
        // A new object for each stage, so a refused read can't affect the next one. The stages
        // tried are one below the range 0 to 2, one just above it, and one too large for 16 bits.
        FloorExplosion bad;
        EXPECT_EQ(ReadBack(bad, Usable(53).Int32(1).Int32(stage).Bytes()), 0) << stage;
    }
}

// ---- Behaviour, with the sample pictures and sounds ----

class FireWaterTest : public test::ActorWorld {
  public:
    // The base set-up has to run first, and each pack must be written before it can be opened. The
    // hero starts with 100 energy, so the tests can read a loss straight off what is left.
    void SetUp() override {
        ActorWorld::SetUp();
        ASSERT_TRUE(WriteSamplePack(temp / "g.pk", SamplePictures()));
        ASSERT_TRUE(WriteSamplePack(temp / "s.pk", SampleSounds()));
        ASSERT_EQ(gfx.OpenPack(temp / "g.pk"), 1);
        ASSERT_EQ(sfx.OpenPack(temp / "s.pk"), 1);
        hero.SetEnergy(100.0f);
    }

    // Gives an actor as it stands in a level. Level and part are set before SetUp, because what
    // the set-up gives can depend on them: the two item fires below get different rectangles,
    // menus and items from the level alone.
    template <class T>
    std::unique_ptr<T> Made(int level, int part = 1) {
        auto actor = std::make_unique<T>();
        actor->SetLevel(level);
        actor->SetLevelPart(part);
        actor->SetSoundEnabled(1);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value. A failed set-up is reported, but the test goes on with the actor.
        EXPECT_EQ(actor->SetUp(&gfx, &sfx, 0), 1);
        return actor;
    }

    // Runs updates at 30 frames a second while `going` holds; the seconds it took.
    float RunWhile(Actor& actor, const std::function<bool()>& going, float limit = 20.0f) {
        // The condition is tested before each update, so a state that never began gives 0 seconds,
        // and one that never ends gives about the limit. Either fails the time checks. With a
        // condition that stays true, the limit becomes the running time.
        float seconds = 0.0f;
        while (going() && seconds < limit) {
            NextFrame(30.0);
            EXPECT_EQ(actor.Update(gfx, sfx, timer), 1);
            seconds += timer.GetFrameTime();
        }
        return seconds;
    }

    // Writes the record and reads it into a fresh object, as a save and a load do.
    template <class T>
    std::unique_ptr<T> SavedAndLoaded(T& actor) {
        // A second argument of 1 writes and 0 reads. The live actor goes on existing beside the
        // loaded one, so tests can also check that saving did not disturb it.
        MemoryStream out;
        EXPECT_EQ(actor.Serialize(out, 1, &gfx, &sfx), 1);
        auto loaded = std::make_unique<T>();
        // Level and sound switch are set by hand before the read. SetUp is not called on the
        // loaded object, so what the tests see afterwards comes from Serialize.
        loaded->SetLevel(actor.GetLevel());
        loaded->SetSoundEnabled(1);
        std::vector<uint8_t> bytes = out.Bytes();
        // Writing puts two bytes in front that reading does not expect, so they are dropped here.
        // Left in, they would shift each later field by two bytes.
        MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
        EXPECT_EQ(loaded->Serialize(in, 0, &gfx, &sfx), 1);
        return loaded;
    }

    // Each test gets a new fixture and so a new hero, but within one test his energy and rectangle
    // carry over from step to step.
    Player hero;
};

TEST_F(FireWaterTest, TheFireBurnsPerUpdateThenIsPutOutInFourCyclesOfWater) {
    auto fire = Made<Fire>(2);
    fire->SetRect(300, 120, 334, 174);
    // Two touches at different frame rates, 30 and 60, cost 1 each: 100 - 2 = 98. A loss scaled by
    // the frame time would give unequal amounts.
    timer.Start(30.0f);
    fire->Touch(&hero, &timer);
    RunAt(60.0f);
    fire->Touch(&hero, &timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 98.0f);  // once per update, whatever the frame time

    // From here the fire counts as inactive and no longer burns him, though it is not hidden until
    // the water has finished.
    EXPECT_EQ(fire->Activate(nullptr), 0);
    EXPECT_EQ(fire->IsActive(), 0);
    EXPECT_EQ(fire->GetRect().top, 98);
    fire->Touch(&hero, &timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 98.0f);
    // Four cycles in about 3.8 s make roughly 0.95 s each. The fire hides itself at the end, which
    // is what stops the loop.
    const float pour = RunWhile(*fire, [&] { return !fire->IsHidden(); });
    EXPECT_NEAR(pour, 3.8f, 0.3f);
    EXPECT_EQ(fire->GetCycleCount(), 4);
    EXPECT_EQ(fire->GetRect().top, 166);
    EXPECT_EQ(fire->GetRect().bottom, 177);
    EXPECT_FALSE(sfx.IsPlaying(fire->GetSound2()));
    // Out, it stays out.
    EXPECT_EQ(fire->Activate(nullptr), 0);
    EXPECT_EQ(fire->IsExtinguishing(), 0);
}

TEST_F(FireWaterTest, AFireSavedWhileTheWaterPoursLoadsPutOut) {
    auto fire = Made<Fire>(2);
    // One second is about one cycle of the four, so the save below falls well inside the pouring.
    // The sound check makes sure of that before saving.
    fire->Activate(nullptr);
    RunWhile(
        *fire, [] { return true; }, 1.0f);
    ASSERT_TRUE(sfx.IsPlaying(fire->GetSound2()));
    auto loaded = SavedAndLoaded(*fire);
    EXPECT_EQ(loaded->IsHidden(), 1);  // the pass no longer updates it: no sound is started
    EXPECT_EQ(loaded->IsActive(), 0);
    // The loaded fire has the final rectangle, 166 to 177, although the saved one still stood at
    // top 98: loading skips to the end state and does not resume the pouring.
    EXPECT_EQ(loaded->GetRect().top, 166);
    EXPECT_EQ(loaded->GetRect().bottom, 177);
    // The running game pours on.
    EXPECT_EQ(fire->IsExtinguishing(), 1);
    EXPECT_EQ(fire->GetRect().top, 98);
    EXPECT_EQ(fire->IsHidden(), 0);
}

TEST_F(FireWaterTest, TheItemFiresGoOutForGoodAndTheIceMeltsInFiveSeconds) {
    struct Case {
        int level;
        int menu;
        const char* item;
        Rect rect;
    };
    // The test gives no rectangle, menu or item; all three expected values follow from the level
    // passed to Made.
    for (const Case& c : {Case{14, 4, "Extinguisher", {153, 154, 187, 208}},
                          Case{17, 7, "Bucket full of water", {68, 239, 102, 293}}}) {
        auto fire = Made<ExtinguishableFire>(c.level);
        EXPECT_EQ(fire->GetMenuID(), c.menu);
        EXPECT_EQ(*ActionActor::GetListEntry(fire->GetItemConList(), 0), c.item);
        EXPECT_EQ(fire->GetRect(), c.rect);
        EXPECT_EQ(fire->GetSound1Request(), 1);  // the crackling runs while it burns
        EXPECT_EQ(fire->OnItemUsed(), MenuAction::ActivateTargets);
        EXPECT_EQ(fire->IsActive(), 0);
        // Saved after the use, so the record must carry the inactive state and loading must not
        // ask for the crackle again.
        auto loaded = SavedAndLoaded(*fire);
        EXPECT_EQ(loaded->IsActive(), 0);
        EXPECT_EQ(loaded->GetSound1Request(), 0);  // out and silent
    }

    auto ice = Made<MeltingIce>(10);
    // A plain Actor serves as the probe. Both places share the same height and size and differ
    // only sideways, 160 against 120, so the second miss is due to the horizontal position.
    Actor at;
    at.SetRect(160, 300, 177, 330);
    EXPECT_EQ(ice->TouchesFire(at), 1);
    at.SetRect(120, 300, 137, 330);
    EXPECT_EQ(ice->TouchesFire(at), 0);
    EXPECT_EQ(ice->OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(ice->IsActive(), 0);
    // The rectangle has its final top of 259 at once, while the melting itself is still to run.
    EXPECT_EQ(ice->GetRect().top, 259);
    const float melt = RunWhile(*ice, [&] { return ice->IsMelting() != 0; });
    // 37 pixels at 7 a second, about 5.29 s.
    EXPECT_NEAR(melt, 37.0f / 7.0f, 0.1f);         // until its top passes 259
    EXPECT_TRUE(sfx.IsPlaying(ice->GetSound1()));  // the fire burns on
}

// Each explosion runs its sheet once, 1.5 s, after the uses it needs.
TEST_F(FireWaterTest, EachExplosionRunsItsSheetOnceAndIsGoneForGood) {
    struct Case {
        const char* name;
        // The factory takes the running test as an argument because Made needs its graphics and
        // sound. It returns the common base, so one loop can drive four classes.
        std::function<std::unique_ptr<ToggleActor>(FireWaterTest&)> make;
        // Uses needed before it blows up. The floor takes two, since its first use only soaks it
        // and leaves it active.
        int uses;
    };
    const Case cases[] = {
        {"TNTBoxes", [](FireWaterTest& t) { return t.Made<TNTBoxes>(14); }, 1},
        {"OilBarrel", [](FireWaterTest& t) { return t.Made<OilBarrel>(15, 4); }, 1},
        {"ExplosiveBarrel", [](FireWaterTest& t) { return t.Made<ExplosiveBarrel>(13); }, 1},
        {"FloorExplosion", [](FireWaterTest& t) { return t.Made<FloorExplosion>(23, 2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ToggleActor> object = c.make(*this);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetExplosion(), -1);
        for (int use = 0; use < c.uses; ++use)
            EXPECT_EQ(object->OnItemUsed(), MenuAction::ActivateTargets);
        EXPECT_EQ(object->IsActive(), 0);
        const auto blasting = [&] {
            // Each class is asked for IsBlasting through its own type. As gives null for another
            // type, and the last branch takes FloorExplosion for granted, so a new kind in the
            // table needs its own branch above it.
            if (auto* a = As<TNTBoxes>(*object))
                return a->IsBlasting() != 0;
            if (auto* a = As<OilBarrel>(*object))
                return a->IsBlasting() != 0;
            if (auto* a = As<ExplosiveBarrel>(*object))
                return a->IsBlasting() != 0;
            return As<FloorExplosion>(*object)->IsBlasting() != 0;
        };
        // Checked before timing, because RunWhile would return 0 at once for a blast that never
        // started.
        ASSERT_TRUE(blasting());
        EXPECT_NEAR(RunWhile(*object, blasting), 1.5f, 0.05f);
        // A further second of updates shows that the sheet does not start over once it has ended.
        RunWhile(
            *object, [] { return true; }, 1.0f);
        EXPECT_FALSE(blasting());
        EXPECT_EQ(object->IsActive(), 0);
    }
}

TEST_F(FireWaterTest, TheFloorTakesTheCanThenTheMatchesAndTheGunStopsOnItsThirdFrame) {
    auto floor = Made<FloorExplosion>(23, 2);
    // The list holds one item at a time: first the can, and after the first use the matches in its
    // place.
    EXPECT_EQ(floor->GetItemConList().GetCount(), 1);
    EXPECT_EQ(*ActionActor::GetListEntry(floor->GetItemConList(), 0), "Can");
    floor->OnItemUsed();
    auto loaded = SavedAndLoaded(*floor);  // saved soaked, it stays soaked
    EXPECT_EQ(loaded->GetStage(), 1);
    EXPECT_EQ(loaded->IsActive(), 1);
    // Fatal on purpose: the next line reads entry 0, which must exist.
    ASSERT_EQ(loaded->GetItemConList().GetCount(), 1);
    EXPECT_EQ(*ActionActor::GetListEntry(loaded->GetItemConList(), 0), "Matches");

    auto barrel = Made<ExplosiveBarrel>(13);
    barrel->OnItemUsed();
    EXPECT_EQ(barrel->GetRect(), (Rect{83, 89, 119, 140}));  // only the gun now
    RunWhile(*barrel, [&] { return barrel->IsGunAnimating() != 0; });
    // Positions count from 0, so 2 is the third frame. The extra second below shows that it holds
    // there and does not wrap round.
    EXPECT_EQ(barrel->GetGunPosition(), 2.0f);
    RunWhile(
        *barrel, [] { return true; }, 1.0f);
    EXPECT_EQ(barrel->GetGunPosition(), 2.0f);
}

TEST_F(FireWaterTest, TheBoxFallsOnThePigWhichBlowsUpAndAFallRestartsFromTheTop) {
    auto pig = Made<BigPig>(16);
    EXPECT_EQ(pig->IsBigPig(), 1);
    EXPECT_EQ(pig->Activate(nullptr), 0);
    // At 50 pixels a second the box has dropped about 20 pixels after 0.4 s, which leaves room
    // above the 10 asked for.
    RunWhile(
        *pig, [] { return true; }, 0.4f);
    EXPECT_GT(pig->GetBoxDrop(), 10.0f);
    // Activating again in mid-fall puts the box back at the top, so the time measured next covers
    // the whole 36 pixels: 36 / 50 = 0.72 s.
    pig->Activate(nullptr);
    EXPECT_EQ(pig->GetBoxDrop(), 0.0f);
    EXPECT_NEAR(RunWhile(*pig, [&] { return pig->IsBoxFalling() != 0; }), 36.0f / 50.0f, 0.05f);
    EXPECT_EQ(pig->IsActive(), 0);
    // No call comes between the end of the fall and this check: the update that lands the box also
    // sets off the explosion.
    EXPECT_EQ(pig->IsExploding(), 1);
    EXPECT_NEAR(RunWhile(*pig, [&] { return pig->IsExploding() != 0; }), 1.5f, 0.05f);
}

TEST_F(FireWaterTest, TheWaterDrownsHimAndDrainsIntoTheBasin) {
    auto water = Made<Water>(8);
    // A frame at 20 a second lasts 0.05 s, and 1000 x 0.05 = 50 energy. Unlike the fire, water
    // scales its harm by the frame time.
    RunAt(20.0f);
    water->Touch(&hero, &timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 50.0f);  // 1000 a second
    EXPECT_EQ(water->Activate(nullptr), 0);
    // The drain clock starts again from 0 each time it passes 1: at 30 frames a
    // second the level drops every second frame.
    EXPECT_NEAR(RunWhile(*water, [&] { return water->IsDraining() != 0; }), 50.0f / 30.0f, 0.1f);
    EXPECT_EQ(water->GetRect(), (Rect{119, 180, 255, 225}));
}

TEST_F(FireWaterTest, WaterSavedWhileItDrainsLoadsDrained) {
    auto water = Made<Water>(8);
    water->Activate(nullptr);
    RunWhile(
        *water, [] { return true; }, 0.4f);
    // Makes sure that the save falls inside the drain, which takes about 1.67 s in all.
    ASSERT_EQ(water->IsDraining(), 1);
    auto loaded = SavedAndLoaded(*water);
    EXPECT_EQ(loaded->IsDraining(), 0);
    // The basin rectangle comes with loading. In the running game it is taken later: after 0.4 s
    // the water still has its first rectangle, as the last check shows.
    EXPECT_EQ(loaded->GetRect(), (Rect{119, 180, 255, 225}));
    EXPECT_EQ(water->GetRect(), (Rect{102, 55, 221, 89}));  // the running game drains on
}

TEST_F(FireWaterTest, TheGasHurtsOnlyWhollyInsideItsAreasUntilTheMaskIsUsed) {
    auto gas = Made<GasClouds>(4);
    struct Case {
        Rect hero;
        int inGas;
        int atDescent;
    };
    // The hero's rectangle is 17 by 30 in each case. The third one lies between the first two and
    // is wholly inside neither area, so it counts as outside.
    const Case cases[] = {
        {{520, 420, 537, 450}, 1, 0},  // the low area
        {{600, 400, 617, 430}, 1, 0},  // the high area
        {{550, 420, 567, 450}, 0, 0},  // across the step between them
        {{580, 330, 597, 360}, 0, 1},  // at the way down
    };
    for (const Case& c : cases) {
        hero.SetRect(c.hero.left, c.hero.top, c.hero.right, c.hero.bottom);
        EXPECT_EQ(gas->IsInGas(hero), c.inGas) << c.hero.left;
        EXPECT_EQ(gas->IsAtDescent(hero), c.atDescent) << c.hero.left;
    }
    // 70 x 0.1 s = 7 energy. The hero still stands where the last case put him, outside the gas,
    // and loses it all the same: Touch does not ask for the area itself, IsInGas is a separate
    // question.
    RunAt(10.0f);
    gas->Touch(&hero, &timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 93.0f);  // 70 a second
    EXPECT_EQ(gas->OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(gas->IsActive(), 0);
    RunWhile(
        *gas, [] { return true; }, 1.0f);  // the clouds drift on
    EXPECT_GT(gas->GetCloudOffset(3), 0.0f);
}

TEST_F(FireWaterTest, AStreamRunsOneSecondPerActivation) {
    auto stream = Made<FallingWater>(23);
    // Half a second of updates without an activation: the stream must not start by itself.
    RunWhile(
        *stream, [] { return true; }, 0.5f);
    EXPECT_EQ(stream->IsRunning(), 0);
    stream->Activate(nullptr);
    RunWhile(
        *stream, [] { return true; }, 0.5f);
    EXPECT_LT(stream->GetRect().bottom, 174);
    // Half of the first second is used up here. A restart gives a whole second again, where a
    // stream that merely went on would end after 0.5 s.
    stream->Activate(nullptr);  // from its full length again
    EXPECT_NEAR(RunWhile(*stream, [&] { return stream->IsRunning() != 0; }), 1.0f, 0.05f);
}

TEST_F(FireWaterTest, AnOpenHoleKillsAndAClosedOneDoesNothing) {
    Hole hole;
    // No timer is passed: the hole kills outright, so no frame time enters into it.
    hole.Touch(&hero, nullptr);
    EXPECT_EQ(hero.IsDead(), 1);
    // Death and energy are separate, so both are put back before the closed hole is tried.
    hero.SetEnergy(100.0f);
    hero.SetDead(0);
    EXPECT_EQ(hole.Activate(nullptr), 0);
    EXPECT_EQ(hole.IsClosed(), 1);
    EXPECT_EQ(hole.GetSound1Request(), 1);
    hole.Touch(&hero, nullptr);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 100.0f);
}

TEST_F(FireWaterTest, TheGravelClosesTheHoleAndAGameSavedOnceItStartedLoadsItClosed) {
    auto hole = Made<GravelHole>(5);
    EXPECT_EQ(hole->Activate(nullptr), 0);
    // The phases run 1, 2, 3 and back to 0. Each wait ends as soon as its phase is left, and the
    // hole is still open when phase 2 begins.
    RunWhile(*hole, [&] { return hole->GetPhase() == 1; });
    EXPECT_EQ(hole->IsClosed(), 0);
    auto loaded = SavedAndLoaded(*hole);  // saved as the gravel falls
    // Loading skips the rest of the fall: phase 0 and closed, while the running hole goes on
    // through phases 2 and 3.
    EXPECT_EQ(loaded->GetPhase(), 0);
    EXPECT_EQ(loaded->IsClosed(), 1);
    const float fall = RunWhile(*hole, [&] { return hole->GetPhase() == 2; });
    // 89 pixels at 40 a second, about 2.23 s. The hole closes at the end of this phase, before
    // phase 3 has run.
    EXPECT_NEAR(fall, 89.0f / 40.0f, 0.05f);
    EXPECT_EQ(hole->IsClosed(), 1);
    RunWhile(*hole, [&] { return hole->GetPhase() == 3; });
    EXPECT_EQ(hole->GetPhase(), 0);

    for (int level : {7, 16}) {
        auto pile = Made<GravelPile>(level);
        // A copy and not a reference, so it still holds the old place after the use has moved the
        // pile.
        const Rect standing = pile->GetRect();
        EXPECT_EQ(pile->OnItemUsed(), MenuAction::ActivateTargets);
        EXPECT_EQ(pile->IsActive(), 0);
        EXPECT_NE(pile->GetRect(), standing);
        EXPECT_EQ(pile->GetRect(),
                  level == 7 ? (Rect{17, 344, 68, 361}) : (Rect{68, 208, 119, 225}));
    }
}

}  // namespace
}  // namespace tavrel
