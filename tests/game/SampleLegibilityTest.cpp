// The sample game as a person sees it: every text on its screens reads at
// 4.5 : 1 or better against what lies around it, the hero stands out from
// every room and from what he walks past, and no two things in a sample level
// lie on top of each other. The figures are measured on the frames shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "OperateRoom.h"
#include "actors/ActorType.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/Contrast.h"
#include "tools/lib/SampleHero.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

constexpr double kTextContrast = 4.5;
constexpr double kFigureContrast = 3.0;  // for pictures other than text
// Below this a pixel counts as the ground itself (JPEG moves flat colours a little).
constexpr double kSameColour = 1.5;

// What a rectangle of the frame shows: its ground (the commonest colour), and
// the pixels unlike it with the median of their contrast to it.
struct Measure {
    uint32_t ground = 0;
    int marks = 0;  // pixels unlike the ground
    double contrast = 1.0;
};

// The ground is the commonest colour of `groundArea`, leaving out `area` itself when
// `ringOnly`.
Measure MeasureArea(const GameDriver& game, const Rect& area, const Rect& groundArea,
                    bool ringOnly) {
    std::map<uint16_t, int> counts;
    for (int y = groundArea.top; y < groundArea.bottom; ++y)
        for (int x = groundArea.left; x < groundArea.right; ++x) {
            const bool inside =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            if (!ringOnly || !inside)
                ++counts[game.Pixel(x, y)];
        }
    Measure m;
    if (counts.empty())
        return m;
    m.ground = Rgb565ToRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first);
    std::vector<double> marks;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const double c = ContrastRatio(Rgb565ToRgb(game.Pixel(x, y)), m.ground);
            if (c >= kSameColour)
                marks.push_back(c);
        }
    m.marks = static_cast<int>(marks.size());
    if (!marks.empty()) {
        std::nth_element(marks.begin(), marks.begin() + marks.size() / 2, marks.end());
        m.contrast = marks[marks.size() / 2];
    }
    return m;
}

// Text: the ground is the commonest colour of the text's own rectangle.
Measure MeasureText(const GameDriver& game, const Rect& r) {
    return MeasureArea(game, r, r, false);
}

struct Text {
    const char* what;
    Rect where;
};

std::string Describe(const Measure& m) {
    std::ostringstream out;
    out << m.contrast << " : 1 over " << m.marks << " pixels on 0x" << std::hex << m.ground;
    return out.str();
}

void ExpectReadable(GameDriver& game, const char* screen, std::initializer_list<Text> texts) {
    for (const Text& t : texts) {
        const Measure m = MeasureText(game, t.where);
        EXPECT_GE(m.marks, 12) << screen << ", " << t.what << ": no text there";
        EXPECT_GE(m.contrast, kTextContrast) << screen << ", " << t.what << ": " << Describe(m);
    }
}

// The hero's pixels (those of his own colours) against the commonest of the
// other pixels in and just around his rectangle: the share of them that
// stands out at kFigureContrast or better.
struct HeroMeasure {
    int pixels = 0;
    uint32_t backdrop = 0;
    double share = 0.0;
};

HeroMeasure MeasureHero(GameDriver& game) {
    const Rect r = game.Engine().GetPlayer()->GetRect();
    auto isHero = [](uint16_t p) {
        for (uint32_t c : {kHeroOutline, kHeroTunic, kHeroTrousers, kHeroSkin})
            if (Near(p, c, 12))
                return true;
        return false;
    };
    std::map<uint16_t, int> counts;
    std::vector<uint32_t> hero;
    for (int y = r.top - 3; y < r.bottom + 3; ++y)
        for (int x = r.left - 3; x < r.right + 3; ++x) {
            const uint16_t p = game.Pixel(x, y);
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (inside && isHero(p))
                hero.push_back(Rgb565ToRgb(p));
            else
                ++counts[p];
        }
    HeroMeasure m;
    m.pixels = static_cast<int>(hero.size());
    if (counts.empty() || hero.empty())
        return m;
    m.backdrop = Rgb565ToRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                 return a.second < b.second;
                             })->first);
    const auto standing = std::count_if(hero.begin(), hero.end(), [&](uint32_t c) {
        return ContrastRatio(c, m.backdrop) >= kFigureContrast;
    });
    m.share = static_cast<double>(standing) / static_cast<double>(hero.size());
    return m;
}

