/*
 * Starts and stops the display and keeps the pack and directories that pictures come from. Init
 * opens the presenter, then the font, then sizes the three buffers, and only then marks the engine
 * initialized; ReleaseAll undoes this and, called again, just returns 1. The pack is opened and
 * closed separately, so ReleaseAll leaves it as it is.
 */
#include "platform/GraphicsEngine.h"

#include <string>

#include "platform/CacheDir.h"
#include "platform/Log.h"
#include "platform/Presenter.h"
#include "platform/TextRenderer.h"

namespace tavrel {

namespace {

constexpr size_t kScreenPixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;

}  // namespace

GraphicsEngine::GraphicsEngine(Log& log, Presenter& presenter) : log_(log), presenter_(presenter) {}

// Defined here because the unique_ptr to TextRenderer needs the complete type to delete it.
GraphicsEngine::~GraphicsEngine() {
    ForgetAllRecords();
    pack_.Close();
}

int GraphicsEngine::Init(int /*fullScreen*/, int width, int height, int bitsPerPixel) {
    if (width != kScreenWidth || height != kScreenHeight || bitsPerPixel != 16) {
        log_.Write("SetDisplayMode failed.\n");
        return 0;
    }
    if (!presenter_.Open()) {
        log_.Write("Can't create DirectDraw.\n");
        return 0;
    }
    text_ = TextRenderer::Open(TextRenderer::DefaultFontPath());
    if (!text_) {
        log_.Write(std::string("Can't open the font ") + TextRenderer::DefaultFontPath() + ".\n");
        // The presenter is already open at this point, so a failed start closes it again.
        presenter_.Close();
        return 0;
    }
    front_.assign(kScreenPixels, 0);
    back_.assign(kScreenPixels, 0);
    copy_.assign(kScreenPixels, 0);
    initialized_ = true;
    return 1;
}

int GraphicsEngine::ReleaseAll() {
    if (!initialized_)
        return 1;
    // Taken before the records go, since the log line reports it afterwards.
    const int count = surfaces_.GetCount();
    ForgetAllRecords();
    log_.Write(std::to_string(count) + " object(s) released.\n");
    presenter_.Close();
    text_.reset();
    front_.clear();
    back_.clear();
    copy_.clear();
    initialized_ = false;
    return 1;
}

int GraphicsEngine::OpenPack(const std::string& path) {
    return pack_.Open(path);
}
int GraphicsEngine::ClosePack() {
    return pack_.Close();
}
// `dir` must end in '/', because file names are appended to it directly.
void GraphicsEngine::SetCacheDir(std::string_view dir) {
    cacheDir_.assign(dir);
}
void GraphicsEngine::SetProgramDir(std::string_view dir) {
    programDir_.assign(dir);
}

bool GraphicsEngine::IsFileInCacheDir(std::string_view name) const {
    return cache_dir::Contains(cacheDir_, name);
}

}  // namespace tavrel
