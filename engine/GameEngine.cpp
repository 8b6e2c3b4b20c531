/*
 * Builds the engine around its services and screens, hands input events on, and turns a failure
 * into a logged exit request, which only sets a flag, so the requesting code runs on.
 */
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"

#include <cstdio>

#include "actors/ActionMenu.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

GameEngine::GameEngine(const GameBackends& backends)
    : services_(backends), m_pScreens(std::make_unique<Screens>(*this)) {}

GameEngine::~GameEngine() = default;

void GameEngine::RequestExit(std::string_view text, std::source_location where) {
    std::string file = where.file_name();
    // Keeps what follows the last slash: "src/engine/A.cpp" is logged as "A.cpp", and a name
    // without a slash stays whole.
    if (const auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    if (Log* log = services_.GetLog()) {
        log->Write(">Requesting exit: " + std::string(text) + ". FILE: " + file +
                   ", LINE: " + std::to_string(where.line()) + ".\n");
    }
    m_bExitRequested = 1;
}

void GameEngine::OnWindowDestroyed() {
    Shutdown();
    services_.Window().quitPosted = true;
    services_.Window().quitCode = 0;
}

void GameEngine::OnInputEvent(const Event& event) {
    if (InputEngine* input = services_.GetInputEngine())
        input->HandleEvent(event);
}

}  // namespace tavrel
