#pragma once

namespace tavrel {

// The engine's current screen. The values are stored in `m_nGameState` and
// fixed: other values run no handler.
namespace game_state {
inline constexpr int kMainMenu = 0;
inline constexpr int kLoadScreen = 1;
inline constexpr int kSaveScreen = 2;
inline constexpr int kControls = 3;
inline constexpr int kCredits = 4;
inline constexpr int kPlaying = 5;
inline constexpr int kInventory = 6;
inline constexpr int kCloseUp = 7;
inline constexpr int kMessageWindow = 8;
inline constexpr int kTeleporting = 9;
inline constexpr int kLoadLevel = 10;
inline constexpr int kPuzzleWindow = 11;
inline constexpr int kLevelCompleted = 12;
inline constexpr int kGameOver = 13;
inline constexpr int kRestartMenu = 15;
inline constexpr int kLogo = 16;
inline constexpr int kIntro = 17;
inline constexpr int kOutro = 18;
inline constexpr int kHelp = 21;
}  // namespace game_state

}  // namespace tavrel
