// The game's entry: finds the program directory and starts the log.
#include <cstdio>

#include "platform/Log.h"
#include "platform/ProgramDir.h"
#include "platform/sdl/SdlClock.h"

int main() {
    const auto dir = tavrel::ProgramDirectory();
    if (!dir) return -1;
    tavrel::SdlClock clock;
    tavrel::Log log(clock);
    if (!log.Open(*dir + "tavrel.log")) return 0;
    log.Write("Tavrel started.\n");
    std::printf("Tavrel: the engine is not in place yet; see %stavrel.log\n", dir->c_str());
    return 0;
}
