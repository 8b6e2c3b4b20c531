// Pictures: a BMP, PNG or JPEG file loaded by the graphics engine, drawn,
// then loaded turned and scaled.
#include <algorithm>

#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"

namespace tavrel::fuzz {

namespace {

// Feeds each input to one graphics engine, built on the first call and kept for later ones.
// Picture writes the bytes to a file, loads and draws it, frees it, then loads it again turned and
// scaled. Both ways out go through Finish, which faults if a surface is still held, so no input
// starts with another's pictures. The members stand in order of dependence: log takes clock, and
// gfx takes log and presenter.
struct PictureRig {
    WorkDir work{"picture"};
    ManualClock clock;
    Log log{clock};
    HeadlessPresenter presenter;
    GraphicsEngine gfx{log, presenter};

    PictureRig() {
        if (!log.Open(work / "tavrel.log"))
            Fault("can't open the log");
        gfx.SetProgramDir(work.Path());
        gfx.SetCacheDir(work.Path());
        if (!gfx.Init(1, kScreenWidth, kScreenHeight, 16))
            Fault("can't start the graphics engine");
    }
};

constexpr int kMaxTransformed = 1024;

PictureRig& Rig() {
    static PictureRig rig;
    return rig;
}

Outcome Finish(Outcome& outcome, const std::string& logPath, long from) {
    if (Rig().gfx.GetSurfaceCount() != 0)
        Fault("a picture stayed after its release");
    if (LogKept())
        outcome.log = ReadFrom(logPath, from);
    return outcome;
}

}  // namespace

Outcome Picture(std::span<const uint8_t> bytes) {
    PictureRig& rig = Rig();
    const std::string logPath = rig.work / "tavrel.log";
    if (FileSize(logPath) > (1 << 20))
        rig.log.Open(logPath);
    // Taken after any reopening, since an offset into the old log would not fit the new one.
    const long from = FileSize(logPath);
    WriteInput(rig.work / "in.pic", bytes);

    Outcome outcome;
    GraphicsEngine& gfx = rig.gfx;
    const char* dir = rig.work.Path().c_str();
    SurfID id = gfx.LoadSurface(dir, "in.pic");
    if (id >= 0) {
        outcome.loaded = true;
        // Drawn at its own size, keyed, and squeezed a little.
        const int w = gfx.GetSurfaceWidth(id), h = gfx.GetSurfaceHeight(id);
        const Rect own{0, 0, std::min(w, 64), std::min(h, 64)};
        // The added 1 keeps the target from being empty: a width of 64 gives 33, and a width of 1
        // still gives 1.
        const Rect squeezed{0, 0, std::min(w, 64) / 2 + 1, std::min(h, 64) / 2 + 1};
        gfx.UseColorKey(id, kTopLeftColor);
        gfx.BlitToBack(id, &own, &own, 1);
        gfx.BlitToBack(id, &own, &squeezed, 0);
        // Freed before the size check, because the early return also has Finish count the
        // surfaces.
        gfx.FreeSurface(id);
        // The game turns and scales only sprites.
        if (w > kMaxTransformed || h > kMaxTransformed)
            return Finish(outcome, logPath, from);
        SurfID turned = gfx.LoadSurfaceRotated(dir, "in.pic", 90);
        gfx.FreeSurface(turned);
        SurfID scaled = gfx.LoadSurfaceScaled(dir, "in.pic", 24);
        gfx.FreeSurface(scaled);
    }
    return Finish(outcome, logPath, from);
}

}  // namespace tavrel::fuzz
