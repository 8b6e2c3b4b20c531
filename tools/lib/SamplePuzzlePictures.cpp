/*
 * Draws placeholder pictures for the puzzle windows: boards, piece sheets, buttons, hints and
 * carried items. AddPuzzlePictures calls one helper per family, and each helper paints its own
 * canvases and hands them to AddPicture under the file name they go by. Boards are drawn through
 * Back, which takes screen positions and shifts them into the picture, while loose pieces are
 * drawn straight on a canvas. A board and its pieces agree because both number their places from
 * the same index, so a change of order or size on one side needs the same change on the other. The
 * helpers share nothing but the file list, and none reads what another has drawn.
 */
#include "tools/lib/SamplePuzzlePictures.h"

#include <array>
#include <string>
#include <string_view>

#include "puzzles/ClockPuzzle.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kGold = 0xFFC020;
constexpr uint32_t kDim = 0x8090A0;

// Right and bottom lie just past the last pixel, so the width is right - left and the height
// bottom - top.
struct Box {
    int left, top, right, bottom;
};

// A sprite whose top-left pixel is its key: a key-coloured border round a labelled box.
SampleCanvas Sprite(int w, int h, uint32_t colour, std::string_view text, int scale = 2) {
    SampleCanvas c(w, h, kKey);
    // The fill stops one pixel short on every side, which leaves the key at the corner pixel.
    c.Fill(1, 1, w - 1, h - 1, colour);
    c.Label(1, 1, w - 1, h - 1, text, kInk, scale);
    return c;
}

// A picture drawn at a screen rectangle: places are given in screen positions.
class Back {
  public:
    // The title goes in the top-left corner unless a screen point is given for it.
    Back(Box at, uint32_t colour, std::string_view title, int titleX = -1, int titleY = -1)
        : at_(at), c_(at.right - at.left, at.bottom - at.top, colour) {
        c_.Outline(0, 0, c_.Width(), c_.Height(), kLight, 2);
        // A given title point is a screen position and is shifted like the rest; the default 8, 6
        // already counts from the picture's corner. The flags board at (143, 40) with its title at
        // (230, 62) writes it at (87, 22).
        c_.Text(titleX < 0 ? 8 : titleX - at.left, titleY < 0 ? 6 : titleY - at.top, title, kLight,
                2);
    }
    // Outlines a screen rectangle and writes its label inside.
    void Place(Box r, std::string_view label, uint32_t colour = kGold, int scale = 2) {
        // Subtracting the board's corner turns screen into picture positions: on the cards board
        // at (122, 33), the place (176, 86)-(243, 180) becomes (54, 53)-(121, 147).
        c_.Outline(r.left - at_.left, r.top - at_.top, r.right - at_.left, r.bottom - at_.top,
                   colour, 2);
        // An empty label leaves a bare frame, as used for trays and unnumbered cells.
        if (!label.empty())
            c_.Label(r.left - at_.left, r.top - at_.top, r.right - at_.left, r.bottom - at_.top,
                     label, colour, scale);
    }
    // Paints over what is already there, frames included, so a box that needs a frame or number
    // has to be filled before Place.
    void Fill(Box r, uint32_t colour) {
        c_.Fill(r.left - at_.left, r.top - at_.top, r.right - at_.left, r.bottom - at_.top, colour);
    }
    void Text(int x, int y, std::string_view text, uint32_t colour = kLight, int scale = 2) {
        c_.Text(x - at_.left, y - at_.top, text, colour, scale);
    }
    // The reference points into this Back, so it is good only while the Back lives.
    const SampleCanvas& Canvas() const { return c_; }

  private:
    // The screen rectangle the picture covers; its left and top are the shift every drawing method
    // applies.
    Box at_;
    SampleCanvas c_;
};

std::string Number(int n) {
    return std::to_string(n);
}

// A colour that changes smoothly across a picture, so the assembled one reads as a whole.
uint32_t Shade(int x, int y, int w, int h, uint32_t base) {
    // Multiplying before dividing keeps the steps in whole numbers. With x below w and y below h,
    // red stays under 0xD0 and green under 0xC0, so neither spills into its neighbour. Only the
    // blue byte of `base` counts. At (108, 88) in a 432 x 176 picture with base 0x40, red is 48 +
    // 40 and green 48 + 72, giving 0x587840.
    const uint32_t r = 0x30 + static_cast<uint32_t>(0xA0 * x / w);
    const uint32_t g = 0x30 + static_cast<uint32_t>(0x90 * y / h);
    return (base & 0x0000FF) | (r << 16) | (g << 8);
}

