#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "actors/ActorType.h"
#include "actors/RectSide.h"
#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/Surface.h"

namespace tavrel {

class ByteStream;
class FrameTimer;
class GraphicsEngine;
class SoundEngine;

// File, bitmap and sound names, menu texts and messages hold at most this much.
inline constexpr size_t kNameCapacity = 255;

class Actor;

// What a class cannot run its frame without: its update fails on a missing
// picture, and the touch rules offer some objects whatever their menu id,
// ending the game when there is no menu. The loaders refuse a record that
// leaves out what its class needs instead.
struct FrameNeeds {
    bool picture = false;
    bool menu = false;
};

// What a class is to the checked cast As<T>: every class declares its own
//     static constexpr ActorId<Self> kId{ActorType::Self};
// with a kind where its id is shared, and sets it in its constructor with
// SetIdentity(kId). A base that stands for a family of classes (all usable
// objects, all hazards, all puzzle windows) declares an ActorFamily instead:
// its own type id and the test that tells a member of the family.
template <class Class>
struct ActorId {
    int type;
    ActorKind kind = ActorKind::Plain;
};

template <class Class>
struct ActorFamily {
    int type;
    bool (*isMember)(const Actor&);
    ActorKind kind = ActorKind::Plain;
};

// The base of every object in a level, of every puzzle window and of the hero:
// type id, rectangle, position, one picture and two sounds, a motion axis with
// direction and range, the hazard, hidden and sound flags, two play-once sound
// requests, the point sounds are heard from, and the level and part.
class Actor {
  public:
    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    // Frees what a class loads beyond its picture and two sounds; the level
    // unloader frees those three itself.
    virtual void Release(GraphicsEngine* gfx, SoundEngine* sfx);
    void StopSounds(SoundEngine& sfx);
    // Reaction to an activation through a target list; 1 passes it on to this
    // actor's own targets.
    virtual int Activate(Actor* source);
    // One frame: moves, serves sound requests and draws; 0 when drawing failed.
    virtual int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer);
    // What this actor does to another touching it (the hero or an object);
    // most objects do nothing.
    virtual void Touch(Actor* other, FrameTimer* timer);
    // Reads (write 0) or writes (write 1) the record. Reading loads the picture
    // with a graphics engine and the sounds with a sound engine and sound on.
    virtual int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx);
    // Energy lost by the hero: hazards call it on a type-0 actor; the hero
    // overrides it, everything else ignores it.
    virtual void TakeDamage(float amount, Actor* source);
    // What this class needs to run its frame; nothing unless it says so. It
    // may depend on the state its record holds.
    virtual FrameNeeds GetFrameNeeds() const { return {}; }
    // After a read with a graphics engine: whether it holds what it needs.
    bool HasFrameNeeds() const { return !GetFrameNeeds().picture || surface_ != -1; }

    int GetType() const { return type_; }
    ActorKind GetKind() const { return kind_; }
    int HasActionMenu() const { return hasActionMenu_; }
    int IsHazard() const { return hazard_; }
    int IsHidden() const { return hidden_; }
    void SetHidden(int hidden) { hidden_ = hidden; }
    void ToggleDirection();
    void SetMotionAxis(int16_t axis) { motionAxis_ = axis; }
    int16_t GetMotionAxis() const { return motionAxis_; }
    void SetDirection(int16_t direction) { direction_ = direction; }
    int16_t GetDirection() const { return direction_; }
    void SetRange(int16_t min, int16_t max) {
        rangeMin_ = min;
        rangeMax_ = max;
    }
    int16_t GetRangeMin() const { return rangeMin_; }
    int16_t GetRangeMax() const { return rangeMax_; }
    void SetPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    float GetX() const { return x_; }
    float GetY() const { return y_; }

    // Rectangle tests; every edge belongs to its rectangle.
    int Intersects(int left, int top, int right, int bottom) const;
    RectSide GetTouchSide(int left, int top, int right, int bottom) const;
    RectSide GetOutsideSide(int left, int top, int right, int bottom) const;

    void SetSurface(SurfID id) { surface_ = id; }
    SurfID GetSurface() const { return surface_; }
    const std::string& GetBitmapName() const { return bitmapName_; }
    void SetBitmapName(std::string_view name);
    void SetSound1(int id) { sound1_ = id; }
    int GetSound1() const { return sound1_; }
    void SetSound2(int id) { sound2_ = id; }
    int GetSound2() const { return sound2_; }
    const std::string& GetSound1Name() const { return sound1Name_; }
    void SetSound1Name(std::string_view name);
    const std::string& GetSound2Name() const { return sound2Name_; }
    void SetSound2Name(std::string_view name);
    void SetRect(int left, int top, int right, int bottom) { rect_ = {left, top, right, bottom}; }
    Rect GetRect() const { return rect_; }
    void SetLevel(int level) { level_ = level; }
    int GetLevel() const { return level_; }
    void SetLevelPart(int part) { levelPart_ = part; }
    int GetLevelPart() const { return levelPart_; }

    void SetSoundEnabled(int enabled) { soundEnabled_ = enabled; }
    int IsSoundEnabled() const { return soundEnabled_; }
    void SetListenerPos(int x, int y) {
        listenerX_ = x;
        listenerY_ = y;
    }
    void RequestSound1() { sound1Request_ = 1; }
    void SetSound1Request(int request) { sound1Request_ = request; }
    int GetSound1Request() const { return sound1Request_; }
    int GetSound2Request() const { return sound2Request_; }
    // Distance in whole pixels from the rectangle's centre to the listener.
    int GetListenerDistance() const;
    // Volume in hundredths of a decibel: full within 60 pixels, silent past 400.
    int GetListenerVolume() const;
    // Traces "file(line): text" on the developer channel, not the game log.
    static void LogError(std::string_view text,
                         std::source_location where = std::source_location::current());

  protected:
    template <class Class>
    void SetIdentity(const ActorId<Class>& id) {
        type_ = id.type;
        kind_ = id.kind;
    }
    template <class Class>
    void SetIdentity(const ActorFamily<Class>& id) {
        type_ = id.type;
        kind_ = id.kind;
    }
    // After a read (write 0) with a graphics engine, the picture's colour key;
    // 1 when there is nothing to key.
    int KeyAfterRead(int write, GraphicsEngine* gfx, ColorRef key = kTopLeftColor);
    // A picture from the graphics pack with its colour key, -1 when it cannot
    // be loaded or keyed (nothing is left loaded then).
    static SurfID LoadKeyedPicture(GraphicsEngine& gfx, std::string_view name,
                                   ColorRef key = kTopLeftColor);
    // The plain drawing: the whole picture stretched into the rectangle with
    // its colour key; 1 without a picture.
    int DrawWhole(GraphicsEngine& gfx) const;
    // Plays a requested sound once and clears the request, when sound is on.
    void ServeSoundRequest(SoundEngine& sfx, int& request, int sound);
    // Sets sound to the listener volume and keeps it looping while it can be
    // heard; out of earshot it is stopped, and rewound when `rewind`.
    void LoopAtListenerVolume(SoundEngine& sfx, int sound, bool rewind);

    int type_ = 0;
    ActorKind kind_ = ActorKind::Plain;
    int hasActionMenu_ = 0;
    Rect rect_;
    SurfID surface_ = -1;
    int sound1_ = -1;
    int sound2_ = -1;
    float x_ = 0.0f;
    float y_ = 0.0f;
    int16_t motionAxis_ = 0;
    int16_t direction_ = 0;
    int16_t rangeMin_ = 0;
    int16_t rangeMax_ = 0;
    std::string bitmapName_;
    std::string sound1Name_;
    std::string sound2Name_;
    int hazard_ = 0;
    int hidden_ = 0;
    int soundEnabled_ = 0;
    int sound1Request_ = 0;
    int sound2Request_ = 0;
    int listenerX_ = 0;
    int listenerY_ = 0;
    int level_ = 0;
    int levelPart_ = 0;
};

// The checked cast by type id: null unless the actor is a T (or, for a family
// base, one of its family). The engine has no other way down from Actor.
template <class T>
bool IsA(const Actor& actor) {
    if constexpr (std::is_same_v<decltype(T::kId), const ActorFamily<T>>) {
        return T::kId.isMember(actor);
    } else {
        static_assert(std::is_same_v<decltype(T::kId), const ActorId<T>>,
                      "the class declares no kId of its own");
        return actor.GetType() == T::kId.type && actor.GetKind() == T::kId.kind;
    }
}

template <class T>
T* As(Actor* actor) {
    return actor && IsA<T>(*actor) ? static_cast<T*>(actor) : nullptr;
}

template <class T>
const T* As(const Actor* actor) {
    return actor && IsA<T>(*actor) ? static_cast<const T*>(actor) : nullptr;
}

template <class T>
T* As(Actor& actor) {
    return As<T>(&actor);
}

template <class T>
const T* As(const Actor& actor) {
    return As<T>(&actor);
}

// Copies at most `capacity` bytes of `text`: in-memory names never hold more
// than a record can store.
std::string ClipName(std::string_view text, size_t capacity = kNameCapacity);

}  // namespace tavrel
