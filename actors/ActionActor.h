#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "actors/Actor.h"
#include "platform/NodeList.h"

namespace tavrel {

class ActionMenu;
class ItemOrder;

// Item names in accepted-item lists and in items hold at most this much.
inline constexpr size_t kItemNameCapacity = 63;

// The usable object: operated through an action menu, it can accept inventory
// items and activates its targets when used. It keeps a message for the
// message window and an optional close-up picture. Two level-23 objects live
// in it, known by their pictures: a weight that drops on a rope and a faucet.
class ActionActor : public Actor {
  public:
    // The cast stands for every usable object.
    static constexpr ActorFamily<ActionActor> kId{
        ActorType::ActionActor, [](const Actor& a) { return a.HasActionMenu() != 0; }};

    ActionActor();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    virtual void ClearLists();
    virtual void SetSwitchState(int state) { switchState_ = state; }
    virtual int GetSwitchState() const { return switchState_; }
    // What the selected entry of its menu means, as a MenuAction.
    virtual int GetMenuAction();
    // Called once the accepted items were used on it; a MenuAction.
    virtual int OnItemUsed();
    virtual void SetOneShot(int oneShot) { oneShot_ = oneShot; }
    virtual int IsOneShot() const { return oneShot_; }
    virtual void SetActive(int active) { active_ = active; }
    virtual int IsActive() const { return active_; }
    // Active now, or made active by an activation in the levels where that happens.
    bool CanBeActive() const { return active_ || level_ == 22 || level_ == 24; }
    virtual NodeList<std::string>& GetItemConList() { return itemCons_; }
    virtual NodeList<int32_t>& GetTargetActorList() { return targetActors_; }
    virtual NodeList<int32_t>& GetTargetPartList() { return targetParts_; }
    virtual void SetHasMessage(int has) { hasMessage_ = has; }
    virtual int HasMessage() const { return hasMessage_; }
    virtual void SetMessage(std::string_view text);
    virtual const std::string& GetMessage() const { return message_; }
    virtual void SetHasExtraBitmap(int has) { hasExtraBitmap_ = has; }
    virtual int HasExtraBitmap() const { return hasExtraBitmap_; }
    virtual void SetExtraBitmapName(std::string_view name);
    virtual const std::string& GetExtraBitmapName() const { return extraBitmapName_; }
    virtual void SetExtraBitmap(SurfID id) { extraBitmap_ = id; }
    // Not const: some objects show their close-up only once.
    virtual SurfID GetExtraBitmap() { return extraBitmap_; }
    virtual void SetMenuID(int16_t id) { menuId_ = id; }
    virtual int16_t GetMenuID() const { return menuId_; }
    virtual void SetMenu(ActionMenu* menu) { menu_ = menu; }
    virtual ActionMenu* GetMenu() const { return menu_; }
    // Appends a (1-based part, 1-based actor) pair to the target lists.
    virtual int AddTarget(int part, int actor);
    // Appends a copy of the name (at most 63 bytes) to the accepted items.
    virtual int AddItemCon(std::string_view name);

    // Entry `index` of one of its lists, null past the end.
    static const int32_t* GetListEntry(const NodeList<int32_t>& list, int index);
    static const std::string* GetListEntry(const NodeList<std::string>& list, int index);
    int HasItemOrder() const { return orderedItems_; }
    // The count of items taken so far, for an object that takes them in order.
    virtual ItemOrder* GetItemOrder() { return nullptr; }

    int IsWeight() const { return weight_; }
    int IsWeightFalling() const { return weightFalling_; }
    float GetWeightDrop() const { return weightDrop_; }
    int IsFaucet() const { return faucet_; }
    int IsFaucetOpen() const { return faucetOpen_; }

  protected:
    // The selected entry of its menu, -1 without one.
    int Selection() const;
    // Sets a menu entry's state when it has a menu.
    void SetMenuEntry(int index, int state);
    // For an object whose first entry takes an item and whose second reads
    // its message.
    int UseOrReadAction() const;
    // The level-23 objects are known by their picture.
    void RecogniseByPicture();
    // The left half of the picture, or the right half once used.
    int DrawHalf(GraphicsEngine& gfx, bool rightHalf) const;

    NodeList<int32_t> targetActors_;
    NodeList<int32_t> targetParts_;
    NodeList<std::string> itemCons_;
    int16_t menuId_ = 0;
    ActionMenu* menu_ = nullptr;
    int oneShot_ = 1;
    int active_ = 1;
    int hasMessage_ = 0;
    int hasExtraBitmap_ = 0;
    int switchState_ = 0;
    SurfID extraBitmap_ = -1;
    std::string extraBitmapName_;
    std::string message_;
    int weight_ = 0;
    int weightFalling_ = 0;
    float weightDrop_ = 0.0f;
    int faucet_ = 0;
    int faucetOpen_ = 0;
    int orderedItems_ = 0;

  private:
    int UpdateWeight(GraphicsEngine& gfx, float frameTime);
};

}  // namespace tavrel
