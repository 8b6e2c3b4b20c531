/*
 * Keeps the number of the vase standing on each of three places and lets an activation through
 * only when all three match kWanted. Activate receives the reporting place as its source, turns
 * that place's item name into a number and stores it in vases_. Update draws from the same array
 * and Serialize saves it after the base record. A read ends in SetUp with reload 1, which adds no
 * targets and only keys the picture again.
 */
#include "objects/machines/Vases.h"

#include <string>

#include "actors/ItemHolder.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

// The vase each place wants, gray, bright blue and dark blue from the left.
constexpr int kWanted[Vases::kPlaces] = {1, 2, 3};
// The places report with menu ids 8, 9 and 10.
constexpr int kFirstPlaceMenu = 8;
constexpr int kVaseSize = 20;

// Any other name gives 0, which matches no wanted entry and which Update skips, so a foreign item
// blocks the match and draws nothing.
int VaseNumber(const std::string& name) {
    const auto is = [&](const char* vase) { return EqualNoCase(name, vase); };
    if (is("Gray vase"))
        return 1;
    if (is("Bright blue vase"))
        return 2;
    if (is("Dark blue vase"))
        return 3;
    return 0;
}

}  // namespace

Vases::Vases() {
    SetIdentity(kId);
    active_ = 0;
}

int Vases::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    if (!reload) {
        SetBitmapName("l18_vases.bmp");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l18_vases.bmp"))
            return 0;
        for (int actor = 49; actor <= 52; ++actor)
            if (!AddTarget(3, actor))
                return 0;
        SetRect(1, 1, 2, 2);
    }
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int Vases::Activate(Actor* source) {
    const ItemHolder* place = source ? As<ItemHolder>(source) : nullptr;
    if (!place)
        return 0;
    const int index = place->GetMenuID() - kFirstPlaceMenu;
    if (index < 0 || index >= kPlaces) {
        LogError("Vase place not known");
        return 0;
    }
    // Stored before the comparison, so a wrong vase is drawn too and replaces whatever the place
    // reported earlier. All places are compared on each report, so the order of filling them does
    // not matter.
    vases_[index] = VaseNumber(place->GetItemName());
    for (int i = 0; i < kPlaces; ++i)
        if (vases_[i] != kWanted[i])
            return 0;
    return 1;
}

int Vases::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    for (int i = 0; i < kPlaces; ++i) {
        const int n = vases_[i];
        // Serialize reads these numbers without a range check; one outside 1 to 3 would give a
        // source rect off the three vases.
        if (n < 1 || n > kPlaces)
            continue;
        // Vase 2 is cut from x 20 to 40, and place 1 is drawn from x 278 to 298.
        const Rect source{kVaseSize * (n - 1), 0, kVaseSize * n, kVaseSize};
        const Rect dest{210 + 68 * i, 86, 230 + 68 * i, 106};
        if (!gfx.BlitToBack(surface_, &source, &dest, 1))
            return 0;
    }
    return 1;
}

int Vases::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    for (int32_t& vase : vases_)
        if (!IoInt32(file, write, vase))
            return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
