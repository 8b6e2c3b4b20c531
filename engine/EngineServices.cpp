// Creating the services in their fixed order, and releasing them at the end.
#include "engine/EngineServices.h"

#include "platform/CacheDir.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/EventSource.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

// The struct holds references, so copying it copies no backend: the clock, presenter, audio,
// events and error box must outlive this object.
EngineServices::EngineServices(const GameBackends& backends) : backends_(backends) {}

// Defaulted here because the unique_ptr members need complete types, which the header only
// forward-declares. It removes no cache directory; KillGfx and KillSfx do that.
EngineServices::~EngineServices() = default;

void EngineServices::SetWindow() {
    // Until this is set, CreateGfx and CreateInput return 0 and CreateSfx returns -1, so it has to
    // come before them.
    window_.running = 1;
}

int EngineServices::InitLog() {
    m_pLog = std::make_unique<Log>(backends_.clock);
    // The directory is joined to the name as it stands, so it must be empty or end in a slash:
    // "game/" gives "game/tavrel.log", but "game" would give "gametavrel.log". The log object
    // stays even when opening fails.
    return m_pLog->Open(m_szProgramDir + "tavrel.log") ? 1 : 0;
}

int EngineServices::ShowError(std::string_view text) {
    backends_.errorBox.Show("Error", text);
    return 1;
}

void EngineServices::AcquireInput() {
    if (m_pInputEngine)
        m_pInputEngine->Acquire();
}

void EngineServices::UnacquireInput() {
    if (m_pInputEngine)
        m_pInputEngine->Unacquire();
}

void EngineServices::Sleep(unsigned milliseconds) {
    backends_.clock.Sleep(milliseconds);
}

int EngineServices::CreateGfx() {
    if (!window_.running)
        return 0;
    // InitLog has to run first: this step and the input and sound ones write through m_pLog
    // without a null test.
    m_pLog->Write("Creating GFX...\n");
    // Stored before Init runs, so after a later failure KillGfx still finds the engine and
    // releases it.
    m_pGraphicsEngine = std::make_unique<GraphicsEngine>(*m_pLog, backends_.presenter);
    m_pLog->Write("Initializing GFX...\n");
    if (!m_pGraphicsEngine->Init(window_.fullscreen, 640, 480, 16)) {
        m_pLog->Write("GFX init failed.\n");
        return 0;
    }
    m_pGraphicsEngine->SetTextColor(0xFFFFFF);
    const std::string cacheDir = m_szProgramDir + "cache1/";
    if (!cache_dir::Create(cacheDir))
        return 0;
    m_pGraphicsEngine->SetProgramDir(m_szProgramDir);
    m_pGraphicsEngine->SetCacheDir(cacheDir);
    if (m_pGraphicsEngine->OpenPack(m_szProgramDir + "g.pk"))
        return 1;
    m_pLog->Write("Can't open 'g.pk'.\n");
    return 0;
}

int EngineServices::CreateInput() {
    if (!window_.running)
        return 0;
    m_pLog->Write("Creating Input...\n");
    m_pInputEngine = std::make_unique<InputEngine>();
    m_pLog->Write("Initializing Input...\n");
    if (!m_pInputEngine->Init(backends_.events)) {
        m_pLog->Write("Input init failed.\n");
        return 0;
    }
    // Either device may be missing without ending the start.
    m_pInputEngine->CreateDevice(1);
    m_pInputEngine->CreateDevice(0);
    return 1;
}

int EngineServices::CreateSfx() {
    if (!window_.running)
        return -1;
    m_pLog->Write("Creating SFX...\n");
    m_pSoundEngine = std::make_unique<SoundEngine>(*m_pLog, backends_.audio);
    m_pLog->Write("Initializing SFX...\n");
    if (!m_pSoundEngine->Init(2, 22050, 16)) {
        m_pLog->Write("Can't initialize SFX... disabling sound.\n");
        // The flag starts at 1, so this line is what turns sound off. The engine object stays:
        // GetSoundEngine is non-null while IsSoundOn is 0.
        m_bSoundOn = 0;
        return 0;
    }
    // Without its cache or pack, sound stays on: the first sound load then fails the start.
    const std::string cacheDir = m_szProgramDir + "cache2/";
    if (!cache_dir::Create(cacheDir))
        return 0;
    m_pSoundEngine->SetProgramDir(m_szProgramDir);
    m_pSoundEngine->SetCacheDir(cacheDir);
    if (m_pSoundEngine->OpenPack(m_szProgramDir + "s.pk")) {
        m_bSoundOn = 1;
        return 1;
    }
    m_pLog->Write("Can't open 's.pk'.\n");
    return 0;
}

void EngineServices::CreateFrameTimer() {
    // A second call destroys the earlier timer, so a pointer taken from GetFrameTimer before it
    // must not be kept.
    m_pFrameTimer = std::make_unique<FrameTimer>(backends_.clock);
    m_pFrameTimer->Start(30.0f);
}

void EngineServices::KillGfx() {
    // A repeated call, or one without CreateGfx before it, ends here and touches neither log nor
    // cache.
    if (!m_pGraphicsEngine)
        return;
    m_pLog->Write("Killing GFX...\n");
    m_pGraphicsEngine->ClosePack();
    m_pLog->Write("Killing all surfaces...\n");
    m_pGraphicsEngine->KillAllSurfaces();
    m_pLog->Write("Releasing all gfx objects...\n");
    m_pGraphicsEngine->ReleaseAll();
    m_pGraphicsEngine.reset();
    // Comes last, once the pack is closed and the engine that was given this directory is gone.
    cache_dir::Remove(m_szProgramDir + "cache1/");
}

void EngineServices::KillSfx() {
    if (!m_pSoundEngine)
        return;
    m_pLog->Write("Killing SFX...\n");
    m_pSoundEngine->ClosePack();
    m_pLog->Write("Killing all sounds...\n");
    m_pSoundEngine->KillAllSounds();
    m_pLog->Write("Releasing all sfx objects...\n");
    m_pSoundEngine->ReleaseAll();
    m_pSoundEngine.reset();
    cache_dir::Remove(m_szProgramDir + "cache2/");
}

void EngineServices::KillInput() {
    if (!m_pInputEngine)
        return;
    m_pLog->Write("Killing Input...\n");
    m_pInputEngine->Release();
    m_pInputEngine.reset();
}

}  // namespace tavrel
