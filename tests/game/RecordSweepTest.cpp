// Every type id, as one minimal record in a saved game and, where the level
// file names a class for it, in a level: without a picture, with one, with
// each of its words at 0 and at the largest a field can hold, and cut short.
// Each is refused with its log line, or loads, plays with the hero walking
// through the room and goes back to the main menu on F2; none ends the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActorType.h"
#include "engine/ActorFactory.h"
#include "engine/SaveSlot.h"
#include "platform/ByteStream.h"
#include "platform/KeyCodes.h"
#include "tools/lib/LevelWriter.h"
#include "tools/lib/PlayRoom.h"

// Sanitized builds are too slow to hold a frame to any time.
#if defined(__SANITIZE_ADDRESS__)
#define TAVREL_SWEEP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVREL_SWEEP_SANITIZED 1
#endif
#endif

namespace tavrel {
namespace {

namespace gs = game_state;
using Bytes = std::vector<uint8_t>;
using test::ReadAll;
using test::WriteAll;

constexpr int kLastTypeId = 89;
constexpr int kPlayFrames = 300;
constexpr int kFloorTop = 400;
// On the hero's way, so that he meets it.
constexpr Rect kObjectRect{200, kFloorTop - 40, 240, kFloorTop};
// A picture the sample data holds; any will do for a record that only needs one.
constexpr const char* kPicture = "lift.png";

enum class FileKind { Save, Level };

// Where a saved record stands: the ids whose class the save picks by level
// and part are tried where each of their classes stands too.
struct Case {
    FileKind kind;
    int type;
    int level = test::kOwnRoomsLevel;  // the own room, or a sample level
    int part = 0;
};

std::vector<Case> Cases() {
    namespace at = ActorType;
    std::vector<Case> cases;
    for (int type = 0; type <= kLastTypeId; ++type)
        cases.push_back({FileKind::Save, type});
    const Case variants[] = {
        {FileKind::Save, at::Hole, 5},
        {FileKind::Save, at::SwitchCube, 5},
        {FileKind::Save, at::SwitchCube, 18},
        {FileKind::Save, at::SwitchCube, 24},
        {FileKind::Save, at::LadderPlace, 5},
        {FileKind::Save, at::LadderPlace, 24},
        {FileKind::Save, at::ItemHolder, 7},
        {FileKind::Save, at::Lamps, 1},
        {FileKind::Save, at::Waterfall, 17},
        {FileKind::Save, at::Waterfall, 23},
        {FileKind::Save, at::ToggleActor, 13},
        {FileKind::Save, at::ToggleActor, 14},
        {FileKind::Save, at::ToggleActor, 14, 2},
        {FileKind::Save, at::ToggleActor, 17, 1},
        {FileKind::Save, at::ToggleActor, 18, 2},
        {FileKind::Save, at::ToggleActor, 23, 1},
        {FileKind::Save, at::ToggleActor, 24, 1},
        {FileKind::Save, at::AssembleWindow, 3},
    };
    cases.insert(cases.end(), std::begin(variants), std::end(variants));
    for (int type = 0; type <= kLastTypeId; ++type)
        if (IsLevelFileType(type))
            cases.push_back({FileKind::Level, type});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.kind == FileKind::Save ? "Save" : "Level") + "Type" +
           std::to_string(c.type) + "Level" + std::to_string(c.level) + "Part" +
           std::to_string(c.part);
}

// An id whose class is not built, or that the file cannot make: its record is
// written as the plain actor record under that id.
class TypedActor : public Actor {
  public:
    explicit TypedActor(int type) { type_ = type; }
};

Bytes RecordOf(Actor& actor) {
    MemoryStream out;
    EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
    return out.Bytes();
}

// A floor across the room and nothing else.
LevelData OwnRoom() {
    LevelData level;
    level.startX = 40;
    level.startY = kFloorTop - 31;
    LevelPartData part;
    part.background = "room1.jpg";
    part.walls = {{0, kFloorTop, 640, 480}};
    level.parts.push_back(std::move(part));
    return level;
}

Bytes OwnRoomBytes() {
    return LevelFileBytes(OwnRoom());
}

// One file to try: its bytes and, where the case knows it, the line it must
// be refused with.
struct Variant {
    std::string name;
    Bytes bytes;
    std::string refusal;
    bool mustRefuse = false;
};

// The records found to load and then end the game on their first frame.
bool NeedsItsPicture(const Case& c) {
    namespace at = ActorType;
    if (c.kind == FileKind::Level)
        return c.type == at::Spring;
    return c.type == at::Transporter || c.type == at::Spring || c.type == at::SinkingPlatform ||
           c.type == at::Bird;
}

// The record as written, every word after the plain actor record set to 0,
// 0x7FFF and 0xFFFF (a count, an index or a length at nothing and at the most
// its field holds, the high half of a 32-bit one too), and the file cut one
// byte into its last field.
void AddVariants(std::vector<Variant>& out, const std::string& name, const Bytes& file,
                 const Bytes& record, size_t head) {
    const auto at = std::search(file.begin(), file.end(), record.begin(), record.end());
    ASSERT_NE(at, file.end()) << name << ": the record is not in its file";
    const size_t from = static_cast<size_t>(at - file.begin());
    out.push_back({name, file, ""});
    for (size_t word = head; word + 2 <= record.size(); word += 2) {
        for (const int value : {0x0000, 0x7FFF, 0xFFFF}) {
            Bytes changed = file;
            changed[from + word] = static_cast<uint8_t>(value & 0xFF);
            changed[from + word + 1] = static_cast<uint8_t>(value >> 8);
            out.push_back(
                {name + " word at " + std::to_string(word) + " = " + std::to_string(value),
                 std::move(changed), ""});
        }
    }
    out.push_back({name + " cut short",
                   Bytes(file.begin(), file.begin() + static_cast<long>(from + record.size() - 1)),
                   ""});
}

class RecordSweep : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        GameDriverOptions options;
        options.WithFile(test::kOwnRoomsFile, std::string(own_.begin(), own_.end()));
        game_ = std::make_unique<GameDriver>(options);
        ASSERT_TRUE(test::StartAtMainMenu(*game_));
        game_->ClickAt(test::kNewGame[0], test::kNewGame[1]);
        ASSERT_TRUE(game_->StepUntil([&] { return game_->State() == gs::kPlaying; }, 10));
        Engine().SetSelectedSaveSlot(0);
    }

    GameEngine& Engine() { return game_->Engine(); }

    std::unique_ptr<Actor> Make(int position) {
        const Case& c = GetParam();
        int puzzles = 0;
        std::unique_ptr<Actor> actor =
            c.kind == FileKind::Save
                ? CreateSaveFileActor(c.type, c.level, c.part, position, puzzles)
                : CreateLevelFileActor(c.type);
        hasClass_ = actor != nullptr;
        if (!actor)
            actor = std::make_unique<TypedActor>(c.type);
        actor->SetRect(kObjectRect.left, kObjectRect.top, kObjectRect.right, kObjectRect.bottom);
        return actor;
    }

    // The plain actor record's length with this picture name: what follows it
    // is the class's own.
    static size_t HeadLength(const std::string& picture) {
        TypedActor plain(0);
        plain.SetBitmapName(picture);
        return RecordOf(plain).size();
    }

    // A saved game of the case's level with the record last in its part.
    void SavedVariants(std::vector<Variant>& out) {
        const Case& c = GetParam();
        GameEngine& engine = Engine();
        engine.UnloadLevel();
        ASSERT_EQ(engine.LoadLevel(c.level, 0), 1);
        ASSERT_LT(c.part, engine.Level().partCount);
        PlayRoom::SetLevelPart(engine, c.part);
        NodeList<Actor>& actors = engine.Level().actors[c.part];
        const int position = actors.GetCount();
        const std::string refusal = "Actor(" + std::to_string(position + 1) + "," +
                                    std::to_string(c.part + 1) + ") Serialize failed.\n";
        for (const char* picture : {"", kPicture}) {
            std::unique_ptr<Actor> actor = Make(position);
            actor->SetBitmapName(picture);
            const Bytes record = RecordOf(*actor);
            ASSERT_TRUE(actors.AddNode(std::move(actor)));
            const int saved = engine.SaveGame();
            actors.Release(position);
            ASSERT_EQ(saved, 1);
            const std::string name = *picture ? "with a picture" : "without a picture";
            const size_t first = out.size();
            ASSERT_NO_FATAL_FAILURE(AddVariants(out, name, ReadAll(SaveSlotPath(game_->Dir(), 0)),
                                                record, HeadLength(picture)));
            Expect(out, first, *picture != 0, refusal);
        }
        engine.UnloadLevel();
    }

    // The own room with the record as its only actor.
    void LevelVariants(std::vector<Variant>& out) {
        for (const char* picture : {"", kPicture}) {
            LevelData level = OwnRoom();
            std::unique_ptr<Actor> actor = Make(0);
            actor->SetBitmapName(picture);
            const Bytes record = RecordOf(*actor);
            level.parts[0].actors.push_back(std::move(actor));
            const std::string name = *picture ? "with a picture" : "without a picture";
            const size_t first = out.size();
            ASSERT_NO_FATAL_FAILURE(
                AddVariants(out, name, LevelFileBytes(level), record, HeadLength(picture)));
            Expect(out, first, *picture != 0, "Actor(1,1) Serialize failed.\n");
        }
    }

    // An id the file makes no class for is refused at its type; a file cut
    // short is refused at the record, and the known records without their
    // picture are refused there too.
    void Expect(std::vector<Variant>& out, size_t first, bool picture, const std::string& line) {
        if (!hasClass_) {
            for (size_t v = first; v < out.size(); ++v) {
                out[v].refusal = GetParam().kind == FileKind::Save
                                     ? "pActor is NULL.\n"
                                     : "pActor is NULL. Out of Memory!\n";
                out[v].mustRefuse = true;
            }
            return;
        }
        out.back().refusal = line;
        out.back().mustRefuse = true;
        if (!picture && NeedsItsPicture(GetParam())) {
            out[first].refusal = line;
            out[first].mustRefuse = true;
        }
    }

    // Loads the variant; true when it loaded.
    bool Load(const Variant& v) {
        GameEngine& engine = Engine();
        if (GetParam().kind == FileKind::Save) {
            WriteAll(SaveSlotPath(game_->Dir(), 0), v.bytes);
            engine.SetGameState(gs::kMainMenu);
            return engine.LoadGame() == 1;
        }
        WriteAll(game_->Dir() + test::kOwnRoomsFile, v.bytes);
        engine.UnloadLevel();
        return engine.LoadLevel(test::kOwnRoomsLevel, 0) == 1;
    }

    // The hero walks right through the room and back; the slowest frame's time.
    double Play() {
        Engine().SetGameState(gs::kPlaying);
        double slowest = 0.0;
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            if (frame == 0)
                game_->HoldKey(DIK_RIGHT);
            if (frame == kPlayFrames / 2) {
                game_->ReleaseKey(DIK_RIGHT);
                game_->HoldKey(DIK_LEFT);
            }
            const auto start = std::chrono::steady_clock::now();
            game_->Step();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            if (Ended())
                break;
        }
        game_->ReleaseKey(DIK_LEFT);
        return slowest;
    }

    bool Ended() { return Engine().IsExitRequested() || game_->ExitCode().has_value(); }

    void Try(const Variant& v) {
        SCOPED_TRACE(v.name);
        const size_t from = game_->LogText().size();
        const bool loaded = Load(v);
        if (v.mustRefuse) {
            EXPECT_FALSE(loaded);
        }
        if (!loaded) {
            const std::string log = game_->LogText().substr(from);
            EXPECT_FALSE(Ended()) << log;
            if (!v.refusal.empty()) {
                EXPECT_NE(log.find(v.refusal), std::string::npos) << log;
            }
            Engine().UnloadLevel();
            Engine().SetGameState(gs::kMainMenu);
            return;
        }
        const double slowest = Play();
        ASSERT_FALSE(Ended()) << game_->LogText().substr(from);
#if defined(NDEBUG) && !defined(TAVREL_SWEEP_SANITIZED)
        // A guard against a frame held by a count, not a measure of speed.
        EXPECT_LE(slowest, 50.0);
#else
        (void)slowest;
#endif
        // Play may have ended in a screen of its own (the hero lost his energy
        // to the object, say); from play F2 goes back to the main menu.
        if (game_->State() == gs::kPlaying) {
            game_->TapKey(DIK_F2);
            ASSERT_TRUE(game_->StepUntil([&] { return game_->State() == gs::kMainMenu; }, 30))
                << "state " << game_->State();
            ASSERT_FALSE(Ended()) << game_->LogText().substr(from);
        }
        Engine().UnloadLevel();
        Engine().SetGameState(gs::kMainMenu);
    }

    static inline const Bytes own_ = OwnRoomBytes();
    std::unique_ptr<GameDriver> game_;
    bool hasClass_ = false;
};

TEST_P(RecordSweep, EachFileIsRefusedOrPlaysAndNoneEndsTheGame) {
    std::vector<Variant> variants;
    if (GetParam().kind == FileKind::Save)
        ASSERT_NO_FATAL_FAILURE(SavedVariants(variants));
    else
        ASSERT_NO_FATAL_FAILURE(LevelVariants(variants));
    for (const Variant& v : variants) {
        ASSERT_NO_FATAL_FAILURE(Try(v));
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, RecordSweep, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tavrel
