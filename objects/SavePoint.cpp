/*
 * Marks the actor as a save point and turns menu selection 0 into the save screen action.
 */
#include "objects/SavePoint.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"

namespace tavrel {

SavePoint::SavePoint() {
    type_ = ActorType::SavePoint;
}

int SavePoint::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenSaveScreen : MenuAction::None;
}

}  // namespace tavrel