// A sheet of cells, numbered in reading order from 1 unless scale is 0.
SampleCanvas Sheet(int columns, int count, int w, int h, uint32_t base, int scale) {
    // Rounds up, so a last row that is only partly filled still gets its space: 8 cells in 4
    // columns make (8 + 3) / 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    SampleCanvas c(columns * w, rows * h, 0);
    for (int i = 0; i < count; ++i) {
        const int x = w * (i % columns), y = h * (i / columns);
        // Each cell is one flat colour, taken at its top-left corner; the change shows from cell
        // to cell.
        c.Fill(x, y, x + w, y + h, Shade(x, y, c.Width(), c.Height(), base));
        c.Outline(x, y, x + w, y + h, kInk);
        if (scale > 0)
            c.Label(x + 2, y + 2, x + w - 2, y + h - 2, Number(i + 1), kInk, scale);
    }
    return c;
}

// A piece that shows its top: a dark bar along its upper edge.
SampleCanvas TurningPiece(int w, int h, uint32_t colour, int number, bool keyed) {
    // A keyed piece keeps a one-pixel border in the key colour; an unkeyed one has its own colour
    // there and fills its picture to the edge.
    SampleCanvas c(w, h, keyed ? kKey : colour);
    c.Fill(1, 1, w - 1, h - 1, colour);
    // The bar takes rows 1 to 6 and the number starts at row 8, so the two never overlap. As only
    // one edge has a bar, a turned piece can be told from an upright one.
    c.Fill(1, 1, w - 1, 7, kInk);
    c.Text(3, 1, "TOP", kLight, 1);
    c.Label(1, 8, w - 1, h - 1, Number(number), kInk, 3);
    return c;
}

void AddButtons(std::vector<SampleFile>& f) {
    SampleCanvas reset(83, 90, 0x283040);
    reset.Outline(10, 20, 68, 75, kGold, 2);
    reset.Label(10, 20, 68, 75, "RESET", kLight, 2);
    AddPicture(f, "aReset.jpg", reset);
    AddPicture(f, "hot_reset.png", Sprite(43, 18, kGold, "RESET"));

    SampleCanvas rotate(82, 89, 0x283040);
    rotate.Outline(9, 18, 67, 76, kGold, 2);
    rotate.Label(9, 18, 67, 76, "TURN", kLight, 2);
    AddPicture(f, "l3_rotateback.jpg", rotate);

    // Two buttons in one picture: the lower frame has the size of the upper one and lies 82 pixels
    // below it.
    SampleCanvas both(80, 171, 0x283040);
    both.Outline(8, 17, 66, 75, kGold, 2);
    both.Label(8, 17, 66, 75, "TURN", kLight, 2);
    both.Outline(8, 99, 66, 157, kGold, 2);
    both.Label(8, 99, 66, 157, "TAKE", kLight, 2);
    AddPicture(f, "aRotate_TakeIt.jpg", both);

    SampleCanvas hotRotate(45, 17, kWhite);
    hotRotate.Label(0, 0, 45, 17, "TURN", 0xC08000, 2);
    AddPicture(f, "hot_rotate.png", hotRotate);
    SampleCanvas hotTake(46, 17, kWhite);
    hotTake.Label(0, 0, 46, 17, "TAKE", 0xC08000, 2);
    AddPicture(f, "hot_takeit.png", hotTake);

    // The hint lines share their height and colours; only the width, given by the caller, differs.
    auto text = [&](const char* name, int w, std::string_view words) {
        SampleCanvas c(w, 26, kWhite);
        c.Label(0, 0, w, 26, words, 0xC08000, 2);
        AddPicture(f, name, c);
    };
    text("l3_assemble_text.png", 436, "DRAG THE PIECES HOME, TOP UP");
    text("l4_assemble_text.png", 434, "THE STONES ARE IN PLACE: TAKE IT");
}

