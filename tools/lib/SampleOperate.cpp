// Placeholders for the inventory and the puzzle windows: the backgrounds show
// where every hot spot and place lies, so a frame can be read at a glance.
#include "tools/lib/SampleOperate.h"

#include <memory>
#include <string>
#include <string_view>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "objects/holders/MultiItemHolder.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

// Draws the pictures of the inventory, the puzzle windows and the things lying on the floor, and
// lays matching objects into a level's first part. The two halves meet through names: a file name
// such as "well.png" is written once where it is drawn and once where an actor takes it, and both
// must stay the same. Placement keeps no state of its own: FreeFloorSpot reads the actors already
// in the part, so a new actor has to be appended before the next one looks for its spot. The
// close-up table serves both halves, and SampleCloseUp opens it to the code that makes the rooms'
// other items.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kGold = 0xFFC020;

// Width is right minus left and height is bottom minus top, so right and bottom lie one past the
// last pixel.
struct Box {
    int left, top, right, bottom;
};

// Shared by the picture, which is two such widths across, and by the well's rectangle in the
// level, so one half of the sheet is as wide as the object.
constexpr int kWellWidth = 64;

// The items the player can look at in the inventory, with what the close-up shows.
struct CloseUp {
    // Compared letter for letter with an actor's name, so it must be spelled just as the item is
    // named in the level.
    const char* item;
    const char* picture;
    uint32_t colour;
    const char* caption;
};
// A new row is enough to give an item a close-up: AddItems draws one picture per row, and
// SampleCloseUp finds its file name here.
constexpr CloseUp kCloseUps[] = {
    {"Key", "item_key_view.jpg", 0x403010, "A SMALL IRON KEY"},
    {"Coin", "item_coin_view.jpg", 0x402818, "AN OLD COIN"},
    {"Rope", "item_rope_view.jpg", 0x302818, "A ROPE"},
    {"Hook", "item_hook_view.jpg", 0x282830, "AN IRON HOOK"},
    {"Grapnel", "item_grapnel_view.jpg", 0x202830, "ROPE AND HOOK: A GRAPNEL"},
    {"Fruits", "item_fruits_view.jpg", 0x183018, "RIPE FRUITS"},
};

SampleCanvas CloseUpPicture(const CloseUp& c) {
    SampleCanvas pic(320, 200, c.colour);
    pic.Outline(0, 0, 320, 200, kGold, 3);
    pic.Label(0, 120, 320, 180, c.caption, kLight, 2);
    // The item itself, large.
    pic.Disc(160, 70, 40, 0xC0A060);
    // The smaller disc in the background colour turns the first into a ring 10 pixels thick,
    // leaving a plain middle for the name.
    pic.Disc(160, 70, 30, c.colour);
    pic.Label(100, 50, 220, 90, c.item, kLight, 2);
    return pic;
}

// A sprite whose top-left pixel is its key: a key-coloured border round a labelled box.
SampleCanvas Sprite(int w, int h, uint32_t key, uint32_t colour, std::string_view text) {
    SampleCanvas c(w, h, key);
    // Starts at 1, not 0, so that the corner pixel keeps the key colour; a fill of the whole
    // canvas would make the box colour the key.
    c.Fill(1, 1, w - 1, h - 1, colour);
    c.Label(1, 1, w - 1, h - 1, text, SampleCanvas::TextOn(colour), 3);
    return c;
}

