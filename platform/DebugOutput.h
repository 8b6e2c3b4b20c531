#pragma once

#include <string_view>

namespace tavrel {

// The developer's trace channel, apart from the game log: standard error
// unless a sink is set (tests set one to read what was traced).
void WriteDebugOutput(std::string_view text);

using DebugOutputSink = void (*)(std::string_view text);
// Sends the trace to `sink` (null: standard error again); returns the one before.
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);

}  // namespace tavrel