// Cards, geo picture, portrait and castle pictures: each board place shows
// the number of the piece that belongs there.
void AddPictureSwaps(std::vector<SampleFile>& f) {
    Back cards({122, 33, 606, 447}, 0x204020, "CARDS IN NUMBER ORDER");
    for (int i = 0; i < 12; ++i) {
        // Cards are 67 x 94, so these steps leave gaps of 37 and 20 pixels. Number 6 (i = 5) is in
        // column 1, row 1, at (280, 200).
        const int x = 176 + 104 * (i % 4), y = 86 + 114 * (i / 4);
        cards.Place({x, y, x + 67, y + 94}, Number(i + 1));
    }
    AddPicture(f, "l25_acardsback.jpg", cards.Canvas());
    // The same 4 x 3 order as the board but without gaps: 4 * 67 by 3 * 94.
    SampleCanvas sheet(268, 282, kWhite);
    for (int i = 0; i < 12; ++i) {
        const int x = 67 * (i % 4), y = 94 * (i / 4);
        sheet.Fill(x + 1, y + 1, x + 66, y + 93, 0xF8F8F0);
        sheet.Outline(x, y, x + 67, y + 94, kInk, 2);
        sheet.Label(x, y, x + 67, y + 94, Number(i + 1), i % 2 ? 0xB01010 : kInk, 4);
    }
    AddPicture(f, "l25_cards.jpg", sheet);

    Back geo({122, 33, 607, 447}, 0x203048, "MAP TILES IN NUMBER ORDER");
    for (int i = 0; i < 8; ++i) {
        // The steps are two pixels more than the 108 x 88 tiles, so a thin line of board shows
        // between them.
        const int x = 148 + 110 * (i % 4), y = 150 + 90 * (i / 4);
        geo.Place({x, y, x + 108, y + 88}, Number(i + 1));
    }
    AddPicture(f, "l25_ageoback.jpg", geo.Canvas());
    AddPicture(f, "l25_pic_geo.jpg", Sheet(4, 8, 108, 88, 0x40, 4));

    Back portrait({122, 33, 605, 447}, 0x302030, "PORTRAIT TILES IN NUMBER ORDER");
    for (int i = 0; i < 49; ++i) {
        // The step equals the tile size, so the 49 tiles meet without gaps and form a 364-pixel
        // square.
        const int x = 186 + 52 * (i % 7), y = 54 + 52 * (i / 7);
        portrait.Place({x, y, x + 52, y + 52}, Number(i + 1), kDim);
    }
    AddPicture(f, "l23_tavrelpicback.jpg", portrait.Canvas());
    // A face under the numbers, so the finished portrait shows it.
    SampleCanvas face = Sheet(7, 49, 52, 52, 0x60, 0);
    // The sheet was made with scale 0 because this face would paint over numbers written by Sheet.
    face.Fill(104, 78, 260, 300, 0xE0B090);
    face.Fill(134, 140, 164, 160, kInk);
    face.Fill(200, 140, 230, 160, kInk);
    face.Fill(150, 240, 214, 252, 0xA02020);
    for (int i = 0; i < 49; ++i) {
        const int x = 52 * (i % 7), y = 52 * (i / 7);
        // The face has covered the inner grid lines, so every tile gets its outline again, with
        // the number kept to its top rows.
        face.Outline(x, y, x + 52, y + 52, kInk);
        face.Label(x + 2, y + 2, x + 50, y + 20, Number(i + 1), kInk, 2);
    }
    AddPicture(f, "l23_tavrelpic.jpg", face);

    Back castle({122, 35, 605, 447}, 0x283038, "STRIPS IN NUMBER ORDER");
    // 22 strips of 20 pixels span 143 to 583 and stand 337 high, which is the 440 x 337 of the
    // strip pictures below.
    for (int i = 0; i < 22; ++i)
        castle.Place({143 + 20 * i, 73, 163 + 20 * i, 410}, "", kDim);
    for (int i = 0; i < 22; ++i)
        castle.Text(145 + 20 * i, 414, Number(i + 1), kLight, 1);
    AddPicture(f, "l25_apicback.jpg", castle.Canvas());
    auto strips = [&](const char* name, bool pyramid) {
        SampleCanvas c(440, 337, 0x80B0E0);
        c.Fill(0, 280, 440, 337, 0xC0A060);
        if (pyramid) {
            // Each row is two pixels wider than the one above. It starts with an empty range at
            // row 80 and ends at row 279 with 21 to 419, right on the sand that begins at 280.
            for (int y = 0; y < 200; ++y)
                c.Fill(220 - y, 80 + y, 220 + y, 81 + y, 0xD8B860);
        } else {
            c.Fill(100, 140, 340, 280, 0x909090);
            c.Fill(80, 90, 140, 280, 0x808080);
            c.Fill(300, 90, 360, 280, 0x808080);
            c.Fill(200, 210, 240, 280, 0x403020);
        }
        // Cut lines and numbers come after the scene so that it can't hide them; the light bar
        // keeps the number readable on any background.
        for (int i = 0; i < 22; ++i) {
            c.Outline(20 * i, 0, 20 * i + 20, 337, kInk);
            c.Fill(20 * i + 1, 1, 20 * i + 19, 12, kLight);
            c.Text(20 * i + 2, 3, Number(i + 1), kInk, 1);
        }
        c.Label(0, 300, 440, 330, pyramid ? "PYRAMID" : "CASTLE", kInk, 3);
        AddPicture(f, name, c);
    };
    strips("l25_pic_castle_egypt.jpg", true);
    strips("l25_pic_castle.jpg", false);
}

