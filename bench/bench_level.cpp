// Loading a full level (six rooms, 300 actors) with its pictures already in the
// cache directory, beside reading the same file's bytes: the floor any loader
// stands on. And every sample level loaded with its set-up, beside reading its
// files and decoding its pictures with the decoders alone.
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
#include "platform/GraphicsEngine.h"
#include "platform/ImageDecoder.h"
#include "platform/Surface.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/LevelWriter.h"

namespace tavrel {
namespace {

// Times the engine's level loader and its refusal of an oversized save, with plain file reads and
// picture decoding beside them as floors. Two games, built on first use, supply the state: one has
// a generated level in its directory, the other has loaded the sample levels once so that their
// pictures are cached. Benchmarks that share a game share its engine, so a loaded level is
// unloaded before the next load. A set-up that fails leaves a ready flag false, which the loading
// benchmarks turn into a skipped run with a message.
constexpr int kParts = 6;
constexpr int kActorsPerPart = 50;

// Spreads actors by index: x runs from 20 to 599 and y from 60 to 419, so the 20 by 20 box ends at
// 619, 439 at most. For i = 20, 740 % 580 gives x = 180 and 1060 % 360 gives y = 400. Only i
// matters, so the rooms share one layout.
template <class T>
std::unique_ptr<T> Placed(int i, const char* picture) {
    auto actor = std::make_unique<T>();
    const int x = 20 + (i * 37) % 580, y = 60 + (i * 53) % 360;
    actor->SetRect(x, y, x + 20, y + 20);
    actor->SetBitmapName(picture);
    return actor;
}

// The remainder of i picks the class, so 50 actors make seven items, seven chests and six of each
// other kind. Both arguments are 0-based, while the targets set below count from 1.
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
            // Chests come at i = 1, 9, 17 and so on, where i % 4 is 1, so the ID is 2, within the
            // four menus BigLevel adds.
            chest->SetMenuID(static_cast<int16_t>(1 + i % 4));
            chest->AddItemCon("Key");
            // Targets the next actor of the same room, counted from 1: i = 1 gives 3, and i = 49
            // wraps round to 1 instead of naming a 51st actor.
            chest->AddTarget(part + 1, 1 + (i + 1) % kActorsPerPart);
            chest->SetHasMessage(1);
            chest->SetMessage("A chest with a lock.");
            return chest;
        }
        case 2: {
            auto pad = Placed<Teleport>(i, "tele_pad.png");
            // The pad leads to its own room: actor 4 counted from 1 is index 3, the first
            // TeleportDest.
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
        // Rooms 0 and 3 share a picture, as do 1 and 4, and 2 and 5, so six rooms name three
        // background files.
        part.background = rooms[p % 3];
        // Twelve steps rising to the right, 40 wide with gaps of 10: the first spans x 0 to 40
        // from y 440, the last x 550 to 590 from y 330, and each ends at y 450.
        for (int w = 0; w < 12; ++w)
            part.walls.push_back({w * 50, 440 - w * 10, w * 50 + 40, 450});
        for (int a = 0; a < kActorsPerPart; ++a)
            part.actors.push_back(MakeActor(p, a));
        level.parts.push_back(std::move(part));
    }
    return level;
}

// The big level stands as level 6 and the wall level as level 11: levels
// without a set-up, so only the file is measured.
constexpr int kBigLevel = 6;
// A number of its own keeps the wall file from overwriting the big level, which other benchmarks
// load again.
constexpr int kWallLevel = 11;

// One started game with the big level, loaded once so that every picture it
// names is in the cache directory.
struct Fixture {
    GameDriver game;
    std::string path;
    bool ready = false;
    Fixture() {
        path = game.Dir() + "level" + std::to_string(kBigLevel) + ".lvl";
        // The && chain stops at the first failure, and the file has to be written before it is
        // loaded. The comma drops UnloadLevel's result, so LoadLevel alone decides the last term.
        ready = game.Start() && WriteLevelFile(path, BigLevel()) && game.Engine().StartNewGame() &&
                (game.Engine().UnloadLevel(), game.Engine().LoadLevel(kBigLevel, 0));
        // Leaves the engine without a level, so the first timed load starts from the same state as
        // the later ones.
        game.Engine().UnloadLevel();
    }
};

