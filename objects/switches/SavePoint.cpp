/*
 * Answers selection 0 with the save-screen action and other selections, negative ones included,
 * with none.
 */
#include "objects/switches/SavePoint.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"

namespace tavrel {

SavePoint::SavePoint() {
    SetIdentity(kId);
}

int SavePoint::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenSaveScreen : MenuAction::None;
}

}  // namespace tavrel
