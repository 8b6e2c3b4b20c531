#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameEngine.h"
#include "platform/headless/EventQueue.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/RecordingErrorBox.h"

namespace tavrel {

// What the program directory holds when the game starts.
struct GameDriverOptions {
    bool soundDevice = true;            // false: a machine without a sound device
    bool graphicsPack = true;           // false: no "g.pk"
    bool soundPack = true;              // false: no "s.pk"
    std::vector<std::string> leaveOut;  // sample files left out of the packs
    bool unwritableDir = false;         // the program directory can hold no files
    // Further files of the program directory, written before the start: name and bytes.
    std::vector<std::pair<std::string, std::string>> files;
    // Where the temporary program directory is made; empty: the system's
    // temporary directory.
    std::string tempRoot;

    GameDriverOptions& NoSoundDevice() { return soundDevice = false, *this; }
    GameDriverOptions& NoGraphicsPack() { return graphicsPack = false, *this; }
    GameDriverOptions& NoSoundPack() { return soundPack = false, *this; }
    GameDriverOptions& LeaveOut(std::string name) {
        return leaveOut.push_back(std::move(name)), *this;
    }
    GameDriverOptions& UnwritableDir() { return unwritableDir = true, *this; }
    GameDriverOptions& WithFile(std::string name, std::string bytes) {
        return files.emplace_back(std::move(name), std::move(bytes)), *this;
    }
    GameDriverOptions& InTempRoot(std::string root) { return tempRoot = std::move(root), *this; }
};

// Runs the real game over the headless backends in a temporary program
// directory filled with the sample data: starts it as the program entry does,
// steps frames with a fixed frame time on a virtual clock, holds keys, moves
// and clicks the mouse, and reads the frames, the log and the engine.
//
//   GameDriver game;
//   ASSERT_TRUE(game.Start());
//   game.TapKey(DIK_ESCAPE);          // skips the intro
//   game.ClickAt(320, 350);           // Credits
//   EXPECT_EQ(game.State(), game_state::kCredits);
class GameDriver {
  public:
    static constexpr double kFrameTime = 1.0 / 30.0;

    explicit GameDriver(GameDriverOptions options = {});
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    // The program entry's start-up; true when the game runs. Otherwise
    // ExitCode() holds the code the program ends with.
    bool Start();
    // Starts, skips the intro with Escape and lets the main menu draw once;
    // true when the main menu is up.
    bool StartAtMainMenu();
    // The code the program ended with: after a failed start or once the game quit.
    std::optional<int> ExitCode() const;
    bool Quit() const { return engine_->GetServices().Window().quitPosted; }

    // Runs `frames` turns of the message loop: waiting events are handed to the
    // window first, then, while active, one frame of the frame time.
    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / frameTime_ + 0.5)); }
    // The virtual time each later frame takes (kFrameTime unless set).
    void SetFrameTime(double seconds) { frameTime_ = seconds; }
    // Steps until `done` holds or `maxFrames` ran; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);

    // Keys by their DirectInput codes (platform/KeyCodes.h).
    void HoldKey(int code);
    void ReleaseKey(int code);
    // Holds the key for one frame and lets it go.
    void TapKey(int code);
    // Mouse moves are relative, as the game reads them; the game's cursor
    // follows at the next frame.
    void MoveMouseTo(int x, int y);
    void HoldButton(int button);  // 0 left, 1 right
    void ReleaseButton(int button);
    // Moves to (x, y), holds the button for one frame and lets it go.
    void ClickAt(int x, int y, int button = 0);
    // A window event: minimise, restore, focus, close.
    void Send(EventType type);

    GameEngine& Engine() { return *engine_; }
    int State() const { return engine_->GetGameState(); }
    const std::string& Dir() const { return dir_; }
    std::string LogText() const;
    // The last frame shown, as RGB565 pixels, and one of its pixels (0 off the screen).
    const std::vector<uint16_t>& Frame() const { return presenter_.LastFrame(); }
    uint16_t Pixel(int x, int y) const;
    int FramesShown() const { return presenter_.Presented(); }
    // Writes the last frame shown as a PNG file, to look at.
    bool SaveFrame(const std::string& path) const;

    // The game seeds its random numbers from the clock's time at the start,
    // which is fixed here; a test that wants other numbers seeds them itself.
    void SeedRandom(unsigned seed);

    ManualClock& Clock() { return clock_; }
    HeadlessAudioDevice& Audio() { return audio_; }
    EventQueue& Events() { return events_; }
    const RecordingErrorBox& ErrorBoxes() const { return errorBox_; }

  private:
    void Push(const Event& event) { events_.Push(event); }

    GameDriverOptions options_;
    std::string root_;  // the temporary directory, removed at the end
    std::string dir_;   // the program directory, ending in '/'
    ManualClock clock_;
    HeadlessPresenter presenter_;
    HeadlessAudioDevice audio_;
    EventQueue events_;
    RecordingErrorBox errorBox_;
    std::unique_ptr<GameEngine> engine_;
    std::optional<int> startExit_;
    double frameTime_ = kFrameTime;
    int mouseX_ = 310;
    int mouseY_ = 270;
};

}  // namespace tavrel