void AddInventory(std::vector<SampleFile>& files) {
    // Drawn at (16, 22): every screen position below is moved by that much.
    constexpr int dx = 16, dy = 22;
    SampleCanvas inv(608, 440, 0x283040);
    inv.Outline(0, 0, 608, 440, kLight, 3);
    inv.Label(0, 8, 608, 40, "INVENTORY", kLight, 3);
    for (int k = 0; k < 28; ++k) {
        // Seven slots a row, 51 apart and 45 wide, so 6 pixels stay between them. Slot 8 is column
        // 1, row 1: screen (226, 208), which is (210, 186) in the picture.
        const int x = 175 + 51 * (k % 7) - dx, y = 157 + 51 * (k / 7) - dy;
        inv.Fill(x, y, x + 45, y + 45, 0x384858);
        inv.Outline(x, y, x + 45, y + 45, 0x6080A0);
    }
    // Each label lies in the rectangle its highlight is drawn into, so the
    // highlight shows the same word in gold.
    const struct {
        // The square frame round the button, in screen positions; the label rectangle below is
        // separate because the word fills only a part of it.
        Box box;
        Box label;
        const char* text;
    } buttons[] = {{{543, 229, 601, 287}, {554, 251, 592, 267}, "USE"},
                   {{471, 377, 529, 435}, {474, 399, 523, 416}, "BACK"},
                   {{543, 304, 601, 362}, {551, 324, 599, 341}, "MIX"},
                   {{543, 377, 601, 435}, {549, 400, 594, 416}, "VIEW"},
                   {{59, 195, 104, 240}, {}, ""},
                   {{110, 195, 155, 240}, {}, ""},
                   {{110, 246, 155, 291}, {}, ""}};
    for (const auto& b : buttons) {
        inv.Outline(b.box.left - dx, b.box.top - dy, b.box.right - dx, b.box.bottom - dy, kGold, 2);
        inv.Label(b.label.left - dx, b.label.top - dy, b.label.right - dx, b.label.bottom - dy,
                  b.text, kLight, 2);
    }
    inv.Text(97 - dx, 300 - dy, "ENERGY", kLight, 2);
    AddPicture(files, "inventory.jpg", inv);

    // Each highlight is as large as its button's label rectangle above: USE runs from 554 to 592
    // and from 251 to 267, hence 38 x 16, VIEW is 45 x 16 and MIX 48 x 17. Change a size in both
    // places, or the gold word no longer covers the light one.
    SampleCanvas use(38, 16, kWhite);
    use.Label(0, 0, 38, 16, "USE", kGold, 2);
    AddPicture(files, "hot_use.png", use);
    SampleCanvas view(45, 16, kWhite);
    view.Label(0, 0, 45, 16, "VIEW", kGold, 2);
    AddPicture(files, "hot_view.png", view);
    SampleCanvas combine(48, 17, kWhite);
    combine.Label(0, 0, 48, 17, "MIX", kGold, 2);
    AddPicture(files, "hot_com.png", combine);
    AddPicture(files, "inv_arrow_up.png", Sprite(22, 25, kKey, kGold, "U"));
    AddPicture(files, "inv_arrow_down.png", Sprite(22, 25, kKey, kGold, "D"));
    // Digits 1 to 9, 10 pixels each.
    SampleCanvas nums(90, 14, kKey);
    // Digit d starts at 10 * (d - 1), so 1 is at 0 and 9 at 80; there is no zero in the strip.
    for (int d = 1; d <= 9; ++d)
        nums.Text(10 * (d - 1), 0, std::to_string(d), kLight, 2);
    AddPicture(files, "inv_nums.png", nums);
}

// A puzzle background with its places outlined, given in screen positions.
void AddPuzzleBack(std::vector<SampleFile>& files, const std::string& name, Box at,
                   const std::vector<Box>& places, uint32_t colour, std::string_view title) {
    // The canvas is just as large as the window's place on the screen: the numbers window, 163 to
    // 576 by 47 to 437, gives 413 x 390.
    SampleCanvas c(at.right - at.left, at.bottom - at.top, colour);
    c.Outline(0, 0, c.Width(), c.Height(), kLight, 2);
    c.Text(8, 6, title, kLight, 2);
    for (const Box& p : places) {
        // Taking off the window's own corner turns a screen position into one in the picture: the
        // first number place at (223, 108) lands at (60, 61).
        c.Outline(p.left - at.left, p.top - at.top, p.right - at.left, p.bottom - at.top, kGold);
    }
    AddPicture(files, name, c);
}

// Lays out boxes row by row from the top left. The steps go from one left or top edge to the next,
// so the space between boxes is the step less the size. Box 5 of the star signs, in 4 columns, is
// column 1, row 1: 251 + 61 = 312 and 156 + 62 = 218. The count may end in the middle of a row;
// columns must not be 0.
std::vector<Box> Grid(int count, int columns, int left, int top, int w, int h, int stepX,
                      int stepY) {
    std::vector<Box> boxes;
    for (int k = 0; k < count; ++k) {
        const int x = left + stepX * (k % columns), y = top + stepY * (k / columns);
        boxes.push_back({x, y, x + w, y + h});
    }
    return boxes;
}

