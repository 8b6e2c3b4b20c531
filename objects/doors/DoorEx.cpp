/*
 * Moves a door's bottom edge one pixel a step towards open or closed, with open_ holding the goal
 * rather than the present state. Activation and item use both go through Reverse, which flips the
 * goal; Update then steps, clamps, draws and serves the sounds. It replaces Door's Update, and so
 * Door's opening delay plays no part here.
 */
#include "objects/doors/DoorEx.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

// Level 17's door opens until only 2 pixels are left.
constexpr int kLevel17OpenHeight = 2;

}  // namespace

DoorEx::DoorEx() {
    SetIdentity(kId);
    motionAxis_ = 2;
}

void DoorEx::Reverse() {
    if (oneShot_)
        active_ = 0;
    // Flipping the goal is enough in mid-move too: the edge turns back from where it stands.
    open_ = open_ ? 0 : 1;
    moving_ = 1;
    sound1Request_ = 1;
}

int DoorEx::Activate(Actor*) {
    Reverse();
    return 1;
}

int DoorEx::OnItemUsed() {
    Reverse();
    return MenuAction::ActivateTargets;
}

int DoorEx::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 1;
    if (moving_) {
        if (Step(timer))
            rect_.bottom += open_ ? -1 : 1;
        const int openBottom = rect_.top + (level_ == 17 ? kLevel17OpenHeight : kOpenHeight);
        // The edge is tested after it has passed the limit: with the top at 100 it stops on
        // reaching 116 and is set back to 117.
        if (open_ && rect_.bottom < openBottom) {
            rect_.bottom = openBottom;
            moving_ = 0;
            sound2Request_ = 1;
        } else if (!open_ && rect_.bottom > rangeMax_) {
            rect_.bottom = rangeMax_;
            moving_ = 0;
            sound2Request_ = 1;
        }
    }
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, nullptr, &dest, 1))
        return 0;
    if (!soundEnabled_)
        return 1;
    // Level 19's first part hears the door from where the hero stands.
    const int volume = level_ == 19 && levelPart_ == 1 ? GetListenerVolume() : 0;
    sfx.SetVolume(sound1_, volume);
    sfx.SetVolume(sound2_, volume);
    if (sound1Request_) {
        // A door reversed while moving keeps its running sound instead of starting it again.
        if (!sfx.IsPlaying(sound1_))
            sfx.Play(sound1_, 0);
        sound1Request_ = 0;
    }
    if (sound2Request_) {
        // At -10000 or below the stop sound is not started, but its request is still cleared so
        // that it cannot sound late.
        if (volume > -10000)
            sfx.Play(sound2_, 0);
        if (sfx.IsPlaying(sound1_)) {
            sfx.Stop(sound1_);
            sfx.Reset(sound1_);
        }
        sound2Request_ = 0;
    }
    return 1;
}

int DoorEx::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Door::Serialize(file, write, gfx, sfx))
        return 0;
    // These follow Door's own fields, and reading relies on the same order. Without the range
    // maximum a loaded door would not know where to stop closing.
    return IoCoord(file, write, direction_) && IoCoord(file, write, rangeMin_) &&
           IoCoord(file, write, rangeMax_);
}

}  // namespace tavrel
