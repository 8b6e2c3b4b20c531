// Teleporting: the sparkle plays backwards over the pad, the hero moves to the
// destination, and it plays forwards there. The part keeps living meanwhile.
#include <string>

#include "actors/ActionActor.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "engine/GameEngine.h"
#include "engine/TeleportPadCheck.h"
#include "engine/touch/TouchRules.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

void GameEngine::InTeleporting() {
    ActionActor* pad = As<ActionActor>(play_.currentActor);
    TeleportDest* dest = pad ? FindTeleportDest(*pad, *this) : nullptr;
    if (!dest) {
        RequestExit("TeleportDest is NULL");
        return;
    }
    if (dest->IsFinished()) {
        if (!dest->IsBackward()) {
            // Arrived: play resumes next frame.
            play_.currentActor = nullptr;
            m_nGameState = game_state::kPlaying;
            return;
        }
        // Departed: the sparkle goes back to its own place and the hero with it.
        const Rect& r = play_.teleportDestRect;
        dest->SetRect(r.left, r.top, r.right, r.bottom);
        dest->Play(0);
        dest->ClearFinished();
        const int targetPart = *ActionActor::GetListEntry(pad->GetTargetPartList(), 0) - 1;
        if (targetPart != level_.part)
            StopPartSounds();
        if (services_.IsSoundOn())
            services_.GetSoundEngine()->Play(dest->GetSound1(), 0);
        level_.part = targetPart;
        const float x = static_cast<float>(r.left), y = static_cast<float>(r.top);
        Player& hero = *m_pPlayer;
        hero.SetState(PlayerState::Falling);
        hero.SetRect(r.left, r.top, r.left + Player::kWidth, r.top + Player::kHeight);
        hero.SetPosition(x, y);
    }
    Rect back{0, 38, 640, 480};
    if (!media_.BlitOrExit(level_.partSurfID[static_cast<size_t>(level_.part)], nullptr, &back, 0))
        return;
    if (!RunActorPass(1))
        return;
    if (!dest->Update(*services_.GetGraphicsEngine(), *services_.GetSoundEngine(),
                      *services_.GetFrameTimer()))
        RequestExit("TeleportDest Update failed");
}

// The file's pads are checked before play (a loaded game's as it was read).
int GameEngine::CheckTeleportPads() {
    const std::string fault = TeleportPadFault(std::span<const NodeList<Actor>>(level_.actors)
                                                   .first(static_cast<size_t>(level_.partCount)));
    return fault.empty() ? 1 : LevelLoadFailed(fault);
}

}  // namespace tavrel
