#pragma once

#include <string>

#include "actors/AssembleWindow.h"

namespace tavrel {

// Level 25's terminals: one asks for a password, the other for two, typed on
// the keyboard (the only window that reads it). OK compares them without
// regard to case, empties the wrong fields and, with all right, opens what it
// guards.
class ComputerPuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<ComputerPuzzle> kId{ActorType::AssembleWindow,
                                                 ActorKind::ComputerPuzzle};

    // A field holds at most this many characters.
    static constexpr size_t kFieldLength = 18;

    ComputerPuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    void KeyboardInput(InputEngine& input) override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int AddItemSurfID(int, SurfID) override { return 1; }
    // Builds the terminal in its level's set-up (reload 0) or after its record
    // was read (reload 1, which keeps what the record holds).
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // 0 one password, 1 two; set before the set-up.
    void SetTwoPasswords(int two) { twoPasswords_ = two; }
    int HasTwoPasswords() const { return twoPasswords_; }
    const std::string& GetField(int i) const { return i == 0 ? field1_ : field2_; }
    // 0 the first field, 1 the second.
    int GetFocus() const { return focus_; }

  private:
    std::string& FocusedField() { return twoPasswords_ && focus_ == 1 ? field2_ : field1_; }

    SurfID puzzleBackground_ = -1;
    std::string field1_;
    std::string field2_;
    int twoPasswords_ = 0;
    int focus_ = 0;
};

}  // namespace tavrel
