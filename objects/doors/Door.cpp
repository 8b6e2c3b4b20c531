#include "objects/doors/Door.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/doors/MotionSounds.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr float kStepThreshold = 10.0f;
// Doors opened by an actor standing in these places wait before they move.
constexpr Rect kLevel23DelayedBy{204, 446, 221, 463};
constexpr Rect kLevel25DelayedBy{17, 208, 51, 225};
constexpr float kLevel23Delay = 2.0f;  // seconds
constexpr float kLevel25DelayRate = 1.5f;

bool InPlace(const Actor* source, const Rect& r) {
    return source && source->Intersects(r.left, r.top, r.right, r.bottom);
}

}  // namespace

Door::Door() {
    SetIdentity(kId);
}

int Door::GetMenuAction() {
    return UseOrReadAction();
}

void Door::StartOpening() {
    open_ = 1;
    moving_ = 1;
    sound1Request_ = 1;
}

int Door::Activate(Actor* source) {
    if (oneShot_)
        active_ = 0;
    if ((level_ == 23 && InPlace(source, kLevel23DelayedBy)) ||
        (level_ == 25 && levelPart_ == 1 && InPlace(source, kLevel25DelayedBy))) {
        delayRunning_ = 1;
        delayClock_ = 0.0f;
        return 0;
    }
    StartOpening();
    return 0;
}

int Door::OnItemUsed() {
    if (oneShot_)
        active_ = 0;
    StartOpening();
    return MenuAction::ActivateTargets;
}

bool Door::Step(FrameTimer& timer) {
    stepClock_ += timer.GetFps();
    if (stepClock_ <= kStepThreshold)
        return false;
    stepClock_ = 0.0f;
    return true;
}

int Door::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 1;
    if (delayRunning_) {
        bool due = false;
        if (level_ == 23) {
            delayClock_ += timer.GetFrameTime();
            due = delayClock_ > kLevel23Delay;
        } else if (level_ == 25) {
            delayClock_ += kLevel25DelayRate * timer.GetFrameTime();
            due = delayClock_ > 1.0f;
        }
        if (due) {
            StartOpening();
            delayRunning_ = 0;
        }
    }
    if (moving_) {
        if (Step(timer))
            --rect_.bottom;
        if (rect_.bottom < rect_.top + kOpenHeight) {
            rect_.bottom = rect_.top + kOpenHeight;
            moving_ = 0;
            sound2Request_ = 1;
        }
    }
    // The door's lower part shows: it slides up into the ceiling.
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    const Rect source{0, std::max(0, pictureHeight - (rect_.bottom - rect_.top)), pictureWidth,
                      pictureHeight};
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, &source, &dest, 1))
        return 0;
    if (soundEnabled_)
        ServeMotionSounds(sfx, sound1Request_, sound2Request_, sound1_, sound2_);
    return 1;
}

int Door::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // Nothing of the motion is in the record: a door saved while it opens, or
    // while it waits to, is saved as it will stand once open, or the game
    // would load it half open and never move it again. A DoorEx closes again
    // when activated, so it is saved as it stands.
    const bool opening = write && type_ == ActorType::Door && (moving_ || delayRunning_);
    const Rect live = rect_;
    const int liveOpen = open_;
    if (opening) {
        rect_.bottom = rect_.top + kOpenHeight;
        open_ = 1;
    }
    const int ok = ActionActor::Serialize(file, write, gfx, sfx) && IoWord(file, write, open_);
    if (opening) {
        rect_ = live;
        open_ = liveOpen;
    }
    return ok;
}

}  // namespace tavrel
