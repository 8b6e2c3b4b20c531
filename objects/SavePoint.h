#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// Where the game is saved: the first entry of its menu opens the save screen.
class SavePoint : public ActionActor {
  public:
    SavePoint();

    int GetMenuAction() override;
};

}  // namespace tavrel
