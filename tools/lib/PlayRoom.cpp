#include "tools/lib/PlayRoom.h"

#include "platform/GraphicsEngine.h"

namespace tavrel {

bool PlayRoom::Enter(GameEngine& e, RoomSpec room) {
    e.level_.number = room.level;
    e.level_.partCount = 1;
    e.level_.part = 0;
    e.level_.partSurfID[0] = e.GetGraphicsEngine()->LoadSurface(nullptr, room.background);
    if (e.level_.partSurfID[0] < 0)
        return false;
    e.level_.walls[0].Clear();
    for (const Rect& w : room.walls)
        e.level_.walls[0].AddNode(std::make_unique<Rect>(w));
    e.level_.actors[0].Clear();
    for (auto& a : room.actors) {
        a->SetLevel(room.level);
        a->SetLevelPart(1);
        e.level_.actors[0].AddNode(std::move(a));
    }
    if (!e.CreatePlayer(room.heroLeft, room.heroTop))
        return false;
    e.m_pPlayer->SetState(room.heroState);
    e.m_pPlayer->SetEnergy(100.0f);
    e.play_.currentActor = nullptr;
    e.play_.lastTouchSwitch = nullptr;  // it was one of the actors just freed
    // As a level load would; a ride of the room before must not freeze him either.
    e.ResetPlayState();
    e.play_.specialAction = 0;
    e.play_.entering = room.entering ? 1 : 0;
    e.play_.enteringReverse = 0;
    e.play_.enteringFrame = 0.0f;
    e.play_.enteringDelay = room.entering ? 2.0f : 0.0f;
    e.m_nGameState = game_state::kPlaying;
    return true;
}

}  // namespace tavrel
