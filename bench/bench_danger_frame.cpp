// One whole playing frame in a room of moving dangers (eggs and bullets in
// flight), at 60 and at 600 objects; bench_play_frame holds the busy room and
// the back-buffer copy beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BackBufferCopy.h"
#include "bench/BusyRoom.h"
#include "engine/play/PlayingState.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/creatures/Spider.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/DiagonalMover.h"
#include "objects/movers/NoisyMover.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/Explosive.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

// One danger of each kind in turn, on a cell of the room above the hero's
// floor, moving within its cell so none reaches him.
std::unique_ptr<Actor> Danger(int kind, int x, int y) {
    // Takes the object by its concrete unique_ptr type and hands the same type back, so a case can
    // still call setters of its own class, such as SetPeriod, before the pointer becomes one to
    // Actor. The range is in room coordinates along the axis: the cases with axis 1 pass x values,
    // those with axis 2 pass y values.
    auto mover = [&](auto m, const char* picture, int axis, int w, int h, int min, int max) {
        m->SetBitmapName(picture);
        m->SetRect(x, y, x + w, y + h);
        m->SetPosition(static_cast<float>(x), static_cast<float>(y));
        m->SetMotionAxis(static_cast<int16_t>(axis));
        m->SetDirection(1);
        m->SetRange(static_cast<int16_t>(min), static_cast<int16_t>(max));
        m->SetSpeed(40.0f);
        m->SetPauseDuration(0.5f);
        m->SetDamage(5.0f);
        return m;
    };
    const int across = x + 60, down = y + 60;
    // Wraps the running object number onto the sixteen kinds: object 20 is of kind 4, a walking
    // creature, like object 4.
    switch (kind % 16) {
        case 0:
            return mover(std::make_unique<RollingBall>(), "bigball.bmp", 1, 34, 34, x, across);
        case 1:
            return mover(std::make_unique<Bouncer>(), "bouncer.png", 2, 19, 19, y, down);
        case 2: {
            auto d = mover(std::make_unique<DiagonalMover>(), "diagonal.png", 1, 24, 24, x, across);
            // The helper sets one range only, here the horizontal one, so the second axis gets its
            // limits separately.
            d->SetVerticalRange(static_cast<int16_t>(y), static_cast<int16_t>(down));
            d->SetReferenceLength(80);
            return d;
        }
        case 3:
            return mover(std::make_unique<NoisyMover>(), "noisy_mover.png", 1, 30, 20, x, across);
        case 4:
            return mover(std::make_unique<WalkingCreature>(), "walker.png", 1, 34, 30, x, across);
        case 5: {
            auto e = mover(std::make_unique<Eagle>(), "eagle.png", 1, 60, 40, x, across + 20);
            e->SetPeriod(2.5f);
            return e;
        }
        case 6:
            return mover(std::make_unique<Spider>(), "spider.bmp", 2, 26, 26, y + 14, down);
        case 7:
            return mover(std::make_unique<JumpingCreature>(), "fish.png", 2, 14, 18, y, down);
        case 8:
            return mover(std::make_unique<Mouse>(), "mouse.png", 1, 49, 34, x, across + 20);
        case 9:
            return mover(std::make_unique<SnapTrap>(), "snaptrap.png", 0, 30, 60, y, down);
        case 10: {
            auto p = mover(std::make_unique<PunchTrap>(), "boxglove.bmp", 2, 26, 30, y, down);
            // The arm starts out covering the same 26 x 30 rectangle as the trap itself.
            p->SetArmRect({x, y, x + 26, y + 30});
            p->SetMovingEdge(PunchTrap::kBottom);
            return p;
        }
        case 11:
            return mover(std::make_unique<MovingMine>(), "mine.png", 2, 22, 22, y + 17, down);
        case 12: {
            // Built without the helper, so it gets a picture and a place but no range, speed or
            // damage; the lift and the shooter below are made the same way.
            auto e = std::make_unique<Explosive>();
            e->SetBitmapName("dynamite.png");
            e->SetRect(x, y, x + 17, y + 30);
            return e;
        }
        case 13: {
            auto lift = std::make_unique<AnimatedLift>();
            lift->SetBitmapName("animlift.png");
            lift->SetRect(x, y, x + 30, y + 60);
            return lift;
        }
        case 14:
            return mover(std::make_unique<CannonBall>(), "cannon_ball.bmp", 1, 17, 17, x, across);
        default: {
            auto s = std::make_unique<Shooter>();
            s->SetBitmapName("shooter.png");
            s->SetRect(x, y, x + 40, y + 16);
            s->SetInterval(2.0f);
            return s;
        }
    }
}

