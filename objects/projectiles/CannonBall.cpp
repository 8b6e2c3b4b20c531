/*
 * Draws and sounds a cannon, its ball and the burst, while MovingHazard supplies the flight and
 * the pause. Update runs the base first, serves the sounds and then has Draw choose by the pause
 * flags: the ball in flight, the burst early in a pause, and after that nothing but the cannon.
 * Touch starts a pause on the hero, and nothing in this class ends it, which is left to the base.
 * The bitmap name picks the Sheet that holds the source rectangles.
 */
#include "objects/projectiles/CannonBall.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {

// Where a sheet keeps its ball, its burst and its cannon. Sources towards
// the range maximum first, then towards the minimum.
struct CannonBall::Sheet {
    const char* name;
    bool rolls;               // a three-frame ball, 17 wide, else fixed sources
    Rect ballX[2], ballY[2];  // fixed ball sources on the horizontal and vertical axis
    float burstEnds;          // the impact clock's limit
    // Burst picture k starts at burstX + burstStep * k: on the first sheet the three ball frames
    // fill 0 to 51, and burst picture 2 spans 85 to 102.
    int burstX, burstStep, burstWidth, burstHeight;
    Rect cannonX[2], cannonY[2];
    int cannonSize;
};

namespace {

using Sheet = CannonBall::Sheet;

constexpr const char* kGunSheet = "cannongun_ball.png";

// The sheets named by their pictures, and any other name last.
const Sheet kSheets[] = {
    {"cannon_ball.bmp",
     true,
     {},
     {},
     5.0f,
     51,
     17,
     17,
     17,
     {{162, 0, 179, 26}, {179, 0, 196, 26}},
     {{136, 0, 162, 26}, {196, 0, 222, 26}},
     26},
    {"cannon_ball2.bmp",
     false,
     {{0, 0, 10, 10}, {0, 0, 10, 10}},
     {{0, 0, 10, 10}, {0, 0, 10, 10}},
     3.0f,
     10,
     10,
     10,
     17,
     {{74, 0, 91, 17}, {91, 0, 108, 17}},
     {{40, 0, 57, 15}, {40, 0, 57, 15}},
     17},
    {kGunSheet, true, {}, {}, 4.0f, 51, 17, 17, 17, {}, {}, 0},
    {"",
     false,
     {{0, 7, 15, 14}, {0, 0, 15, 7}},
     {{15, 0, 22, 15}, {22, 0, 29, 15}},
     4.0f,
     29,
     17,
     17,
     17,
     {{112, 0, 127, 17}, {127, 0, 142, 17}},
     {{95, 0, 112, 15}, {142, 0, 159, 15}},
     15},
};

// Names match whatever their case, and an unknown one gets entry 3. Draw also knows the gun as
// entry 2, so inserting a sheet before them shifts both indexes.
const Sheet& SheetFor(const std::string& bitmap) {
    for (const Sheet& s : kSheets) {
        if (*s.name && EqualNoCase(bitmap, s.name))
            return s;
    }
    return kSheets[3];
}

constexpr int kNarrowBow = 7;  // the level-24 bow's arrow is widened to this

}  // namespace

CannonBall::CannonBall() {
    SetIdentity(kId);
    oneWay_ = 1;
}

int CannonBall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    if (write)
        return 1;
    if (!KeyAfterRead(write, gfx))
        return 0;
    // A thin arrow is widened across its flight by a pixel on each side.
    if (EqualNoCase(bitmapName_, "cannon_bow.bmp")) {
        // An arrow from 100 to 105 becomes 99 to 106, which is 7 wide and no longer passes the
        // test, so a rectangle that has reached this width is not widened again on a later read.
        if (motionAxis_ == 2 && rect_.right - rect_.left < kNarrowBow) {
            --rect_.left;
            ++rect_.right;
        } else if (motionAxis_ != 2 && rect_.bottom - rect_.top < kNarrowBow) {
            --rect_.top;
            ++rect_.bottom;
        }
    }
    return 1;
}