// Flags and trophies: the cells and pedestals carry the numbers of their pieces.
void AddStocks(std::vector<SampleFile>& f) {
    // The title is moved because its usual corner, (151, 46) on the screen, would run into the
    // first tray place at (151, 52).
    Back flags({143, 40, 586, 441}, 0x203040, "FLAG N TO CELL N", 230, 62);
    for (int i = 0; i < 9; ++i) {
        const int x = 314 + 59 * (i % 3), y = 114 + 58 * (i / 3);
        flags.Place({x, y, x + 53, y + 52}, Number(i + 1));
    }
    // Five tray places down the left side and four along the bottom make nine, one for each flag.
    // The tops are listed because their spacing is uneven: 83, 83, 81, 83.
    const int tops[5] = {52, 135, 218, 299, 382};
    for (int k = 0; k < 5; ++k)
        flags.Place({151, tops[k], 204, tops[k] + 52}, "", kDim);
    for (int k = 0; k < 4; ++k)
        flags.Place({234 + 83 * k, 382, 287 + 83 * k, 434}, "", kDim);
    AddPicture(f, "l8_flagsback.jpg", flags.Canvas());

    Back trophies({200, 87, 521, 393}, 0x302818, "TROPHY N ON PEDESTAL N");
    const Box pedestals[3] = {{217, 345, 271, 377}, {291, 328, 345, 377}, {366, 345, 420, 377}};
    for (int n = 0; n < 3; ++n) {
        // Filled first, so that the frame and number drawn next stay on top.
        trophies.Fill(pedestals[n], 0x807060);
        trophies.Place(pedestals[n], Number(n + 1), kLight);
    }
    for (int k = 0; k < 3; ++k)
        trophies.Place({450, 161 + 75 * k, 492, 218 + 75 * k}, "", kDim);
    AddPicture(f, "l2_trophyplace.jpg", trophies.Canvas());
}

