// The new puzzle windows opened from their menus and solved with the mouse
// through the host: the pieces leave the inventory, the guarded target is
// activated once, or the reward is handed over.
#include <gtest/gtest.h>

#include <functional>

#include "OperateRoom.h"
#include "actors/MenuAction.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"
#include "playthrough/RoomPlay.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/ClockPuzzle.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/HoroscopePuzzle.h"
#include "puzzles/MysticStonesPuzzle.h"
#include "puzzles/PortraitPuzzle.h"
#include "puzzles/TrophyPuzzle.h"
#include "puzzles/TurnedTilesPuzzle.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// Plays each window listed in Cases() inside a running game, from its menu to its closing click. A
// HostCase supplies the window, its set-up and a solver; one shared test builds the room, and the
// solver works through clicks and drags sent by the fixture. Solvers read places and turns from
// the window but change it only with the mouse, and must end on the click that closes it. The
// class is declared ahead because HostCase names it as a solver argument while the fixture takes
// HostCase as its parameter.
class PuzzleHost;

struct HostCase {
    // Ends up in the generated test name, so it must be unique in the list and made of letters and
    // digits.
    const char* name;
    // Called twice per test: one window only tells its piece names, the other is played.
    std::function<std::unique_ptr<AssembleWindow>()> make;
    std::function<int(AssembleWindow&, GraphicsEngine*, SoundEngine*)> setUp;
    const char* picture;  // of the carried pieces; "%d" stands for the piece's number
    std::function<void(PuzzleHost&, AssembleWindow&)> solve;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostCase; failures then show the name instead of raw bytes.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.name;
}

// The members are public because the solvers are free functions. TEST_F also uses this fixture,
// and GetParam() must not be called there, since such a test has no parameter.
class PuzzleHost : public OperateTest, public ::testing::WithParamInterface<HostCase> {
  public:
    // Presses the middle of hot spot `h`; the window reads the cursor 10 pixels to the right.
    void Spot(int h) {
        // The rectangles are those of the window now open, so a puzzle must be on screen before
        // this is called. A failed ASSERT leaves only this function; the solver that called it
        // goes on.
        const Rect* r = Engine().GetScreens().kit.hotSpots.At(h);
        ASSERT_NE(r, nullptr) << h;
        game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
    }
    // Drags from window point (x, y) by (dx, dy) in one move.
    void Drag(int x, int y, int dx, int dy) { DragInWindow(game, x, y, dx, dy); }
    GraphicsEngine& Gfx() { return *Engine().GetGraphicsEngine(); }
};

// Hands back a factory, not a window, so every call yields a fresh one with no state from an
// earlier call.
template <class T>
std::function<std::unique_ptr<AssembleWindow>()> Make() {
    return [] { return std::make_unique<T>(); };
}
// Hides the window's type so that all cases fit one signature. The downcast is unchecked: a case
// must pair SetUpOf<T> with a factory for the same T.
template <class T>
std::function<int(AssembleWindow&, GraphicsEngine*, SoundEngine*)> SetUpOf() {
    return [](AssembleWindow& w, GraphicsEngine* gfx, SoundEngine* sfx) {
        return static_cast<T&>(w).SetUp(gfx, sfx, 0);
    };
}

// Every piece onto its home by pick and swap, then OK.
void SwapHome(PuzzleHost& host, AssembleWindow& w) {
    auto& p = static_cast<SwapPuzzle&>(w);
    for (int i = 0; i < p.GetPieceCount(); ++i) {
        // A piece already home is skipped. Places are distinct, so a later swap, between piece j's
        // place and place j, cannot disturb a lower piece that is home.
        if (p.GetPlace(i) == i)
            continue;
        // Hot spot 0 goes back and 1 is OK, so place n is hot spot n + 2. Piece 0 lying in place 5
        // is picked with spot 7 and put down with spot 2.
        host.Spot(p.GetPlace(i) + 2);
        host.Spot(i + 2);
        ASSERT_EQ(p.GetPlace(i), i);
    }
    host.Spot(1);
}

void PlaceFlags(PuzzleHost& host, AssembleWindow&) {
    // Indexed by stock slot, giving the number from 1 to 9 of the place that slot's flag goes to.
    // Slot 0 holds 6: spot 11 picks it up and spot 7 receives it.
    const int stockFlag[9] = {6, 1, 9, 3, 5, 4, 8, 2, 7};
    for (int s = 0; s < 9; ++s) {
        host.Spot(11 + s);
        host.Spot(stockFlag[s] + 1);
    }
    host.Spot(1);
}