// Built on the first call, which the benchmarks make before their timing loops, so starting the
// game is not measured.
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
        if (!engine.LoadLevel(kBigLevel, 0)) {
            state.SkipWithError("load failed");
            break;
        }
        // Each load needs the previous level gone, but only loading is to be measured, so the
        // clock stops for the unload.
        state.PauseTiming();
        engine.UnloadLevel();
        state.ResumeTiming();
    }
    state.counters["actors"] = kParts * kActorsPerPart;
}
BENCHMARK(BM_LoadLevelWarm)->Unit(benchmark::kMillisecond);

// Reads the whole file into `bytes`, kept between runs as a game's buffer would be.
bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(got);
    benchmark::DoNotOptimize(bytes.data());
    return true;
}

// Decodes each picture from the cache directory; false (and the run skipped) on the first that
// fails.
bool DecodeEach(benchmark::State& state, const std::string& cache,
                const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Bitmap picture;
        std::string why;
        if (!DecodePictureFile(cache + name, picture, why)) {
            state.SkipWithError(("cannot decode " + name + ": " + why).c_str());
            return false;
        }
        benchmark::DoNotOptimize(picture);
    }
    return true;
}

void BM_ReadLevelBytes(benchmark::State& state) {
    Fixture& f = Shared();
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        if (!ReadWhole(f.path, bytes)) {
            state.SkipWithError("no level file");
            break;
        }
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
        // Left edges run from 0 to 599 and then repeat, so many walls coincide; the count is what
        // matters here, not the layout.
        for (int w = 0; w < 65535; ++w)
            part.walls.push_back({w % 600, 440, w % 600 + 10, 450});
        level.parts.push_back(std::move(part));
    }
    const std::string path = f.game.Dir() + "level" + std::to_string(kWallLevel) + ".lvl";
    // ready is tested first, so the file is written only into a game that started.
    if (!f.ready || !WriteLevelFile(path, level)) {
        state.SkipWithError("no level");
        return;
    }
    GameEngine& engine = f.game.Engine();
    for (auto _ : state) {
        if (!engine.LoadLevel(kWallLevel, 0)) {
            state.SkipWithError("load failed");
            break;
        }
        // The clock keeps running here, so this figure includes taking the walls down, unlike the
        // warm load above.
        engine.UnloadLevel();
    }
    state.counters["walls"] = kParts * 65535;
}
BENCHMARK(BM_LoadLevelOfMostWalls)->Unit(benchmark::kMillisecond);

