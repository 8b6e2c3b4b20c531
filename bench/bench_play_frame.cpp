// One whole playing frame (input, movement, collisions, the actor pass and
// drawing into the back buffer, without presenting) in a busy room and in a
// room of moving dangers, beside one memcpy of a full back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "actors/ActionActor.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"
#include "objects/terrain/Strip.h"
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

constexpr int kActors = 60;
constexpr int kWalls = 40;

// 60 drawn objects in rows over the room and 40 walls: a floor, two sides and
// ledges, with the hero walking on the floor into the right-hand wall.
RoomSpec BusyRoom() {
    RoomSpec room;
    room.walls.push_back({0, 400, 640, 470});
    room.walls.push_back({0, 38, 30, 480});
    room.walls.push_back({600, 38, 640, 480});
    for (int i = 3; i < kWalls; ++i) {
        const int x = 40 + (i % 10) * 55, y = 120 + (i / 10) * 70;
        room.walls.push_back({x, y, x + 40, y + 8});
    }
    for (int i = 0; i < kActors; ++i) {
        auto a = std::make_unique<ActionActor>();
        const int x = 40 + (i % 15) * 38, y = 90 + (i / 15) * 75;
        a->SetRect(x, y, x + 30, y + 30);
        a->SetPosition(static_cast<float>(x), static_cast<float>(y));
        room.actors.push_back(std::move(a));
    }
    room.heroLeft = 300;
    room.heroTop = 369;
    return room;
}

void BM_PlayFrame(benchmark::State& state) {
    GameDriver game;
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), BusyRoom())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    const int picture = gfx.LoadSurface(nullptr, "milk.png");
    for (Actor& a : PlayRoom::Actors(engine))
        a.SetSurface(picture);
    game.HoldKey(DIK_RIGHT);
    game.Step();
    for (auto _ : state) {
        engine.InGame();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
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
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), MixedRoom())) {
// One danger of each kind in turn, on a cell of the room above the hero's
// floor, moving within its cell so none reaches him.
std::unique_ptr<Actor> Danger(int kind, int x, int y) {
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
    switch (kind % 16) {
        case 0:
            return mover(std::make_unique<RollingBall>(), "bigball.bmp", 1, 34, 34, x, across);
        case 1:
            return mover(std::make_unique<Bouncer>(), "bouncer.png", 2, 19, 19, y, down);
        case 2: {
            auto d = mover(std::make_unique<DiagonalMover>(), "diagonal.png", 1, 24, 24, x, across);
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
            p->SetArmRect({x, y, x + 26, y + 30});
            p->SetMovingEdge(PunchTrap::kBottom);
            return p;
        }
        case 11:
            return mover(std::make_unique<MovingMine>(), "mine.png", 2, 22, 22, y + 17, down);
        case 12: {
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
    RoomSpec room = BusyRoom();
    room.actors.clear();
    for (int i = 0; i < count; ++i) {
        const int cell = i % 60;
        const int x = 40 + (cell % 6) * 90 + (i / 60) % 3;
        const int y = 50 + (cell / 6) % 4 * 80;
        room.actors.push_back(Danger(i, x, y));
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
        if (!a.Serialize(out, 1, nullptr, nullptr))
            return false;
        std::vector<uint8_t> bytes = out.Bytes();
        MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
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
    if (!game.StartAtMainMenu() || !PlayRoom::Enter(game.Engine(), DangerRoom(count)) ||
        !LoadThroughRecords(game.Engine())) {
        state.SkipWithError("the room could not be entered");
        return;
    }
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    const int picture = gfx.LoadSurface(nullptr, "milk.png");
    for (Actor& a : PlayRoom::Actors(engine))
        a.SetSurface(picture);
    game.Step();
    game.HoldKey(DIK_RIGHT);
    game.Step(300);  // ten seconds: eggs and bullets come and go steadily
    for (auto _ : state) {
        engine.InGame();
        benchmark::DoNotOptimize(gfx.BackBuffer().data());
    }
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
    const Actor& ride = *PlayRoom::Actors(engine).At(kActors - 1);
    if (engine.GetPlayer()->GetRect().bottom != ride.GetRect().top - 1)
        state.SkipWithError("the lift no longer carries him");
}
BENCHMARK(BM_PlayFrameCarried)->Unit(benchmark::kMicrosecond);
    state.counters["objects"] = static_cast<double>(PlayRoom::Actors(engine).GetCount());
    if (engine.GetGameState() != game_state::kPlaying)
        state.SkipWithError("play ended");
}
BENCHMARK(BM_DangerFrame)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_CopyBackBuffer(benchmark::State& state) {
    std::vector<uint16_t> from(640 * 480, 0x1234), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBackBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
