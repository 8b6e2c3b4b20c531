// Loading a full level (six rooms, 300 actors) with its pictures already in the
// cache directory, beside reading the same file's bytes: the floor any loader
// stands on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActionActor.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "actors/ToggleActor.h"
#include "engine/GameEngine.h"
#include "platform/ByteStream.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/LevelWriter.h"

namespace tavrel {
namespace {

constexpr int kParts = 6;
constexpr int kActorsPerPart = 50;

template <class T>
std::unique_ptr<T> Placed(int i, const char* picture) {
    auto actor = std::make_unique<T>();
    const int x = 20 + (i * 37) % 580, y = 60 + (i * 53) % 360;
    actor->SetRect(x, y, x + 20, y + 20);
    actor->SetBitmapName(picture);
    return actor;
}

std::unique_ptr<Actor> MakeActor(int part, int i) {
    switch (i % 8) {
        case 0: {
            auto item = Placed<Item>(i, "item_key.png");
            item->SetName("Key");
            item->SetCaption("A small iron key");
            return item;
        }
        case 1: {
            auto chest = Placed<ActionActor>(i, "chest.png");
            chest->SetMenuID(static_cast<int16_t>(1 + i % 4));
            chest->AddItemCon("Key");
            chest->AddTarget(part + 1, 1 + (i + 1) % kActorsPerPart);
            chest->SetHasMessage(1);
            chest->SetMessage("A chest with a lock.");
            return chest;
        }
        case 2: {
            auto pad = Placed<Teleport>(i, "tele_pad.png");
            pad->AddTarget(part % kParts + 1, 4);
            return pad;
        }
        case 3:
            return Placed<TeleportDest>(i, "tele_dest.png");
        case 4:
            return Placed<ToggleActor>(i, "chest.png");
        case 5:
            return Placed<Hazard>(i, "item_coin.png");
        case 6:
            return Placed<MovingHazard>(i, "item_coin.png");
        default: {
            auto holder = Placed<ItemHolder>(i, "chest.png");
            holder->SetItemName("Coin");
            return holder;
        }
    }
}

LevelData BigLevel() {
    LevelData level;
    level.startX = 40;
    level.startY = 409;
    for (int m = 0; m < 4; ++m) {
        auto menu = std::make_unique<ActionMenu>();
        menu->AddItem("Use an item", 1);
        menu->AddItem("Look at it", 1);
        level.menus.push_back(std::move(menu));
    }
    const char* rooms[] = {"room1.jpg", "room2.jpg", "room3.jpg"};
    for (int p = 0; p < kParts; ++p) {
        LevelPartData part;
        part.background = rooms[p % 3];
        for (int w = 0; w < 12; ++w)
            part.walls.push_back({w * 50, 440 - w * 10, w * 50 + 40, 450});
        for (int a = 0; a < kActorsPerPart; ++a)
            part.actors.push_back(MakeActor(p, a));
        level.parts.push_back(std::move(part));
    }
    return level;
}

// One started game with the big level as level 2, loaded once so that every
// picture it names is in the cache directory.
struct Fixture {
    GameDriver game;
    std::string path;
    bool ready = false;
    Fixture() {
        path = game.Dir() + "level2.lvl";
        ready = game.Start() && WriteLevelFile(path, BigLevel()) && game.Engine().StartNewGame() &&
                (game.Engine().UnloadLevel(), game.Engine().LoadLevel(2, 0));
        game.Engine().UnloadLevel();
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_LoadLevelWarm(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("the level did not load");
        return;
    }
    GameEngine& engine = f.game.Engine();
    for (auto _ : state) {
        if (!engine.LoadLevel(2, 0)) {
            state.SkipWithError("load failed");
            break;
        }
        state.PauseTiming();
        engine.UnloadLevel();
        state.ResumeTiming();
    }
    state.counters["actors"] = kParts * kActorsPerPart;
}
BENCHMARK(BM_LoadLevelWarm)->Unit(benchmark::kMillisecond);

void BM_ReadLevelBytes(benchmark::State& state) {
    Fixture& f = Shared();
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        std::FILE* file = std::fopen(f.path.c_str(), "rb");
        if (!file) {
            state.SkipWithError("no level file");
            break;
        }
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadLevelBytes)->Unit(benchmark::kMicrosecond);

// The largest counts the formats allow: six rooms of 65,535 walls each, and a
// save of 32,767 inventory pairs (refused once read: they name no items).
// Both must take well under a second.
void BM_LoadLevelOfMostWalls(benchmark::State& state) {
    Fixture& f = Shared();
    LevelData level;
    level.startX = 40;
    level.startY = 409;
    for (int p = 0; p < kParts; ++p) {
        LevelPartData part;
        part.background = "room1.jpg";
        for (int w = 0; w < 65535; ++w)
            part.walls.push_back({w % 600, 440, w % 600 + 10, 450});
        level.parts.push_back(std::move(part));
    }
    const std::string path = f.game.Dir() + "level3.lvl";
    if (!f.ready || !WriteLevelFile(path, level)) {
        state.SkipWithError("no level");
        return;
    }
    GameEngine& engine = f.game.Engine();
    for (auto _ : state) {
        if (!engine.LoadLevel(3, 0)) {
            state.SkipWithError("load failed");
            break;
        }
        engine.UnloadLevel();
    }
    state.counters["walls"] = kParts * 65535;
}
BENCHMARK(BM_LoadLevelOfMostWalls)->Unit(benchmark::kMillisecond);

void BM_RefuseSaveOfMostPairs(benchmark::State& state) {
    Fixture& f = Shared();
    GameEngine& engine = f.game.Engine();
    // A save of level 1 with its (empty) inventory replaced.
    engine.UnloadLevel();
    engine.SetSelectedSaveSlot(0);
    const std::string path = f.game.Dir() + "s0.sav";
    if (!f.ready || !engine.LoadLevel(1, 0) || !engine.SaveGame()) {
        state.SkipWithError("no save");
        return;
    }
    // The inventory count follows the level, part, hero and menu records.
    MemoryStream records;
    engine.GetPlayer()->Serialize(records, 1, engine.GetGraphicsEngine(), engine.GetSoundEngine());
    for (int i = 0; i < engine.GetActionMenus().GetCount(); ++i)
        const_cast<ActionMenu&>(*engine.GetActionMenus().At(i)).Serialize(records, 1);
    const size_t inventory = 4 + records.Bytes().size() + 2;
    engine.UnloadLevel();
    std::FILE* in = std::fopen(path.c_str(), "rb");
    std::vector<unsigned char> save(1 << 16);
    save.resize(std::fread(save.data(), 1, save.size(), in));
    std::fclose(in);
    std::vector<unsigned char> big(save.begin(), save.begin() + static_cast<long>(inventory));
    big.push_back(0xFF);
    big.push_back(0x7F);
    for (int i = 0; i < 32767; ++i) {
        big.push_back(static_cast<unsigned char>(i));
        big.push_back(static_cast<unsigned char>(i >> 8));
        big.push_back(0);
        big.push_back(0);
    }
    big.insert(big.end(), save.begin() + static_cast<long>(inventory) + 2, save.end());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(big.data(), 1, big.size(), out);
    std::fclose(out);
    for (auto _ : state) {
        if (engine.LoadGame()) {
            state.SkipWithError("a save of pairs naming no items loaded");
            break;
        }
    }
    state.counters["pairs"] = 32767;
}
BENCHMARK(BM_RefuseSaveOfMostPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