// Sets the lower bound of the gun's range in one part of one level; the source is not looked at,
// and a repeat changes nothing.
int CannonBall::Activate(Actor*) {
    if (level_ == 17 && levelPart_ == 1 && EqualNoCase(bitmapName_, kGunSheet))
        rangeMin_ = 561;
    return 0;
}

int CannonBall::Draw(GraphicsEngine& gfx, const Sheet& sheet, float ft) {
    const bool towardsMax = direction_ == 1;
    const bool alongX = motionAxis_ == 1;
    const int t = rect_.top;
    if (!pausing_) {
        Rect ball;
        if (sheet.rolls) {
            ballFrames_.Step(3, 10.0f, ft);
            const int f = ballFrames_.Frame(3);
            ball = {17 * f, 0, 17 * f + 17, 17};
        } else {
            ball = (alongX ? sheet.ballX : sheet.ballY)[towardsMax ? 0 : 1];
        }
        if (!BlitKeyed(gfx, surface_, ball, rect_))
            return 0;
    } else if (pauseStarted_) {
        // When the burst has run out only pauseStarted_ falls; pausing_ stays up, so the ball
        // remains unseen until the pause itself is over.
        if (RunClock(impactClock_, 15.0f, ft, sheet.burstEnds)) {
            pauseStarted_ = 0;
        } else {
            const int k = FrameAt(impactClock_, static_cast<int>(sheet.burstEnds));
            const int x = sheet.burstX + sheet.burstStep * k;
            if (!BlitKeyed(gfx, surface_, {x, 0, x + sheet.burstWidth, sheet.burstHeight}, rect_))
                return 0;
        }
    }
    // Compared by address, so the sheet has to arrive as a reference into kSheets; a copy would be
    // drawn as an ordinary cannon.
    const bool gun = &sheet == &kSheets[2];
    if (gun) {
        // The gun recoils after each pause.
        if (pauseEnded_ && RunClock(recoilClock_, 10.0f, ft, 3.0f))
            pauseEnded_ = 0;
        const int j = FrameAt(recoilClock_, 3);
        return BlitKeyed(gfx, surface_, {119 + 60 * j, 0, 179 + 60 * j, 40},
                         {rangeMax_, t - 12, rangeMax_ + 60, t + 28});
    }
    const int size = sheet.cannonSize;
    // The cannon stands at the end the ball leaves: at rangeMin_ when it flies towards the
    // maximum. The 5 pixels roughly centre it, as a 26-pixel cannon beside a 17-pixel ball reaches
    // 5 above and 4 below.
    const Rect cannon = (alongX ? sheet.cannonX : sheet.cannonY)[towardsMax ? 0 : 1];
    Rect at;
    if (alongX) {
        at = towardsMax ? Rect{rangeMin_, t - 5, rangeMin_ + 17, t - 5 + size}
                        : Rect{rangeMax_ - 17, t - 5, rangeMax_, t - 5 + size};
    } else {
        const int l = rect_.left - 5;
        at = towardsMax ? Rect{l, rangeMin_, l + size, rangeMin_ + size}
                        : Rect{l, rangeMax_ - size, l + size, rangeMax_};
    }
    return BlitKeyed(gfx, surface_, cannon, at);
}

int CannonBall::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0 || !MovingHazard::Update(gfx, sfx, timer))
        return 0;
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotFromStart);
    PlayRequestedByDistance(sfx, *this, sound2_, sound2Request_, kOneShotFromStart);
    return Draw(gfx, SheetFor(bitmapName_), timer.GetFrameTime());
}

void CannonBall::Touch(Actor* other, FrameTimer* timer) {
    // A ball that is already pausing does no damage, so a flight hurts the hero once at most.
    if (!other || !timer || other->GetType() != ActorType::Player || pausing_)
        return;
    other->TakeDamage(damage_, this);
    pausing_ = 1;
    pauseStarted_ = 1;
    pauseTimer_ = 0.0f;
    sound2Request_ = 1;
}

}  // namespace tavrel