void PlaceTrophies(PuzzleHost& host, AssembleWindow&) {
    host.Spot(1);  // wrong: the click sound, the window stays
    // Spots 2 to 4 pick a trophy up and spots 5 to 7 are the stands, so trophy 1 goes from spot 2
    // to spot 5.
    for (int t = 1; t <= 3; ++t) {
        host.Spot(t + 1);
        host.Spot(t + 4);
    }
    host.Spot(1);
}

void SlideSigns(PuzzleHost& host, AssembleWindow& w) {
    auto& p = static_cast<HoroscopePuzzle&>(w);
    // Pairs of sign and destination, and the order matters. Signs 3 and 0 are first parked in
    // places 10 and 4; sign 0 leaves place 4 in the ninth move, just before sign 3 takes it in the
    // tenth.
    const std::pair<int, int> moves[] = {{3, 10}, {0, 4}, {6, 7}, {7, 8}, {8, 9},
                                         {5, 6},  {4, 5}, {1, 2}, {0, 1}, {3, 4}};
    for (auto [sign, to] : moves) {
        host.Spot(p.GetPlace(sign) + 2);
        host.Spot(to + 2);
        ASSERT_EQ(p.GetPlace(sign), to);
    }
    host.Spot(1);
}

void SlideBalls(PuzzleHost& host, AssembleWindow& w) {
    auto& p = static_cast<BallsPuzzle&>(w);
    // Hot spots of the four arrows; the cells of the board start at spot 7.
    constexpr int up = 3, down = 4, left = 5, right = 6;
    const std::pair<int, int> moves[] = {{1, down},  {2, down},  {2, right}, {2, up},    {3, up},
                                         {1, right}, {3, right}, {1, up},    {1, right}, {1, up},
                                         {1, left},  {1, down},  {3, up},    {3, left},  {1, up},
                                         {4, left},  {4, down},  {1, right}, {3, down}};
    for (auto [ball, arrow] : moves) {
        // The cell is asked for afresh before each slide, because a ball moved earlier in the list
        // is no longer where it started.
        host.Spot(7 + p.CellOf(ball));
        host.Spot(arrow);
    }
    host.Spot(1);
}

// Each piece dragged by its top-left corner onto the middle of its target, then turned upright.
void DragAndTurn(PuzzleHost& host, AssembleWindow& w) {
    auto& p = static_cast<RotatePiecesPuzzle&>(w);
    // Homes in window coordinates, indexed by piece. The middle of the first is (299, 171).
    const Rect targets[6] = {{290, 162, 308, 180}, {237, 273, 255, 291}, {237, 201, 255, 219},
                             {261, 162, 280, 180}, {329, 262, 347, 280}, {357, 162, 375, 180}};
    auto inside = [](const Rect& r, int x, int y) {
        return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    };
    for (int i = 0; i < 6; ++i) {
        // A point of the piece that no lower-numbered piece covers: those win the press.
        const Rect r = p.PieceRect(host.Gfx(), i);
        int px = -1, py = -1;
        // Scans the piece in steps of two pixels; both loops stop at the first free point, since
        // px is then no longer -1. Lower pieces are tested where they lie now, after their own
        // drags.
        for (int y = r.top + 2; y < r.bottom && px == -1; y += 2) {
            for (int x = r.left + 2; x < r.right && px == -1; x += 2) {
                bool covered = false;
                for (int j = 0; j < i; ++j)
                    covered = covered || inside(p.PieceRect(host.Gfx(), j), x, y);
                if (!covered)
                    px = x, py = y;
            }
        }
        ASSERT_NE(px, -1) << "piece " << i << " is covered";
        const int tx = (targets[i].left + targets[i].right) / 2;
        const int ty = (targets[i].top + targets[i].bottom) / 2;
        // The press point may be anywhere on the piece, so the drag is the distance from the
        // piece's own position to the target, not from the press point.
        host.Drag(px, py, tx - p.GetX(i), ty - p.GetY(i));
        ASSERT_EQ(p.GetSelection(), i);
        ASSERT_EQ(p.GetX(i), tx);
        ASSERT_EQ(p.GetY(i), ty);
        if (i == 5)
            host.Spot(1);  // one piece still turned: not yet
        // The piece stays selected after the drag, so spot 2 turns it. Four presses are allowed; a
        // piece still turned after them fails the test instead of looping for ever.
        for (int press = 0; p.GetTurn(i) != 0; ++press) {
            ASSERT_LT(press, 4) << "piece " << i << " never turns upright";
            host.Spot(2);
        }
    }
    host.Spot(1);
}

