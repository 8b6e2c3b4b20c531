// The hero in the playing state: his making and placing, the head bump, and
// the state's dispatch between the action menu and the play frame.
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace ps = PlayerState;

}  // namespace

void GameEngine::PlacePlayer(float x, float y) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    m_pPlayer->SetPosition(x, y);
}

int GameEngine::CreatePlayer(int left, int top) {
    if (!m_pPlayer)
        m_pPlayer = std::make_unique<Player>();
    m_pPlayer->SetSoundEnabled(services_.IsSoundOn());
    m_pPlayer->SetLevel(level_.number);
    m_pPlayer->SetLevelPart(level_.part + 1);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    return m_pPlayer->SetUp(services_.GetGraphicsEngine(), services_.GetSoundEngine());
}

void GameEngine::InGame() {
    services_.GetInputEngine()->Poll();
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

void GameEngine::HeadBump() {
    play_.headBumpTimer += 5.0f * services_.GetFrameTimer()->GetFrameTime();
    if (play_.headBumpTimer > 3.0f) {
        m_pPlayer->SetState(ps::Falling);
        play_.headBumpTimer = 0.0f;
    }
}

}  // namespace tavrel
