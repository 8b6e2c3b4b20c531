// Saved games: the whole state of the level being played, in one slot file.
#include "engine/SavedGameIo.h"

#include <set>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "engine/Inventory.h"
#include "engine/LoadedLevel.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

// Values must fit -32768..32767, since the cast keeps only the low 16 bits: 40000 would be read
// back as -25536.
int WriteShort(ByteStream& file, int value) {
    int16_t word = static_cast<int16_t>(value);
    return IoWord(file, 1, word);
}

// The pictures loaded now: ids are handed out from 0 with gaps, so the walk
// ends once it has met them all.
std::set<SurfID> LoadedSurfaces(const GraphicsEngine& gfx) {
    std::set<SurfID> loaded;
    const int count = gfx.GetSurfaceCount();
    // With ids 0, 2 and 5 loaded the count is 3, and the walk stops after testing 5. The upper
    // limit ends it if the count is never met.
    for (SurfID id = 0; static_cast<int>(loaded.size()) < count && id < (1 << 20); ++id)
        if (gfx.FindSurface(id))
            loaded.insert(id);
    return loaded;
}

}  // namespace

// The field order must match SavedGameReader::Read, which has no tags to find its place by. A
// failure returns at once and leaves what was already written in the stream.
int SavedGameIo::Write(ByteStream& out) const {
    GraphicsEngine* gfx = reader_.gfx;
    SoundEngine* sfx = reader_.sfx;
    if (!WriteShort(out, level_.number) || !WriteShort(out, level_.part) ||
        !hero_->Serialize(out, 1, gfx, sfx))
        return 0;
    if (!WriteShort(out, level_.menus.GetCount()))
        return 0;
    for (ActionMenu& menu : level_.menus)
        if (!menu.Serialize(out, 1))
            return 0;
    const std::vector<int> actors = inventory_.GetInventoryActors();
    const std::vector<int> parts = inventory_.GetInventoryParts();
    const int carried = static_cast<int>(actors.size());
    // Each item goes out as actor index, then part, although SavedGame keeps the pair with the
    // part first.
    if (carried != static_cast<int>(parts.size()) || !WriteShort(out, carried))
        return 0;
    for (int i = 0; i < carried; ++i)
        if (!WriteShort(out, actors[i]) || !WriteShort(out, parts[i]))
            return 0;
    int32_t food[3] = {inventory_.GetFood(0), inventory_.GetFood(1), inventory_.GetFood(2)};
    for (int32_t& count : food)
        if (!IoInt32(out, 1, count))
            return 0;
    if (!WriteShort(out, level_.partCount))
        return 0;
    for (int p = 0; p < level_.partCount; ++p) {
        if (!WriteShort(out, level_.actors[p].GetCount()))
            return 0;
        for (Actor& actor : level_.actors[p])
            if (!actor.Serialize(out, 1, gfx, sfx))
                return 0;
    }
    return 1;
}

// Everything is read and checked aside; the running game takes it only once
// the whole file has proved sound.
int SavedGameIo::Read(const std::string& path, SavedGame& game) const {
    GraphicsEngine& gfx = *reader_.gfx;
    // Taken before SetUp, because Discard frees every surface that is not in this set.
    const std::set<SurfID> before = LoadedSurfaces(gfx);
    game.hero = std::make_unique<Player>();
    game.hero->SetSoundEnabled(reader_.soundOn);
    int read = game.hero->SetUp(&gfx, reader_.sfx);
    if (!read) {
        reader_.log->Write("Player SetUp failed.\n");
    } else {
        FileStream file;
        if (!file.Open(path, "rb")) {
            reader_.log->Write("Can't open the file.\n");
            read = 0;
        } else {
            read = reader_.Read(file, game);
            // Close runs even after a failed read, but its own line is logged only if the read had
            // succeeded.
            if (!file.Close() && read) {
                reader_.log->Write("Can't close the file.\n");
                read = 0;
            }
        }
    }
    if (!read) {
        reader_.Discard(game, before);
        return 0;
    }
    return 1;
}

// Call it only with a game that Read accepted, as nothing is checked again here. It empties the
// staged game by moving its contents into the running one.
int SavedGameIo::Take(SavedGame& game) {
    level_.number = game.level;
    level_.part = game.levelPart;
    hero_ = std::move(game.hero);
    // ReadParts gave actors pointers to these menus, so the move must hand over the nodes
    // themselves.
    level_.menus = std::move(game.menus);
    inventory_.SetFood(0, game.milk);
    inventory_.SetFood(1, game.cake);
    inventory_.SetFood(2, game.hamburger);
    level_.partCount = game.partCount;
    // Covers all parts, not just partCount: going from four parts to two, lists 2 and 3 are
    // replaced by empty ones.
    for (int p = 0; p < kMaxLevelParts; ++p)
        level_.actors[p] = std::move(game.actors[p]);
    // The level and hero are already replaced by now, so a failure here does not bring the
    // previous game back.
    if (!inventory_.RestoreItems(game.inventory)) {
        reader_.log->Write("AddItemToInventory failed.\n");
        return 0;
    }
    return 1;
}

}  // namespace tavrel
