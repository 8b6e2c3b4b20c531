#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/NodeList.h"
#include "platform/PackFile.h"
#include "platform/PictureCache.h"
#include "platform/Rect.h"
#include "platform/ScaledPictures.h"
#include "platform/StretchMaps.h"
#include "platform/Surface.h"

namespace tavrel {

class Log;
class Presenter;
class TextRenderer;

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Owns the display and every picture: a front and a back buffer of 640 x 480
// RGB565 pixels that Flip swaps and hands to the presenter, a copy of the back
// buffer for freezing the screen under a menu, and the table of loaded pictures
// addressed by surface ids. Pictures come from the graphics pack through its
// cache directory.
class GraphicsEngine {
  public:
    GraphicsEngine(Log& log, Presenter& presenter);
    GraphicsEngine(const GraphicsEngine&) = delete;
    GraphicsEngine& operator=(const GraphicsEngine&) = delete;
    virtual ~GraphicsEngine();

    // Start and release.
    // Opens the presenter, makes the buffers and loads the font; the game passes
    // (1, 640, 480, 16), the only display there is. 1 on success, 0 (logged) on failure.
    int Init(int fullScreen, int width, int height, int bitsPerPixel);
    // Clears the table, logs "<n> object(s) released.", closes the presenter. 1.
    int ReleaseAll();
    int OpenPack(const std::string& path);
    int ClosePack();
    void SetCacheDir(std::string_view dir);
    void SetProgramDir(std::string_view dir);
    const std::string& GetCacheDir() const { return cacheDir_; }
    // What the pictures kept after their surfaces were freed take up now.
    size_t GetKeptPictureBytes() const { return decoded_.GetBytes(); }
    const std::string& GetProgramDir() const { return programDir_; }
    bool IsFileInCacheDir(std::string_view name) const;

    // Pictures. A null `dir` means the cache directory (fed from the pack).
    // The plain load shares one record per file name; the others always make a new one.
    SurfID LoadSurface(const char* dir, std::string_view fileName, int ignored = 0);
    virtual SurfID LoadSurfaceRotated(const char* dir, std::string_view fileName, int degrees,
                                      int ignored = 0);
    SurfID LoadSurfaceScaled(const char* dir, std::string_view fileName, int height,
                             int ignored = 0);
    // 1 and nothing done for a negative id; 0 when no record has it; else frees
    // the picture, sets `id` to -1 and returns 1.
    int FreeSurface(SurfID& id);
    // Frees every picture and logs "<n> surface(s) killed."; 1.
    int KillAllSurfaces();
    Surface* FindSurface(SurfID id) const;
    // The first plain (neither turned nor resized) record of that name, any case.
    Surface* FindSurfaceByName(std::string_view fileName) const;
    bool IsSurfaceLoaded(std::string_view fileName) const;
    int GetSurfaceWidth(SurfID id) const;
    int GetSurfaceHeight(SurfID id) const;
    int GetSurfaceCount() const { return surfaces_.GetCount(); }
    // The largest id in use, -1 with none: every record loaded later has a larger one.
    SurfID GetLastId() const { return NextId() - 1; }
    // Gives the picture a source colour key; 0 when there is no such picture.
    int UseColorKey(SurfID id, ColorRef colour);

    // Drawing. Null rectangles mean the whole picture or the whole back buffer;
    // different sizes stretch (nearest pixel). Clipped to the picture and the
    // screen; an empty or inverted rectangle draws nothing. Id -1 copies the
    // saved copy over the whole back buffer. 0 only for an unknown id (logged).
    int BlitToBack(SurfID id, const Rect* source, const Rect* destination, int useColorKey);
    // Copies the back buffer onto the saved copy; 1.
    int SaveBackBuffer();
    // Fills the back buffer with a raw pixel value; 0 when there is no back buffer.
    int ClearBackBuffer(uint16_t pixel);
    // Fills front and back buffer with black and shows the front; 1.
    int ClearScreen();
    // Swaps front and back buffer and shows the new front; 1.
    int Flip();
    // Writes the text (Windows-1252 bytes) with its top-left corner at (x, y)
    // into the picture `id`, or the back buffer for -1, in the text colour with
    // a transparent background. 0 when the picture does not exist.
    int DrawText(std::string_view text, int x, int y, SurfID id);
    void SetTextColor(ColorRef colour) { textColor_ = colour; }
    ColorRef GetTextColor() const { return textColor_; }
    // Width and height in pixels of the text in the screen font.
    Size* GetTextExtent(Size* out, std::string_view text) const;
    // left <= x <= right and top <= y <= bottom.
    static bool IsPointInRect(int left, int top, int right, int bottom, int x, int y) {
        return left <= x && x <= right && top <= y && y <= bottom;
    }

    // What is on the buffers, rows of kScreenWidth pixels (tests, screenshots).
    std::span<const uint16_t> BackBuffer() const { return back_; }
    std::span<const uint16_t> FrontBuffer() const { return front_; }
    std::span<const uint16_t> BackBufferCopy() const { return copy_; }
    uint16_t BackPixel(int x, int y) const {
        return back_[static_cast<size_t>(y) * kScreenWidth + x];
    }
    bool IsInitialized() const { return initialized_; }

  private:
    std::unique_ptr<Surface> LoadRecord(const char* dir, std::string_view fileName, int kind,
                                        int arg);
    SurfID AddRecord(std::unique_ptr<Surface> surface);
    SurfID NextId() const { return static_cast<SurfID>(byId_.size()); }
    void ForgetAllRecords();

    // A record of the table by its id, with the copies of it stretched to the
    // sizes it is drawn at; they go with the record.
    struct Slot {
        Surface* surface = nullptr;
        std::unique_ptr<ScaledPictures> scaled;
    };

    Log& log_;
    Presenter& presenter_;
    PackFile pack_;
    std::vector<uint16_t> front_;
    std::vector<uint16_t> back_;
    std::vector<uint16_t> copy_;
    NodeList<Surface> surfaces_;
    std::vector<Slot> byId_;  // indexed by id; the last one always holds a record
    StretchMaps maps_;
    PictureCache decoded_;  // pictures freed lately, for loading them again quickly
    std::string cacheDir_;
    std::string programDir_;
    ColorRef textColor_ = 0;
    std::unique_ptr<TextRenderer> text_;
    bool initialized_ = false;
};

}  // namespace tavrel
