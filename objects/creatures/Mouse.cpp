/*
 * Walks by the base's movement and adds step frames and sounds. Step advances the frame and
 * requests the squeak, which waits for the next update because Update serves sounds before
 * stepping. Touching one of two actor types hides the mouse, at once or, in level 25, through the
 * second sound request, which Update turns into hiding.
 */
#include "objects/creatures/Mouse.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

struct Sheet {
    int width;
    int height;
    int lastFrame;
    int secondSet;  // where the frames shown towards the maximum begin
};
// Five cells of 49 pixels end at 245 and three of 36 at 108, where the second sets begin.
constexpr Sheet kMouse{49, 34, 4, 245};
constexpr Sheet kSmallMouse{36, 18, 2, 108};

}  // namespace

Mouse::Mouse() {
    SetIdentity(kId);
}

int Mouse::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    if (write)
        return 1;
    // The size is not written to the record here; it is derived from the bitmap name once the base
    // has read its part.
    small_ = EqualNoCase(bitmapName_, "l25_mouse.png") ? 1 : 0;
    return 1;
}

// The roll clock and frame of the base serve as the step clock and frame.
void Mouse::Step(float ft) {
    // At most one step per update, however long the frame, since the clock restarts from 0 and
    // drops the excess.
    if (!RunClock(rollClock_, 10.0f, ft, 1.0f))
        return;
    const int last = (small_ ? kSmallMouse : kMouse).lastFrame;
    if (direction_ == 1) {
        if (++rollFrame_ > last) {
            rollFrame_ = 0;
            sound1Request_ = 1;
        }
    } else if (--rollFrame_ < 0) {
        rollFrame_ = last;
        sound1Request_ = 1;
    }
}

int Mouse::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    MovingHazard::Update(gfx, sfx, timer);
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_);
    if (sound2Request_) {
        hidden_ = 1;
        PlayRequestAtFullVolume(sfx, *this, sound2_, sound2Request_);
        sound2Request_ = 0;  // cleared with sound off too
    }
    Step(timer.GetFrameTime());
    const Sheet& s = small_ ? kSmallMouse : kMouse;
    const int frame = ClampFrame(rollFrame_, s.lastFrame + 1);
    const int x = frame * s.width + (direction_ == 1 ? s.secondSet : 0);
    return BlitKeyed(gfx, surface_, {x, 0, x + s.width, s.height}, rect_);
}

void Mouse::Touch(Actor* other, FrameTimer* timer) {
    Hazard::Touch(other, timer);
    if (!other)
        return;
    const int type = other->GetType();
    if (type != ActorType::Explosive && type != ActorType::ActionActor)
        return;
    if (level_ == 25)
        sound2Request_ = 1;  // squeaks and hides at its next update
    else
        hidden_ = 1;
}

}  // namespace tavrel
