#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "actors/ActionActor.h"
#include "objects/common/ExplosionSheet.h"
#include "objects/machines/GunRecoil.h"

namespace tavrel {

// What the three switch cubes share: the one sheet with the switch cells and
// the ball, a gun sheet, an explosion sheet, and sounds at the hero's distance.
class SwitchCube : public ActionActor {
  public:
    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;

  protected:
    static constexpr std::string_view kSheet = "l5_switchcube.png";

    // With reload 0 the sheet, its name and `place`; then for both reload values
    // the keys, the extra pictures (in `extras_` order) and the sounds.
    int SetUpCube(GraphicsEngine* gfx, SoundEngine* sfx, int reload,
                  std::initializer_list<std::string_view> extras, bool explosionSound);
    int DrawSwitch(GraphicsEngine& gfx, int set, int x, int y) const;
    int DrawBall(GraphicsEngine& gfx, int x, int y) const;
    // The blast's current cell with its top left at x, y.
    static int DrawExplosion(GraphicsEngine& gfx, const ExplosionSheet& blast, SurfID sheet, int x,
                             int y);
    // A requested sound, played once at the listener's volume and cleared; out
    // of earshot it is only stopped.
    void PlayAtListener(SoundEngine& sfx, int& request, int sound);

    std::array<SurfID, 3> extras_{-1, -1, -1};
    int explosionSound_ = -1;
    int explosionRequest_ = 0;
};

}  // namespace tavrel
