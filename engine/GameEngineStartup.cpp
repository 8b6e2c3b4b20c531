// Starting the game once the services stand, and releasing it all at the end.
#include <chrono>
#include <cstdlib>

#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace tavrel {

namespace {

// Seconds since 1970 of the clock's calendar time: the wall clock in the game,
// a fixed moment under a test's clock, so a test's run repeats itself.
unsigned SecondsSinceEpoch(const UtcTime& t) {
    using namespace std::chrono;
    const sys_days date =
        year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)};
    // Dividing the days by one second turns them into a count of seconds. For 2 January 1970,
    // 01:01 this gives 86400 + 3600 + 60 = 90060. Seconds within the minute are not added, so two
    // starts in the same minute get the same value.
    return static_cast<unsigned>(date.time_since_epoch() / seconds{1}) + t.hour * 3600u +
           t.minute * 60u;
}

}  // namespace

int GameEngine::Initialize() {
    services_.CreateFrameTimer();
    std::srand(SecondsSinceEpoch(services_.GetClock().Now()));
    return m_pScreens->story.InitIntro();
}

void GameEngine::Shutdown() {
    if (!services_.Window().running)
        return;
    Log& log = *services_.GetLog();
    log.Write("Shutting down the game...\n");
    UnloadLevel();
    services_.KillGfx();
    services_.KillSfx();
    services_.KillInput();
    m_pPlayer.reset();
    log.Write("Exiting game...\n");
    log.Close();
    services_.Window().running = 0;
    OnWindowDestroyed();
}

}  // namespace tavrel