void StonesHomeAndTake(PuzzleHost& host, AssembleWindow& w) {
    auto& p = static_cast<MysticStonesPuzzle&>(w);
    host.Spot(3);  // take it before the stones are right: nothing
    for (int i = 0; i < 16; ++i) {
        // Tile i belongs in place i + 3, and place n is hot spot n + 4: tile 0 goes home with a
        // click on spot 7.
        if (p.GetPlace(i) != i + 3) {
            host.Spot(p.GetPlace(i) + 4);
            host.Spot(i + 3 + 4);
        }
        if (p.GetTurn(i) == 0)
            continue;
        // Turning acts on the picked tile, so it is picked again in its new place first.
        host.Spot(p.GetPlace(i) + 4);
        for (int press = 0; p.GetTurn(i) != 0; ++press) {
            ASSERT_LT(press, 4) << "tile " << i << " never turns upright";
            host.Spot(2);
        }
        host.Spot(p.GetPlace(i) + 4);  // the picked tile again: put down
        ASSERT_EQ(p.GetSelection(), 0);
    }
    host.Spot(1);
    // OK only marks the stones as solved here; the window stays open until the reward is taken
    // with spot 3.
    ASSERT_EQ(p.IsMarkedSolved(), 1);
    host.Spot(3);
}

std::vector<HostCase> Cases() {
    auto castle = [](AssembleWindow& w, GraphicsEngine* gfx, SoundEngine* sfx) {
        auto& p = static_cast<CastlePicturePuzzle&>(w);
        // The variant has to be chosen before set-up. The && also turns the outcome into exactly 1
        // or 0, which the test compares with 1.
        return p.SetVariant(1) && p.SetUp(gfx, sfx, 0);
    };
    return {
        {"Cards", Make<CardsPuzzle>(), SetUpOf<CardsPuzzle>(), "item_cards%d.png", SwapHome},
        {"GeoPicture", Make<GeoPicturePuzzle>(), SetUpOf<GeoPicturePuzzle>(), "", SwapHome},
        {"Portrait", Make<PortraitPuzzle>(), SetUpOf<PortraitPuzzle>(), "item_box%d.png", SwapHome},
        {"CastlePicture", Make<CastlePicturePuzzle>(), castle, "", SwapHome},
        {"Flags", Make<FlagsPuzzle>(), SetUpOf<FlagsPuzzle>(), "item_flag%d.png", PlaceFlags},
        {"Trophy", Make<TrophyPuzzle>(), SetUpOf<TrophyPuzzle>(), "item_trophy%d.png",
         PlaceTrophies},
        {"Horoscope", Make<HoroscopePuzzle>(), SetUpOf<HoroscopePuzzle>(), "", SlideSigns},
        {"Balls", Make<BallsPuzzle>(), SetUpOf<BallsPuzzle>(), "", SlideBalls},
        {"RotatePieces", Make<RotatePiecesPuzzle>(), SetUpOf<RotatePiecesPuzzle>(),
         "l3_puzzle%d.bmp", DragAndTurn},
        {"MysticStones", Make<MysticStonesPuzzle>(), SetUpOf<MysticStonesPuzzle>(),
         "item_mystic%d.png", StonesHomeAndTake},
    };
}

// Only the first "%d" is replaced, and a pattern without one comes back unchanged:
// "item_cards%d.png" with 3 gives "item_cards3.png".
std::string PictureOf(const char* pattern, int n) {
    std::string s = pattern;
    const size_t at = s.find("%d");
    if (at != std::string::npos)
        s.replace(at, 2, std::to_string(n));
    return s;
}