void AddPuzzles(std::vector<SampleFile>& files) {
    // The labels lie where the highlights ("ok.png", "goback.png") are drawn.
    SampleCanvas window(640, 480, 0x202830);
    window.Outline(34, 383, 92, 441, kGold, 2);
    window.Label(38, 401, 86, 417, "BACK", kLight, 2);
    window.Outline(34, 305, 92, 363, kGold, 2);
    // OK as large as BACK, squeezed into the place its highlight takes.
    SampleCanvas ok(26, 14, 0x202830);
    ok.Text(2, 0, "OK", kLight, 2);
    // Covers 49 to 74 by 327 to 340, inside the frame drawn above. The small canvas has the
    // window's own background colour, so its edges do not show.
    window.Paste(ok.Resized(25, 13), 49, 327);
    AddPicture(files, "genassemble.jpg", window);

    AddPuzzleBack(files, "l20_astrologyback.jpg", {121, 33, 608, 448},
                  Grid(12, 4, 251, 156, 45, 45, 61, 62), 0x302050, "STAR SIGNS");
    AddPuzzleBack(files, "l5_numbersback.jpg", {163, 47, 576, 437},
                  Grid(9, 3, 223, 108, 71, 67, 76, 75), 0x503020, "NUMBERS");
    AddPuzzleBack(files, "l15_signcoverback.jpg", {122, 35, 605, 447},
                  Grid(24, 6, 163, 207, 45, 45, 47, 47), 0x205030, "SIGNS");
    AddPuzzleBack(files, "l22_sportsback.jpg", {121, 35, 605, 447},
                  Grid(24, 6, 195, 105, 40, 40, 59, 57), 0x204050, "SPORTS");
    // Six places in six columns make a single row, so the row step of 0 is never used.
    AddPuzzleBack(files, "l10_wordpuzzleback.jpg", {119, 34, 605, 446},
                  Grid(6, 6, 175, 187, 63, 63, 65, 0), 0x403020, "WORDS");

    // As large as the 45 x 45 places of the signs window. The eight balls of level 15 share this
    // one picture.
    AddPicture(files, "l15_ball.bmp", Sprite(45, 45, kKey, 0xE0E0E0, "O"));
    // 26 picture pieces of 40 x 40, thirteen a row.
    SampleCanvas sheet(520, 80, 0);
    for (int i = 0; i < 26; ++i) {
        const int x = 40 * (i % 13), y = 40 * (i / 13);
        // Each piece adds 5 to red and 3 to green, so neighbours differ a little. The last, i =
        // 25, reaches 0xBDAB80: no channel runs over into the next. Many more pieces would need a
        // smaller step.
        sheet.Fill(x, y, x + 40, y + 40, 0x406080 + static_cast<uint32_t>(i) * 0x050300);
        sheet.Outline(x, y, x + 40, y + 40, kLight);
        sheet.Label(x, y, x + 40, y + 40, std::to_string(i + 1), kLight, 2);
    }
    AddPicture(files, "l22_sports.png", sheet);
}

