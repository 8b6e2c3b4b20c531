/*
 * Switches between two states from the menu or by another actor's activation, and draws the
 * matching part of the picture. GetMenuAction and Activate change the state and leave sound
 * requests and delays behind, which Update plays and runs down frame by frame. Both delays share
 * one clock, so starting either rewinds it.
 */
#include "objects/switches/Trigger.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// The delays show a change about 0.67 s late.
constexpr float kDelayRate = 1.5f;

}  // namespace

Trigger::Trigger() {
    SetIdentity(kId);
}

int Trigger::GetMenuAction() {
    if (menuId_ != 0) {
        const int s = Selection();
        // Entry 0 goes on below to the switching, unless a message is still to be shown first.
        // Entry 1 shows the message, and other entries do nothing.
        if (s != 0)
            return s == 1 && hasMessage_ ? MenuAction::ShowMessage : MenuAction::None;
        if (hasMessage_ && level_ != 14 && !pending_)
            return MenuAction::ShowMessage;
    }
    if (oneShot_)
        active_ = 0;
    sound1Request_ = 1;
    on_ = !on_;
    return MenuAction::ActivateTargets;
}

int Trigger::Activate(Actor* source) {
    const int sourceType = source ? source->GetType() : 0;
    if (hasMessage_) {
        pending_ = 1;
        return 0;
    }
    // A missing source counts as type 0 and only switches off, never on; a one-shot trigger stays
    // on.
    if (sourceType == 0 && !oneShot_ && on_) {
        on_ = 0;
        sound2Request_ = 1;
    }
    if (sourceType == ActorType::GolfBall || sourceType == ActorType::HeavyBall) {
        onDelay_ = 1;
        delayClock_ = 0.0f;
        return 1;
    }
    if (level_ == 19 && sourceType == ActorType::Trigger)
        on_ = 0;
    if ((level_ == 20 && levelPart_ == 1) || level_ == 25) {
        if (sourceType == ActorType::OrderLock) {
            offDelay_ = 1;
            delayClock_ = 0.0f;
        } else if (!on_) {
            // The state is on at once for IsOn, while the picture and the sound wait for the
            // delay.
            on_ = 1;
            onDelay_ = 1;
            delayClock_ = 0.0f;
            return 1;
        }
    }
    return level_ == 20 && levelPart_ == 4 ? 1 : 0;
}

void Trigger::PlayRequested(SoundEngine& sfx, int& request, int sound) {
    if (!request)
        return;
    if (!sfx.IsPlaying(sound))
        sfx.Play(sound, 0);
    request = 0;
}

int Trigger::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    if (soundEnabled_) {
        PlayRequested(sfx, sound1Request_, sound1_);
        PlayRequested(sfx, sound2Request_, sound2_);
    }
    const float step = kDelayRate * timer.GetFrameTime();
    if (onDelay_) {
        // With frames of 0.1 s the step is 0.15, so the seventh frame passes 1 at 1.05. The sound
        // asked for here plays in the next Update, as requests were handled above.
        delayClock_ += step;
        if (delayClock_ > 1.0f) {
            sound1Request_ = 1;
            onDelay_ = 0;
        }
    }
    const int w = rect_.right - rect_.left;
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    // With a rectangle 30 wide and a picture 64 wide, off shows columns 0 to 30 and on 34 to 64.
    const Rect source = on_ && !onDelay_ ? Rect{pictureWidth - w, 0, pictureWidth, pictureHeight}
                                         : Rect{0, 0, w, pictureHeight};
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, &source, &dest, 1))
        return 0;
    // This runs after the drawing, so the frame that ends the delay still shows the trigger on.
    if (offDelay_) {
        delayClock_ += step;
        if (delayClock_ > 1.0f) {
            on_ = 0;
            offDelay_ = 0;
        }
    }
    return 1;
}

int Trigger::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoWord(file, write, on_))
        return 0;
    // The field exists only in records of triggers with a message, so hasMessage_ must be settled
    // before this line, alike for reading and writing.
    if (hasMessage_ && !IoInt32(file, write, pending_))
        return 0;
    return KeyAfterRead(write, gfx, kWhite);
}

}  // namespace tavrel
