// The game's entry: the SDL window, sound, events and error box under the
// engine, the start-up in its fixed order, then the message loop.
#include "engine/GameEngine.h"
#include "engine/ProgramEntry.h"
#include "platform/ProgramDir.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlErrorBox.h"
#include "platform/sdl/SdlEventSource.h"
#include "platform/sdl/SdlPresenter.h"

int main() {
    tavrel::SdlClock clock;
    tavrel::SdlPresenter presenter;
    tavrel::SdlAudioDevice audio;
    tavrel::SdlEventSource events;
    tavrel::SdlErrorBox errorBox;
    tavrel::GameEngine engine({clock, presenter, audio, events, errorBox});
    if (const auto exitCode = tavrel::StartProgram(engine, tavrel::ProgramDirectory()))
        return *exitCode;
    return tavrel::RunMessageLoop(engine, events);
}
