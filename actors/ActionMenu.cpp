/*
 * Holds a menu's entries, moves the highlight over them, draws them and stores them. The highlight
 * is kept twice, as selection_ and as the Selected state of an entry, and Select moves both
 * together. SelectNext and SelectPrevious only work out a starting index and leave the search for
 * an enabled entry to Select. ResetSelection has to run once the entries are in place, because
 * reading them does not set selection_.
 */
#include "actors/ActionMenu.h"

#include <memory>

#include "actors/Actor.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

constexpr Rect kBackground{193, 190, 447, 290};
constexpr int kTextX = 230;
constexpr int kFirstLineY = 210;
constexpr int kLineHeight = 17;
constexpr int kMaxLineWidth = 180;
// Entries are drawn one under the other every frame the menu is open: no more
// are read than whole lines fit below the first one on the screen.
constexpr int kMaxEntries = (kScreenHeight - kFirstLineY) / kLineHeight;
constexpr ColorRef kStateColours[] = {0x646464, 0xFFFFFF, 0x00FFFF};  // grey, white, yellow

int TextWidth(const GraphicsEngine& gfx, std::string_view text) {
    Size size;
    gfx.GetTextExtent(&size, text);
    return size.cx;
}

// Where a text too wide for one line breaks: cut the last word off, with the
// space in front of it, until what is left fits. npos when it has no space.
size_t BreakPoint(const GraphicsEngine& gfx, std::string_view text, int fullWidth) {
    size_t cut = std::string_view::npos;
    size_t end = text.size();
    int cutWidth = 0;
    while (end > 0) {
        const size_t space = text.rfind(' ', end - 1);
        if (space == std::string_view::npos)
            break;
        // The tail is measured piece by piece and taken off the full width. With 230 in all,
        // cutting a last word of 40 leaves 190, still too wide; cutting another of 25 leaves 165
        // and the loop ends. If the spaces run out first, the leftmost one is the break.
        cutWidth += TextWidth(gfx, text.substr(space, end - space));
        cut = end = space;
        if (fullWidth - cutWidth < kMaxLineWidth)
            break;
    }
    return cut;
}

}  // namespace

int ActionMenu::AddItem(std::string_view text, int state) {
    auto item = std::make_unique<MenuItem>();
    item->SetText(text);
    item->SetState(state);
    return items_.AddNode(std::move(item));
}

int ActionMenu::ChangeMenuItemState(int index, int state) {
    MenuItem* item = items_.At(index);
    if (!item)
        return 0;
    item->SetState(state);
    return 1;
}

// Selects the first entry with a state above 0 from `first` on, stepping by
// `step` and wrapping; with none the selection stays.
void ActionMenu::Select(int first, int step) {
    const int count = items_.GetCount();
    const int old = selection_;
    // Menus with one entry or none are settled here, which also keeps a zero count away from the
    // modulo below. A lone disabled entry gives -1.
    if (count < 2) {
        MenuItem* only = items_.At(0);
        if (only && only->GetState() != MenuItemState::Disabled) {
            only->SetState(MenuItemState::Selected);
            selection_ = 0;
        } else {
            selection_ = -1;
        }
        return;
    }
    // Brings any start into range, negative ones too: with 4 entries, -1 becomes 3 and 4 becomes
    // 0.
    int index = ((first % count) + count) % count;
    for (int tries = 0; tries < count; ++tries) {
        MenuItem* item = items_.At(index);
        if (item->GetState() > MenuItemState::Disabled) {
            item->SetState(MenuItemState::Selected);
            selection_ = index;
            break;
        }
        index = (index + step + count) % count;
    }
    // When the search comes round to the entry it left, that entry must keep Selected, so only a
    // different old one is set back.
    if (old >= 0 && old != selection_) {
        MenuItem* was = items_.At(old);
        if (was && was->GetState() != MenuItemState::Disabled) {
            was->SetState(MenuItemState::Enabled);
        }
    }
}

void ActionMenu::SelectNext() {
    const int s = selection_;
    const int last = items_.GetCount() - 1;
    int first;
    if (twoChoice_) {
        first = s == 1 ? 2 : 1;
    } else {
        first = (s == -1 || s == last) ? 0 : s + 1;
    }
    Select(first, 1);
}

void ActionMenu::SelectPrevious() {
    const int s = selection_;
    const int last = items_.GetCount() - 1;
    int first;
    if (twoChoice_) {
        first = s == 1 ? 2 : 1;
    } else if (s == -1) {
        first = 0;
    } else {
        first = s == 0 ? last : s - 1;
    }
    Select(first, -1);
}

int ActionMenu::ResetSelection() {
    // Select sets back only the entry selection_ points at, and that is about to become -1, so the
    // highlight is cleared here, including one that came in with a record.
    for (MenuItem& item : items_) {
        if (item.GetState() == MenuItemState::Selected)
            item.SetState(MenuItemState::Enabled);
    }
    selection_ = -1;
    SelectNext();
    return 1;
}

int ActionMenu::Draw(GraphicsEngine& gfx) const {
    if (background_ == -1)
        return 0;
    const ColorRef oldColour = gfx.GetTextColor();
    // The destructor puts the text colour back on every way out below, failed draws included.
    struct Restore {
        GraphicsEngine& gfx;
        ColorRef colour;
        ~Restore() { gfx.SetTextColor(colour); }
    } restore{gfx, oldColour};

    if (!gfx.BlitToBack(background_, nullptr, &kBackground, 0))
        return 0;
    int y = kFirstLineY;
    for (const MenuItem& item : items_) {
        const int state = item.GetState();
        // A state outside 0 to 2, which a record may hold, is drawn white so that the table is not
        // read past its ends.
        gfx.SetTextColor(kStateColours[state >= 0 && state <= 2 ? state : 1]);
        const std::string_view text = item.GetText();
        const int width = TextWidth(gfx, text);
        const size_t cut =
            width > kMaxLineWidth ? BreakPoint(gfx, text, width) : std::string_view::npos;
        if (cut == std::string_view::npos) {
            // Fits, or holds no space to break at: one line.
            if (!gfx.DrawText(text, kTextX, y, -1))
                return 0;
        } else {
            // The space at the break is dropped and the rest takes one line whatever its width. An
            // entry broken at y 210 continues at 227, and the next one starts at 244.
            if (!gfx.DrawText(text.substr(0, cut), kTextX, y, -1))
                return 0;
            y += kLineHeight;
            if (!gfx.DrawText(text.substr(cut + 1), kTextX, y, -1))
                return 0;
        }
        y += kLineHeight;
    }
    return 1;
}

int ActionMenu::Serialize(ByteStream& file, int write) {
    uint16_t count = static_cast<uint16_t>(items_.GetCount());
    if (!IoWord(file, write, count))
        return 0;
    if (write) {
        for (MenuItem& item : items_) {
            std::string text = item.GetText();
            int32_t state = item.GetState();
            if (!IoText(file, 1, text, kNameCapacity) || !IoWord(file, 1, state))
                return 0;
        }
        return 1;
    }
    if (count > kMaxEntries)
        return 0;
    // Entries are appended to those already held, and a failure part-way leaves the ones read so
    // far.
    for (int i = 0; i < count; ++i) {
        std::string text;
        uint16_t state = 0;
        if (!IoText(file, 0, text, kNameCapacity) || !IoWord(file, 0, state))
            return 0;
        if (!AddItem(text, state))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
