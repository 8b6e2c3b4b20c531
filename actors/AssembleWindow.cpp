/*
 * Gives the puzzle windows their common behaviour: the mouse points of a drag, the first two hot
 * spots, the background with the hovered button, and the reward name in the record.
 * LoadWindowImages has to fill the surface ids before DrawAssembleWindow and DrawSelectMarks can
 * blit them. Click opens a drag, and dragging_ makes Drag and Drop do nothing outside one.
 */
#include "actors/AssembleWindow.h"

#include <memory>

#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/Clock.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

AssembleWindow::AssembleWindow() {
    SetIdentity(kId);
}

void AssembleWindow::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ActionActor::Release(gfx, sfx);
    // The buttons and the mark are shared by every window and stay loaded.
    if (gfx)
        gfx->FreeSurface(background_);
    // Reset even when gfx is null, since -1 marks an empty surface id in this class.
    background_ = -1;
}

int AssembleWindow::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    uint16_t length = static_cast<uint16_t>(rewardItemName_.size());
    // On a read, length takes the stored value, which then sizes the body.
    if (!IoTextLength(file, write, length, kRewardItemNameCapacity))
        return 0;
    // An empty name is its zero length alone, with no body after it.
    if (length == 0)
        return 1;
    return IoTextBody(file, write, rewardItemName_, length);
}

void AssembleWindow::KeyboardInput(InputEngine&) {}

void AssembleWindow::Drag(int x, int y) {
    if (!dragging_)
        return;
    // The old point is kept before the new one overwrites it, so current minus previous is the
    // latest step: x going from 100 to 104 gives 4.
    previousX_ = currentX_;
    previousY_ = currentY_;
    currentX_ = x;
    currentY_ = y;
}

void AssembleWindow::Click(int x, int y, GraphicsEngine&, SoundEngine&) {
    dragging_ = 1;
    // All three points start equal, so the first Drag measures its step from the press.
    pressX_ = previousX_ = currentX_ = x;
    pressY_ = previousY_ = currentY_ = y;
}

void AssembleWindow::Drop(int x, int y) {
    if (!dragging_)
        return;
    dragging_ = 0;
    previousX_ = currentX_;
    previousY_ = currentY_;
    currentX_ = x;
    currentY_ = y;
}

void AssembleWindow::SetRewardItemName(std::string_view name) {
    rewardItemName_ = ClipName(name, kRewardItemNameCapacity);
}

int AssembleWindow::ClickHotSpot(int, SoundEngine&, int) {
    return AssembleResult::Close;
}

int AssembleWindow::DrawAssembleWindow(GraphicsEngine& gfx) {
    const Rect screen{0, 0, 640, 480};
    if (!gfx.BlitToBack(background_, nullptr, &screen, 0))
        return 0;
    // The background is already down, so the button lands on top; -1 and the puzzles' own indexes
    // from 2 draw no button here.
    if (highlighted_ == 1) {
        const Rect ok{49, 327, 74, 340};
        if (!gfx.BlitToBack(okButton_, nullptr, &ok, 1))
            return 0;
    } else if (highlighted_ == 0) {
        const Rect back{38, 401, 86, 417};
        if (!gfx.BlitToBack(goBackButton_, nullptr, &back, 1))
            return 0;
    }
    return 1;
}

int AssembleWindow::SetUp(GraphicsEngine*, SoundEngine*, int) {
    return 1;
}

int AssembleWindow::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    list.Clear();
    // The order fixes the indexes: go back is added first as 0, OK second as 1. The qualified
    // calls bypass an override of AddHotSpot, so these two are stored the plain way.
    return AssembleWindow::AddHotSpot(list, 34, 92, 383, 441) &&
           AssembleWindow::AddHotSpot(list, 34, 92, 305, 363);
}

int AssembleWindow::LoadWindowImages(GraphicsEngine& gfx, SoundEngine*) {
    background_ = gfx.LoadSurface(nullptr, "genassemble.jpg");
    if (background_ == -1)
        return 0;
    struct Button {
        const char* file;
        SurfID* id;
    };
    const Button buttons[] = {
        {"ok.png", &okButton_}, {"goback.png", &goBackButton_}, {"select.png", &selectMark_}};
    for (const Button& b : buttons) {
        *b.id = gfx.LoadSurface(nullptr, b.file);
        if (*b.id == -1)
            return 0;
        gfx.UseColorKey(*b.id, kWhite);
    }
    return 1;
}

int AssembleWindow::AddHotSpot(NodeList<Rect>& list, int left, int right, int top, int bottom) {
    // The arguments are reordered for Rect: 34, 92, 383, 441 becomes left 34, top 383, right 92,
    // bottom 441.
    return list.AddNode(std::make_unique<Rect>(Rect{left, top, right, bottom})) ? 1 : 0;
}

void AssembleWindow::Pause(uint32_t milliseconds) {
    if (pauseClock_)
        pauseClock_->Sleep(milliseconds);
}

void AssembleWindow::PlaySelectSound(SoundEngine& sfx) {
    if (soundEnabled_ && selectSound_ != -1 && !sfx.IsPlaying(selectSound_))
        sfx.Play(selectSound_, 0);
}

int AssembleWindow::DrawSelectMarks(GraphicsEngine& gfx, const Rect& r) const {
    // Each pair is a 5 by 5 quarter of the mark picture and the corner of r it goes to, inside the
    // edges. For r from 100, 50 to 160, 90 the first lands at 155, 50 to 160, 55.
    const Rect parts[4][2] = {
        {{5, 0, 10, 5}, {r.right - 5, r.top, r.right, r.top + 5}},
        {{0, 0, 5, 5}, {r.left, r.top, r.left + 5, r.top + 5}},
        {{5, 5, 10, 10}, {r.right - 5, r.bottom - 5, r.right, r.bottom}},
        {{0, 5, 5, 10}, {r.left, r.bottom - 5, r.left + 5, r.bottom}},
    };
    for (const auto& [source, dest] : parts) {
        if (!gfx.BlitToBack(selectMark_, &source, &dest, 1))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
