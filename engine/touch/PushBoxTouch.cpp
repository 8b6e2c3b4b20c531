// The touch rule of push boxes: walked into from the side, a box moves along
// with the hero unless the edge of the play area, a wall ahead of it or
// another box stops it. His pushing flag tells the play frame he is pushing.
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/touch/TouchRules.h"
#include "objects/terrain/PushBox.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

void PutAt(Actor& box, const Rect& r) {
    box.SetRect(r.left, r.top, r.right, r.bottom);
    box.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
}

// After a block: landing on a box he walks, bumping his head on one he falls.
void FixState(const TouchTurn& turn, PlayContext& play) {
    const RectSide s = turn.side;
    const bool onTop =
        s == RectSide::BottomRight || s == RectSide::Bottom || s == RectSide::BottomLeft;
    const bool overHead = s == RectSide::Top || s == RectSide::TopRight || s == RectSide::TopLeft;
    if (onTop && turn.heroState == ps::Falling)
        play.hero.SetState(ps::Walking);
    else if (overHead && turn.heroState == ps::Jumping)
        play.hero.SetState(ps::Falling);
}

void Stop(Actor& box, const Rect& back, TouchTurn& turn, PlayContext& play) {
    PutAt(box, back);
    Block(turn, play);
    play.hero.SetPushedObject(0);
}

// Moves the box to `to`. `wallAhead` names the box's touch sides against a
// wall that lies ahead of it; only the first wall touching it is asked.
void Push(Actor& box, const Rect& to, bool (*wallAhead)(RectSide), TouchTurn& turn,
          PlayContext& play) {
    const Rect back = box.GetRect();
    PutAt(box, to);
    const Rect& bounds = play.levelBounds;
    if (box.GetOutsideSide(bounds.left, bounds.top, bounds.right, bounds.bottom) !=
        RectSide::None) {
        Stop(box, back, turn, play);
        return;
    }
    Rect wall;
    int position = 0;
    if (play.collision.GetNextWallHit(wall, &position, &box)) {
        // A wall under it or above it lets it go; the flag keeps its value.
        if (wallAhead(box.GetTouchSide(wall.left, wall.top, wall.right, wall.bottom)))
            Stop(box, back, turn, play);
        return;
    }
    position = 0;
    if (const Actor* other = play.collision.GetNextActorHit(&position, &box);
        other && other->GetType() == ActorType::PushBox) {
        Stop(box, back, turn, play);
        return;
    }
    play.hero.SetPushedObject(1);
}

}  // namespace

void TouchPushBox(TouchTurn& turn, PlayContext& play) {
    Actor& box = turn.object;
    // The armed level-25 box hurts at its sides and stops him before he pushes it.
    if (const PushBox* pushBox = As<PushBox>(box);
        pushBox && pushBox->IsLevel25Box() && pushBox->IsArmed()) {
        box.Touch(&play.hero, play.engine.GetFrameTimer());
        Block(turn, play);
        FixState(turn, play);
    }
    const Rect b = box.GetRect();
    const int width = b.right - b.left;
    const Rect h = play.hero.GetRect();  // where the block may have put him
    switch (turn.side) {
        case RectSide::Right:
            Push(box, {h.right + 1, b.top, h.right + 1 + width, b.bottom}, OnHisRight, turn, play);
            break;
        case RectSide::Left:
            Push(box, {h.left - 1 - width, b.top, h.left - 1, b.bottom}, OnHisLeft, turn, play);
            break;
        default:
            Block(turn, play);
            FixState(turn, play);
            break;
    }
}

}  // namespace tavrel
