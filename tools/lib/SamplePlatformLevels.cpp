/*
 * Puts lifts, movers, springs and other special terrain into the sample levels. AddPlatformObjects
 * chooses by level number and appends finished actors to the first part, or for level 3 to the
 * second. Make gives an actor its level, place and picture; FlatPlank and Mover add the settings
 * their kinds share, and the callers set the rest before handing ownership to the part's list.
 * Pictures, sounds and the ride's positions are shared constants from sample_platforms and
 * sample_ride.
 */
#include "tools/lib/SamplePlatformLevels.h"

#include <memory>

#include "objects/platforms/Lift.h"
#include "objects/platforms/MotorMover.h"
#include "objects/platforms/Transporter.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Drawbridge.h"
#include "objects/terrain/InvisibleWall.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Spring.h"
#include "objects/terrain/Strip.h"
#include "tools/lib/SamplePlatforms.h"

namespace tavrel {
namespace {

namespace sp = sample_platforms;
namespace ride = sample_ride;

constexpr int kFloorTop = 440;  // the sample rooms' floor

// The corner is stored twice, in whole pixels in the rectangle and as floats in the position, and
// both must start out the same. T has to be default-constructible and offer these four setters.
template <class T>
std::unique_ptr<T> Make(int level, Rect r, const char* picture) {
    auto a = std::make_unique<T>();
    a->SetLevel(level);
    a->SetRect(r.left, r.top, r.right, r.bottom);
    a->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    a->SetBitmapName(picture);
    return a;
}

// Resting flat to the right (2), swinging up (1) when worked.
std::unique_ptr<Drawbridge> FlatPlank(Rect r) {
    auto plank = Make<Drawbridge>(1, r, sp::kDrawbridge);
    plank->SetSound1Name(sp::kBridgeSound);
    plank->SetSound2Name(sp::kBridgeStopSound);
    plank->SetPositions(2, 1, 2);
    return plank;
}

void AddRide(LevelData& data) {
    auto& actors = data.parts[0].actors;
    // It comes down first and waits in the floor while a hero walks across it.
    auto lift = Make<Lift>(1, ride::kLift, sp::kLift);
    // Axis 2 is up and down, with the range in rows; axis 1, as for the carrier below, is
    // sideways, with the range in columns.
    lift->SetMotionAxis(2);
    lift->SetDirection(1);
    // The range bounds the lift's edges, not its top alone: it runs from the highest top to the
    // lowest bottom, which is why the height is added. The carrier's range adds its width
    // likewise.
    lift->SetRange(static_cast<int16_t>(ride::kLift.top),
                   static_cast<int16_t>(ride::kLiftBottomTop + ride::kLift.Height()));
    lift->SetSound1Name(sp::kLiftSound);
    lift->SetSound2Name(sp::kLiftStopSound);
    actors.push_back(std::move(lift));
    actors.push_back(FlatPlank(ride::kPlank));
    const Rect& p = ride::kPlank;
    // A strip 5 pixels high over the plank's full width, starting one pixel below it so that the
    // two do not overlap.
    actors.push_back(Make<InvisibleWall>(1, {p.left, p.bottom + 1, p.right, p.bottom + 6}, ""));
    auto carrier = Make<Transporter>(1, ride::kCarrier, sp::kTransporter);
    carrier->SetMotionAxis(1);
    carrier->SetDirection(1);
    carrier->SetRange(static_cast<int16_t>(ride::kCarrier.left),
                      static_cast<int16_t>(ride::kCarrierFarLeft + ride::kCarrier.Width()));
    carrier->SetSound1Name(sp::kTransporterSound);
    carrier->SetSound2Name(sp::kTransporterStopSound);
    actors.push_back(std::move(carrier));
    // Box and spring both stand on the ledge, their bottoms at kLedgeTop, with 4 pixels between
    // them (358 to 362).
    auto box = Make<PushBox>(1, {326, ride::kLedgeTop - 32, 358, ride::kLedgeTop}, sp::kPushBox);
    box->SetSound1Name(sp::kBoxSound);
    actors.push_back(std::move(box));
    auto spring = Make<Spring>(1, {362, ride::kLedgeTop - 25, 390, ride::kLedgeTop}, sp::kSpring);
    spring->SetSound1Name(sp::kSpringSound);
    actors.push_back(std::move(spring));
}

// Lying in the floor: the hero walks across them.
void AddFloorPieces(LevelData& data) {
    // Needs a second part; AddPlatformObjects checks for one before calling.
    auto& actors = data.parts[1].actors;
    auto strip = Make<Strip>(3, {100, kFloorTop, 160, kFloorTop + 12}, sp::kStrip);
    strip->SetDirection(1);
    actors.push_back(std::move(strip));
    auto tile = Make<CrumblingTile>(3, {260, kFloorTop, 294, kFloorTop + 17}, sp::kCrumbling);
    tile->SetSound1Name(sp::kCrumbleSound);
    actors.push_back(std::move(tile));
    auto sink = Make<SinkingPlatform>(3, {340, kFloorTop, 390, kFloorTop + 12}, sp::kSinking);
    sink->SetRange(kFloorTop, kFloorTop + 30);
    sink->SetSound1Name(sp::kSinkSound);
    sink->SetSound2Name(sp::kRiseSound);
    actors.push_back(std::move(sink));
}

// Moves up and down unless the caller changes it, with 50 pixels of room above its starting place:
// from 350..380 the range becomes 300..380.
std::unique_ptr<MotorMover> Mover(int level, Rect r, const char* picture) {
    auto m = Make<MotorMover>(level, r, picture);
    m->SetMotionAxis(2);
    m->SetDirection(0);
    m->SetRange(static_cast<int16_t>(r.top - 50), static_cast<int16_t>(r.bottom));
    m->SetSound1Name(sp::kMotorSound);
    m->SetSound2Name(sp::kMotorStopSound);
    return m;
}

}  // namespace

void AddPlatformObjects(int level, LevelData& data) {
    // Must come before `first` is bound, as there is no parts[0] in an empty level.
    if (data.parts.empty())
        return;
    auto& first = data.parts[0].actors;
    switch (level) {
        case 1:
            AddRide(data);
            break;
        case 3:
            if (data.parts.size() > 1)
                AddFloorPieces(data);
            break;
        case 10:  // hanging on its rope, drawn from the top of the room
            first.push_back(Mover(10, {470, 350, 510, 380}, sp::kMachineLevel10));
            break;
        case 20:  // on its chain, drawn down to the floor
            first.push_back(Mover(20, {480, 300, 506, 311}, sp::kChainLiftLevel20));
            break;
        case 21: {
            auto boat = Mover(21, {470, 300, 550, 324}, sp::kBoat);
            // Mover has set a vertical axis and a range in rows, so both are replaced together.
            // The boat is 80 wide and starts at the right end of 300..550, its left edge at 470.
            boat->SetMotionAxis(1);
            boat->SetRange(300, 550);
            first.push_back(std::move(boat));
            break;
        }
        case 25:
            first.push_back(Mover(25, {480, 280, 506, 314}, sp::kChainLiftLevel25));
            break;
        case 15: {
            auto spring = Make<Spring>(15, {596, 200, 626, 228}, sp::kSpringLevel15);
            spring->SetSound1Name(sp::kSpringSound);
            first.push_back(std::move(spring));
            break;
        }
        default:
            break;
    }
}

}  // namespace tavrel
