/*
 * Extends the swap puzzle with tiles that must also be turned the right way, two buttons beside
 * the board and a reward. SwapPuzzle keeps the positions and the selection, while tiles_ holds
 * each tile's turn and pictures. Solving takes two steps: OK sets solved_ when places and turns
 * are right, and Take It then closes the puzzle with the reward. The button numbers depend on
 * AddButtons and on the first place being hot spot 4.
 */
#include "puzzles/MysticStonesPuzzle.h"

#include <algorithm>
#include <string>

#include "platform/Color.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr int kRotate = 2;
constexpr int kTakeIt = 3;
constexpr uint32_t kPlacePause = 150;
constexpr uint32_t kTurnPause = 200;

constexpr std::array<Rect, 19> MakePlaces() {
    std::array<Rect, 19> p{};
    // Three side places in a column right of the board, then the 4 x 4 board.
    FillGrid(p, 0, 3, 1, 494, 89, 80, 80, 0, 111);
    FillGrid(p, 3, 4, 4, 150, 78, 80, 80, 82, 82);
    return p;
}

constexpr std::array<Rect, 19> kPlaces = MakePlaces();
// Sixteen tiles share nineteen places. Tiles 3 and 15 start in the side column, and places 2, 15
// and 16 start free.
constexpr std::array<int, 16> kStart = {4, 9, 10, 0, 3, 5, 18, 11, 8, 14, 13, 17, 7, 12, 6, 1};
// Indexed by tile like kStart. Seven tiles start with a turn other than 0, the only value IsSolved
// accepts.
constexpr std::array<int, 16> kStartTurns = {0, 2, 1, 0, 3, 0, 1, 1, 0, 0, 0, 3, 0, 0, 2, 0};
constexpr std::array<int, 16> kHome = InOrder<16>(3);
constexpr std::array<const char*, 4> kStones = {"Mystic Stones 1", "Mystic Stones 2",
                                                "Mystic Stones 3", "Mystic Stones 4"};

const SwapLayout kLayout = {.background = "l4_mysticback.jpg",
                            .backgroundRect = {144, 68, 582, 411},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kStones,
                            .menuId = 3,
                            .targets = {},
                            .objectRect = {355, 76, 374, 106},
                            .messageEntry = 1,
                            .keepsItemPictures = 0,
                            .firstPlaceHotSpot = 4};

}  // namespace

MysticStonesPuzzle::MysticStonesPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

// Nothing of it shows in the level.
int MysticStonesPuzzle::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    return Actor::Update(gfx, sfx, timer);
}

int MysticStonesPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    // The reward's name is given only to a new puzzle, while the turns below are set on a reload
    // as well.
    if (!reload)
        SetRewardItemName("MysticStone");
    if (!SwapPuzzle::SetUp(gfx, sfx, reload))
        return 0;
    for (size_t i = 0; i < tiles_.size(); ++i)
        tiles_[i].turn = kStartTurns[i];
    return 1;
}

int MysticStonesPuzzle::LoadOwnPictures(GraphicsEngine& gfx) {
    struct Picture {
        const char* file;
        SurfID* id;
        bool white;
    };
    // Each row points at the member that receives the surface id, so the loop can fill four
    // different members. The strip is the only picture loaded without white as its colour key.
    const Picture pictures[] = {{"aRotate_TakeIt.jpg", &buttonStrip_, false},
                                {"hot_rotate.png", &rotateHighlight_, true},
                                {"hot_takeit.png", &takeItHighlight_, true},
                                {"l4_assemble_text.png", &solvedText_, true}};
    for (const Picture& p : pictures) {
        *p.id = gfx.LoadSurface(nullptr, p.file);
        if (*p.id == -1)
            return 0;
        if (p.white)
            gfx.UseColorKey(*p.id, kWhite);
    }
    for (size_t i = 0; i < tiles_.size(); ++i) {
        // File numbers count from 1 and tiles from 0: tile 0 uses l4_ms1.png.
        const std::string file = "l4_ms" + std::to_string(i + 1) + ".png";
        QuarterTurns& tile = tiles_[i];
        // The unturned picture is loaded apart from those of LoadTurned, and FreeOwnPictures
        // likewise frees it separately from FreeTurned.
        tile.pictures[0] = gfx.LoadSurface(nullptr, file);
        if (tile.pictures[0] == -1 || !tile.LoadTurned(gfx, file, false))
            return 0;
    }
    return 1;
}

