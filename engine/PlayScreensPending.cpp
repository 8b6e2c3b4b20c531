// What play hands over to screens still to come: the action menu and the
// inventory. Until they arrive the play frame goes on as if each had opened
// and closed at once.
#include "engine/GameEngine.h"

namespace tavrel {

int GameEngine::InitActionMenu() {
    m_pPlayer->SetState(PlayerState::Idle);
    return 1;
}
int GameEngine::InitInventory() {
    return 1;
}

}  // namespace tavrel
