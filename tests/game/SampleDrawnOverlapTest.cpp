// The sample rooms as a person sees them: no drawn object lies over another
// one, on the foot of a ladder, down in the floor or over the room's name, and
// the hero starts clear of them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/Surface.h"
#include "tools/lib/Contrast.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

namespace at = ActorType;

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where an object shows: its rectangle; a chain lift of level 20 also its
// chain, which it draws down to y 463; level 5's switch cube its two switches,
// its gun and the pig.
std::vector<Rect> Drawn(const Actor& a, int level) {
    Rect r = a.GetRect();
    if (a.GetType() == at::MotorMover && level == 20)
        r.bottom = 463;
    if (a.GetType() == at::SwitchCube && level == 5)
        return {
            {383, 310, 414, 346}, {383, 410, 414, 446}, {501, 404, 561, 444}, {503, 310, 561, 361}};
    return {r};
}

bool Overlap(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    for (const Rect& r : a)
        for (const Rect& o : b)
            if (Overlap(r, o))
                return true;
    return false;
}

// What shows in a room: what has a picture, and the save point, which the
// room's picture shows where it stands. Ladders are ways, not objects.
bool Shows(const Actor& a) {
    const Rect r = a.GetRect();
    return !a.IsHidden() && r.Width() > 0 && r.Height() > 0 && a.GetType() != at::Ladder &&
           (!a.GetBitmapName().empty() || a.GetType() == at::SavePoint);
}

// What the game lays one over the other: an item in its holder, the gas over
// the pad it keeps him from.
bool MeantOver(const Actor& a, const Actor& b) {
    const auto holds = [](const Actor& holder, const Actor& item) {
        const int t = holder.GetType();
        const Rect h = holder.GetRect(), i = item.GetRect();
        return item.GetType() == at::Item && (t == at::ItemHolder || t == at::MultiItemHolder) &&
               i.left >= h.left && i.right <= h.right && i.top >= h.top && i.bottom <= h.bottom;
    };
    const auto gas = [](const Actor& g, const Actor& pad) {
        return g.GetType() == at::GasClouds && pad.GetType() == at::Teleport;
    };
    return holds(a, b) || holds(b, a) || gas(a, b) || gas(b, a);
}

// Parts of the floor themselves, and the plates let into it.
bool InTheFloor(const Actor& a) {
    const int t = a.GetType();
    return t == at::Hole || t == at::Strip || t == at::CrumblingTile || t == at::SinkingPlatform ||
           t == at::Trigger;
}

// The top of the floor under `r`: the wall down to the screen's bottom below it.
int FloorTop(const std::vector<Rect>& walls, const Rect& r) {
    int top = 480;
    for (const Rect& w : walls)
        if (w.bottom >= 480 && w.left < r.right && r.left < w.right && w.top > 100)
            top = std::min(top, w.top);
    return top;
}

// The pixels of the room's name under `r` on the room's picture, drawn from
// y 38 down: the name's light colour, as JPEG keeps it.
int NamePixelsUnder(const Surface& room, const Rect& r) {
    constexpr int kTop = 38;
    constexpr uint32_t kName = 0xF0F0E0;
    int n = 0;
    for (int y = std::max(r.top, kTop); y < std::min(r.bottom, kTop + room.GetHeight()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, room.GetWidth()); ++x) {
            const uint32_t c = Rgb565ToRgb(room.PixelAt(x, y - kTop));
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(static_cast<int>(c >> shift & 0xFF) -
                                        static_cast<int>(kName >> shift & 0xFF)) <= 24;
            n += near;
        }
    return n;
}

TEST(SampleRooms, NoDrawnObjectLiesOverAnotherOnALaddersFootInTheFloorOrOverTheName) {
    GameDriver game;
    ASSERT_TRUE(game.Start());
    GameEngine& engine = game.Engine();
    ASSERT_EQ(engine.StartNewGame(), 1) << game.LogText();
    constexpr int kPadDepth = 4;  // a pad reaches into the floor, so he stands wholly on it
    constexpr int kFoot = 20;     // where he steps onto a ladder
    for (int level = 1; level <= 25; ++level) {
        engine.UnloadLevel();
        ASSERT_EQ(engine.LoadLevel(level, 0), 1) << game.LogText();
        const LevelData sample = SampleLevel(level);
        for (int p = 0; p < engine.Level().partCount; ++p) {
            const std::string room =
                "level " + std::to_string(level) + " room " + std::to_string(p + 1) + ": actor ";
            std::vector<const Actor*> shown, ladders;
            for (const Actor& a : engine.Level().actors[p]) {
                if (a.GetType() == at::Ladder)
                    ladders.push_back(&a);
                if (Shows(a))
                    shown.push_back(&a);
            }
            const auto number = [&](const Actor* a) {
                int n = 1;
                for (const Actor& other : engine.Level().actors[p]) {
                    if (&other == a)
                        return n;
                    ++n;
                }
                return 0;
            };
            if (p == 0) {
                const Rect hero = engine.GetPlayer()->GetRect();
                for (const Actor* a : shown)
                    EXPECT_FALSE(Overlap({hero}, Drawn(*a, level)))
                        << room << number(a) << " where the hero starts";
            }
            const Surface* picture =
                engine.GetGraphicsEngine()->FindSurfaceByName(sample.parts[p].background);
            ASSERT_NE(picture, nullptr) << room << sample.parts[p].background;
            for (size_t i = 0; i < shown.size(); ++i) {
                const Actor& a = *shown[i];
                const std::vector<Rect> drawn = Drawn(a, level);
                // The save point's sign is its own; level 18's cube draws its
                // switches apart across its rectangle, none of them over the name.
                const bool ownName =
                    a.GetType() == at::SavePoint || (a.GetType() == at::SwitchCube && level == 18);
                for (const Rect& r : drawn)
                    EXPECT_TRUE(ownName || NamePixelsUnder(*picture, r) == 0)
                        << room << number(&a) << " (" << a.GetBitmapName() << " at " << r.left
                        << "," << r.top << "-" << r.right << "," << r.bottom
                        << ") lies over the room's name";
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(Overlap(drawn, Drawn(*shown[j], level)) &&
                                 !MeantOver(a, *shown[j]))
                        << room << number(&a) << " and " << number(shown[j]);
                for (const Actor* l : ladders) {
                    const Rect g = l->GetRect();
                    EXPECT_FALSE(Overlap(drawn, {{g.left, g.bottom - kFoot, g.right, g.bottom}}))
                        << room << number(&a) << " on the foot of ladder " << number(l);
                }
                const int allowed = a.GetType() == at::Teleport ? kPadDepth : 0;
                for (const Rect& r : drawn) {
                    if (InTheFloor(a))
                        break;
                    EXPECT_LE(r.bottom, FloorTop(sample.parts[p].walls, r) + allowed)
                        << room << number(&a) << " reaches down into the floor";
                    for (const Rect& w : sample.parts[p].walls)
                        EXPECT_FALSE(a.GetType() == at::SwitchCube && Overlap(r, w))
                            << room << number(&a) << " is drawn over a wall";
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavrel
