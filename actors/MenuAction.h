#pragma once

namespace tavrel {

// What an action-menu choice asks the engine to do.
namespace MenuAction {
inline constexpr int None = -1;
inline constexpr int ActivateTargets = 0;
inline constexpr int ShowMessage = 1;
inline constexpr int ShowPicture = 2;
inline constexpr int UseItem = 3;
inline constexpr int OpenPuzzle = 4;
inline constexpr int OpenSaveScreen = 5;
inline constexpr int TakeItem = 6;
inline constexpr int SpecialMove = 7;
}  // namespace MenuAction

}  // namespace tavrel
