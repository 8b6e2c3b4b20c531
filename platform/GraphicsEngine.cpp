#include "platform/GraphicsEngine.h"

#include <algorithm>
#include <string>

#include "platform/Blit.h"
#include "platform/CacheDir.h"
#include "platform/Log.h"
#include "platform/Presenter.h"
#include "platform/TextRenderer.h"

namespace tavrel {

namespace {

constexpr size_t kScreenPixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;

enum LoadKind { kPlain, kRotated, kScaled };

}  // namespace

GraphicsEngine::GraphicsEngine(Log& log, Presenter& presenter) : log_(log), presenter_(presenter) {}

GraphicsEngine::~GraphicsEngine() {
    surfaces_.Clear();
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
    const int count = surfaces_.GetCount();
    surfaces_.Clear();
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
void GraphicsEngine::SetCacheDir(std::string_view dir) {
    cacheDir_.assign(dir);
}
void GraphicsEngine::SetProgramDir(std::string_view dir) {
    programDir_.assign(dir);
}

bool GraphicsEngine::IsFileInCacheDir(std::string_view name) const {
    return cache_dir::Contains(cacheDir_, name);
}

// Pictures.

SurfID GraphicsEngine::NextId() const {
    SurfID largest = -1;
    for (const Surface& s : surfaces_)
        largest = std::max(largest, s.GetId());
    return largest + 1;
}

std::unique_ptr<Surface> GraphicsEngine::LoadRecord(const char* dir, std::string_view fileName,
                                                    int kind, int arg) {
    std::optional<std::string> path;
    if (dir)
        path = FindFileNoCase(dir, fileName);
    else
        path = cache_dir::Locate(pack_, cacheDir_, fileName);
    if (!path)
        return nullptr;
    auto surface = std::make_unique<Surface>();
    surface->SetName(fileName);
    int ok = 0;
    switch (kind) {
        case kPlain:
            ok = surface->Load(*path);
            break;
        case kRotated:
            ok = surface->LoadRotated(*path, arg);
            break;
        default:
            ok = surface->LoadScaled(*path, arg);
            break;
    }
    if (!ok) {
        if (kind == kPlain)
            log_.Write("Can't load bitmap.\n");
        return nullptr;
    }
    return surface;
}

SurfID GraphicsEngine::AddRecord(std::unique_ptr<Surface> surface) {
    if (!surface)
        return -1;
    const SurfID id = NextId();
    surface->SetId(id);
    if (!surfaces_.AddNode(std::move(surface)))
        return -1;
    return id;
}

SurfID GraphicsEngine::LoadSurface(const char* dir, std::string_view fileName, int /*ignored*/) {
    if (const Surface* shared = FindSurfaceByName(fileName))
        return shared->GetId();
    return AddRecord(LoadRecord(dir, fileName, kPlain, 0));
}

SurfID GraphicsEngine::LoadSurfaceRotated(const char* dir, std::string_view fileName, int degrees,
                                          int /*ignored*/) {
    return AddRecord(LoadRecord(dir, fileName, kRotated, degrees));
}

SurfID GraphicsEngine::LoadSurfaceScaled(const char* dir, std::string_view fileName, int height,
                                         int /*ignored*/) {
    return AddRecord(LoadRecord(dir, fileName, kScaled, height));
}

int GraphicsEngine::FreeSurface(SurfID& id) {
    if (id < 0)
        return 1;
    int index = 0;
    for (const Surface& s : surfaces_) {
        if (s.GetId() == id) {
            surfaces_.DeleteNode(index);
            id = -1;
            return 1;
        }
        ++index;
    }
    return 0;
}

int GraphicsEngine::KillAllSurfaces() {
    const int count = surfaces_.GetCount();
    surfaces_.Clear();
    log_.Write(std::to_string(count) + " surface(s) killed.\n");
    return 1;
}

Surface* GraphicsEngine::FindSurface(SurfID id) const {
    for (Surface& s : surfaces_)
        if (s.GetId() == id)
            return &s;
    return nullptr;
}

Surface* GraphicsEngine::FindSurfaceByName(std::string_view fileName) const {
    for (Surface& s : surfaces_)
        if (!s.IsScaled() && EqualNoCase(s.GetName(), fileName))
            return &s;
    return nullptr;
}

bool GraphicsEngine::IsSurfaceLoaded(std::string_view fileName) const {
    return FindSurfaceByName(fileName) != nullptr;
}

int GraphicsEngine::GetSurfaceWidth(SurfID id) const {
    const Surface* s = FindSurface(id);
    return s ? s->GetWidth() : -1;
}

int GraphicsEngine::GetSurfaceHeight(SurfID id) const {
    const Surface* s = FindSurface(id);
    return s ? s->GetHeight() : -1;
}

int GraphicsEngine::UseColorKey(SurfID id, ColorRef colour) {
    Surface* s = FindSurface(id);
    return s ? s->SetColorKey(colour) : 0;
}

// Drawing.

int GraphicsEngine::BlitToBack(SurfID id, const Rect* source, const Rect* destination,
                               int useColorKey) {
    const Surface* s = id == -1 ? nullptr : FindSurface(id);
    if (!s && id != -1) {
        log_.Write("->Can't find surface.\n");
        return 0;
    }
    if (back_.empty())
        return 1;
    const PixelView back{back_.data(), kScreenWidth, kScreenHeight, kScreenWidth};
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    if (!s) {
        std::copy(copy_.begin(), copy_.end(), back_.begin());
        return 1;
    }
    const Rect whole{0, 0, s->GetWidth(), s->GetHeight()};
    const ConstPixelView pic{s->Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    BlitPixels(pic, source ? *source : whole, back, destination ? *destination : screen,
               useColorKey != 0 && s->IsKeyed(), s->GetKeyPixel());
    return 1;
}

int GraphicsEngine::SaveBackBuffer() {
    std::copy(back_.begin(), back_.end(), copy_.begin());
    return 1;
}

int GraphicsEngine::ClearBackBuffer(uint16_t pixel) {
    if (back_.empty())
        return 0;
    std::fill(back_.begin(), back_.end(), pixel);
    return 1;
}

int GraphicsEngine::ClearScreen() {
    if (back_.empty())
        return 1;
    std::fill(front_.begin(), front_.end(), uint16_t{0});
    std::fill(back_.begin(), back_.end(), uint16_t{0});
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

int GraphicsEngine::Flip() {
    if (back_.empty())
        return 1;
    front_.swap(back_);
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

int GraphicsEngine::DrawText(std::string_view text, int x, int y, SurfID id) {
    PixelView target;
    if (id == -1) {
        if (back_.empty())
            return 0;
        target = {back_.data(), kScreenWidth, kScreenHeight, kScreenWidth};
    } else {
        Surface* s = FindSurface(id);
        if (!s)
            return 0;
        target = {s->Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    }
    if (!text_)
        return 0;
    text_->Draw(target, x, y, text, ColorToPixel(textColor_));
    return 1;
}

Size* GraphicsEngine::GetTextExtent(Size* out, std::string_view text) const {
    if (!out)
        return out;
    *out = text_ ? text_->Measure(text) : Size{0, 0};
    return out;
}

}  // namespace tavrel
