#pragma once

// A room with usable objects and items for the action-menu, inventory and
// puzzle-window tests. Every actor is written to its record and read back
// with the running engine's pictures and sounds, as a level load reads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/Player.h"
#include "actors/ToggleActor.h"
#include "engine/ActorFactory.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel::test {

inline constexpr int kFloorTop = 400;
inline constexpr int kActionKey = DIK_LMENU;
inline constexpr int kInventoryKey = DIK_TAB;

// Screen points inside the inventory's hot spots.
inline constexpr int kUseButton[2] = {572, 258};
inline constexpr int kCloseButton[2] = {500, 406};
inline constexpr int kCombineButton[2] = {572, 333};
inline constexpr int kViewButton[2] = {572, 406};
inline constexpr int kMilk[2] = {81, 217};
inline constexpr int kCake[2] = {132, 217};
inline constexpr int kHamburger[2] = {132, 268};
using Names = std::vector<std::string>;

inline constexpr int CellX(int k) {
    return 197 + 51 * (k % 7);
}
inline constexpr int CellY(int k) {
    return 179 + 51 * (k / 7);
}

class OperateTest : public ::testing::Test {
  protected:
    struct Pending {
        std::unique_ptr<Actor> actor;
        ActionMenu* menu;
    };

    // Starts the game and enters a floor with the actors placed so far; or a
    // room of `walls` with the hero standing at `heroLeft` on `floorTop`.
    void Enter(int level = 1, std::vector<Rect> walls = {}, int heroLeft = 40,
               int floorTop = kFloorTop) {
        ASSERT_TRUE(StartAtMainMenu(game));
        RoomSpec room;
        room.level = level;
        room.walls = walls.empty() ? std::vector<Rect>{{0, kFloorTop, 640, 470}} : walls;
        room.heroLeft = heroLeft;
        room.heroTop = floorTop - 31;
        int position = 0;
        for (Pending& p : pending_) {
            MemoryStream out;
            ASSERT_EQ(p.actor->Serialize(out, 1, nullptr, nullptr), 1);
            const int type = p.actor->GetType();
            // The classes only set-ups and saves make come from the save factory.
            std::unique_ptr<Actor> read = CreateLevelFileActor(type);
            int puzzles = 0;
            if (!read)
                read = CreateSaveFileActor(type, level, 0, position, puzzles);
            ++position;
            ASSERT_TRUE(read) << type;
            read->SetSoundEnabled(1);
            MemoryStream in(std::vector<uint8_t>(out.Bytes().begin() + 2, out.Bytes().end()));
            ASSERT_EQ(
                read->Serialize(in, 0, Engine().GetGraphicsEngine(), Engine().GetSoundEngine()), 1)
                << "type " << type << " " << p.actor->GetBitmapName();
            if (p.menu)
                static_cast<ActionActor&>(*read).SetMenu(p.menu);
            room.actors.push_back(std::move(read));
        }
        pending_.clear();
        // The level loader gives every menu the shared panel.
        const SurfID panel = Engine().GetGraphicsEngine()->LoadSurface(nullptr, "action_menu.jpg");
        for (auto& menu : menus_)
            menu->SetBackground(panel);
        ASSERT_TRUE(PlayRoom::Enter(Engine(), std::move(room)));
        game.Step();
        ASSERT_EQ(game.State(), game_state::kPlaying);
    }

    // Places an actor; returns its 0-based position in the part.
    int Place(std::unique_ptr<Actor> actor, const char* picture, Rect r,
              ActionMenu* menu = nullptr) {
        actor->SetRect(r.left, r.top, r.right, r.bottom);
        actor->SetBitmapName(picture);
        pending_.push_back({std::move(actor), menu});
        return static_cast<int>(pending_.size()) - 1;
    }
    int PlaceItem(const char* name, const char* picture, const char* combine = "",
                  int permanent = 0, const char* closeUp = "") {
        auto item = std::make_unique<Item>();
        item->SetName(name);
        item->SetCaption(std::string("The ") + name);
        item->SetCombineName(combine);
        item->SetPermanent(permanent);
        item->SetExtraBitmapName(closeUp);
        const int k = static_cast<int>(pending_.size());
        return Place(std::move(item), picture, {300 + 4 * k, 60, 320 + 4 * k, 80});
    }
    ActionMenu* Menu(std::vector<const char*> entries) {
        auto menu = std::make_unique<ActionMenu>();
        for (const char* e : entries)
            menu->AddItem(e, MenuItemState::Enabled);
        menus_.push_back(std::move(menu));
        return menus_.back().get();
    }
    // A usable box taking `names`; it targets the 1-based actor `target` of part 1.
    int PlaceBox(std::vector<const char*> names, int target) {
        auto box = std::make_unique<ActionActor>();
        for (const char* n : names)
            box->AddItemCon(n);
        if (target)
            box->AddTarget(1, target);
        box->SetMenuID(1);
        box->SetHasMessage(1);
        box->SetMessage("A box with a lock.");
        return Place(std::move(box), "usable_box.png", {130, kFloorTop - 40, 210, kFloorTop},
                     Menu({"Use an item", "Look at it"}));
    }
    int PlaceToggle() {
        return Place(std::make_unique<ToggleActor>(), "holder_box.png", {450, 100, 530, 140});
    }

    template <class T = Actor>
    T* At(int position) {
        return static_cast<T*>(PlayRoom::Actors(Engine()).At(position));
    }
    void Carry(int position) {
        ASSERT_EQ(Engine().GetInventory().AddItemToInventory(0, position), 1);
    }
    std::vector<std::string> Carried() {
        std::vector<std::string> names;
        for (int k = 0; k < Engine().GetInventory().GetInventoryCount(); ++k) {
            Item* item = Engine().GetInventory().GetItemFromInventory(k);
            names.push_back(item ? item->GetName() : "?");
        }
        return names;
    }
    // The touch rules' offer of an object, then the action key.
    void OpenMenuOf(int position) {
        game.Step();  // a hero still walking from the last menu stops first
        Engine().SetCurrentActor(At(position));
        ActionMenu* menu = Engine().GetCurrentMenu();
        if (menu && menu->GetBackground() == -1)
            menu->SetBackground(
                Engine().GetGraphicsEngine()->LoadSurface(nullptr, "action_menu.jpg"));
        game.TapKey(kActionKey);
        game.Step();
        ASSERT_NE(Hero(), nullptr) << game.LogText();
        ASSERT_EQ(Hero()->GetState(), PlayerState::ActionMenu);
    }
    void OpenInventory() {
        game.TapKey(kInventoryKey);
        ASSERT_EQ(game.State(), game_state::kInventory);
        game.Step();
    }
    void Click(const int (&at)[2]) { game.ClickAt(at[0], at[1]); }
    void ClickCell(int k) { game.ClickAt(CellX(k), CellY(k)); }
    GameEngine& Engine() { return game.Engine(); }
    Player* Hero() { return game.Engine().GetPlayer(); }

    std::vector<std::unique_ptr<ActionMenu>> menus_;  // outlive the game that points at them
    GameDriver game;
    std::vector<Pending> pending_;
};

}  // namespace tavrel::test