void MysticStonesPuzzle::FreeOwnPictures(GraphicsEngine& gfx) {
    for (SurfID* id : {&buttonStrip_, &rotateHighlight_, &takeItHighlight_, &solvedText_})
        gfx.FreeSurface(*id);
    for (QuarterTurns& tile : tiles_) {
        gfx.FreeSurface(tile.pictures[0]);
        tile.FreeTurned(gfx);
    }
}

int MysticStonesPuzzle::AddButtons(NodeList<Rect>& list) {
    // The arguments are left, right, top, bottom, not in the order of a Rect. Rotate has to come
    // first to get number 2, and Take It then gets 3.
    return AssembleWindow::AddHotSpot(list, 34, 92, 146, 204) &&
           AssembleWindow::AddHotSpot(list, 34, 92, 228, 286);
}

bool MysticStonesPuzzle::IsSolved() const {
    // Both conditions count: a tile on its home place but turned leaves the puzzle unsolved.
    return SwapPuzzle::IsSolved() && std::all_of(tiles_.begin(), tiles_.end(),
                                                 [](const QuarterTurns& t) { return t.turn == 0; });
}

int MysticStonesPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    switch (hotSpot) {
        case 0:
            return AssembleResult::Close;
        case 1:
            // OK only marks it; the window stays until the stone is taken.
            if (IsSolved())
                solved_ = 1;
            return AssembleResult::Stay;
        case kRotate:
            // selection_ is the picked tile plus one; with none picked, the button does nothing.
            if (selection_ > 0) {
                tiles_[static_cast<size_t>(selection_ - 1)].Turn();
                Pause(kTurnPause);
                PlaySelectSound(sfx);
            }
            return AssembleResult::Stay;
        case kTakeIt:
            // forceSolve is heeded here and not at OK, so a forced solve gives the reward without
            // solved_ being set.
            if (!forceSolve && !solved_)
                return AssembleResult::Stay;
            active_ = 0;
            return AssembleResult::SolvedReward;
        default:
            // Hot spot 4 becomes place 0 in the side column, and hot spot 7 becomes place 3, the
            // board's first.
            ClickPlace(hotSpot - layout_->firstPlaceHotSpot, sfx);
            return AssembleResult::Stay;
    }
}

// The turn shows by choosing another picture, and the place number is not needed because every
// tile fills its whole rectangle.
int MysticStonesPuzzle::DrawPiece(GraphicsEngine& gfx, int piece, int, const Rect& where) {
    return gfx.BlitToBack(tiles_[static_cast<size_t>(piece)].Current(), nullptr, &where, 0);
}

int MysticStonesPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    const Rect strip{26, 129, 106, 300};
    if (!gfx.BlitToBack(buttonStrip_, nullptr, &strip, 0))
        return 0;
    // The highlights lie within the button strip, so they must be drawn after it.
    if (highlighted_ == kRotate) {
        const Rect r{44, 165, 88, 181};
        if (!gfx.BlitToBack(rotateHighlight_, nullptr, &r, 1))
            return 0;
    } else if (highlighted_ == kTakeIt) {
        const Rect r{41, 248, 87, 265};
        if (!gfx.BlitToBack(takeItHighlight_, nullptr, &r, 1))
            return 0;
    }
    if (!DrawBoard(gfx))
        return 0;
    // The text appears from the OK that finds the puzzle solved. Its top at 420 is below the board
    // background, which ends at 411.
    if (solved_) {
        const Rect text{148, 420, 582, 446};
        if (!gfx.BlitToBack(solvedText_, nullptr, &text, 1))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
