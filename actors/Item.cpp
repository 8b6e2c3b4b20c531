/*
 * Moves, draws and stores an item. Activation only shifts the rectangle or sets the moving flag;
 * later updates carry the item to its stop and draw it in the same call. The setters keep each
 * optional name in step with its flag, because the record holds such a name only when the flag is
 * set.
 */
#include "actors/Item.h"

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr int kItemSize = 20;        // moving items and the crown are 20 pixels across
constexpr float kFallSpeed = 70.0f;  // level 20, pixels per second
constexpr float kFallStop = 150.0f;
constexpr float kSlideSpeed = 10.0f;  // level 21
constexpr float kSlideStop = 463.0f;

}  // namespace

Item::Item() {
    SetIdentity(kId);
    motionAxis_ = 0;
}

void Item::SetName(std::string_view name) {
    name_ = ClipName(name, kItemNameCapacity);
}
void Item::SetCaption(std::string_view caption) {
    caption_ = ClipName(caption);
}

// Records the name and flag only; the surface is loaded when a record is read.
void Item::SetExtraBitmapName(std::string_view name) {
    pictureName_ = ClipName(name);
    hasPicture_ = pictureName_.empty() ? 0 : 1;
}

void Item::SetCombineName(std::string_view name) {
    combineName_ = ClipName(name);
    combinable_ = combineName_.empty() ? 0 : 1;
}

void Item::Release(GraphicsEngine* gfx, SoundEngine*) {
    if (gfx)
        gfx->FreeSurface(picture_);
}

int Item::Activate(Actor* source) {
    if (!source)
        return 0;
    // The rectangle jumps straight to its new height, still 20 pixels tall, and the moving flag
    // stays untouched.
    if (level_ == 19 && levelPart_ == 1 && source->GetType() == ActorType::ToggleActor) {
        rect_.top = 144;
        rect_.bottom = 164;
    } else if (source->GetType() == ActorType::OrderLock ||
               source->GetType() == ActorType::Ventilator) {
        // Set in any level, but Update acts on it only in levels 20 and 21.
        moving_ = 1;
    }
    return 0;
}

int Item::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    if (moving_ && level_ == 20) {
        // The float position keeps the fraction that the integer rectangle drops: at 60 frames a
        // second a step is about 1.17 pixels.
        y_ += kFallSpeed * ft;
        if (y_ > kFallStop) {
            y_ = kFallStop;
            moving_ = 0;
        }
        rect_.top = static_cast<int>(y_);
        rect_.bottom = rect_.top + kItemSize;
    } else if (moving_ && level_ == 21) {
        x_ += kSlideSpeed * ft;
        if (x_ > kSlideStop) {
            x_ = kSlideStop;
            moving_ = 0;
        }
        rect_.left = static_cast<int>(x_);
        rect_.right = rect_.left + kItemSize;
    }

    // The whole picture, its aspect kept, centred in the rectangle.
    const int w = rect_.right - rect_.left;
    const int h = rect_.bottom - rect_.top;
    const int pw = gfx.GetSurfaceWidth(surface_);
    const int ph = gfx.GetSurfaceHeight(surface_);
    Rect dst = rect_;
    if (pw > 0 && ph > 0) {
        // A 40 by 20 picture in a 20 by 20 rectangle gives r = 0.5, so it is drawn 20 wide and 10
        // high, starting 5 pixels below the top.
        const float r = static_cast<float>(ph) / static_cast<float>(pw);
        if (pw > ph) {
            const int dh = static_cast<int>(r * static_cast<float>(w));
            dst.top = rect_.top + (w - dh) / 2;
            dst.bottom = dst.top + dh;
        } else {
            const int dw = static_cast<int>(static_cast<float>(h) / r);
            dst.left = rect_.left + (h - dw) / 2;
            dst.right = dst.left + dw;
        }
    }
    return gfx.BlitToBack(surface_, nullptr, &dst, 1);
}

int Item::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoWord(file, write, direction_) || !IoCoord(file, write, rangeMin_) ||
        !IoCoord(file, write, rangeMax_)) {
        return 0;
    }
    if (!write) {
        name_.clear();
        caption_.clear();
    }
    // The flags precede the optional names because a read needs them to know whether a name
    // follows. Changing the order breaks stored records.
    if (!IoText(file, write, name_, kItemNameCapacity) ||
        !IoText(file, write, caption_, kNameCapacity) || !IoWord(file, write, taken_) ||
        !IoWord(file, write, hasPicture_) || !IoWord(file, write, combinable_) ||
        !IoWord(file, write, permanent_)) {
        return 0;
    }
    if (hasPicture_) {
        if (!IoText(file, write, pictureName_, kNameCapacity))
            return 0;
        // Without a graphics engine the name is still read, so the fields after it stay aligned.
        if (!write && gfx) {
            picture_ = gfx->LoadSurface(nullptr, pictureName_);
            if (picture_ == -1)
                return 0;
            gfx->UseColorKey(picture_, kTopLeftColor);  // the close-up may do without
        }
    }
    if (combinable_ && !IoText(file, write, combineName_, kNameCapacity))
        return 0;
    if (write)
        return 1;
    if (!KeyAfterRead(write, gfx))
        return 0;
    // Only the right edge changes: a crown with left 100 ends at 120.
    if (EqualNoCase(name_, "Crown"))
        rect_.right = rect_.left + kItemSize;
    return 1;
}

}  // namespace tavrel
