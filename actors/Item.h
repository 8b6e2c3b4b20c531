#pragma once

#include <string>
#include <string_view>

#include "actors/Actor.h"

namespace tavrel {

// A thing lying in a level that the hero can pick up. Taking it leaves the
// object in its part's list, marked taken and hidden; the inventory refers to
// it there and shows its caption and close-up picture. A few items move when
// activated in levels 19 to 21.
class Item : public Actor {
  public:
    static constexpr ActorId<Item> kId{ActorType::Item};

    Item();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    const std::string& GetName() const { return name_; }
    const std::string& GetCaption() const { return caption_; }
    int HasExtraBitmap() const { return hasPicture_; }
    SurfID GetExtraBitmap() const { return picture_; }
    const std::string& GetExtraBitmapName() const { return pictureName_; }
    int IsCombinable() const { return combinable_; }
    const std::string& GetCombineName() const { return combineName_; }
    int IsPermanent() const { return permanent_; }
    int IsTaken() const { return taken_; }
    void SetTaken() { taken_ = 1; }
    int IsMoving() const { return moving_; }

    // For the set-ups and the sample-data builder, which make items in code.
    void SetName(std::string_view name);
    void SetCaption(std::string_view caption);
    void SetExtraBitmapName(std::string_view name);
    void SetCombineName(std::string_view name);
    void SetPermanent(int permanent) { permanent_ = permanent; }

  private:
    SurfID picture_ = -1;
    std::string pictureName_;
    std::string name_;
    std::string caption_;
    std::string combineName_;
    int hasPicture_ = 0;
    int combinable_ = 0;
    int permanent_ = 0;
    int taken_ = 0;
    int moving_ = 0;
};

}  // namespace tavrel
