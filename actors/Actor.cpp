/*
 * Supplies the behaviour an actor has unless its class overrides it: its record, its drawing, its
 * sounds and the rectangle tests. Serialize fills rect_ and the position and loads the picture and
 * sounds; Update then draws that picture into rect_. The sound flag has to be set before a read,
 * because sounds are loaded only while it is on. Looping sounds take their volume from the
 * distance between rect_ and the listener point.
 */
#include "actors/Actor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/DebugOutput.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

bool Inside(const Rect& r, int x, int y) {
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// The rolling-ball sheet, scaled to a ball narrower than this.
constexpr int kBigBallFullWidth = 34;

}  // namespace

std::string ClipName(std::string_view text, size_t capacity) {
    return std::string(text.substr(0, capacity));
}

void Actor::Release(GraphicsEngine*, SoundEngine*) {}

void Actor::Touch(Actor*, FrameTimer*) {}

int Actor::KeyAfterRead(int write, GraphicsEngine* gfx, ColorRef key) {
    if (write || !gfx || surface_ == -1)
        return 1;
    return gfx->UseColorKey(surface_, key) ? 1 : 0;
}

SurfID Actor::LoadKeyedPicture(GraphicsEngine& gfx, std::string_view name, ColorRef key) {
    SurfID id = gfx.LoadSurface(nullptr, name);
    if (id == -1)
        return -1;
    // A picture that cannot be keyed is freed here, since the caller gets only -1 and has no id to
    // free it by.
    if (!gfx.UseColorKey(id, key)) {
        gfx.FreeSurface(id);
        return -1;
    }
    return id;
}

void Actor::StopSounds(SoundEngine& sfx) {
    if (!soundEnabled_)
        return;
    if (sfx.IsPlaying(sound1_))
        sfx.Stop(sound1_);
    if (sfx.IsPlaying(sound2_))
        sfx.Stop(sound2_);
}

int Actor::Activate(Actor*) {
    return 0;
}

int Actor::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    return DrawWhole(gfx);
}

void Actor::TakeDamage(float, Actor*) {}

int Actor::DrawWhole(GraphicsEngine& gfx) const {
    // Having no picture counts as success, so an actor without one does not fail the frame.
    if (surface_ == -1)
        return 1;
    Rect dst = rect_;
    return gfx.BlitToBack(surface_, nullptr, &dst, 1);
}

void Actor::ServeSoundRequest(SoundEngine& sfx, int& request, int sound) {
    // With sound off the request stays set, and the first call after sound comes on plays it.
    if (!soundEnabled_ || !request)
        return;
    sfx.Play(sound, 0);
    request = 0;
}

void Actor::LoopAtListenerVolume(SoundEngine& sfx, int sound, bool rewind) {
    const int volume = GetListenerVolume();
    // GetListenerVolume gives -10000 for silence and otherwise steps of 100 from -9900 up, so this
    // test parts heard from unheard.
    if (volume >= -9999) {
        sfx.SetVolume(sound, volume);
        if (!sfx.IsPlaying(sound))
            sfx.Play(sound, 1);
    } else if (sfx.IsPlaying(sound)) {
        sfx.Stop(sound);
        if (rewind)
            sfx.Reset(sound);
    }
}

void Actor::ToggleDirection() {
    if (motionAxis_ == 0)
        return;
    direction_ = direction_ == 1 ? 0 : 1;
}

void Actor::SetBitmapName(std::string_view name) {
    bitmapName_ = ClipName(name);
}
void Actor::SetSound1Name(std::string_view name) {
    sound1Name_ = ClipName(name);
}
void Actor::SetSound2Name(std::string_view name) {
    sound2Name_ = ClipName(name);
}

int Actor::Intersects(int l, int t, int r, int b) const {
    const Rect& a = rect_;
    const Rect given{l, t, r, b};
    if (Inside(a, l, t) || Inside(a, r, t) || Inside(a, l, b) || Inside(a, r, b))
        return 1;
    // Needed when the given rectangle surrounds this one: none of its own corners then lies in
    // here.
    if (Inside(given, a.left, a.top) || Inside(given, a.right, a.top) ||
        Inside(given, a.left, a.bottom) || Inside(given, a.right, a.bottom)) {
        return 1;
    }
    // Crossing like a plus sign: no corner of either lies in the other.
    if (a.left < l && r < a.right && t < a.top && a.bottom < b)
        return 1;
    // A given rectangle 0 to 100 across and 40 to 50 down crosses an actor 10 to 20 across and 0
    // to 100 down. Strict comparisons are enough, since a shared edge puts a corner inside and was
    // caught above.
    if (l < a.left && a.right < r && a.top < t && b < a.bottom)
        return 1;
    return 0;
}

RectSide Actor::GetTouchSide(int l, int t, int r, int b) const {
    const Rect& a = rect_;
    const Rect given{l, t, r, b};
    const bool tl = Inside(given, a.left, a.top);
    const bool tr = Inside(given, a.right, a.top);
    const bool bl = Inside(given, a.left, a.bottom);
    const bool br = Inside(given, a.right, a.bottom);
    if (tl || tr || bl || br) {
        // Pairs come before single corners, because two corners inside name a whole side. With all
        // four inside the first pair wins and the answer is Top.
        if (tl && tr)
            return RectSide::Top;
        if (tr && br)
            return RectSide::Right;
        if (bl && br)
            return RectSide::Bottom;
        if (tl && bl)
            return RectSide::Left;
        if (tl)
            return RectSide::TopLeft;
        if (tr)
            return RectSide::TopRight;
        if (br)
            return RectSide::BottomRight;
        return RectSide::BottomLeft;
    }
    // The given rectangle's corners inside this one name the opposite side.
    const bool gtl = Inside(a, l, t);
    const bool gtr = Inside(a, r, t);
    const bool gbl = Inside(a, l, b);
    const bool gbr = Inside(a, r, b);
    if (gtl && gtr)
        return RectSide::Bottom;
    if (gtr && gbr)
        return RectSide::Left;
    if (gbl && gbr)
        return RectSide::Top;
    if (gtl && gbl)
        return RectSide::Right;
    // Reached when the rectangles are apart or cross like a plus sign, where Intersects still
    // gives 1. A single given corner inside needs no case: one of this actor's corners then lies
    // in the given rectangle and was named above.
    return RectSide::None;
}

