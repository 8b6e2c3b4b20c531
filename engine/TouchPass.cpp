// The hero against the objects of the room: every touched object in list order.
#include "engine/GameEngine.h"

namespace tavrel {

void GameEngine::CollidePlayerWithActors() {
    Player& hero = *m_pPlayer;
    m_bOnRope = 0;
    m_bOnLadder = 0;
    m_pCurrentActor = nullptr;
    for (int pos = 0; pos != -1;) {
        Actor* touched = GetNextActorHit(&pos);
        if (!touched)
            break;
        // Each object's rule works on a copy of the hero's position that is
        // written back after its turn; the rules by type come with the objects.
        const float x = hero.GetX(), y = hero.GetY();
        PlacePlayer(x, y);
        ++pos;
    }
}

}  // namespace tavrel
