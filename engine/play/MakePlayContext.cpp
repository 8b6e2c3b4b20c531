/*
 * Bundles the engine's hero, play state, level data, sound setting and collision object into one
 * PlayContext for the per-type rules; m_pPlayer is dereferenced, so the hero must exist before the
 * call.
 */
#include "engine/play/MakePlayContext.h"

#include "engine/GameEngine.h"

namespace tavrel {

PlayContext MakePlayContext(GameEngine& engine) {
    return PlayContext{.engine = engine,
                       .hero = *engine.m_pPlayer,
                       .state = engine.play_,
                       .level = engine.level_.number,
                       .part = engine.level_.part,
                       .soundOn = engine.services_.IsSoundOn(),
                       .levelBounds = engine.level_.bounds,
                       .selectSound = engine.shared_.selectSound,
                       .collision = engine.GetCollision()};
}

}  // namespace tavrel