RectSide Actor::GetOutsideSide(int l, int t, int r, int b) const {
    const Rect& a = rect_;
    const Rect given{l, t, r, b};
    const bool tl = !Inside(given, a.left, a.top);
    const bool tr = !Inside(given, a.right, a.top);
    const bool bl = !Inside(given, a.left, a.bottom);
    const bool br = !Inside(given, a.right, a.bottom);
    if (tl && tr && bl && br)
        return RectSide::All;
    // Three corners outside name the middle one: with only the bottom left inside, the answer is
    // TopRight. Threes are tested before pairs because each contains two of the pairs below.
    if (tl && tr && br)
        return RectSide::TopRight;
    if (tr && br && bl)
        return RectSide::BottomRight;
    if (br && bl && tl)
        return RectSide::BottomLeft;
    if (bl && tl && tr)
        return RectSide::TopLeft;
    if (tl && tr)
        return RectSide::Top;
    if (tr && br)
        return RectSide::Right;
    if (bl && br)
        return RectSide::Bottom;
    if (tl && bl)
        return RectSide::Left;
    // Only all four corners inside lead here, since with upright rectangles one corner cannot
    // stick out alone.
    return RectSide::None;
}

int Actor::GetListenerDistance() const {
    const int cx = rect_.left + (rect_.right - rect_.left) / 2;
    const int cy = rect_.top + (rect_.bottom - rect_.top) / 2;
    const float dx = static_cast<float>(std::abs(cx - listenerX_));
    const float dy = static_cast<float>(std::abs(cy - listenerY_));
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

int Actor::GetListenerVolume() const {
    const int d = GetListenerDistance();
    if (d <= 60)
        return 0;
    if (d > 400)
        return -10000;
    // At 230 pixels q is 170 * 100 / 340 = 50 and the volume -5000. Integer division makes q 0
    // from 397 pixels on, so silence begins a little before the limit.
    const int q = (400 - d) * 100 / 340;
    return q * 100 - 10000;
}

void Actor::LogError(std::string_view text, std::source_location where) {
    std::string_view file = where.file_name();
    if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    char prefix[320];
    std::snprintf(prefix, sizeof prefix, "%.*s(%ld): ", static_cast<int>(file.size()), file.data(),
                  static_cast<long>(where.line()));
    std::string line = prefix;
    line += text;
    line += '\n';
    WriteDebugOutput(line);
}

int Actor::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (write) {
        // The type is written but not read back here: the loaders have already taken it from the
        // file to choose the class.
        int32_t type = type_;
        if (!IoWord(file, 1, type))
            return 0;
    }
    // The rectangle is stored left, right, top, bottom.
    if (!IoCoord(file, write, rect_.left) || !IoCoord(file, write, rect_.right) ||
        !IoCoord(file, write, rect_.top) || !IoCoord(file, write, rect_.bottom)) {
        return 0;
    }
    const char* failure = write ? "Write error." : "Read error.";
    // The position is not stored but taken from the top left corner, so x_ and y_ agree with rect_
    // after a read.
    if (!write)
        SetPosition(static_cast<float>(rect_.left), static_cast<float>(rect_.top));

    uint16_t length = static_cast<uint16_t>(bitmapName_.size());
    if (!IoTextLength(file, write, length, kNameCapacity) ||
        !IoTextBody(file, write, bitmapName_, length)) {
        LogError(failure);
        return 0;
    }
    if (!write && length != 0 && gfx) {
        // With a rectangle 20 pixels wide the ball sheet is loaded scaled for 20; at 34 or more it
        // is loaded as it is.
        if (type_ == ActorType::MovingHazard && EqualNoCase(bitmapName_, "bigball.bmp") &&
            rect_.right - rect_.left < kBigBallFullWidth) {
            surface_ = gfx->LoadSurfaceScaled(nullptr, bitmapName_, rect_.right - rect_.left);
        } else {
            surface_ = gfx->LoadSurface(nullptr, bitmapName_);
        }
        if (surface_ == -1)
            return 0;
        if (type_ == ActorType::Rope && !gfx->UseColorKey(surface_, kTopLeftColor))
            return 0;
    }
    if (!IoWord(file, write, motionAxis_)) {
        LogError(failure);
        return 0;
    }
    if (!IoWord(file, write, hidden_))
        return 0;
    if (!IoText(file, write, sound1Name_, kNameCapacity))
        return 0;
    // The name is read even when no sound is loaded, which keeps the fields after it in place and
    // the name ready for the next write.
    if (!write && !sound1Name_.empty() && sfx && soundEnabled_) {
        sound1_ = sfx->LoadSound(sound1Name_);
        if (sound1_ == -1)
            return 0;
    }
    if (!IoText(file, write, sound2Name_, kNameCapacity))
        return 0;
    if (!write && !sound2Name_.empty() && sfx && soundEnabled_) {
        sound2_ = sfx->LoadSound(sound2Name_);
        if (sound2_ == -1)
            return 0;
    }
    return 1;
}

}  // namespace tavrel
