// The picture table: loading by name through the pack and its cache, ids, release.
#include <algorithm>
#include <string>

#include "platform/CacheDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {
enum LoadKind { kPlain, kRotated, kScaled };
}  // namespace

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

}  // namespace tavrel
