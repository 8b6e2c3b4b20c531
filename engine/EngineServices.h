#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavrel {

class AudioDevice;
class Clock;
class ErrorBox;
class EventSource;
class FrameTimer;
class GraphicsEngine;
class InputEngine;
class Log;
class Presenter;
class SoundEngine;

// The machine the engine runs on: SDL in the game, headless in the tests.
struct GameBackends {
    Clock& clock;
    Presenter& presenter;
    AudioDevice& audio;
    EventSource& events;
    ErrorBox& errorBox;
};

// What the game runs on, made in the start-up's fixed order and released at
// the end: the window's flags, the log, the graphics, input and sound engines
// and the frame timer. Operations return 1 on success and 0 on failure.
class EngineServices {
  public:
    explicit EngineServices(const GameBackends& backends);
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;
    ~EngineServices();

    // Platform binding.
    void SetWindow();
    void SetProgramDir(std::string_view directory) { m_szProgramDir = directory; }
    const std::string& GetProgramDir() const { return m_szProgramDir; }
    int InitLog();
    int ShowError(std::string_view text);
    void AcquireInput();
    void UnacquireInput();
    void Sleep(unsigned milliseconds);
    // The window's state as the program's loop sees it: whether it is shown
    // full screen, active and drawn, and the quit posted when it closed.
    struct WindowFlags {
        int fullscreen = 0;
        int active = 0;
        int renderEnabled = 0;
        int running = 0;
        bool quitPosted = false;
        int quitCode = 0;
    };
    WindowFlags& Window() { return window_; }

    // Start-up and shut-down, which the program and the engine call in a fixed order.
    int CreateGfx();
    int CreateInput();
    // 1 sound on, 0 go on without sound or without its pack, -1 fatal.
    int CreateSfx();
    // The frame timer, running at the menus' 30 frames a second.
    void CreateFrameTimer();
    void KillGfx();
    void KillSfx();
    void KillInput();

    GraphicsEngine* GetGraphicsEngine() { return m_pGraphicsEngine.get(); }
    SoundEngine* GetSoundEngine() { return m_pSoundEngine.get(); }
    InputEngine* GetInputEngine() { return m_pInputEngine.get(); }
    FrameTimer* GetFrameTimer() { return m_pFrameTimer.get(); }
    Log* GetLog() { return m_pLog.get(); }
    Clock& GetClock() { return backends_.clock; }
    int IsSoundOn() const { return m_bSoundOn; }

  private:
    GameBackends backends_;

    std::string m_szProgramDir;
    WindowFlags window_;

    std::unique_ptr<GraphicsEngine> m_pGraphicsEngine;
    std::unique_ptr<InputEngine> m_pInputEngine;
    std::unique_ptr<SoundEngine> m_pSoundEngine;
    std::unique_ptr<Log> m_pLog;
    std::unique_ptr<FrameTimer> m_pFrameTimer;

    int m_bSoundOn = 1;
};

}  // namespace tavrel