void ExpectHeroStandsOut(GameDriver& game, const std::string& where) {
    const HeroMeasure m = MeasureHero(game);
    const Rect r = game.Engine().GetPlayer()->GetRect();
    const int area = (r.right - r.left) * (r.bottom - r.top);
    std::ostringstream what;
    what << where << ": " << m.pixels << " pixels of the hero, " << m.share * 100
         << " % of them at " << kFigureContrast << " : 1 or more against 0x" << std::hex
         << m.backdrop;
    EXPECT_GE(m.pixels, area / 3) << what.str();
    EXPECT_GE(m.share, 0.4) << what.str();
}

bool AtRest(GameDriver& game) {
    return game.StepUntil(
        [&] {
            return game.State() == gs::kPlaying && !game.Engine().IsEnteringLevel() &&
                   game.Engine().GetPlayer()->GetState() == PlayerState::Idle;
        },
        600);
}

// A new game, then `level` loaded in its place: the hero at rest in its first room.
void EnterLevel(GameDriver& game, int level) {
    ASSERT_TRUE(StartAtMainMenu(game));
    game.ClickAt(kNewGame[0], kNewGame[1]);
    ASSERT_TRUE(AtRest(game)) << game.LogText();
    game.Engine().UnloadLevel();
    ASSERT_EQ(game.Engine().LoadLevel(level, 0), 1) << game.LogText();
    ASSERT_TRUE(AtRest(game));
}

TEST(SampleLegibility, TheMenuScreensReadWell) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.MoveMouseTo(600, 450);
    game.Step(2);
    ExpectReadable(game, "main menu",
                   {{"title", {200, 16, 440, 70}},
                    {"NEW GAME", {269, 266, 384, 287}},
                    {"LOAD GAME", {266, 289, 385, 310}},
                    {"CONTROLS", {278, 314, 369, 334}},
                    {"CREDITS", {283, 339, 364, 359}},
                    {"EXIT", {301, 365, 347, 386}}});
    game.MoveMouseTo(kNewGame[0] + 40, kNewGame[1]);
    game.Step(2);
    ExpectReadable(game, "main menu, NEW GAME highlighted", {{"NEW GAME", {269, 266, 340, 287}}});

    game.ClickAt(kControls[0], kControls[1]);
    game.MoveMouseTo(600, 100);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kControls);
    ExpectReadable(game, "controls",
                   {{"title", {180, 16, 460, 70}},
                    {"OK", {175, 245, 253, 267}},
                    {"BACK", {165, 290, 255, 309}},
                    {"DEFAULTS", {150, 333, 257, 352}},
                    {"LEFT", {326, 174, 436, 196}},
                    {"INVENTORY", {326, 397, 436, 419}},
                    {"the key of LEFT", {439, 174, 546, 194}},
                    {"the key of INVENTORY", {439, 397, 546, 417}}});
    game.ClickAt(210, 300);  // Back
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kMainMenu);

    game.ClickAt(kCredits[0], kCredits[1]);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kCredits);
    ExpectReadable(game, "credits",
                   {{"title", {200, 16, 440, 70}},
                    {"text", {100, 200, 540, 240}},
                    {"CLICK TO RETURN", {200, 260, 440, 300}}});
    game.ClickAt(320, 240);
    game.Step(2);

    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.MoveMouseTo(300, 460);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kLoadScreen);
    ExpectReadable(game, "load screen",
                   {{"LOAD GAME", {200, 52, 443, 91}},
                    {"OK", {527, 342, 553, 356}},
                    {"BACK", {513, 406, 562, 423}}});
    game.MoveMouseTo(540, 350);
    game.Step(2);
    ExpectReadable(game, "load screen, OK highlighted", {{"OK", {527, 342, 553, 356}}});
    game.MoveMouseTo(537, 440);
    game.Step(2);
    ExpectReadable(game, "load screen, BACK highlighted", {{"BACK", {513, 406, 562, 423}}});
}