// The pieces and items the sample levels lay out: one small picture each.
void AddItems(std::vector<SampleFile>& files) {
    // The twelve stones and, below, the nine cubes match the counts and file names that
    // PuzzlePieces hands out for levels 20 and 5.
    for (int n = 1; n <= 12; ++n)
        AddPicture(files, "item_stone" + std::to_string(n) + ".png",
                   Sprite(30, 30, kKey, 0x3060E0, std::to_string(n)));
    for (int n = 1; n <= 9; ++n)
        AddPicture(files, "item_cube" + std::to_string(n) + ".png",
                   Sprite(30, 30, kKey, 0xE0C080, std::to_string(n)));
    // Same order as the names in PuzzlePieces: "item_paper1.png" reads TAV and goes with "Paper
    // 'tav'".
    const char* scraps[6] = {"TAV", "REL", "S", "ADV", "ENT", "URE"};
    for (int k = 0; k < 6; ++k)
        AddPicture(files, "item_paper" + std::to_string(k + 1) + ".png",
                   Sprite(40, 30, kKey, 0xF0F0D0, scraps[k]));
    // Drawn 20 x 20 where they lie: one large letter each.
    AddPicture(files, "item_fruits.png", SampleCanvas::KeyedBox(20, 20, 0x40C040, "F"));
    AddPicture(files, "item_rope.png", SampleCanvas::KeyedBox(20, 20, 0xA08040, "R"));
    AddPicture(files, "item_hook.png", SampleCanvas::KeyedBox(20, 20, 0x808080, "H"));
    AddPicture(files, "item_grapnel.png", SampleCanvas::KeyedBox(20, 20, 0x606060, "G"));
    SampleCanvas closeUp(300, 200, 0x204020);
    closeUp.Outline(0, 0, 300, 200, kLight, 3);
    closeUp.Label(0, 0, 300, 200, "CLOSE-UP", kLight, 3);
    AddPicture(files, "item_closeup.jpg", closeUp);
    for (const CloseUp& c : kCloseUps)
        AddPicture(files, c.picture, CloseUpPicture(c));
    AddPicture(files, "usable_box.png", Sprite(80, 40, kWhite, 0x8060A0, "USE"));
    AddPicture(files, "holder_box.png", Sprite(80, 40, kWhite, 0x60A080, "HOLD"));
    // The well, and on its right half the well with the grapnel let down into it.
    SampleCanvas well(2 * kWellWidth, 40, kWhite);
    for (int half = 0; half < 2; ++half) {
        const int x = half * kWellWidth;
        well.Fill(x + 4, 14, x + kWellWidth - 4, 40, 0x505868);
        well.Outline(x + 4, 14, x + kWellWidth - 4, 40, kInk, 2);
        well.Fill(x + 10, 2, x + 14, 14, 0x805020);
        well.Fill(x + kWellWidth - 14, 2, x + kWellWidth - 10, 14, 0x805020);
        well.Fill(x + 8, 0, x + kWellWidth - 8, 4, 0x805020);
        well.Label(x + 6, 18, x + kWellWidth - 6, 38, "WELL", kLight, 2);
    }
    // Drawn after the loop so that the rope lies over the stones and the label. It hangs at x =
    // 96, the middle of the right half, and the crossbar runs from 90 to 102.
    well.Line(kWellWidth + kWellWidth / 2, 4, kWellWidth + kWellWidth / 2, 36, kGold, 3);
    well.Line(kWellWidth + kWellWidth / 2 - 6, 36, kWellWidth + kWellWidth / 2 + 6, 36, kGold, 3);
    AddPicture(files, "well.png", well);
    // The shelf with its fruits, and on its right half the empty shelf.
    SampleCanvas shelf(160, 40, kWhite);
    for (int half = 0; half < 2; ++half) {
        const int x = half * 80;
        shelf.Fill(x + 2, 4, x + 78, 40, 0x604830);
        shelf.Outline(x + 2, 4, x + 78, 40, kInk, 2);
        shelf.Fill(x + 4, 22, x + 76, 25, kInk);
        // The fruits belong to the left half only. Their centres at 16, 32, 48 and 64 with radius
        // 5 put them at heights 10 to 20, just above the board at 22.
        if (half == 0)
            for (int k = 0; k < 4; ++k)
                shelf.Disc(x + 16 + 16 * k, 15, 5, 0x60E040);
        shelf.Label(x + 4, 26, x + 76, 39, "SHELF", kLight, 2);
    }
    AddPicture(files, "shelf.png", shelf);
    // The cupboard with its bread and candle, and on its right half the empty cupboard.
    SampleCanvas cupboard(160, 40, kWhite);
    for (int half = 0; half < 2; ++half) {
        const int x = half * 80;
        cupboard.Fill(x + 2, 2, x + 78, 40, 0x503828);
        cupboard.Outline(x + 2, 2, x + 78, 40, kInk, 2);
        // Bread and candle both end at height 22, clear of the label that starts at 26.
        if (half == 0) {
            cupboard.Fill(x + 14, 12, x + 34, 22, 0xD0A050);
            cupboard.Fill(x + 52, 6, x + 56, 22, 0xF0F0D0);
        }
        cupboard.Label(x + 4, 26, x + 76, 39, "CUPBOARD", kLight, 1);
    }
    AddPicture(files, "cupboard.png", cupboard);
    AddPicture(files, "item_bread.png", Sprite(30, 30, kKey, 0xD0A050, "BR"));
    AddPicture(files, "item_candle.png", Sprite(30, 30, kKey, 0xF0F0D0, "CA"));
}

