/*
 * Checks how the engine walks an actor's target list: the order of activation, the limits on depth
 * and count, what happens to targets that do not exist, and which banner an activated target
 * brings up. The fixture starts a game and swaps its level for two empty rooms, which each test
 * fills. Probes placed there write their names into one shared list as they are activated, so the
 * order and number of entries show the path taken. A probe's answer decides whether the chain
 * continues: 1 passes the activation on to its own targets, 0 ends it there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/ToggleActor.h"
#include "engine/GameEngine.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/LevelWriter.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

// A usable object that notes when it is activated and answers as told.
class Probe : public ActionActor {
  public:
    Probe(std::string name, std::vector<std::string>& log, int answer,
          int type = ActorType::ActionActor)
        : name_(std::move(name)), log_(log), answer_(answer) {
        type_ = type;
    }
    // Records the call before answering, so a probe reached several times appears once per
    // activation. The source kept is the one from the latest call.
    int Activate(Actor* source) override {
        log_.push_back(name_);
        source_ = source;
        return answer_;
    }
    Actor* source_ = nullptr;

  private:
    std::string name_;
    std::vector<std::string>& log_;
    int answer_;
};

// Two empty rooms, for the tests to fill.
std::string TwoEmptyRooms() {
    LevelData level;
    for (int p = 0; p < 2; ++p)
        level.parts.push_back({"item_coin.png", {}, {}});
    // The level is binary, so the string is built from iterators: zero bytes inside it are kept
    // and do not cut it short.
    const std::vector<uint8_t> bytes = LevelFileBytes(level);
    return std::string(bytes.begin(), bytes.end());
}

class TargetActivationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_EQ(engine().StartNewGame(), 1) << game_.LogText();
        engine().UnloadLevel();
        ASSERT_EQ(engine().LoadLevel(test::kOwnRoomsLevel, 0), 1) << game_.LogText();
        // The tests place actors in parts 1 and 2, so a level with any other part count ends the
        // setup here and the test body does not run.
        ASSERT_EQ(engine().Level().partCount, 2);
    }

    // Appends to a 1-based part and returns the probe.
    Probe& Add(int part, std::string name, int answer, int type = ActorType::ActionActor) {
        auto probe = std::make_unique<Probe>(std::move(name), order_, answer, type);
        // Taken before the move, which leaves the unique_ptr empty. The reference stays good while
        // the level keeps the actor.
        Probe& placed = *probe;
        engine().Level().actors[part - 1].AddNode(std::move(probe));
        return placed;
    }
    GameEngine& engine() { return game_.Engine(); }

    GameDriver game_{GameDriverOptions().WithFile(test::kOwnRoomsFile, TwoEmptyRooms())};
    std::vector<std::string> order_;
};

// Targets are named by part and place, both counted from 1 in the order of the Add calls. The
// source is not in the expected list, since ActivateTargets starts with its targets and not with
// the actor itself.
TEST_F(TargetActivationTest, ChainsGoDepthFirstBeforeTheSourcesNextTarget) {
    Probe& source = Add(1, "source", 0);  // 1,1
    Probe& a = Add(1, "a", 1);            // 1,2 passes on
    Add(1, "b", 0);                       // 1,3
    Add(2, "a1", 0);                      // 2,1
    Add(2, "a2", 1);                      // 2,2 passes on, to nothing
    source.AddTarget(1, 2);
    source.AddTarget(1, 3);
    a.AddTarget(2, 1);
    a.AddTarget(2, 2);
    engine().ActivateTargets(&source);
    EXPECT_EQ(order_, (std::vector<std::string>{"a", "a1", "a2", "b"}));
    EXPECT_EQ(a.source_, &source);
    // ActorAt counts from 0, so (1, 0) is a1, the first actor of part 2. Its source is a, the
    // actor whose list named it, not the start of the chain.
    EXPECT_EQ(static_cast<Probe*>(engine().Level().ActorAt(1, 0))->source_, &a);
}

TEST_F(TargetActivationTest, MissingTargetsAreSkippedWithAWarning) {
    Probe& source = Add(1, "source", 0);
    Add(1, "a", 0);
    source.AddTarget(1, 9);  // past the part's end
    source.AddTarget(3, 1);  // a part the level lacks
    source.AddTarget(0, 1);
    source.AddTarget(1, 2);
    engine().ActivateTargets(&source);
    EXPECT_EQ(order_, (std::vector<std::string>{"a"}));
    const std::string log = game_.LogText();
    size_t warnings = 0;
    // Searching again from at + 1 moves past the match just counted; starting at the same place
    // would loop forever.
    for (size_t at = log.find("->Actor not found.\n"); at != std::string::npos;
         at = log.find("->Actor not found.\n", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u);
    EXPECT_EQ(engine().IsExitRequested(), 0);
}

TEST_F(TargetActivationTest, ACycleThatAlwaysPassesOnStopsAtThirtyTwoLevels) {
    Probe& loop = Add(1, "loop", 1);
    // The probe is the first actor of part 1, so it targets itself. With an answer of 1 each
    // activation goes one level deeper, and the log holds 32 entries when the limit ends it.
    loop.AddTarget(1, 1);
    engine().ActivateTargets(&loop);
    EXPECT_EQ(order_.size(), 32u);
    EXPECT_NE(game_.LogText().find("->Activation passed on too deep.\n"), std::string::npos);
}

// Named twice in its own list it would branch 32 levels deep, 2^32 activations:
// one activation reaches 256 targets and stops, and so does a long list.
TEST_F(TargetActivationTest, OneActivationReachesAtMost256Targets) {
    Probe& branching = Add(1, "branching", 1);
    branching.AddTarget(1, 1);
    branching.AddTarget(1, 1);
    Probe& longList = Add(1, "long", 0);
    // 300 entries all name the same actor, so repeats count towards the limit and the last 44 are
    // not reached.
    for (int i = 0; i < 300; ++i)
        longList.AddTarget(2, 1);
    Add(2, "listed", 0);
    for (Probe* source : {&branching, &longList}) {
        order_.clear();
        // The log keeps growing over both runs, so only the text added from here on is searched
        // for the single warning.
        const size_t from = game_.LogText().size();
        engine().ActivateTargets(source);
        EXPECT_EQ(order_.size(), 256u);
        const std::string log = game_.LogText().substr(from);
        const std::string line = "->Activation passed on to too many targets.\n";
        EXPECT_NE(log.find(line), std::string::npos);
        EXPECT_EQ(log.find(line), log.rfind(line)) << "written once";
    }
    EXPECT_EQ(engine().IsExitRequested(), 0);
}

TEST_F(TargetActivationTest, RealTogglesPassOnAndAnEmptyListDoesNothing) {
    auto first = std::make_unique<ToggleActor>();
    auto second = std::make_unique<ToggleActor>();
    first->AddTarget(1, 2);
    ToggleActor& f = *first;
    ToggleActor& s = *second;
    engine().Level().actors[0].AddNode(std::move(first));
    engine().Level().actors[0].AddNode(std::move(second));
    Probe& source = Add(1, "source", 0);
    source.AddTarget(1, 1);
    const int start = f.GetSwitchState();
    engine().ActivateTargets(&source);
    EXPECT_NE(f.GetSwitchState(), start);
    EXPECT_NE(s.GetSwitchState(), start);  // reached through the first toggle
    // This activates what s targets, not s itself, so its state must stay as the first toggle left
    // it.
    engine().ActivateTargets(&s);          // no targets
    EXPECT_NE(s.GetSwitchState(), start);
}

TEST_F(TargetActivationTest, BannersByTargetType) {
    namespace at = ActorType;
    // One activation and the banner expected from it. The text and the showing are separate: a
    // transporter set off by a plain action actor changes the text but leaves the pending sound
    // alone.
    struct Case {
        int type;
        int answer;
        int sourceType;
        const char* text;  // expected text, "" for unchanged
        bool shown;
        int level = 1;
    };
    const Case cases[] = {
        {at::Lift, 0, at::Trigger, "Lift activated", true},
        {at::Transporter, 0, at::Trigger, "Transporter activated", true},
        {at::Transporter, 0, at::ActionActor, "Transporter activated", false},
        {at::Drawbridge, 0, at::Trigger, "Drawbridge opened", true},
        {at::Door, 0, at::Trigger, "Door opened", true},
        {at::SlidingDoor, 0, at::Trigger, "Door opened", true},
        {at::Strip, 0, at::Trigger, "Strip direction changed", true},
        {at::OrderLock, 1, at::Trigger, "Wrong combination", true},
        {at::OrderLock, 0, at::Trigger, "", false},
        {at::MotorMover, 0, at::Trigger, "Transporter activated", true},
        {at::MotorMover, 0, at::Trigger, "Drawbridge opened", true, 8},  // level 8's bridge
        {at::Lamps, 0, at::Trigger, "One lamp is activated", true},      // level 1 is a lamp level
        {at::Item, 0, at::Trigger, "", false},
    };
    for (const Case& c : cases) {
        order_.clear();
        PlayRoom::SetLevel(engine(), c.level);
        // Emptying the parts makes the new source 1,1 and the new target 1,2 again; with leftovers
        // from the previous case, the target numbers would point at old actors.
        for (int p = 0; p < 6; ++p)
            engine().Level().actors[p].Clear();
        Probe& source = Add(1, "source", 0, c.sourceType);
        Add(1, "target", c.answer, c.type);
        source.AddTarget(1, 2);
        // A banner with its sound still to play: showing a new one clears the sound.
        engine().ShowBanner("before", 1);
        engine().ActivateTargets(&source);
        EXPECT_EQ(engine().GetBanner().text, *c.text ? c.text : "before")
            << c.type << " level " << c.level;
        EXPECT_EQ(engine().GetBanner().visible, 1) << c.type;
        EXPECT_EQ(engine().GetBanner().soundPending, c.shown ? 0 : 1) << c.type;
    }
}

}  // namespace
}  // namespace tavrel