// Level 2 as a new game shows it: the status bar, the banner, the room, the
// help screen, the inventory, an object's menu, its message and a close-up.
TEST(SampleLegibility, ThePlayScreensReadWell) {
    GameDriver game;
    ASSERT_NO_FATAL_FAILURE(EnterLevel(game, 2));
    GameEngine& e = game.Engine();
    e.ShowBanner("Press F1 for help", 0);
    game.Step(2);
    ExpectReadable(game, "play",
                   {{"TAVREL", {8, 6, 100, 32}},
                    {"LEVEL", {106, 8, 180, 34}},
                    {"the level's number", {180, 6, 230, 32}},
                    {"ENERGY", {336, 8, 420, 34}},
                    {"the banner", {200, 42, 440, 66}},
                    {"ROOM 1", {200, 120, 440, 180}}});

    game.TapKey(DIK_F1);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kHelp);
    std::initializer_list<Text> help = {{"title", {200, 16, 440, 70}},
                                        {"walk", {36, 92, 620, 114}},
                                        {"jump", {36, 152, 620, 174}},
                                        {"action", {36, 182, 620, 204}},
                                        {"inventory", {36, 242, 620, 264}},
                                        {"escape", {36, 272, 620, 294}},
                                        {"F keys", {36, 332, 620, 354}},
                                        {"back to the game", {40, 362, 600, 400}},
                                        {"the controls screen", {40, 404, 600, 428}}};
    ExpectReadable(game, "help", help);
    game.HoldKey(DIK_ESCAPE);
    game.Step();
    game.ReleaseKey(DIK_ESCAPE);
    game.Step();
    ASSERT_EQ(game.State(), gs::kPlaying);

    int rope = -1, well = -1, k = 0;
    for (Actor& a : e.Level().actors[0]) {
        if (a.GetType() == ActorType::Item && static_cast<Item&>(a).GetName() == "Rope")
            rope = k;
        if (a.GetBitmapName() == "well.png")
            well = k;
        ++k;
    }
    ASSERT_NE(rope, -1);
    ASSERT_NE(well, -1);
    ASSERT_EQ(e.GetInventory().AddItemToInventory(0, rope), 1);
    game.TapKey(kInventoryKey);
    game.MoveMouseTo(300, 460);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kInventory);
    ExpectReadable(game, "inventory",
                   {{"title", {200, 30, 440, 62}},
                    {"USE", {554, 251, 592, 267}},
                    {"COMB", {551, 324, 599, 341}},
                    {"VIEW", {549, 400, 594, 416}},
                    {"BACK", {474, 399, 523, 416}},
                    {"ENERGY", {94, 296, 170, 318}}});
    game.ClickAt(CellX(0), CellY(0));
    game.MoveMouseTo(kCloseButton[0], kCloseButton[1]);
    game.Step(2);
    ExpectReadable(game, "inventory, BACK highlighted",
                   {{"BACK", {474, 399, 523, 416}}, {"the caption", {106, 392, 300, 414}}});
    game.MoveMouseTo(kUseButton[0], kUseButton[1]);
    game.Step(2);
    ExpectReadable(game, "inventory, USE highlighted", {{"USE", {554, 251, 592, 267}}});
    game.ClickAt(kViewButton[0], kViewButton[1]);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kCloseUp) << "the rope has a close-up";
    ExpectReadable(game, "the rope's close-up", {{"its caption", {180, 260, 460, 300}}});
    game.ClickAt(320, 240);
    game.Step(2);
    game.ClickAt(kCloseButton[0], kCloseButton[1]);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kPlaying);

    e.SetCurrentActor(static_cast<ActionActor*>(e.Level().ActorAt(0, well)));
    game.TapKey(kActionKey);
    game.Step(2);
    ASSERT_EQ(e.GetPlayer()->GetState(), PlayerState::ActionMenu);
    ExpectReadable(
        game, "the well's menu",
        {{"its first entry", {226, 206, 420, 224}}, {"its second entry", {226, 224, 420, 242}}});
    game.TapKey(DIK_DOWN);
    game.Step();
    game.TapKey(DIK_RETURN);
    game.Step(2);
    ASSERT_EQ(game.State(), gs::kMessageWindow);
    ExpectReadable(game, "the well's message", {{"its text", {60, 222, 580, 252}}});
    game.TapKey(DIK_ESCAPE);
    game.Step(2);

    e.GetPlayer()->SetDead(1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kGameOver; }, 60));
    game.Step(2);
    ExpectReadable(game, "game over", {{"GAME OVER", {140, 220, 500, 280}}});
}

