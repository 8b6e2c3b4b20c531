#include "engine/play/PlayingState.h"

#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/play/ActionMenuStep.h"
#include "engine/play/PlayFrame.h"
#include "platform/InputEngine.h"

namespace tavrel {

void PlayingState::Run() {
    GameEngine& engine = engine_;
    engine.services_.GetInputEngine()->Poll();
    // Until a level has made the hero there is nothing to play.
    if (!engine.m_pPlayer)
        return;
    if (engine.m_pPlayer->GetState() == PlayerState::ActionMenu) {
        if (!ActionMenuStep(engine).Run())
            engine.RequestExit("InitActionMenu failed");
        engine.StopPartSounds();
    } else if (!PlayFrame(engine).Run()) {
        engine.RequestExit("InPlaying failed");
    }
}

}  // namespace tavrel
