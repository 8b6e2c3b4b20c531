/*
 * Routes trace text to one process-wide sink, or to stderr without one; returning the previous
 * sink lets a caller restore it.
 */
#include "platform/DebugOutput.h"

#include <cstdio>

namespace tavrel {
namespace {
DebugOutputSink g_sink = nullptr;
}

void WriteDebugOutput(std::string_view text) {
    if (g_sink) {
        g_sink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink) {
    DebugOutputSink old = g_sink;
    g_sink = sink;
    return old;
}

}  // namespace tavrel
