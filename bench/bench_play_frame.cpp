// One whole playing frame (input, movement, collisions, the actor pass and
// drawing into the back buffer, without presenting) in a busy room, beside one
// memcpy of a full back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "actors/ActionActor.h"
#include "bench/AllocationCount.h"
#include "bench/BackBufferCopy.h"
#include "bench/BusyRoom.h"
#include "engine/play/PlayingState.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"
#include "objects/terrain/Strip.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

constexpr int kActors = 60;

// 60 drawn objects in rows over the room and 40 walls: a floor, two sides and
// ledges, with the hero walking on the floor into the right-hand wall.
RoomSpec BusyRoom() {
    RoomSpec room = bench::BusyWalls();
    for (int i = 0; i < kActors; ++i) {
        auto a = std::make_unique<ActionActor>();
        const int x = 40 + (i % 15) * 38, y = 90 + (i / 15) * 75;
        a->SetRect(x, y, x + 30, y + 30);
        a->SetPosition(static_cast<float>(x), static_cast<float>(y));
        room.actors.push_back(std::move(a));
    }
    return room;
}

// Enters `room` with every object drawn in one picture; false when it cannot.
bool EnterDrawn(GameDriver& game, RoomSpec room) {
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), std::move(room)))
        return false;
    GameEngine& engine = game.Engine();
    const int picture = engine.GetGraphicsEngine()->LoadSurface(nullptr, "milk.png");
    for (Actor& a : PlayRoom::Actors(engine))
        a.SetSurface(picture);
    return true;
}

void BM_PlayFrame(benchmark::State& state) {
    GameDriver game;
    if (!EnterDrawn(game, BusyRoom())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    game.HoldKey(DIK_RIGHT);
    game.Step();
    const bench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        PlayingState(engine).Run();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
    allocations.Report(state);
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The same room with a third of its objects lifts, transporters and strips
// shuttling and scrolling, and the hero standing on a lift that carries him.
RoomSpec MixedRoom() {
    RoomSpec room = BusyRoom();
    for (int i = 0; i < kActors; ++i) {
        const Rect r = room.actors[static_cast<size_t>(i)]->GetRect();
        std::unique_ptr<Actor> a;
        switch (i % 6) {
            case 1: {
                auto lift = std::make_unique<Lift>();
                lift->SetMotionAxis(static_cast<int16_t>(i % 4 == 1 ? 1 : 2));
                lift->SetRange(static_cast<int16_t>(r.left - 20),
                               static_cast<int16_t>(r.right + 20));
                if (lift->GetMotionAxis() == 2)
                    lift->SetRange(static_cast<int16_t>(r.top - 20),
                                   static_cast<int16_t>(r.bottom + 20));
                a = std::move(lift);
                break;
            }
            case 3: {
                auto carrier = std::make_unique<Transporter>();
                carrier->SetMotionAxis(1);
                carrier->SetRange(static_cast<int16_t>(r.left - 20),
                                  static_cast<int16_t>(r.right + 20));
                a = std::move(carrier);
                break;
            }
            case 5:
                a = std::make_unique<Strip>();
                break;
            default:
                continue;
        }
        a->SetRect(r.left, r.top, r.right, r.bottom);
        a->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
        a->SetDirection(1);
        room.actors[static_cast<size_t>(i)] = std::move(a);
    }
    // He stands on a lift going up and down beside the floor's middle.
    auto ride = std::make_unique<Lift>();
    ride->SetRect(290, 399, 340, 407);
    ride->SetPosition(290.0f, 399.0f);
    ride->SetMotionAxis(2);
    ride->SetRange(380, 407);  // under the rows of objects and ledges
    room.actors.pop_back();
    room.actors.push_back(std::move(ride));
    room.heroLeft = 300;
    room.heroTop = 399 - 31;
    return room;
}

void BM_PlayFrameCarried(benchmark::State& state) {
    GameDriver game;
    if (!EnterDrawn(game, MixedRoom())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    game.Step();
    const bench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        PlayingState(engine).Run();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
    allocations.Report(state);
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
    const Actor& ride = *PlayRoom::Actors(engine).At(kActors - 1);
    if (engine.GetPlayer()->GetRect().bottom != ride.GetRect().top - 1)
        state.SkipWithError("the lift no longer carries him");
}
BENCHMARK(BM_PlayFrameCarried)->Unit(benchmark::kMicrosecond);

BENCHMARK(bench::BM_CopyBackBuffer)->Name("BM_CopyBackBuffer")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
