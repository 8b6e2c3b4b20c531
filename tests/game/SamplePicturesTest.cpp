// The sample pictures as a player sees them on the frames: the hand cursor
// stands out on every screen and points where the game tests, the labels
// read and keep inside their boxes, and the hero stands on the drawn floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "OperateRoom.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "engine/screens/Screens.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "tools/lib/Contrast.h"
#include "tools/lib/SampleHero.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

constexpr double kTextContrast = 4.5;

uint32_t Rgb(uint16_t p) {
    return Rgb565ToRgb(p);
}

// A label and the inside of its box: it reads at 4.5 : 1 or better against the
// box's ground, no mark of it lies on the box's edge, and it stands at least
// `height` rows tall.
struct Label {
    const char* what;
    Rect box;
    int height = 7;
};

void ExpectLabels(GameDriver& game, const std::string& screen, const std::vector<Label>& labels) {
    for (const Label& l : labels) {
        const Rect& b = l.box;
        std::map<uint16_t, int> counts;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                ++counts[game.Pixel(x, y)];
        const uint32_t ground =
            Rgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) {
                    return a.second < c.second;
                })->first);
        std::vector<double> marks;
        int onEdge = 0, top = b.bottom, bottom = b.top - 1;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                const double c = ContrastRatio(Rgb(game.Pixel(x, y)), ground);
                if (c < 1.5)
                    continue;
                marks.push_back(c);
                onEdge += y == b.top || y == b.bottom - 1 || x == b.left || x == b.right - 1;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        const std::string what = screen + ", " + l.what;
        ASSERT_GE(marks.size(), 12u) << what << ": nothing drawn";
        std::nth_element(marks.begin(), marks.begin() + marks.size() / 2, marks.end());
        EXPECT_GE(marks[marks.size() / 2], kTextContrast) << what << " on 0x" << std::hex << ground;
        EXPECT_EQ(onEdge, 0) << what << ": reaches the edge of its box";
        EXPECT_GE(bottom - top + 1, l.height) << what << ": too small";
    }
}

// ---- The cursor -------------------------------------------------------------

// The cursor drawn at (x, y) against the same screen with it drawn 40 pixels
// to the right: its pixels, the contrast against what lies under them that
// a third of them reach (its outline or its fill, whichever stands out
// there), and the middle of its topmost row, the fingertip.
struct CursorMeasure {
    int pixels = 0;
    double contrast = 1.0;
    int tipX = -1, tipY = -1;
};
constexpr double kCursorShare = 1.0 / 3.0;

CursorMeasure MeasureCursor(GameDriver& game, int x, int y) {
    game.MoveMouseTo(x, y);
    game.Step(2);
    const std::vector<uint16_t> with = game.Frame();
    game.MoveMouseTo(x + 40, y);
    game.Step(2);
    const std::vector<uint16_t> without = game.Frame();
    CursorMeasure m;
    std::vector<double> ratios;
    int tipSum = 0, tipCount = 0;
    for (int row = y; row < std::min(y + 32, 480); ++row)
        for (int col = x; col < std::min(x + 32, 640); ++col) {
            const size_t i = static_cast<size_t>(row) * 640 + static_cast<size_t>(col);
            if (with[i] == without[i])
                continue;
            ratios.push_back(ContrastRatio(Rgb(with[i]), Rgb(without[i])));
            if (m.tipY == -1)
                m.tipY = row;
            if (row == m.tipY)
                tipSum += col, ++tipCount;
        }
    m.pixels = static_cast<int>(ratios.size());
    if (!ratios.empty()) {
        const auto at = ratios.begin() + static_cast<long>(ratios.size() * (1.0 - kCursorShare));
        std::nth_element(ratios.begin(), at, ratios.end());
        m.contrast = *at;
    }
    if (tipCount > 0)
        m.tipX = tipSum / tipCount;
    return m;
}

// From the main menu to the screen of a row; false when it did not open.
using OpenScreen = std::function<bool(GameDriver&)>;

