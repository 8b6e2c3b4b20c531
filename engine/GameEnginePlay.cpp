// The hero in the playing state: his making, and the state's dispatch
// between the action menu and the play frame.
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace ps = PlayerState;

}  // namespace

int GameEngine::CreatePlayer(int left, int top) {
    if (!m_pPlayer)
        m_pPlayer = std::make_unique<Player>();
    m_pPlayer->SetSoundEnabled(m_bSoundOn);
    m_pPlayer->SetLevel(level_.number);
    m_pPlayer->SetLevelPart(level_.part + 1);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    return m_pPlayer->SetUp(m_pGraphicsEngine.get(), m_pSoundEngine.get());
}

void GameEngine::InGame() {
    m_pInputEngine->Poll();
    // Until a level has made the hero there is nothing to play.
    if (!m_pPlayer)
        return;
    if (m_pPlayer->GetState() == ps::ActionMenu) {
        if (!InitActionMenu())
            RequestExit("InitActionMenu failed");
        StopPartSounds();
    } else if (!InPlaying()) {
        RequestExit("InPlaying failed");
    }
}

}  // namespace tavrel
