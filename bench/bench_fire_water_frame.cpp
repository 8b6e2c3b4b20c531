// One whole playing frame in a room of 60 fires, explosions, water, gas,
// holes and gravel: the blasts kept running and the pool kept draining.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actors/Player.h"
#include "bench/AllocationCount.h"
#include "bench/BackBufferCopy.h"
#include "bench/BusyRoom.h"
#include "engine/play/PlayingState.h"
#include "objects/explosions/ExplosiveBarrel.h"
#include "objects/explosions/FloorExplosion.h"
#include "objects/explosions/OilBarrel.h"
#include "objects/explosions/TNTBoxes.h"
#include "objects/fire/ExtinguishableFire.h"
#include "objects/fire/Fire.h"
#include "objects/fire/MeltingIce.h"
#include "objects/holes/GravelHole.h"
#include "objects/holes/Hole.h"
#include "objects/water/GasClouds.h"
#include "objects/water/Water.h"
#include "objects/water/Waterfall.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

constexpr int kActors = 60;
// Must agree with the cases in MakeObject and the level table in MixedRoom. With 60 actors, each
// kind appears five times.
constexpr int kKinds = 12;

// Object `i` of the room: the twelve kinds in turn, each at its own level's
// place, the fires and holes that have none spread over the room.
std::unique_ptr<Actor> MakeObject(int i) {
    // Four rows of fifteen places, used only by the fires and the plain holes. Object 24 is a fire
    // in column 9 of row 1, so it stands at x 40 + 342 = 382 and y 150.
    const int x = 40 + (i % 15) * 38, y = 90 + (i / 15) * 60;
    switch (i % kKinds) {
        case 0: {
            auto fire = std::make_unique<Fire>();
            fire->SetRect(x, y, x + 34, y + 54);
            return fire;
        }
        case 1: {
            auto hole = std::make_unique<Hole>();
            hole->SetRect(x, y, x + 51, y + 17);
            hole->SetBitmapName("hole.png");
            return hole;
        }
        case 2:
            return std::make_unique<Water>();
        case 3:
            return std::make_unique<TNTBoxes>();
        case 4:
            return std::make_unique<OilBarrel>();
        case 5:
            return std::make_unique<ExplosiveBarrel>();
        case 6:
            return std::make_unique<FloorExplosion>();
        case 7:
            return std::make_unique<GasClouds>();
        case 8:
            return std::make_unique<Waterfall>();
        case 9:
            return std::make_unique<MeltingIce>();
        case 10:
            return std::make_unique<GravelHole>();
        default:
            return std::make_unique<ExtinguishableFire>();
    }
}

// Finds the object's class by trying each cast in turn and returns nonzero on success. The sound
// engine is passed as null throughout, so only the graphics engine is there to load from.
int SetUp(Actor& a, GraphicsEngine& gfx) {
    if (Fire* o = As<Fire>(a))
        return o->SetUp(&gfx, nullptr, 0);
    // A plain hole is recognised by type and kind together, and its sheet is loaded here by name;
    // an id of -1 means the load failed.
    if (a.GetType() == ActorType::Hole && a.GetKind() == ActorKind::Plain) {
        a.SetSurface(gfx.LoadSurface(nullptr, a.GetBitmapName()));
        return a.GetSurface() != -1;
    }
    if (GravelHole* o = As<GravelHole>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (Water* o = As<Water>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (TNTBoxes* o = As<TNTBoxes>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (OilBarrel* o = As<OilBarrel>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (ExplosiveBarrel* o = As<ExplosiveBarrel>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (FloorExplosion* o = As<FloorExplosion>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (GasClouds* o = As<GasClouds>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (Waterfall* o = As<Waterfall>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (MeltingIce* o = As<MeltingIce>(a))
        return o->SetUp(&gfx, nullptr, 0);
    if (ExtinguishableFire* o = As<ExtinguishableFire>(a))
        return o->SetUp(&gfx, nullptr, 0);
    // A kind added to MakeObject but not here ends up at this line, and the benchmark is then
    // skipped with an error.
    return 0;
}

// The blasts and the drain start again once over, so every frame runs them.
void KeepGoing(Actor& a) {
    // Each blast is restarted only when it is not running, so one in progress plays to its end. An
    // object that is still busy fails the remaining casts too and is left alone, as are the seven
    // kinds not named here.
    if (TNTBoxes* o = As<TNTBoxes>(a); o && !o->IsBlasting())
        o->OnItemUsed();
    else if (OilBarrel* o = As<OilBarrel>(a); o && !o->IsBlasting())
        o->OnItemUsed();
    else if (ExplosiveBarrel* o = As<ExplosiveBarrel>(a); o && !o->IsBlasting())
        o->OnItemUsed();
    else if (FloorExplosion* o = As<FloorExplosion>(a); o && !o->IsBlasting())
        o->OnItemUsed();
    else if (Water* o = As<Water>(a); o && !o->IsDraining())
        o->Activate(nullptr);
}

RoomSpec MixedRoom() {
    RoomSpec room = bench::FloorAndSides();
    for (int i = 0; i < kActors; ++i) {
        std::unique_ptr<Actor> a = MakeObject(i);
        // Indexed by kind in the order of MakeObject's cases: 2 belongs to Fire, 1 to Hole, 8 to
        // Water and the last 14 to ExtinguishableFire. The level must be set before SetUp runs,
        // since most kinds take their place from it.
        const int levels[kKinds] = {2, 1, 8, 14, 15, 13, 23, 4, 17, 10, 5, 14};
        a->SetLevel(levels[i % kKinds]);
        room.actors.push_back(std::move(a));
    }
    return room;
}

void BM_FireWaterFrame(benchmark::State& state) {
    GameDriver game;
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), MixedRoom())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    // Runs once the room is entered, when the actors are in the engine's list. One failure skips
    // the whole benchmark, so a time is never reported for a room with objects that were not set
    // up.
    for (Actor& a : PlayRoom::Actors(engine)) {
        if (!SetUp(a, gfx)) {
            state.SkipWithError("an object could not be set up");
            return;
        }
    }
    game.HoldKey(DIK_RIGHT);
    // One frame is played before counting starts, which keeps the work of the first frame out of
    // the figures.
    game.Step();
    Player& hero = *engine.GetPlayer();
    const bench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        // This pass lies inside the timed loop, so its cost, and that of the restarts it makes, is
        // part of the frame time and the allocation count.
        for (Actor& a : PlayRoom::Actors(engine))
            KeepGoing(a);
        hero.SetEnergy(100.0f);  // the gas must not end the run
        PlayingState(engine).Run();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
    allocations.Report(state);
    // Checked once after the loop: if play stopped on the way, the times do not describe playing
    // frames and the run is marked as an error.
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
}
BENCHMARK(BM_FireWaterFrame)->Unit(benchmark::kMicrosecond);
// The same copy as in the danger benchmark, registered here too so that this program's output has
// its own yardstick from the same run.
BENCHMARK(bench::BM_CopyBackBuffer)->Name("BM_CopyBackBuffer")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