bool MainMenu(GameDriver&) {
    return true;
}
OpenScreen Through(const int (&entry)[2], int state) {
    return [&entry, state](GameDriver& game) {
        game.ClickAt(entry[0], entry[1]);
        game.Step(2);
        return game.State() == state;
    };
}

// A new game in level 2, the rope and the hook carried, then the screen `open` gives.
OpenScreen InPlay(std::function<bool(GameDriver&)> open) {
    return [open](GameDriver& game) {
        game.ClickAt(kNewGame[0], kNewGame[1]);
        GameEngine& e = game.Engine();
        auto resting = [&] {
            return game.State() == gs::kPlaying && !e.IsEnteringLevel() &&
                   e.GetPlayer()->GetState() == PlayerState::Idle;
        };
        if (!game.StepUntil(resting, 600))
            return false;
        e.UnloadLevel();
        if (e.LoadLevel(2, 0) != 1 || !game.StepUntil(resting, 600))
            return false;
        int k = 0;
        for (Actor& a : e.Level().actors[0]) {
            if (a.GetType() == ActorType::Item && (static_cast<Item&>(a).GetName() == "Rope" ||
                                                   static_cast<Item&>(a).GetName() == "Hook"))
                e.GetInventory().AddItemToInventory(0, k);
            ++k;
        }
        return open(game);
    };
}

struct CursorCase {
    const char* screen;
    OpenScreen open;
    int x, y;  // the cursor; the same screen and state lie 40 pixels to its right
};

// Where the cursor is drawn on each screen: over their grounds, their
// texts and, lit, over a hot spot.
const CursorCase kCursorCases[] = {
    {"main menu", MainMenu, 60, 150},
    {"main menu, over NEW GAME", MainMenu, 275, 270},
    {"main menu, over the title", MainMenu, 250, 30},
    {"controls", Through(kControls, gs::kControls), 60, 400},
    {"controls, over a key's box", Through(kControls, gs::kControls), 450, 180},
    {"credits", Through(kCredits, gs::kCredits), 120, 205},
    {"load screen", Through(kLoadGame, gs::kLoadScreen), 20, 200},
    {"load screen, over a slot", Through(kLoadGame, gs::kLoadScreen), 200, 150},
    {"inventory", InPlay([](GameDriver& g) {
         g.TapKey(kInventoryKey);
         g.Step();
         return g.State() == gs::kInventory;
     }),
     60, 100},
    {"inventory, over the rope", InPlay([](GameDriver& g) {
         g.TapKey(kInventoryKey);
         g.Step();
         return g.State() == gs::kInventory;
     }),
     165, 165},
    {"save screen", InPlay([](GameDriver& g) {
         g.Engine().GetScreens().loadSave.Init(0);
         g.Step();
         return g.State() == gs::kSaveScreen;
     }),
     300, 440},
};

