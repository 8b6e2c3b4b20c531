/*
 * Loads, draws and releases what the switch cubes have in common. A cube calls SetUpCube first,
 * which fills the surface and sound ids that the drawing and sound helpers then use; Release gives
 * the extra pictures and the explosion sound back before the base class releases its own part.
 */
#include "objects/switches/SwitchCube.h"

#include "objects/common/DistanceSound.h"
#include "objects/common/ObjectSetUp.h"
#include "objects/switches/CubeTrack.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace sheet = cube_sheet;

void SwitchCube::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    if (gfx)
        for (SurfID& id : extras_)
            if (id != -1)
                gfx->FreeSurface(id);
    if (sfx && soundEnabled_ && explosionSound_ != -1)
        sfx->ReleaseSound(explosionSound_);
    ActionActor::Release(gfx, sfx);
}

int SwitchCube::SetUpCube(GraphicsEngine* gfx, SoundEngine* sfx, int reload,
                          std::initializer_list<std::string_view> extras, bool explosionSound) {
    // Without graphics a reload counts as done, while a first set-up fails.
    if (!gfx)
        return reload;
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, kSheet))
            return 0;
    }
    if (!KeyAfterRead(0, gfx))
        return 0;
    size_t i = 0;
    for (std::string_view name : extras) {
        // Ids already held are kept, so a repeated set-up loads only what is still -1. The index
        // is not checked: extras may name at most three pictures, the size of extras_.
        if (extras_[i] == -1)
            extras_[i] = LoadKeyedPicture(*gfx, name);
        if (extras_[i++] == -1)
            return 0;
    }
    // With sound off or no engine the ids stay as they are and the set-up still succeeds;
    // otherwise one sound that does not load fails it.
    if (soundEnabled_ && sfx) {
        if (sound1_ == -1)
            sound1_ = sfx->LoadSound("explode.wav");
        if (sound2_ == -1)
            sound2_ = sfx->LoadSound("dblclick2.wav");
        if (explosionSound && explosionSound_ == -1)
            explosionSound_ = sfx->LoadSound("explosion1.wav");
        if (sound1_ == -1 || sound2_ == -1 || (explosionSound && explosionSound_ == -1))
            return 0;
    }
    return 1;
}

int SwitchCube::DrawSwitch(GraphicsEngine& gfx, int set, int x, int y) const {
    const Rect source = set ? sheet::kSet : sheet::kOpen;
    Rect dest{x, y, x + 31, y + 36};
    return gfx.BlitToBack(surface_, &source, &dest, 1);
}

int SwitchCube::DrawBall(GraphicsEngine& gfx, int x, int y) const {
    Rect dest{x, y, x + sheet::kBallSize, y + sheet::kBallSize};
    return gfx.BlitToBack(surface_, &sheet::kBall, &dest, 1);
}

int SwitchCube::DrawExplosion(GraphicsEngine& gfx, const ExplosionSheet& blast, SurfID sheet, int x,
                              int y) {
    constexpr int c = ExplosionSheet::kCell;
    return blast.Draw(gfx, sheet, {x, y, x + c, y + c});
}

void SwitchCube::PlayAtListener(SoundEngine& sfx, int& request, int sound) {
    PlayRequestedByDistance(sfx, *this, sound, request, kOneShotNoRewind);
}

}  // namespace tavrel