// `count` dangers over the room, with eggs and bullets already falling.
RoomSpec DangerRoom(int count) {
    RoomSpec room = bench::BusyWalls();
    for (int i = 0; i < count; ++i) {
        // Sixty cells fold onto six columns and four rows, so places repeat, and each further
        // sixty objects shift right by 0, 1 or 2 pixels. Object 65 is cell 5 with a shift of 1: x
        // is 40 + 450 + 1 = 491 and y is 50. The lowest row starts at y 290, above the hero's top
        // at 369.
        const int cell = i % 60;
        const int x = 40 + (cell % 6) * 90 + (i / 60) % 3;
        const int y = 50 + (cell / 6) % 4 * 80;
        room.actors.push_back(Danger(i, x, y));
        // Every sixth object brings an egg and a bullet with it, so 60 dangers make 80 actors and
        // 600 make 800. These objects all fall in the last column, which puts the eggs near x 520
        // and the bullets near x 540.
        if (i % 6 == 5) {
            auto egg = std::make_unique<EagleEgg>();
            egg->SetBitmapName("eagle_egg.png");
            egg->SetRect(x + 30, y + 20, x + 38, y + 30);
            egg->SetPosition(static_cast<float>(x + 30), static_cast<float>(y + 20));
            room.actors.push_back(std::move(egg));
            auto bullet = std::make_unique<ShooterBullet>();
            bullet->SetBitmapName("shooter_bullet.png");
            bullet->SetRect(x + 50, y + 20, x + 62, y + 28);
            bullet->SetPosition(static_cast<float>(x + 50), static_cast<float>(y + 20));
            room.actors.push_back(std::move(bullet));
        }
    }
    return room;
}

// Each object is written and read back through its record, which loads its
// pictures and sounds as a level load would.
bool LoadThroughRecords(GameEngine& engine) {
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    SoundEngine& sfx = *engine.GetSoundEngine();
    for (Actor& a : PlayRoom::Actors(engine)) {
        MemoryStream out;
        // Writing needs no engines, while the read below is given both so that it can load what
        // the record names.
        if (!a.Serialize(out, 1, nullptr, nullptr))
            return false;
        std::vector<uint8_t> bytes = out.Bytes();
        // The read starts after the first two bytes of what was written, so they are cut off here;
        // with them left in, every later field would be read two bytes out of place.
        MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
        // Has to come before the read, which is handed the sound engine.
        a.SetSoundEnabled(0);  // no sound device
        if (!a.Serialize(in, 0, &gfx, &sfx))
            return false;
    }
    return true;
}

// Without a sound device, so spent eggs and bullets go as soon as their
// frames are over: nothing pulls the mixer between the frames measured here.
void BM_DangerFrame(benchmark::State& state) {
    GameDriver game(GameDriverOptions().NoSoundDevice());
    const int count = static_cast<int>(state.range(0));
    // The order matters: the engines exist once the game has started, and the records can be
    // replayed only when the room holds its actors. The first step that fails stops the rest and
    // skips the benchmark.
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), DangerRoom(count)) ||
        !LoadThroughRecords(game.Engine())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    game.HoldKey(DIK_RIGHT);
    game.Step(300);  // ten seconds: eggs and bullets come and go steadily
    // Takes its starting count here, after the set-up and the warm-up, so their allocations stay
    // out of the per-frame figure.
    const bench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        // Runs the playing state directly, without the driver's Step, so the driver's own work is
        // not timed.
        PlayingState(engine).Run();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
    allocations.Report(state);
    // Counted after the loop, so it gives the actors present at the end, eggs and bullets
    // included, and can differ from the 60 or 600 asked for.
    state.counters["objects"] = static_cast<double>(PlayRoom::Actors(engine).GetCount());
    // Had play ended during the loop, the later iterations would not have measured a playing
    // frame, so the result is marked as an error instead of being reported as a time.
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
}
// Each Arg is a separate run and reaches the function as state.range(0), the number of dangers
// before eggs and bullets are added.
BENCHMARK(BM_DangerFrame)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
// Copies 640 x 480 pixels of two bytes, 614,400 bytes, as a yardstick for the frame times. Name
// drops the namespace prefix from the reported name.
BENCHMARK(bench::BM_CopyBackBuffer)->Name("BM_CopyBackBuffer")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
