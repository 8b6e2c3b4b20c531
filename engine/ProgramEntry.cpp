/*
 * Starts the program, then feeds it events and frames until a quit is posted. StartProgram must
 * return nullopt before RunMessageLoop has frames to run, because it raises the two window flags
 * the loop tests. The loop hands each event to DispatchWindowEvent, which changes the active flag
 * or passes input to the engine.
 */
#include "engine/ProgramEntry.h"

#include "engine/GameEngine.h"
#include "platform/EventSource.h"

namespace tavrel {

std::optional<int> StartProgram(GameEngine& engine, const std::optional<std::string>& programDir) {
    EngineServices& services = engine.GetServices();
    services.SetWindow();
    services.Window().fullscreen = 1;
    if (!programDir)
        return -1;
    services.SetProgramDir(*programDir);
    if (!services.InitLog())
        return 0;
    if (!services.CreateGfx()) {
        services.ShowError("Graphics Engine initialization failed.");
        return 0;
    }
    if (!services.CreateInput()) {
        services.ShowError("Input Engine initialization failed.");
        return 0;
    }
    // 0 goes on: a silent game, or one whose first sound will fail below.
    if (services.CreateSfx() == -1) {
        services.ShowError("Sound Engine initialization failed.");
        return 0;
    }
    if (!engine.Initialize()) {
        services.ShowError("Game initialization failed.");
        return 0;
    }
    // Set last, so a start that fails earlier leaves the function without raising them.
    services.Window().active = 1;
    services.Window().renderEnabled = 1;
    return std::nullopt;
}

void DispatchWindowEvent(GameEngine& engine, const Event& event) {
    EngineServices& services = engine.GetServices();
    switch (event.type) {
        case EventType::Quit:
            engine.OnWindowDestroyed();
            break;
        case EventType::Minimized:
        case EventType::FocusLost:
            services.Window().active = 0;
            services.UnacquireInput();
            break;
        case EventType::Restored:
        case EventType::FocusGained:
            services.Window().active = 1;
            services.AcquireInput();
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
    // Held by reference, so flag changes made by an event or a frame are seen on the next test.
    const EngineServices::WindowFlags& window = engine.GetServices().Window();
    for (;;) {
        if (events.Peek()) {
            Event event;
            // Poll may still yield nothing after Peek; the turn then falls through to the quit
            // test.
            if (events.Poll(event))
                DispatchWindowEvent(engine, event);
        } else if (window.active && window.renderEnabled) {
            engine.RunFrame();
        } else {
            events.Wait();
        }
        // Tested after each turn, whichever branch ran, so a quit posted by an event ends the loop
        // before another frame.
        if (window.quitPosted)
            return window.quitCode;
    }
}

}  // namespace tavrel
