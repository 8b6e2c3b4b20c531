// The per-level set-ups: what a level builds in code after its file is read
// (puzzle windows, machines, lamps and the like) and its ambient sounds.
#include "engine/GameEngine.h"

#include <array>

namespace tavrel {

GameEngine::LevelSetUp GameEngine::SetUpFor(int level) {
    // Indexed by level number; the levels without a set-up keep a null entry.
    static constexpr std::array<LevelSetUp, 26> kSetUps{};
    if (level < 0 || level >= static_cast<int>(kSetUps.size()))
        return nullptr;
    return kSetUps[level];
}

}  // namespace tavrel
