/*
 * Keeps the file names of the platform placeholders in one place, beside the two functions that
 * append those pictures and sounds to a caller's list. A name changed here changes the file that
 * is written, so whatever asks for that picture or sound must use the same constant.
 */
#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures and sounds of the lifts, transporters, motor movers and the
// terrain pieces, under the names the sample levels give them.
namespace sample_platforms {
inline constexpr const char* kLift = "lift.png";
inline constexpr const char* kTransporter = "transporter.png";  // keyed on white
inline constexpr const char* kMachineLevel10 = "l10_machine.png";
inline constexpr const char* kChainLiftLevel20 = "l20_chainlift.png";
inline constexpr const char* kBoat = "l21_boat.png";
inline constexpr const char* kChainLiftLevel25 = "l25_chainlift.png";
inline constexpr const char* kSinking = "sinking.png";
inline constexpr const char* kCrumbling = "crumbling.png";
inline constexpr const char* kDrawbridge = "drawbridge.png";  // 7 frames of 60 x 60
// The side of one square frame. The sheet is drawn 7 * 60 = 420 wide and 60 high from this value,
// so changing it resizes the picture.
inline constexpr int kDrawbridgeLength = 60;
inline constexpr const char* kStrip = "strip.png";
inline constexpr const char* kSpring = "spring.png";
// Frames lie on their side here, 25 x 28 instead of 28 x 25, so the two spring sheets can't stand
// in for each other.
inline constexpr const char* kSpringLevel15 = "l15_spring.png";
inline constexpr const char* kPushBox = "pushbox.png";
inline constexpr const char* kPushBoxLevel25 = "l25_pushbox.png";

inline constexpr const char* kLiftSound = "lift.wav";
inline constexpr const char* kLiftStopSound = "lift_stop.wav";
inline constexpr const char* kTransporterSound = "transporter.wav";
inline constexpr const char* kTransporterStopSound = "transporter_stop.wav";
inline constexpr const char* kMotorSound = "motor.wav";
inline constexpr const char* kMotorStopSound = "motor_stop.wav";
inline constexpr const char* kSinkSound = "sink.wav";
inline constexpr const char* kRiseSound = "rise.wav";
inline constexpr const char* kCrumbleSound = "crumble.wav";
inline constexpr const char* kBridgeSound = "bridge.wav";
inline constexpr const char* kBridgeStopSound = "bridge_stop.wav";
inline constexpr const char* kSpringSound = "spring.wav";
inline constexpr const char* kBoxSound = "box.wav";
}  // namespace sample_platforms

// Draws the pictures afresh and appends them; entries already in the list are left to the caller.
void AddPlatformPictures(std::vector<SampleFile>& files);
void AddPlatformSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