// The same value as the floor in the rooms' walls; the two must change together, or things float
// above the floor or sink into it.
constexpr int kFloorTop = 440;  // the sample rooms' floor
constexpr int kObjectGap = 18;  // round an object the hero operates: room for him beside it
constexpr int kItemGap = 2;

// Only makes the item; the caller must append it to the part before asking for another, since the
// next search sees just the appended actors and would otherwise give the same spot again. Items
// that are to be combined pass the same result name, as Rope and Hook both pass "Grapnel".
std::unique_ptr<Item> FloorItem(const LevelPartData& part, const std::string& name,
                                const std::string& picture, const char* combine = "") {
    auto item = std::make_unique<Item>();
    const int left = FreeFloorSpot(part, 20, kItemGap);
    item->SetRect(left, kFloorTop - 20, left + 20, kFloorTop);
    item->SetBitmapName(picture);
    item->SetName(name);
    item->SetCaption(name);
    item->SetCombineName(combine);
    // An item without a row in the table, such as Bread, keeps its extra bitmap name as it was
    // made.
    if (const char* view = SampleCloseUp(name))
        item->SetExtraBitmapName(view);
    return item;
}

// Width is that of the object in the level, not of its picture: the well's sheet is 128 wide for
// an object of 64. As with FloorItem, the result must be appended before the next spot is sought.
template <typename T>
std::unique_ptr<T> FloorObject(const LevelPartData& part, int width, const char* picture) {
    auto object = std::make_unique<T>();
    const int left = FreeFloorSpot(part, width, kObjectGap);
    object->SetRect(left, kFloorTop - 40, left + width, kFloorTop);
    object->SetBitmapName(picture);
    return object;
}

// The pieces of the window a level's set-up builds, in the order it needs them.
std::vector<std::pair<std::string, std::string>> PuzzlePieces(int level) {
    std::vector<std::pair<std::string, std::string>> pieces;
    // "Ball 1" with "l15_ball.bmp", or "Blue stone 1" with "item_stone1.png".
    auto numbered = [&](const std::string& stem, int count, const std::string& picture, bool own) {
        for (int n = 1; n <= count; ++n) {
            const std::string number = std::to_string(n);
            pieces.emplace_back(stem + number, own ? "item_" + picture + number + ".png" : picture);
        }
    };
    switch (level) {
        case 5:
            numbered("Puzzle Cube ", 9, "cube", true);
            break;
        case 8:
            numbered("Flag ", 9, "flag", true);
            break;
        case 10: {
            const char* scraps[6] = {"Paper 'tav'", "Paper 'rel'", "Paper 's'",
                                     "Paper 'adv'", "Paper 'ent'", "Paper 'ure'"};
            for (int k = 0; k < 6; ++k)
                pieces.emplace_back(scraps[k], "item_paper" + std::to_string(k + 1) + ".png");
            break;
        }
        case 15:
            numbered("Ball ", 8, "l15_ball.bmp", false);
            break;
        case 20:
            numbered("Blue stone ", 12, "stone", true);
            break;
        default:
            break;  // the sports pieces are drawn from the window's own sheet
    }
    return pieces;
}

}  // namespace

// Gives nullptr for an item without a close-up, which callers test before setting a name. The
// match is exact and minds upper and lower case. The pointer is to a string constant, so it stays
// valid and is not to be freed.
const char* SampleCloseUp(std::string_view item) {
    for (const CloseUp& c : kCloseUps)
        if (item == c.item)
            return c.picture;
    return nullptr;
}