void AddSlides(std::vector<SampleFile>& f) {
    Back horoscope({129, 35, 605, 447}, 0x202848, "SIGNS IN NUMBER ORDER");
    for (int p = 0; p < 9; ++p) {
        const int x = 265 + 106 * (p % 3), y = 86 + 106 * (p / 3);
        horoscope.Place({x, y, x + 77, y + 77}, Number(p + 1));
    }
    // The free place lies one 106-pixel step left of place 4, in line with the middle row.
    horoscope.Place({159, 192, 236, 269}, "FREE", kDim);
    AddPicture(f, "l12_horoscopeback.jpg", horoscope.Canvas());
    // Both lists run in parallel and their order sets the numbers: entry 4, Gemini, is piece 5 and
    // belongs on place 5.
    const char* signs[9] = {"l12_virgo",     "l12_saritarius", "l12_scorpio",
                            "l12_capricorn", "l12_gemini",     "l12_leo",
                            "l12_aquarius",  "l12_pisces",     "l12_libra"};
    const char* names[9] = {"VIRGO", "SAGIT", "SCORP", "CAPRI", "GEMIN",
                            "LEO",   "AQUAR", "PISCE", "LIBRA"};
    for (int i = 0; i < 9; ++i) {
        SampleCanvas c = Sprite(77, 77, 0x90A0F0, Number(i + 1), 5);
        c.Text(6, 62, names[i], kInk, 2);
        AddPicture(f, std::string(signs[i]) + ".bmp", c);
    }

    // Blocked cells are dark; each ball's goal is ringed in its colour with its number.
    const uint32_t colours[4] = {0xE04040, 0x40C040, 0x4080F0, 0xF0D040};
    Back balls({122, 34, 604, 447}, 0x283028, "BALLS TO THEIR NUMBERED CELLS");
    // Cells are 30 pixels square, counted from 0: row 3, column 9 is (451, 181)-(481, 211).
    auto cell = [](int row, int column) {
        return Box{181 + 30 * column, 91 + 30 * row, 211 + 30 * column, 121 + 30 * row};
    };
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 10; ++column)
            balls.Place(cell(row, column), "", 0x506050);
    const int blocked[8][2] = {{0, 4}, {0, 9}, {2, 1}, {2, 9}, {5, 2}, {6, 2}, {6, 4}, {6, 7}};
    // Done after the grid, so the dark fill also covers the cell's frame. Pairs here and in
    // `goals` are row, then column.
    for (const auto& b : blocked)
        balls.Fill(cell(b[0], b[1]), 0x101010);
    const int goals[4][2] = {{1, 9}, {3, 9}, {6, 5}, {6, 6}};
    for (int k = 0; k < 4; ++k)
        balls.Place(cell(goals[k][0], goals[k][1]), Number(k + 1), colours[k]);
    const struct {
        Box spot;
        const char* label;
        const char* file;
    } arrows[4] = {{{526, 349, 548, 374}, "U", "arrow_up.png"},
                   {{526, 396, 548, 421}, "D", "arrow_down.png"},
                   {{502, 374, 527, 396}, "L", "arrow_left.png"},
                   {{547, 374, 572, 396}, "R", "arrow_right.png"}};
    // One rectangle gives both the place on the board and the size of the arrow's own picture, so
    // the two match exactly.
    for (const auto& a : arrows) {
        balls.Place(a.spot, a.label, kLight);
        const Box& s = a.spot;
        AddPicture(f, a.file, Sprite(s.right - s.left, s.bottom - s.top, kGold, a.label));
    }
    AddPicture(f, "l25_ballsback.jpg", balls.Canvas());
    // Each ball is 24 pixels square in the middle of a 30-pixel cell, with the key colour all
    // round, and takes the colour and number of its goal.
    SampleCanvas sheet(120, 30, kKey);
    for (int k = 0; k < 4; ++k) {
        sheet.Fill(30 * k + 3, 3, 30 * k + 27, 27, colours[k]);
        sheet.Label(30 * k + 3, 3, 30 * k + 27, 27, Number(k + 1), kInk, 2);
    }
    AddPicture(f, "l25_balls.bmp", sheet);
}

void AddRotatePieces(std::vector<SampleFile>& f) {
    Back board({143, 36, 583, 445}, 0x302820, "EACH PIECE TO ITS NUMBER, TOP UP");
    for (int i = 0; i < 6; ++i) {
        const LoosePiece& p = kLoosePieces[i];
        // The frame comes from the same table as the piece's picture below, so a changed size or
        // home in kLoosePieces reaches both.
        board.Place({p.homeX, p.homeY, p.homeX + p.w, p.homeY + p.h}, Number(i + 1), kDim);
    }
    AddPicture(f, "l3_puzzleback.jpg", board.Canvas());
    for (int i = 0; i < 6; ++i) {
        const LoosePiece& p = kLoosePieces[i];
        // Each piece is 8 lighter in green and blue than the one before, from 0xC0A070 for the
        // first to 0xC0C898 for the sixth.
        AddPicture(
            f, "l3_puzzle" + Number(i + 1) + ".bmp",
            TurningPiece(p.w, p.h, 0xC0A070 + 0x000808 * static_cast<uint32_t>(i), i + 1, true));
    }
}

