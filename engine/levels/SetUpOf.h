#pragma once

// The class a set-up row builds, named by the row itself: SetUpOf<T>, or
// SetUpOf<T, &T::Setter> where the row gives a variant. There is no list of
// set-up classes to keep beside the rows: a class a level builds is its row.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "actors/Actor.h"
#include "actors/AssembleWindow.h"
#include "engine/PuzzleRegistry.h"
#include "engine/levels/LevelSetUpTable.h"

namespace tavrel {
namespace set_up_detail {

template <class T>
std::unique_ptr<Actor> New(int, int&) {
    return std::make_unique<T>();
}

// A window comes from the puzzle registry, which picks it by the count of
// windows made so far; the row's class says which one it must be.
inline std::unique_ptr<Actor> NewWindow(int level, int& windows) {
    return MakePuzzleWindow(level, windows);
}

// The class's own set-up with reload 0, with the engines it takes.
template <class T>
int OwnSetUp(Actor& object, GraphicsEngine* gfx, SoundEngine* sfx) {
    T* typed = As<T>(object);
    if (!typed)
        return 0;
    if constexpr (requires(T & t, GraphicsEngine * g, SoundEngine * s, int r) { t.SetUp(g, s, r); })
        return typed->SetUp(gfx, sfx, 0);
    else if constexpr (requires(T & t, GraphicsEngine * g, int r) { t.SetUp(g, r); })
        return typed->SetUp(gfx, 0);
    else
        return typed->SetUp(gfx, sfx);
}

// The variant setters the rows name; those that return nothing always take it.
template <class T, auto Setter>
int Vary(Actor& object, int variant) {
    T* typed = As<T>(object);
    if (!typed)
        return 0;
    if constexpr (std::is_same_v<decltype((typed->*Setter)(variant)), void>) {
        (typed->*Setter)(variant);
        return 1;
    } else {
        return (typed->*Setter)(variant) ? 1 : 0;
    }
}

// The class's name as the compiler spells T in this signature, namespaces cut.
template <class T>
constexpr std::string_view ClassName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t from = signature.find("T = ") + 4;
    const std::string_view name =
        signature.substr(from, signature.find_first_of(";]", from) - from);
    return name.substr(name.rfind("::") == std::string_view::npos ? 0 : name.rfind("::") + 2);
}

// The name with its terminating zero, for the row's C string.
template <class T>
inline constexpr auto kClassName = [] {
    constexpr std::string_view name = ClassName<T>();
    std::array<char, name.size() + 1> text{};
    for (size_t i = 0; i < name.size(); ++i)
        text[i] = name[i];
    return text;
}();

struct NameProbe {};
static_assert(ClassName<NameProbe>() == "NameProbe", "the compiler spells T as expected");

template <class T, auto Setter>
constexpr SetUpClass MakeSetUpClass() {
    SetUpClass type{.name = kClassName<T>.data()};
    if constexpr (std::is_base_of_v<AssembleWindow, T>) {
        type.make = NewWindow;
        type.setUp = OwnSetUp<AssembleWindow>;
        type.window = true;
    } else {
        type.make = New<T>;
        type.setUp = OwnSetUp<T>;
    }
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>)
        type.vary = Vary<T, Setter>;
    return type;
}

}  // namespace set_up_detail

// What the set-up needs of class T: a new one (a puzzle window through the
// registry), its variant setter where one is given, and its own set-up.
template <class T, auto Setter = nullptr>
inline constexpr SetUpClass SetUpOf = set_up_detail::MakeSetUpClass<T, Setter>();

}  // namespace tavrel