// Runs after SampleLevel has made the parts and its two menus. Actors and menus are only appended,
// so the numbers by which earlier ones are known do not move.
void AddOperateObjects(int level, LevelData& data) {
    if (data.parts.empty())
        return;
    // This reference and the one below stay good only while no part is added to the level; the
    // code here adds just actors and menus.
    LevelPartData& part = data.parts[0];
    auto& actors = part.actors;
    if (level == 2) {
        actors.push_back(FloorItem(part, "Rope", "item_rope.png", "Grapnel"));
        actors.push_back(FloorItem(part, "Hook", "item_hook.png", "Grapnel"));
        auto well = FloorObject<ActionActor>(part, kWellWidth, "well.png");
        well->AddItemCon("Grapnel");
        // The level's first menu, which SampleLevel makes for the chest, with "Use an item" and
        // "Look at it".
        well->SetMenuID(1);
        well->SetHasMessage(1);
        well->SetMessage("Something glints at the bottom of the well.");
        actors.push_back(std::move(well));
        // The grapnel waits out of sight until the two are combined.
        auto grapnel = FloorItem(part, "Grapnel", "item_grapnel.png");
        // Hidden or not, it keeps its stretch of floor, since the search for a free spot does not
        // ask whether an actor is hidden.
        grapnel->SetHidden(1);
        actors.push_back(std::move(grapnel));

        auto menu = std::make_unique<ActionMenu>();
        menu->AddItem("Take it", 1);
        data.menus.push_back(std::move(menu));
        auto shelf = FloorObject<ItemHolder>(part, 80, "shelf.png");
        // The same name as the hidden item appended below; the two must be spelled alike.
        shelf->SetItemName("Fruits");
        // Menu numbers count from 1, so after the push the size is the new menu's number: with two
        // menus there before, it is 3. Read before the push, it would name the menu before it.
        shelf->SetMenuID(static_cast<int16_t>(data.menus.size()));
        actors.push_back(std::move(shelf));
        auto fruits = FloorItem(part, "Fruits", "item_fruits.png");
        fruits->SetHidden(1);
        actors.push_back(std::move(fruits));
        return;
    }
    if (level == 6) {
        // A cupboard that gives its bread and candle at once; both wait out of sight.
        auto menu = std::make_unique<ActionMenu>();
        menu->AddItem("Take them", 1);
        data.menus.push_back(std::move(menu));
        auto cupboard = FloorObject<MultiItemHolder>(part, 80, "cupboard.png");
        cupboard->SetMenuID(static_cast<int16_t>(data.menus.size()));
        // One list for both loops, so the names the cupboard holds and the items hidden for it
        // cannot drift apart.
        const std::pair<const char*, const char*> kept[] = {{"Bread", "item_bread.png"},
                                                            {"Candle", "item_candle.png"}};
        for (const auto& [name, picture] : kept)
            cupboard->AddItemName(name);
        // After the names are added, because the pointer is empty once moved, and before the items
        // are made, so that their search finds the cupboard's floor taken.
        actors.push_back(std::move(cupboard));
        for (const auto& [name, picture] : kept) {
            auto item = FloorItem(part, name, picture);
            item->SetHidden(1);
            actors.push_back(std::move(item));
        }
        return;
    }
    for (const auto& [name, picture] : PuzzlePieces(level))
        actors.push_back(FloorItem(part, name, picture));
}

// Moves right past whatever is in the way until a whole pass over the actors moves nothing. One
// pass is not enough, as the actors are in no order. Take a key at 150 to 170, then a rope at 60
// to 80 and a hook at 82 to 102, and a well 64 wide with gap 18: the first pass goes by the key
// and moves to 98 and 120, the second meets the key and moves to 188, and the third settles there.
int FreeFloorSpot(const LevelPartData& part, int width, int gap) {
    constexpr int kFirst = 60, kLast = 625;  // right of the hero's start, left of the wall
    int left = kFirst;
    for (bool moved = true; moved && left + width <= kLast;) {
        moved = false;
        for (const auto& a : part.actors) {
            const Rect r = a->GetRect();
            // Looks at left and right only, so an actor high above the floor blocks the spot too.
            // Exactly the gap is enough: after an actor ending at 80, gap 2 allows 82. The gap is
            // the newcomer's own, kept on both of its sides.
            if (left < r.right + gap && r.left < left + width + gap) {
                // Always a step to the right, given the test above, so the loop must end.
                left = r.right + gap;
                moved = true;
            }
        }
    }
    // When left + width is more than 625, no free stretch was left; the value itself is the only
    // sign of it.
    return left;
}

void AddOperatePictures(std::vector<SampleFile>& files) {
    AddInventory(files);
    AddPuzzles(files);
    AddItems(files);
}

}  // namespace tavrel
