// Teleporting: the sparkle plays backwards over the pad, the hero moves to the
// destination, and it plays forwards there. The part keeps living meanwhile.
#include "engine/play/TeleportingState.h"

#include "actors/ActionActor.h"
#include "actors/Player.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "engine/GameEngine.h"
#include "engine/play/ActorPass.h"
#include "engine/touch/TouchRules.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

void TeleportingState::Run() {
    GameEngine& engine = engine_;
    PlayState& play = engine.play_;
    LoadedLevel& level = engine.level_;
    ActionActor* pad = As<ActionActor>(play.currentActor);
    TeleportDest* dest = pad ? FindTeleportDest(*pad, engine) : nullptr;
    if (!dest) {
        engine.RequestExit("TeleportDest is NULL");
        return;
    }
    if (dest->IsFinished()) {
        if (!dest->IsBackward()) {
            // Arrived: play resumes next frame.
            play.currentActor = nullptr;
            engine.m_nGameState = game_state::kPlaying;
            return;
        }
        // Departed: the sparkle goes back to its own place and the hero with it.
        const Rect& r = play.teleportDestRect;
        dest->SetRect(r.left, r.top, r.right, r.bottom);
        dest->Play(0);
        dest->ClearFinished();
        const int targetPart = *ActionActor::GetListEntry(pad->GetTargetPartList(), 0) - 1;
        if (targetPart != level.part)
            engine.StopPartSounds();
        if (engine.services_.IsSoundOn())
            engine.services_.GetSoundEngine()->Play(dest->GetSound1(), 0);
        level.part = targetPart;
        const float x = static_cast<float>(r.left), y = static_cast<float>(r.top);
        Player& hero = *engine.m_pPlayer;
        hero.SetState(PlayerState::Falling);
        hero.SetRect(r.left, r.top, r.left + Player::kWidth, r.top + Player::kHeight);
        hero.SetPosition(x, y);
    }
    Rect back{0, 38, 640, 480};
    if (!engine.media_.BlitOrExit(level.partSurfID[static_cast<size_t>(level.part)], nullptr, &back,
                                  0))
        return;
    if (!ActorPass(engine).Run(1))
        return;
    if (!dest->Update(*engine.services_.GetGraphicsEngine(), *engine.services_.GetSoundEngine(),
                      *engine.services_.GetFrameTimer()))
        engine.RequestExit("TeleportDest Update failed");
}

}  // namespace tavrel
