/*
 * Draws a floor gap from the half of its picture that closed_ selects, and kills the player who
 * touches it while open. Activate closes it once; repeated activations neither reopen it nor sound
 * again.
 */
#include "objects/holes/Hole.h"

#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

constexpr float kFall = 1000.0f;  // all of his energy

}  // namespace

Hole::Hole() {
    SetIdentity(kId);
}

int Hole::Activate(Actor*) {
    if (!closed_) {
        closed_ = 1;
        RequestSound1();
    }
    return 0;
}

int Hole::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    if (surface_ == -1)
        return 0;
    const int half = gfx.GetSurfaceWidth(surface_) / 2;
    const int left = closed_ ? half : 0;
    source_ = {left, 0, left + half, gfx.GetSurfaceHeight(surface_)};
    Rect dst = rect_;
    if (!gfx.BlitToBack(surface_, &source_, &dst, 1))
        return 0;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

void Hole::Touch(Actor* other, FrameTimer*) {
    if (!closed_ && other && other->GetType() == ActorType::Player)
        other->TakeDamage(kFall, this);
}

int Hole::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    // The value goes through a local, so a subclass can store a state it has yet to reach without
    // changing the running hole.
    int closed = write ? SavedClosed() : 0;
    if (!IoWord(file, write, closed))
        return 0;
    if (write)
        return 1;
    closed_ = closed;
    // The kind is not stored: it follows from the picture name, which must have been read by now.
    secondKind_ = EqualNoCase(bitmapName_, "hole2.png") ? 1 : 0;
    return KeyAfterRead(write, gfx, kWhite);
}

}  // namespace tavrel
