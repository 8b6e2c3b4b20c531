// The hero in the playing state: his making.
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

// Makes the hero on the first call and reuses him later, placing him by his top left corner;
// level_.part counts from 0, so part 0 is passed on as 1.
int GameEngine::CreatePlayer(int left, int top) {
    if (!m_pPlayer)
        m_pPlayer = std::make_unique<Player>();
    m_pPlayer->SetSoundEnabled(services_.IsSoundOn());
    m_pPlayer->SetLevel(level_.number);
    m_pPlayer->SetLevelPart(level_.part + 1);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    return m_pPlayer->SetUp(services_.GetGraphicsEngine(), services_.GetSoundEngine());
}

}  // namespace tavrel
