#include "engine/play/PlayState.h"

namespace tavrel {

void PlayState::ResetForLevel() {
    onRope = 0;
    onLadder = 0;
    fallDistance = 0.0f;
    headBumpTimer = 0.0f;
    orderLockTimer = 0.0f;
    onPlatform = 0;
    platform = nullptr;
    devKeysHeld = 0;
    devKeyH = 0;
    devKeyL = 0;
    noFallDamage = 0;
    solvePuzzle = 0;
    doorPass = 0;
    keepEnergy = 0;
}

}  // namespace tavrel
