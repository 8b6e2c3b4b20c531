/*
 * Fills a throwaway program directory with sample data as the options ask, starts the engine on it
 * over headless backends and plays it turn by turn. The input methods only queue events; Step
 * hands them to the window, advances the virtual clock and runs a frame, so nothing sent takes
 * effect before the next Step. After a failed start or a quit, Step does nothing more and ExitCode
 * gives the code. The destructor takes the engine down before it removes the directory.
 */
#include "tools/lib/GameDriver.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/ProgramEntry.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/ScancodeTable.h"
#include "tools/lib/SampleData.h"
#include "tools/lib/SampleLevels.h"
#include "tools/pack/ImageWriter.h"

namespace tavrel {

GameDriver::GameDriver(GameDriverOptions options)
    : options_(std::move(options)), audio_(options_.soundDevice) {
    std::error_code error;
    const std::filesystem::path root = options_.tempRoot.empty()
                                           ? std::filesystem::temp_directory_path(error)
                                           : std::filesystem::path(options_.tempRoot);
    // mkdtemp replaces the six X's in place, so the string holds the real path afterwards.
    std::string pattern = (root / "tavrel-game-XXXXXX").string();
    // Without a directory of its own the driver would write into a shared one
    // and remove it afterwards: it stops instead.
    if (error || !mkdtemp(pattern.data()))
        throw std::runtime_error("GameDriver: cannot make a temporary directory");
    root_ = pattern;
    dir_ = root_ + "/";
    if (options_.unwritableDir) {
        // A directory path under a plain file: nothing can be created there, not even by root.
        std::ofstream(root_ + "/blocked") << "not a directory";
        dir_ = root_ + "/blocked/";
    } else {
        auto skip = [this](std::string_view name) {
            return std::find(options_.leaveOut.begin(), options_.leaveOut.end(), name) !=
                   options_.leaveOut.end();
        };
        if (options_.graphicsPack)
            WriteSamplePack(dir_ + "g.pk", SharedSamplePictures(), skip);
        if (options_.soundPack)
            WriteSamplePack(dir_ + "s.pk", SharedSampleSounds(), skip);
        WriteSampleLevels(dir_);
        // Written last, so an entry named like a pack or a level file replaces it.
        for (const auto& [name, bytes] : options_.files)
            std::ofstream(dir_ + name, std::ios::binary) << bytes;
    }
    engine_ =
        std::make_unique<GameEngine>(GameBackends{clock_, presenter_, audio_, events_, errorBox_});
}

GameDriver::~GameDriver() {
    engine_.reset();
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

bool GameDriver::Start() {
    startExit_ = StartProgram(*engine_, dir_);
    return !startExit_.has_value();
}

bool GameDriver::StartAtMainMenu() {
    if (!Start())
        return false;
    TapKey(DIK_ESCAPE);
    // TapKey left the key-up in the queue; this turn delivers it and runs one more frame before
    // the state is read.
    Step();
    return State() == game_state::kMainMenu;
}

void GameDriver::SeedRandom(unsigned seed) {
    std::srand(seed);
}

std::optional<int> GameDriver::ExitCode() const {
    if (startExit_)
        return startExit_;
    if (engine_->GetServices().Window().quitPosted)
        return engine_->GetServices().Window().quitCode;
    return std::nullopt;
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (ExitCode())
            return;
        Event event;
        while (events_.Poll(event)) {
            DispatchWindowEvent(*engine_, event);
            // A quit ends the turn at once: later events stay queued, and neither clock nor frame
            // moves on.
            if (engine_->GetServices().Window().quitPosted)
                return;
        }
        // Time passes for an inactive window too; only the frame and its sound are skipped.
        clock_.AdvanceSeconds(frameTime_);
        if (!engine_->GetServices().Window().active ||
            !engine_->GetServices().Window().renderEnabled)
            continue;
        // At the default frame time the pull after this frame asks for 22050 / 30 = 735.
        engine_->RunFrame();
        // The device thread would have pulled one frame's worth of sound meanwhile.
        if (audio_.IsOpen())
            audio_.Pull(static_cast<int>(22050 * frameTime_));
    }
}

// The condition is tested before each turn and once after the last, so one that already holds
// costs no frame, and one met on the turn that quits still counts.
bool GameDriver::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        if (ExitCode())
            return false;
        Step();
    }
    return done();
}

void GameDriver::HoldKey(int code) {
    Push({EventType::KeyDown, ScancodeFromKeyCode(code)});
}

void GameDriver::ReleaseKey(int code) {
    Push({EventType::KeyUp, ScancodeFromKeyCode(code)});
}

void GameDriver::TapKey(int code) {
    HoldKey(code);
    Step();
    ReleaseKey(code);
}

void GameDriver::MoveMouseTo(int x, int y) {
    // Clamping comes first, so the remembered position never leaves the cursor limits and the next
    // relative move starts from the right place. From the initial (310, 270), a move to (320, 350)
    // within the limits sends dx 10, dy 80.
    x = std::clamp(x, kScreenCursorLimits.left, kScreenCursorLimits.right);
    y = std::clamp(y, kScreenCursorLimits.top, kScreenCursorLimits.bottom);
    Event motion{EventType::MouseMotion};
    motion.x = x;
    motion.y = y;
    motion.dx = x - mouseX_;
    motion.dy = y - mouseY_;
    mouseX_ = x;
    mouseY_ = y;
    Push(motion);
}

void GameDriver::HoldButton(int button) {
    Push({EventType::MouseButtonDown, button});
}

void GameDriver::ReleaseButton(int button) {
    Push({EventType::MouseButtonUp, button});
}

// Motion and press reach the window in the same turn, ahead of its frame; the release waits for
// the next Step.
void GameDriver::ClickAt(int x, int y, int button) {
    MoveMouseTo(x, y);
    HoldButton(button);
    Step();
    ReleaseButton(button);
}

void GameDriver::Send(EventType type) {
    Push({type});
}

// Empty when there is no log file to open.
std::string GameDriver::LogText() const {
    std::ifstream in(dir_ + "tavrel.log", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

uint16_t GameDriver::Pixel(int x, int y) const {
    // Off the screen there is nothing to read; a wrong x must not wrap into the next row.
    if (x < 0 || x >= 640 || y < 0 || y >= 480)
        return 0;
    const auto& frame = presenter_.LastFrame();
    const size_t at = static_cast<size_t>(y) * 640 + static_cast<size_t>(x);
    return at < frame.size() ? frame[at] : 0;
}

bool GameDriver::SaveFrame(const std::string& path) const {
    // Before a full frame has been shown there is nothing to encode, and no file is written.
    if (presenter_.LastFrame().size() < 640u * 480u)
        return false;
    return WriteBytes(path, EncodePng(ImageFromRgb565(presenter_.LastFrame(), 640, 480, 640)));
}

}  // namespace tavrel