void AddClocks(std::vector<SampleFile>& f) {
    const char* letters[3] = {"A", "B", "C"};
    // The hand points from the middle of the face (372, 241) to the button it names.
    for (int k = 0; k < 3; ++k) {
        // The joined title is a temporary that ends with this statement; Back writes it at once
        // and keeps no view of it.
        Back face({122, 35, 605, 446}, 0x302030, std::string("CLOCK ") + letters[k]);
        face.Fill({272, 141, 472, 341}, 0xE0E0D0);
        face.Place({350, 53, 395, 98}, "12", kLight);
        face.Place({530, 220, 585, 265}, "3", kLight);
        face.Place({350, 382, 395, 427}, "6", kLight);
        face.Place({171, 220, 216, 265}, "9", kLight);
        face.Text(140, 420, "SET THE HAND AS THE PHOTOGRAPH SHOWS");
        AddPicture(f, std::string("l20_clock") + letters[k] + "back.jpg", face.Canvas());
    }
    // Each hand picture runs from the face's middle to its edge, keyed by its corner.
    auto hand = [&](const char* name, int w, int h, Box bar) {
        SampleCanvas c(w, h, kKey);
        c.Fill(bar.left, bar.top, bar.right, bar.bottom, kInk);
        AddPicture(f, name, c);
    };
    // The bars stay clear of the edges, so the corner keeps the key. The wider margin, 20 to 24
    // pixels, is at the end towards the face's middle.
    hand("l20_watchhand_up.png", 100, 171, {45, 10, 55, 151});
    hand("l20_watchhand_right.png", 171, 100, {21, 45, 161, 55});
    hand("l20_watchhand_down.png", 100, 171, {45, 24, 55, 161});
    hand("l20_watchhand_left.png", 171, 100, {10, 45, 150, 55});

    // The photographs: a small face with its hand where the clock wants it.
    for (int k = 0; k < 3; ++k) {
        SampleCanvas c(40, 40, kKey);
        c.Fill(1, 1, 39, 39, 0xE0E0D0);
        c.Outline(1, 1, 39, 39, kInk);
        // In the order up, right, down, left, which the values of ClockPuzzle::kAnswer index: 1
        // draws the hand to the right. An answer has to lie within 0 to 3. Reading it from the
        // puzzle keeps the photograph in step with the solution.
        const Box bars[4] = {{19, 4, 22, 21}, {19, 19, 36, 22}, {19, 19, 22, 36}, {4, 19, 21, 22}};
        const Box& b = bars[ClockPuzzle::kAnswer[static_cast<size_t>(k)]];
        c.Fill(b.left, b.top, b.right, b.bottom, kInk);
        c.Text(3, 3, letters[k], 0xB01010, 1);
        AddPicture(f, std::string("item_photo") + letters[k] + ".png", c);
    }
}

void AddMysticStones(std::vector<SampleFile>& f) {
    // The board fills the picture: the numbers and the tops tell the way.
    Back back({144, 68, 582, 411}, 0x203030, "");
    for (int i = 0; i < 16; ++i) {
        // Stones are 80 pixels square with two pixels between them; number 6 is at (232, 160).
        const int x = 150 + 82 * (i % 4), y = 78 + 82 * (i / 4);
        back.Place({x, y, x + 80, y + 80}, Number(i + 1));
    }
    for (int k = 0; k < 3; ++k)
        back.Place({494, 89 + 111 * k, 574, 169 + 111 * k}, "", kDim);
    AddPicture(f, "l4_mysticback.jpg", back.Canvas());
    for (int i = 0; i < 16; ++i) {
        // Columns and rows stand in for pixels here: stone 6, at column 1 and row 1 of 4, gets red
        // 48 + 40 and green 48 + 36, so 0x585480.
        const uint32_t colour = Shade(i % 4, i / 4, 4, 4, 0x80);
        AddPicture(f, "l4_ms" + Number(i + 1) + ".png", TurningPiece(80, 80, colour, i + 1, false));
    }
}

// The carried items these windows ask for.
void AddItems(std::vector<SampleFile>& f) {
    // Adds item pictures numbered from 1 to `count`. The prefix appears only in the label: "cards"
    // with "C" gives item_cards1.png to item_cards3.png, marked C1 to C3.
    auto numbered = [&](const char* stem, int count, uint32_t colour, const char* prefix) {
        for (int n = 1; n <= count; ++n)
            AddPicture(f, std::string("item_") + stem + Number(n) + ".png",
                       Sprite(30, 30, colour, prefix + Number(n)));
    };
    numbered("flag", 9, 0x60C0F0, "");
    numbered("trophy", 3, kGold, "");
    numbered("cards", 3, 0xF8F8F0, "C");
    numbered("box", 4, 0xB08050, "B");
    numbered("mystic", 4, 0x70B0B0, "M");
    AddPicture(f, "item_mysticstone.png", Sprite(30, 30, 0x40E0E0, "MS"));
}

}  // namespace

// The helpers are local to this file, so a new family of pictures reaches the list only through a
// call here.
void AddPuzzlePictures(std::vector<SampleFile>& files) {
    AddButtons(files);
    AddPictureSwaps(files);
    AddStocks(files);
    AddSlides(files);
    AddRotatePieces(files);
    AddClocks(files);
    AddMysticStones(files);
    AddItems(files);
}

}  // namespace tavrel