class CursorOnScreen : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorOnScreen, StandsOutAndPointsTenPixelsIn) {
    const CursorCase& c = GetParam();
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(c.open(game)) << c.screen << "\n" << game.LogText();
    const CursorMeasure m = MeasureCursor(game, c.x, c.y);
    EXPECT_GE(m.pixels, 150) << c.screen;
    EXPECT_GE(m.contrast, kTextContrast) << c.screen << " over " << m.pixels << " pixels";
    EXPECT_NEAR(m.tipY, c.y, 2) << c.screen;  // on black the outline does not show, the fill does
    EXPECT_NEAR(m.tipX, c.x + 10, 1) << c.screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, CursorOnScreen, ::testing::ValuesIn(kCursorCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.screen; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// The puzzle windows, opened from their objects in a room: the cursor stands
// out on them, and pointing the finger at a keypad's drawn "4" presses 4.
class CursorOnPuzzle : public OperateTest {
  protected:
    template <class T>
    T& Open(std::unique_ptr<T> window) {
        window->SetMenu(Menu({"Open it"}));
        window->SetLevelPart(1);
        T& placed = *window;
        PlayRoom::Actors(Engine()).AddNode(std::move(window));
        OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
        game.TapKey(DIK_RETURN);
        return placed;
    }
};

TEST_F(CursorOnPuzzle, StandsOutOnTheWindowsAndTheKeypadAnswersWhereItsDigitIsDrawn) {
    Enter(3);
    auto door = std::make_unique<CodedDoorPuzzle>();
    door->SetLevel(3);
    ASSERT_EQ(door->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
    CodedDoorPuzzle& lock = Open(std::move(door));
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    for (auto [x, y] : {std::pair{170, 120}, std::pair{300, 330}}) {
        const CursorMeasure m = MeasureCursor(game, x, y);
        EXPECT_GE(m.pixels, 150) << x << ", " << y;
        EXPECT_GE(m.contrast, kTextContrast) << x << ", " << y;
        EXPECT_NEAR(m.tipY, y, 2);
        ASSERT_NEAR(m.tipX, x + 10, 1);
    }
    game.MoveMouseTo(600, 60);
    game.Step(2);
    ExpectLabels(game, "the coded door",
                 {{"its hint to click the code", {298, 328, 440, 339}},
                  {"its key 4", {350, 251, 362, 263}},
                  {"OK, as tall as BACK", {36, 307, 90, 361}, 13},
                  {"BACK", {36, 385, 90, 439}, 14}});
    // The key "4" as the window's picture draws it, a light key with a dark digit.
    constexpr Rect kFour{350, 251, 362, 263};
    EXPECT_GT(CountNear(game, kFour.left, kFour.top, kFour.right, kFour.bottom, 0xF0F0E0), 60);
    const int cx = (kFour.left + kFour.right) / 2, cy = (kFour.top + kFour.bottom) / 2;
    game.ClickAt(cx - 10, cy);  // the fingertip on the middle of the key
    game.Step();
    EXPECT_EQ(lock.GetSlot(0), 4);
}

TEST_F(CursorOnPuzzle, StandsOutOnASwapPuzzle) {
    Enter();
    auto cards = std::make_unique<CardsPuzzle>();
    ASSERT_EQ(cards->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
    Open(std::move(cards));
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    for (auto [x, y] : {std::pair{40, 40}, std::pair{45, 390}}) {
        const CursorMeasure m = MeasureCursor(game, x, y);
        EXPECT_GE(m.pixels, 150) << x << ", " << y;
        EXPECT_GE(m.contrast, kTextContrast) << x << ", " << y;
    }
}

// ---- The labels ----------------------------------------------------------------

// From a new game's level 2 to level `level`'s first room.
OpenScreen InLevel(int level) {
    return InPlay([level](GameDriver& game) {
        GameEngine& e = game.Engine();
        e.UnloadLevel();
        return e.LoadLevel(level, 0) == 1 &&
               game.StepUntil([&] { return !e.IsEnteringLevel(); }, 300);
    });
}

struct LabelScreen {
    const char* screen;
    OpenScreen open;
    std::vector<Label> labels;
};

void PrintTo(const LabelScreen& s, std::ostream* os) {
    *os << s.screen;
}

const LabelScreen kLabelScreens[] = {
    {"controls",
     Through(kControls, gs::kControls),
     {{"LEFT", {326, 173, 436, 195}, 14},
      {"INVENTORY, clear of its key's box", {326, 396, 436, 418}, 14}}},
    {"load screen",
     Through(kLoadGame, gs::kLoadScreen),
     {{"OK, as tall as BACK", {511, 323, 565, 377}, 14}, {"BACK", {511, 390, 565, 444}, 14}}},
    {"inventory",
     InPlay([](GameDriver& g) {
         g.TapKey(kInventoryKey);
         g.Step();
         return g.State() == gs::kInventory;
     }),
     {{"USE", {545, 231, 599, 285}, 14},
      {"the combining button", {545, 306, 599, 360}, 14},
      {"VIEW", {545, 379, 599, 433}, 14},
      {"BACK", {473, 379, 527, 433}, 14},
      {"the rope", {178, 160, 217, 199}, 20}}},
    {"level 2",
     InPlay([](GameDriver&) { return true; }),
     {{"the energy mark", {551, 8, 591, 32}, 14}, {"the key", {151, 421, 169, 439}, 14}}},
    {"inventory, the rope and the hook combined",
     InPlay([](GameDriver& g) {
         g.TapKey(kInventoryKey);
         g.Step();
         g.ClickAt(CellX(0), CellY(0));
         g.ClickAt(kCombineButton[0], kCombineButton[1]);
         g.Step(3);
         g.ClickAt(CellX(1), CellY(0));
         g.Step(3);
         return g.State() == gs::kInventory && g.Engine().GetInventory().GetInventoryCount() == 1;
     }),
     {{"the grapnel", {178, 160, 217, 199}, 20}}},
    {"level 2, low energy",
     InPlay([](GameDriver& g) {
         g.Engine().GetPlayer()->SetEnergy(30);
         return true;
     }),
     {{"the energy mark", {551, 8, 591, 32}, 14}}},
    {"level 3",
     InLevel(3),
     {{"the hole", {301, 331, 333, 341}},
      // The loose pieces lie at half their pictures' size, each number under its top band.
      {"piece 1", {63, 425, 95, 439}},
      {"piece 2", {101, 425, 145, 439}},
      {"piece 3", {175, 414, 253, 439}, 9}}},
    {"level 7", InLevel(7), {{"the shooter", {301, 285, 339, 299}}}},
};

class LabelsOnScreen : public ::testing::TestWithParam<LabelScreen> {};

TEST_P(LabelsOnScreen, ReadAndKeepInsideTheirBoxes) {
    const LabelScreen& s = GetParam();
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(s.open(game)) << s.screen << "\n" << game.LogText();
    game.MoveMouseTo(630, 470);
    game.Step(2);
    ExpectLabels(game, s.screen, s.labels);
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelsOnScreen, ::testing::ValuesIn(kLabelScreens),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.screen; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// ---- The hero on the floor ---------------------------------------------------

bool IsHero(uint16_t p) {
    for (uint32_t c : {kHeroOutline, kHeroTunic, kHeroTrousers, kHeroSkin})
        if (Near(p, c, 12))
            return true;
    return false;
}

// A colour's brightness, as JPEG keeps it closely (the colour itself it
// smears over neighbouring rows).
double Luma(uint32_t c) {
    return 0.299 * (c >> 16 & 0xFF) + 0.587 * (c >> 8 & 0xFF) + 0.114 * (c & 0xFF);
}

// The top of the lowest wall under the hero's width at `left`: the room's floor.
int FloorUnder(const std::vector<Rect>& walls, int left) {
    int top = -1;
    for (const Rect& w : walls)
        if (w.left <= left && w.right >= left + Player::kWidth && w.top < 480)
            top = std::max(top, w.top);
    return top;
}

// The first place from the left where he stands on a wall's top with
// nothing else on it or by it, -1 when there is none.
int ClearSpot(const std::vector<Rect>& walls, GameEngine& engine, int part) {
    for (int left = 24; left + Player::kWidth < 620; left += 4) {
        const int floor = FloorUnder(walls, left);
        if (floor < 0)
            continue;
        bool clear = true;
        for (const Actor& a : engine.Level().actors[part]) {
            const Rect r = a.GetRect();
            clear = clear &&
                    (r.Width() <= 0 || r.right < left - 4 || r.left > left + Player::kWidth + 4 ||
                     r.bottom < floor - 40 || r.top > floor + 4);
        }
        if (clear)
            return left;
    }
    return -1;
}

// In every room of every sample level, the hero put down where nothing stands
// and come to rest: his lowest drawn row is his rectangle's last, and right
// under his feet the floor is drawn.
TEST(SamplePictures, TheHeroStandsOnTheDrawnFloorInEveryRoom) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.ClickAt(kNewGame[0], kNewGame[1]);
    GameEngine& e = game.Engine();
    auto resting = [&] {
        return game.State() == gs::kPlaying && !e.IsEnteringLevel() &&
               e.GetPlayer()->GetState() == PlayerState::Idle;
    };
    ASSERT_TRUE(game.StepUntil(resting, 600));
    int rooms = 0;
    for (int level = 1; level <= 25; ++level) {
        const LevelData data = SampleLevel(level);
        e.UnloadLevel();
        ASSERT_EQ(e.LoadLevel(level, 0), 1) << level;
        for (int part = 0; part < static_cast<int>(data.parts.size()); ++part) {
            const std::string where =
                "level " + std::to_string(level) + " room " + std::to_string(part + 1);
            const LevelPartData& layout = data.parts[static_cast<size_t>(part)];
            const int left = ClearSpot(layout.walls, e, part);
            ASSERT_GE(left, 0) << where;
            const int floor = FloorUnder(layout.walls, left);
            ASSERT_GE(floor, 0) << where;
            PlayRoom::SetLevelPart(e, part);
            PlayRoom::Place(e, static_cast<float>(left), static_cast<float>(floor - 31));
            ASSERT_TRUE(game.StepUntil(resting, 300))
                << where << ", state " << game.State() << ", hero " << e.GetPlayer()->GetState();
            game.Step();
            const Rect r = e.GetPlayer()->GetRect();
            EXPECT_EQ(r.bottom, floor - 1) << where << " at " << left;
            int lowest = -1;
            for (int y = r.top; y <= r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    if (IsHero(game.Pixel(x, y)))
                        lowest = y;
            EXPECT_EQ(lowest, r.bottom - 1) << where << ": his feet, drawn";
            // The room's colour over his head, and the floor's a few rows down;
            // the row under his feet is as dark as the floor.
            std::map<uint16_t, int> above;
            for (int y = r.top - 8; y < r.top; ++y)
                for (int x = r.left - 6; x < r.right + 6; ++x)
                    ++above[game.Pixel(x, y)];
            const uint32_t room =
                Rgb(std::max_element(above.begin(), above.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                    })->first);
            int feet = 0, onFloor = 0;
            for (int x = r.left; x < r.right; ++x) {
                if (!IsHero(game.Pixel(x, lowest)))
                    continue;
                ++feet;
                const uint32_t under = Rgb(game.Pixel(x, lowest + 1));
                const uint32_t floorColour = Rgb(game.Pixel(x, lowest + 4));
                onFloor +=
                    std::abs(Luma(under) - Luma(floorColour)) < std::abs(Luma(under) - Luma(room));
            }
            EXPECT_GT(feet, 0) << where;
            EXPECT_EQ(onFloor, feet) << where << ": the floor drawn right under his feet";
            ++rooms;
        }
    }
    EXPECT_GT(rooms, 50);
}

// Level 1's hero walks right up to the chest, then on to the save point: at
// the first step where he can use each, none of its drawn colours shows
// inside his rectangle, so he stands beside it, not in it.
TEST(SamplePictures, TheHeroStandsBesideTheChestAndTheSaveStoneWhereHeUsesThem) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.ClickAt(kNewGame[0], kNewGame[1]);
    GameEngine& e = game.Engine();
    ASSERT_TRUE(game.StepUntil(
        [&] {
            return game.State() == gs::kPlaying && !e.IsEnteringLevel() &&
                   e.GetPlayer()->GetState() == PlayerState::Idle;
        },
        600));
    ASSERT_EQ(e.Level().number, 1);
    PlayRoom::Place(e, 250.0f, 409.0f);
    game.Step(3);
    const struct {
        const char* what;
        int type;
        std::vector<uint32_t> colours;
    } kTargets[] = {{"the chest", ActorType::ActionActor, {0x805020}},
                    {"the save stone", ActorType::SavePoint, {0x402050, 0xFFC020}}};
    game.HoldKey(DIK_RIGHT);
    for (const auto& t : kTargets) {
        ASSERT_TRUE(game.StepUntil(
            [&] { return e.GetCurrentActor() && e.GetCurrentActor()->GetType() == t.type; }, 90))
            << t.what << " never becomes his to use";
        const Rect r = e.GetPlayer()->GetRect();
        for (uint32_t c : t.colours)
            EXPECT_EQ(CountNear(game, r.left, r.top, r.right, r.bottom, c, 12), 0)
                << t.what << " drawn inside him at " << r.left;
    }
    game.ReleaseKey(DIK_RIGHT);
}

}  // namespace
}  // namespace tavrel