TEST_P(PuzzleHost, SolvedWithTheMouseTakesItsPiecesAndActsOnce) {
    const HostCase& c = GetParam();
    // The pieces it needs, under their exact names.
    auto names = c.make();
    // Set up without engines, just to learn the names: the items have to be placed before the room
    // is entered, and the played window needs the running game's engines.
    ASSERT_EQ(c.setUp(*names, nullptr, nullptr), 1);
    std::vector<int> pieces;
    int n = 0;
    for (const std::string& name : names->GetItemConList())
        pieces.push_back(PlaceItem(name.c_str(), PictureOf(c.picture, ++n).c_str()));
    const int reward = PlaceItem("MysticStone", "item_mysticstone.png");
    const int lid = PlaceToggle();
    Enter();
    for (int p : pieces)
        Carry(p);
    auto window = c.make();
    ASSERT_EQ(c.setUp(*window, &Gfx(), Engine().GetSoundEngine()), 1);
    // Whatever it guards in its own level, here it guards the lid.
    for (int i = 0; i < window->GetTargetPartList().GetCount(); ++i) {
        *window->GetTargetPartList().At(i) = 1;
        *window->GetTargetActorList().At(i) = lid + 1;
    }
    window->SetMenu(Menu({"Open it", "Read it"}));
    window->SetLevel(1);
    window->SetLevelPart(1);
    window->SetSoundEnabled(1);
    window->SetSelectSound(Engine().GetSoundEngine()->LoadSound("select.wav"));
    for (size_t i = 0; i < pieces.size(); ++i)
        ASSERT_EQ(window->AddItemSurfID(static_cast<int>(i), At(pieces[i])->GetSurface()), 1);
    // The room's list takes ownership below, so a plain pointer is kept for the checks.
    AssembleWindow* puzzle = window.get();
    const int targets = puzzle->GetTargetPartList().GetCount();
    ASSERT_EQ(PlayRoom::Actors(Engine()).AddNode(std::move(window)), 1);
    const int position = PlayRoom::Actors(Engine()).GetCount() - 1;
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    OpenMenuOf(position);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    game.Step();
    c.solve(*this, *puzzle);
    ASSERT_EQ(game.State(), gs::kPlaying) << c.name;
    EXPECT_EQ(puzzle->IsActive(), 0);
    // Cards guard two targets, both the lid here: it turns twice, back where it was.
    const int turns = puzzle->GetRewardItemName().empty() ? targets : 0;
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), turns % 2 ? 1 - closed : closed);
    if (puzzle->GetRewardItemName().empty()) {
        EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 0);
    } else {
        // The reward alone is carried, which also proves that the pieces are gone.
        EXPECT_EQ(Carried(), Names({"MysticStone"}));
        EXPECT_EQ(At<Item>(reward)->IsTaken(), 1);
    }
    // Further frames must not activate the target again.
    game.Step(5);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), turns % 2 ? 1 - closed : closed);
}

INSTANTIATE_TEST_SUITE_P(All, PuzzleHost, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The touch rule hands the trophies' pictures over while the hero stands at
// the object, and lets the window open once all three are carried.
TEST_F(PuzzleHost, TouchHandsTheCarriedTrophiesOverAndEnablesOpening) {
    std::vector<int> trophies;
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "Trophy " + std::to_string(n);
        trophies.push_back(PlaceItem(name.c_str(), PictureOf("item_trophy%d.png", n).c_str()));
    }
    const int lid = PlaceToggle();
    Enter();
    // Only two of three are carried at first, so the rule can be seen acting on a partial set.
    Carry(trophies[0]);
    Carry(trophies[1]);
    auto window = std::make_unique<TrophyPuzzle>();
    ASSERT_EQ(window->SetUp(&Gfx(), Engine().GetSoundEngine(), 0), 1);
    window->SetRect(30, 360, 50, kFloorTop);  // at the hero's feet
    *window->GetTargetPartList().At(0) = 1;
    *window->GetTargetActorList().At(0) = lid + 1;
    ActionMenu* menu = Menu({"Open it"});
    // Starts disabled, so that a later Enabled can only come from the touch rule.
    menu->ChangeMenuItemState(0, MenuItemState::Disabled);
    window->SetMenu(menu);
    window->SetLevel(1);
    window->SetLevelPart(1);
    TrophyPuzzle* p = window.get();
    ASSERT_EQ(PlayRoom::Actors(Engine()).AddNode(std::move(window)), 1);
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    game.Step();
    ASSERT_EQ(Engine().GetCurrentActor(), p);
    EXPECT_EQ(p->GetItemPicture(0), At(trophies[0])->GetSurface());
    EXPECT_EQ(p->GetItemPicture(1), At(trophies[1])->GetSurface());
    // A picture of -1 stands for a trophy not yet carried.
    EXPECT_EQ(p->GetItemPicture(2), -1);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemState::Disabled);
    Carry(trophies[2]);
    game.Step();
    EXPECT_EQ(p->GetItemPicture(2), At(trophies[2])->GetSurface());
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemState::Enabled);
    // This test sets no select sound itself, unlike the one above.
    EXPECT_NE(p->GetSelectSound(), -1);

    OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    game.Step();
    PlaceTrophies(*this, *p);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 0);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
    // Solved, it is no longer offered.
    game.Step(2);
    EXPECT_EQ(Engine().GetCurrentActor(), nullptr);
}

}  // namespace
}  // namespace tavrel
