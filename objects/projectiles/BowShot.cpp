/*
 * Slides a shot along a track by lowering track_ until it passes the end that LayoutFor gives for
 * the level. GetMenuAction and OnItemUsed start the shot by setting moving_ and the first sound
 * request, and Update moves it, draws it and serves the sounds. On level 24 the track runs
 * leftwards along x, and each finished shot raises hits_, which decides which balloons are drawn;
 * elsewhere it runs upwards along y.
 */
#include "objects/projectiles/BowShot.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr const char* kBow = "l14_bow.png";
constexpr const char* kBalloons = "l24_balloons.png";
constexpr const char* kShotSound = "bow.wav";
constexpr int kBalloonLevel = 24;
constexpr int kBalloonsToShoot = 2;

// Each level's shot: its picture, menu, start and end of the track, speed
// and the sound at the end of the track.
struct Layout {
    const char* picture;
    int16_t menu;
    float start;
    float end;
    float speed;
    const char* endSound;
};

// Each start lies above its end, as Update only subtracts: level 14 covers 72 pixels at 90 a
// second, so its shot takes 0.8 seconds.
Layout LayoutFor(int level) {
    switch (level) {
        case 14:
            return {kBow, 4, 190.0f, 118.0f, 90.0f, nullptr};
        case kBalloonLevel:
            return {kBalloons, 8, 140.0f, 47.0f, 90.0f, "balloon.wav"};
        case 20:
            return {kBow, 7, 205.0f, 99.0f, 150.0f, "keypress.wav"};
        default:
            return {kBow, 18, 130.0f, 99.0f, 50.0f, "keypress.wav"};
    }
}

}  // namespace

BowShot::BowShot() {
    SetIdentity(kId);
}

int BowShot::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    const Layout layout = LayoutFor(level_);
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, layout.picture))
            return 0;
        menuId_ = layout.menu;
        track_ = layout.start;
        if (level_ == 14) {
            AddItemCon("Bow");
            AddTarget(2, 51);
            SetRect(238, 191, 272, 225);
        } else if (level_ == kBalloonLevel) {
            AddTarget(3, 48);
            SetRect(187, 55, 204, 89);
        }
        // Level 14 has no end sound, and Update raises no second request there to match.
        if (layout.endSound && !LoadRequiredSound(*this, sfx, 2, layout.endSound))
            return 0;
        if (!LoadRequiredSound(*this, sfx, 1, kShotSound))
            return 0;
    }
    return KeyAfterRead(0, gfx);
}

int BowShot::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    // The base part must be read first, since level_ decides whether the record holds a hit count
    // at all.
    if (level_ == kBalloonLevel && !IoInt32(file, write, hits_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

void BowShot::Shoot(float from) {
    track_ = from;
    moving_ = 1;
    sound1Request_ = 1;
}

int BowShot::GetMenuAction() {
    if (level_ == kBalloonLevel) {
        // The starts given to Shoot here repeat those in LayoutFor, so the two have to be changed
        // together.
        Shoot(140.0f);
        // This shot brings the second balloon down.
        return hits_ == 1 ? MenuAction::ActivateTargets : MenuAction::None;
    }
    if (level_ == 20 || level_ == 25) {
        Shoot(level_ == 20 ? 205.0f : 130.0f);
        return MenuAction::ActivateTargets;
    }
    return ActionActor::GetMenuAction();
}

int BowShot::OnItemUsed() {
    active_ = 0;
    // The track is not reset here: it stands at 190, level 14's start, both after SetUp and,
    // through the field's default, after a load.
    moving_ = 1;
    sound1Request_ = 1;
    return MenuAction::ActivateTargets;
}

int BowShot::DrawBalloons(GraphicsEngine& gfx) {
    // Nothing left to draw counts as success, since Update returns this value as its own result.
    if (hits_ >= kBalloonsToShoot)
        return 1;
    return hits_ == 0 ? BlitKeyed(gfx, surface_, {0, 0, 28, 37}, {20, 65, 48, 102})
                      : BlitKeyed(gfx, surface_, {28, 0, 47, 37}, {20, 65, 39, 102});
}

int BowShot::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const Layout layout = LayoutFor(level_);
    int result = 1;
    if (moving_) {
        track_ -= layout.speed * timer.GetFrameTime();
        // The shot is still drawn in the frame that passes the end, at its position just beyond
        // it, and is gone in the next.
        if (track_ < layout.end) {
            moving_ = 0;
            if (level_ != 14)
                sound2Request_ = 1;
            // Counted up to the balloons there are: past that nothing reads it,
            // and a saved count may already stand at its largest.
            if (level_ == kBalloonLevel && hits_ < kBalloonsToShoot)
                ++hits_;
            if (level_ == kBalloonLevel && hits_ >= kBalloonsToShoot)
                active_ = 0;
        }
        const int p = static_cast<int>(track_);
        // Level 14's arrow keeps to a fixed column and level 24's to a fixed row; the others take
        // their left and right edges from rect_.
        if (level_ == 14) {
            result = BlitWholeKeyed(gfx, surface_, {252, p, 259, p + 35});
        } else if (level_ == kBalloonLevel) {
            result = BlitKeyed(gfx, surface_, {0, 37, 35, 44}, {p, 69, p + 35, 76});
        } else {
            result = BlitWholeKeyed(gfx, surface_, {rect_.left, p, rect_.right, p + 35});
        }
    }
    // The check on result keeps a failed draw of the shot from being replaced by the balloons'
    // success. The hit is counted by now, so a balloon goes in the same frame.
    if (level_ == kBalloonLevel && result)
        result = DrawBalloons(gfx);
    // Served after the movement, so the sound at the end of the track is requested and handled in
    // one update.
    PlayRequestAtFullVolume(sfx, *this, sound1_, sound1Request_);
    PlayRequestAtFullVolume(sfx, *this, sound2_, sound2Request_);
    return result;
}

}  // namespace tavrel
