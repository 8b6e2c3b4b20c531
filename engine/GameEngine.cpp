#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"

#include <cstdio>

#include "actors/ActionMenu.h"
#include "platform/ErrorBox.h"
#include "platform/EventSource.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

GameEngine::GameEngine(const GameBackends& backends)
    : backends_(backends), m_pScreens(std::make_unique<Screens>(*this)) {}

GameEngine::~GameEngine() = default;

void GameEngine::SetWindow() {
    window_.running = 1;
}

int GameEngine::InitLog() {
    m_pLog = std::make_unique<Log>(backends_.clock);
    return m_pLog->Open(m_szProgramDir + "tavrel.log") ? 1 : 0;
}

int GameEngine::ShowError(std::string_view text) {
    backends_.errorBox.Show("Error", text);
    return 1;
}

void GameEngine::AcquireInput() {
    if (m_pInputEngine)
        m_pInputEngine->Acquire();
}

void GameEngine::UnacquireInput() {
    if (m_pInputEngine)
        m_pInputEngine->Unacquire();
}

void GameEngine::RequestExit(std::string_view text, std::source_location where) {
    std::string file = where.file_name();
    if (const auto slash = file.rfind('/'); slash != std::string::npos)
        file.erase(0, slash + 1);
    if (m_pLog) {
        m_pLog->Write(">Requesting exit: " + std::string(text) + ". FILE: " + file +
                      ", LINE: " + std::to_string(where.line()) + ".\n");
    }
    m_bExitRequested = 1;
}

void GameEngine::OnWindowDestroyed() {
    Shutdown();
    window_.quitPosted = true;
    window_.quitCode = 0;
}

void GameEngine::OnInputEvent(const Event& event) {
    if (m_pInputEngine)
        m_pInputEngine->HandleEvent(event);
}

void GameEngine::Sleep(unsigned milliseconds) {
    backends_.clock.Sleep(milliseconds);
}

}  // namespace tavrel