// The hero in every sample room, where he starts and wherever he stops
// walking right: in front of the save point, the chest and the pads.
TEST(SampleLegibility, TheHeroStandsOutEverywhere) {
    GameDriver game;
    ASSERT_NO_FATAL_FAILURE(EnterLevel(game, 3));
    GameEngine& e = game.Engine();
    int checked = 0;
    for (int part = 0; part < 3; ++part) {
        ASSERT_EQ(e.Level().part, part);
        ExpectReadable(game, ("room " + std::to_string(part + 1)).c_str(),
                       {{"its name", {200, 120, 440, 180}}});
        ExpectHeroStandsOut(game, "the start of room " + std::to_string(part + 1));
        // What closes the level on his way, as the whole-game play does it.
        if (const test::RoomPlay* room = test::FindRoomPlay(3, part)) {
            room->play(game);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
        // Walks right, looking at him every few steps, until the pad takes him on.
        game.HoldKey(DIK_RIGHT);
        for (int frames = 0;
             e.Level().part == part && game.State() == gs::kPlaying && frames < 30 * 20; ++frames) {
            game.Step();
            if (frames % 6 == 0 && game.State() == gs::kPlaying && !e.IsEnteringLevel()) {
                const int x = e.GetPlayer()->GetRect().left;
                ExpectHeroStandsOut(
                    game, "room " + std::to_string(part + 1) + " at x " + std::to_string(x));
                ++checked;
            }
        }
        game.ReleaseKey(DIK_RIGHT);
        if (part < 2) {
            ASSERT_TRUE(AtRest(game)) << "part " << part;
        }
    }
    EXPECT_GT(checked, 30);
}

// Nothing lies on top of anything else: the hero can reach and tell apart
// every object, and nothing hides under another. All stand on the floor
// between the walls. A ladder, drawn on the room, is only where he climbs:
// what lies at its foot or hangs beside it is reached from it.
TEST(SampleLegibility, NoTwoThingsOfASampleLevelOverlap) {
    for (int level = 1; level <= 25; ++level) {
        const LevelData data = SampleLevel(level);
        for (size_t p = 0; p < data.parts.size(); ++p) {
            const auto& actors = data.parts[p].actors;
            for (size_t i = 0; i < actors.size(); ++i) {
                const Rect a = actors[i]->GetRect();
                EXPECT_GE(a.left, 17) << "level " << level << " part " << p << " actor " << i;
                EXPECT_LE(a.right, 629) << "level " << level << " part " << p << " actor " << i;
                for (size_t j = i + 1; j < actors.size(); ++j) {
                    if (actors[i]->GetType() == ActorType::Ladder ||
                        actors[j]->GetType() == ActorType::Ladder)
                        continue;
                    const Rect b = actors[j]->GetRect();
                    const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                         b.top < a.bottom;
                    EXPECT_FALSE(overlap) << "level " << level << " part " << p << ": actor " << i
                                          << " (" << actors[i]->GetBitmapName() << ") and actor "
                                          << j << " (" << actors[j]->GetBitmapName() << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavrel
