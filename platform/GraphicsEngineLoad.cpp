// The picture table: loading by name through the pack and its cache, ids, release.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/CacheDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

// The values become the first field of the HowLoaded key.
enum LoadKind { kPlain, kRotated, kScaled };

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file's bytes, for finding its picture among those decoded lately; empty
// when it cannot be read or is too large to keep.
std::vector<uint8_t> ReadForCache(const std::string& path) {
    struct stat info;
    std::vector<uint8_t> bytes;
    // One file may take at most an eighth of the cache's default limit, and an empty or irregular
    // file is turned away before it is opened.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        static_cast<uint64_t>(info.st_size) > PictureCache::kDefaultLimit / 8)
        return bytes;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return bytes;
    bytes.resize(static_cast<size_t>(info.st_size));
    // Reading one byte past the expected end catches a file that grew after stat; a shorter or
    // longer file gives no bytes at all, never a part.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fgetc(file.get()) != EOF)
        bytes.clear();
    return bytes;
}

// How a picture is loaded, which with its file's bytes fixes the pixels.
std::string HowLoaded(int kind, int arg, std::string_view fileName) {
    // A rotated load of "Tank.BMP" by 90 gives "1:90:tank.bmp", a plain one "0:0:tank.bmp". Only A
    // to Z are lowered, by adding 32; other bytes stay as they are.
    std::string how = std::to_string(kind) + ":" + std::to_string(kind == kPlain ? 0 : arg) + ":";
    for (const char c : fileName)
        how += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return how;
}

}  // namespace

std::unique_ptr<Surface> GraphicsEngine::LoadRecord(const char* dir, std::string_view fileName,
                                                    int kind, int arg) {
    std::optional<std::string> path;
    if (dir)
        path = FindFileNoCase(dir, fileName);
    else
        path = cache_dir::Locate(pack_, cacheDir_, fileName);
    // A missing file gives null without a log line; only a failed plain decode below writes one.
    if (!path)
        return nullptr;
    auto surface = std::make_unique<Surface>();
    surface->SetName(fileName);
    // Levels load the same pictures again and again: a file whose bytes were
    // decoded lately the same way is not decoded again.
    const std::string how = HowLoaded(kind, arg, fileName);
    // On a hit the record, already named above, is filled from the kept picture and no decoder
    // runs.
    if (decoded_.Fill(how, *path, *surface))
        return surface;
    const std::vector<uint8_t> file = ReadForCache(*path);
    // Decoded from the bytes just read; a file too large to keep is read by its path.
    auto load = [&](const auto& source) {
        switch (kind) {
            case kPlain:
                return surface->Load(source);
            case kRotated:
                return surface->LoadRotated(source, arg);
            default:
                return surface->LoadScaled(source, arg);
        }
    };
    // No bytes means unreadable or too large to keep, so the loader gets the path and itself
    // decides whether the file can be decoded.
    const int ok = file.empty() ? load(*path) : load(std::span<const uint8_t>(file));
    if (!ok) {
        if (kind == kPlain)
            log_.Write("Can't load bitmap.\n");
        return nullptr;
    }
    // Kept only after a successful decode and only with the file's bytes, so a picture loaded by
    // its path is decoded anew each time.
    if (!file.empty())
        decoded_.Keep(how, file, *surface);
    return surface;
}

SurfID GraphicsEngine::AddRecord(std::unique_ptr<Surface> surface) {
    if (!surface)
        return -1;
    const SurfID id = NextId();
    surface->SetId(id);
    Surface* record = surface.get();
    if (!surfaces_.AddNode(std::move(surface)))
        return -1;
    byId_.push_back({record, nullptr});
    return id;
}

SurfID GraphicsEngine::LoadSurface(const char* dir, std::string_view fileName, int /*ignored*/) {
    // Matches by name alone: once a name is loaded, `dir` is not looked at. Nobody counts the
    // sharers, so one FreeSurface removes the record for all holders of its id.
    if (const Surface* shared = FindSurfaceByName(fileName))
        return shared->GetId();
    return AddRecord(LoadRecord(dir, fileName, kPlain, 0));
}

SurfID GraphicsEngine::LoadSurfaceRotated(const char* dir, std::string_view fileName, int degrees,
                                          int /*ignored*/) {
    // No search by name here, as two turned copies of one file may differ in their degrees.
    return AddRecord(LoadRecord(dir, fileName, kRotated, degrees));
}

SurfID GraphicsEngine::LoadSurfaceScaled(const char* dir, std::string_view fileName, int height,
                                         int /*ignored*/) {
    return AddRecord(LoadRecord(dir, fileName, kScaled, height));
}

int GraphicsEngine::FreeSurface(SurfID& id) {
    if (id < 0)
        return 1;
    const Surface* record = FindSurface(id);
    if (!record)
        return 0;
    int index = 0;
    for (const Surface& s : surfaces_) {
        if (&s == record)
            break;
        ++index;
    }
    byId_[static_cast<size_t>(id)] = {};
    surfaces_.DeleteNode(index);
    // The largest id in use is always the last slot, so it is given again.
    while (!byId_.empty() && !byId_.back().surface)
        byId_.pop_back();
    id = -1;
    return 1;
}

void GraphicsEngine::ForgetAllRecords() {
    byId_.clear();
    surfaces_.Clear();
}

int GraphicsEngine::KillAllSurfaces() {
    const int count = surfaces_.GetCount();
    ForgetAllRecords();
    log_.Write(std::to_string(count) + " surface(s) killed.\n");
    return 1;
}

Surface* GraphicsEngine::FindSurface(SurfID id) const {
    return id >= 0 && static_cast<size_t>(id) < byId_.size()
               ? byId_[static_cast<size_t>(id)].surface
               : nullptr;
}

Surface* GraphicsEngine::FindSurfaceByName(std::string_view fileName) const {
    // Records that are scaled are passed over, so a plain load never gets a resized picture to
    // share.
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
    // -1 marks an unknown id.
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