void BM_RefuseSaveOfMostPairs(benchmark::State& state) {
    Fixture& f = Shared();
    GameEngine& engine = f.game.Engine();
    // A save of the big level with its (empty) inventory replaced.
    engine.UnloadLevel();
    engine.SetSelectedSaveSlot(0);
    const std::string path = f.game.Dir() + "s0.sav";
    if (!f.ready || !engine.LoadLevel(kBigLevel, 0) || !engine.SaveGame()) {
        state.SkipWithError("no save");
        return;
    }
    // The inventory count follows the level, part, hero and menu records.
    MemoryStream records;
    engine.GetPlayer()->Serialize(records, 1, engine.GetGraphicsEngine(), engine.GetSoundEngine());
    for (int i = 0; i < engine.Level().menus.GetCount(); ++i)
        const_cast<ActionMenu&>(*engine.Level().menus.At(i)).Serialize(records, 1);
    const size_t inventory = 4 + records.Bytes().size() + 2;
    engine.UnloadLevel();
    std::FILE* in = std::fopen(path.c_str(), "rb");
    std::vector<unsigned char> save(1 << 20);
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

constexpr int kLastLevel = 25;

// The sample game, every level loaded once: then each level's pictures are in
// the cache directory, and the names of those it loads are known.
struct SampleGame {
    GameDriver game;
    std::vector<std::vector<std::string>> pictures;  // by level - 1
    bool ready = false;
    SampleGame() {
        GameEngine& engine = game.Engine();
        ready = game.Start() && engine.StartNewGame();
        GraphicsEngine& gfx = *engine.GetGraphicsEngine();
        // Stops at the first level that fails, so pictures may be shorter than kLastLevel; users
        // check ready before indexing it.
        for (int level = 1; ready && level <= kLastLevel; ++level) {
            engine.UnloadLevel();
            // Surfaces made by this load are those with IDs above this mark: if it is 40 and the
            // last ID is then 43, the level made 41 to 43.
            const SurfID before = gfx.GetLastId();
            ready = engine.LoadLevel(level, 0) == 1;
            std::vector<std::string>& names = pictures.emplace_back();
            for (SurfID id = before + 1; id <= gfx.GetLastId(); ++id) {
                // An ID may no longer have a surface, and is then passed over.
                if (const Surface* surface = gfx.FindSurface(id))
                    names.push_back(surface->GetName());
            }
        }
        engine.UnloadLevel();
    }
    std::string LevelPath(int level) const {
        return game.Dir() + "level" + std::to_string(level) + ".lvl";
    }
};

// A second game, apart from Shared(), so its engine is not affected by the big-level benchmarks.
SampleGame& SharedSample() {
    static SampleGame sample;
    return sample;
}

void BM_LoadSampleLevelsWithSetUps(benchmark::State& state) {
    SampleGame& s = SharedSample();
    if (!s.ready) {
        state.SkipWithError("a sample level did not load");
        return;
    }
    GameEngine& engine = s.game.Engine();
    for (auto _ : state) {
        for (int level = 1; level <= kLastLevel; ++level) {
            if (!engine.LoadLevel(level, 0)) {
                state.SkipWithError("load failed");
                // Returns because a break would leave only the inner loop.
                return;
            }
            state.PauseTiming();
            engine.UnloadLevel();
            state.ResumeTiming();
        }
    }
    state.counters["levels"] = kLastLevel;
}
BENCHMARK(BM_LoadSampleLevelsWithSetUps)->Unit(benchmark::kMillisecond);

// The floor under it: each level file read, and each picture the level loads
// read from the cache directory and decoded.
void BM_ReadAndDecodeSampleLevels(benchmark::State& state) {
    SampleGame& s = SharedSample();
    if (!s.ready) {
        state.SkipWithError("a sample level did not load");
        return;
    }
    const std::string& cache = s.game.Engine().GetGraphicsEngine()->GetCacheDir();
    std::vector<unsigned char> bytes;
    size_t pictures = 0;
    for (auto _ : state) {
        pictures = 0;
        for (int level = 1; level <= kLastLevel; ++level) {
            if (!ReadWhole(s.LevelPath(level), bytes)) {
                state.SkipWithError("no level file");
                return;
            }
            const std::vector<std::string>& names = s.pictures[static_cast<size_t>(level - 1)];
            if (!DecodeEach(state, cache, names))
                return;
            pictures += names.size();
        }
    }
    state.counters["levels"] = kLastLevel;
    state.counters["pictures"] = static_cast<double>(pictures);
}
BENCHMARK(BM_ReadAndDecodeSampleLevels)->Unit(benchmark::kMillisecond);

// The first level as a new game loads it in a game just started: nothing of
// it decoded before, its pictures copied out of the pack first.
void BM_LoadFirstLevelCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameDriver>();
        if (!game->Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.ResumeTiming();
        if (!game->Engine().StartNewGame()) {
            state.SkipWithError("the first level did not load");
            return;
        }
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFirstLevelCold)->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor under it: the level file read, and each picture the new game
// loads read and decoded.
void BM_ReadAndDecodeFirstLevel(benchmark::State& state) {
    GameDriver game;
    GameEngine& engine = game.Engine();
    std::vector<std::string> names;
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    {
        const SurfID before = gfx.GetLastId();
        if (engine.StartNewGame())
            for (SurfID id = before + 1; id <= gfx.GetLastId(); ++id)
                if (const Surface* surface = gfx.FindSurface(id))
                    names.push_back(surface->GetName());
    }
    if (names.empty()) {
        state.SkipWithError("the first level did not load");
        return;
    }
    const std::string level = game.Dir() + "level1.lvl";
    const std::string& cache = gfx.GetCacheDir();
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        if (!ReadWhole(level, bytes)) {
            state.SkipWithError("no level file");
            return;
        }
        if (!DecodeEach(state, cache, names))
            return;
    }
    state.counters["pictures"] = static_cast<double>(names.size());
}
BENCHMARK(BM_ReadAndDecodeFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrel

// Supplies main, so it stands outside the namespaces. A filter on the command line also avoids
// building a game that no chosen benchmark uses.
BENCHMARK_MAIN();
