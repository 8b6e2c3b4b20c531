#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// Where the game is saved: the first entry of its menu opens the save screen.
class SavePoint : public ActionActor {
  public:
    static constexpr ActorId<SavePoint> kId{ActorType::SavePoint};

    SavePoint();

    int GetMenuAction() override;
};

}  // namespace tavrel
