#pragma once

#include <optional>
#include <string>

namespace tavrel {

class EventSource;
class GameEngine;
struct Event;

// The program's start: binds the engine, sets the program directory and starts
// the log, graphics, input, sound and the game in that order, with a warning
// box for each failure. None when the game runs; otherwise the exit code
// (-1 without a program directory, else 0).
std::optional<int> StartProgram(GameEngine& engine, const std::optional<std::string>& programDir);

// The window's handling of one message: window changes go to the engine's
// flags, keys and mouse to its input engine, a close from outside to the
// shut-down.
void DispatchWindowEvent(GameEngine& engine, const Event& event);

// Drains waiting events one per turn; runs a frame only when none waits and
// the engine is active and render-enabled; otherwise waits. Returns the quit code.
int RunMessageLoop(GameEngine& engine, EventSource& events);

}  // namespace tavrel
