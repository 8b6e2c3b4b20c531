/*
 * Runs a puzzle in which a picked sign moves one step at a time into a free neighbouring place.
 * placeOf_ maps each sign to its place and selection_ holds the picked sign plus one; clicks
 * change them and DrawAssembleWindow paints from them. Places count from 1, so each table lookup
 * subtracts one. The puzzle is solved when sign i lies on place i + 1.
 */
#include "puzzles/HoroscopePuzzle.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/OkAnswer.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr int kFirstPlaceSpot = 3;  // hot spot of place 1
constexpr uint32_t kResetPause = 100;
constexpr uint32_t kPlacePause = 150;

// Entry p - 1 is place p.
constexpr std::array<Rect, 10> MakePlaces() {
    std::array<Rect, 10> p{};
    FillGrid(p, 0, 3, 3, 265, 86, 77, 77, 106, 106);
    // Place 10 continues the middle row one step to the left: 265 - 106 = 159, at the same top, 86
    // + 106 = 192.
    p[9] = {159, 192, 236, 269};
    return p;
}

constexpr std::array<Rect, 10> kPlaceRects = MakePlaces();
// Place 10 is the one number left out, so the first move has to go into it from place 4 or free
// that way for others.
constexpr std::array<int, 9> kStart = {7, 1, 3, 4, 2, 5, 8, 9, 6};
// The order is also the solution, since the first picture belongs on place 1, the second on place
// 2 and so on.
constexpr const char* kSignFiles[9] = {"l12_virgo.bmp",     "l12_saritarius.bmp", "l12_scorpio.bmp",
                                       "l12_capricorn.bmp", "l12_gemini.bmp",     "l12_leo.bmp",
                                       "l12_aquarius.bmp",  "l12_pisces.bmp",     "l12_libra.bmp"};

}  // namespace

HoroscopePuzzle::HoroscopePuzzle() {
    SetIdentity(kId);
    signs_.fill(-1);
    PlaceAtStart();
}

void HoroscopePuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    // SetUp loads pictures only when it has a graphics engine, and freeing them needs one too.
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    reset_.Free(*gfx);
    for (SurfID& sign : signs_)
        gfx->FreeSurface(sign);
}

void HoroscopePuzzle::Touch(Actor*, FrameTimer*) {}

int HoroscopePuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    // The positions are not written here; after reading, SetUp puts the signs back on their start
    // places.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

int HoroscopePuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // On a reload the target, menu and rectangle are not set again, so a second call does not add
    // the targets twice.
    if (!reload) {
        if (!AddTarget(1, 13) || !AddTarget(1, 14))
            return 0;
        SetMenuID(2);
        SetRect(150, 276, 170, 310);
    }
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, "l12_horoscopeback.jpg");
        if (puzzleBackground_ == -1 || !reset_.Load(*gfx))
            return 0;
        for (size_t i = 0; i < signs_.size(); ++i) {
            signs_[i] = gfx->LoadSurface(nullptr, kSignFiles[i]);
            if (signs_[i] == -1)
                return 0;
            gfx->UseColorKey(signs_[i], kTopLeftColor);
        }
    }
    PlaceAtStart();
    return 1;
}

void HoroscopePuzzle::PlaceAtStart() {
    std::copy(kStart.begin(), kStart.end(), placeOf_.begin());
}

int HoroscopePuzzle::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenPuzzle : MenuAction::None;
}

int HoroscopePuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    // The order fixes the hot spot numbers: the places must come last to start at kFirstPlaceSpot.
    return AssembleWindow::SetUpMouseHotSpotList(list) && reset_.AddHotSpot(*this, list) &&
           AddHotSpots(*this, list, kPlaceRects);
}

bool HoroscopePuzzle::IsNextTo(int from, int to) {
    if (from == 10)
        return to == 4;
    if (from < 1 || from > 9)
        return false;
    // Row and column keep a step from wrapping round the board's edge: 3 and 4 differ by one, but
    // 3 is in column 2, so the move is refused. From place 4 the neighbours are 1, 5, 7 and 10.
    const int row = (from - 1) / 3, column = (from - 1) % 3;
    return (to == from + 1 && column < 2) || (to == from - 1 && column > 0) ||
           (to == from - 3 && row > 0) || (to == from + 3 && row < 2) || (to == 10 && from == 4);
}

// Returns the sign's index, or -1 for a free place. Moves go only to free places, so at most one
// sign can match.
int HoroscopePuzzle::SignOn(int place) const {
    const auto at = std::find(placeOf_.begin(), placeOf_.end(), place);
    return at == placeOf_.end() ? -1 : static_cast<int>(at - placeOf_.begin());
}

int HoroscopePuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1) {
        bool home = true;
        for (int i = 0; i < kSigns; ++i)
            home = home && placeOf_[static_cast<size_t>(i)] == i + 1;
        return AnswerOk(*this, home, forceSolve);
    }
    if (hotSpot == ResetButton::kHotSpot) {
        // The picked sign stays picked, on its start place.
        PlaceAtStart();
        Pause(kResetPause);
        return AssembleResult::Stay;
    }
    const int place = hotSpot - kFirstPlaceSpot + 1;
    if (place < 1 || place > kPlaces)
        return AssembleResult::Stay;
    const int lying = SignOn(place);
    bool changed = false;
    if (lying != -1) {
        // Signs never swap: a second sign only drops the first.
        selection_ = selection_ == 0 ? lying + 1 : 0;
        changed = true;
    } else if (selection_ > 0) {
        // A reference into placeOf_, so assigning to it moves the sign. From the start layout,
        // clicking place 4 picks sign 3, and clicking place 10 then stores 10 for it and clears
        // the selection.
        int& from = placeOf_[static_cast<size_t>(selection_ - 1)];
        if (IsNextTo(from, place)) {
            from = place;
            selection_ = 0;
        }
        // A refused move also sounds, but leaves the sign picked for another try.
        changed = true;
    }
    Pause(kPlacePause);
    if (changed)
        PlaySelectSound(sfx);
    return AssembleResult::Stay;
}

int HoroscopePuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx) || !reset_.DrawStrip(gfx) ||
        !reset_.DrawHighlight(gfx, highlighted_)) {
        return 0;
    }
    const Rect back{129, 35, 605, 447};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &back, 0))
        return 0;
    for (int i = 0; i < kSigns; ++i) {
        const Rect& where = kPlaceRects[static_cast<size_t>(placeOf_[static_cast<size_t>(i)] - 1)];
        if (!gfx.BlitToBack(signs_[static_cast<size_t>(i)], nullptr, &where, 1))
            return 0;
    }
    // Drawn after the signs so that none of them covers the marks.
    if (selection_ > 0) {
        const int place = placeOf_[static_cast<size_t>(selection_ - 1)];
        return DrawSelectMarks(gfx, kPlaceRects[static_cast<size_t>(place - 1)]);
    }
    return 1;
}

}  // namespace tavrel
