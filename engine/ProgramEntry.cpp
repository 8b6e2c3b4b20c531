#include "engine/ProgramEntry.h"

#include "engine/GameEngine.h"
#include "platform/EventSource.h"

namespace tavrel {

std::optional<int> StartProgram(GameEngine& engine, const std::optional<std::string>& programDir) {
    engine.SetWindow();
    engine.Window().fullscreen = 1;
    if (!programDir)
        return -1;
    engine.SetProgramDir(*programDir);
    if (!engine.InitLog())
        return 0;
    if (!engine.CreateGfx()) {
        engine.ShowError("Graphics Engine initialization failed.");
        return 0;
    }
    if (!engine.CreateInput()) {
        engine.ShowError("Input Engine initialization failed.");
        return 0;
    }
    // 0 goes on: a silent game, or one whose first sound will fail below.
    if (engine.CreateSfx() == -1) {
        engine.ShowError("Sound Engine initialization failed.");
        return 0;
    }
    if (!engine.Initialize()) {
        engine.ShowError("Game initialization failed.");
        return 0;
    }
    engine.Window().active = 1;
    engine.Window().renderEnabled = 1;
    return std::nullopt;
}

void DispatchWindowEvent(GameEngine& engine, const Event& event) {
    switch (event.type) {
        case EventType::Quit:
            engine.OnWindowDestroyed();
            break;
        case EventType::Minimized:
        case EventType::FocusLost:
            engine.Window().active = 0;
            engine.UnacquireInput();
            break;
        case EventType::Restored:
        case EventType::FocusGained:
            engine.Window().active = 1;
            engine.AcquireInput();
            break;
        case EventType::KeyDown:
        case EventType::KeyUp:
        case EventType::MouseMotion:
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
            engine.OnInputEvent(event);
            break;
    }
}

int RunMessageLoop(GameEngine& engine, EventSource& events) {
    for (;;) {
        if (events.Peek()) {
            Event event;
            if (events.Poll(event))
                DispatchWindowEvent(engine, event);
        } else if (engine.Window().active && engine.Window().renderEnabled) {
            engine.RunFrame();
        } else {
            events.Wait();
        }
        if (engine.Window().quitPosted)
            return engine.Window().quitCode;
    }
}

}  // namespace tavrel
