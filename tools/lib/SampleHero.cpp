#include "tools/lib/SampleHero.h"

#include <array>

namespace tavrel {

namespace {

constexpr int kFrameWidth = 29;
constexpr int kFrameHeight = 53;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kLimb = 5;     // the width of arms and legs, before the outline
constexpr int kOutline = 2;  // enough to survive the shrink into 17 x 30

// One pose, in the frame's own pixels: x grows the way he faces.
struct Pose {
    int facing = 1;  // 1 right, -1 left, 0 seen from behind (ladder)
    int crouch = 0;  // how far the hips sink
    int lean = 0;    // the body's top moves forward this much
    std::array<int, 2> frontFoot = {4, 50};
    std::array<int, 2> backFoot = {-4, 50};
    std::array<int, 2> frontHand = {6, 32};
    std::array<int, 2> backHand = {-6, 32};
};

// Draws one frame on its own canvas, so no limb reaches into the next frame.
class Figure {
  public:
    explicit Figure(SampleCanvas& c) : c_(c) {}

    void Draw(const Pose& p) {
        const int hipY = 33 + p.crouch;
        const int neckY = 16 + p.crouch;
        const int f = p.facing == 0 ? 1 : p.facing;
        const int neckX = p.lean * f;
        // Every part first as a wider dark shape, then in its colour.
        for (int pass = 0; pass < 2; ++pass) {
            const int grow = pass == 0 ? 2 * kOutline : 0;
            auto colour = [&](uint32_t c) { return pass == 0 ? kHeroOutline : c; };
            Limb(0, hipY, p.backFoot[0] * f, p.backFoot[1], grow, colour(kHeroTrousers));
            Limb(neckX, neckY + 3, p.backHand[0] * f, p.backHand[1], grow, colour(kHeroSkin));
            Limb(0, hipY, p.frontFoot[0] * f, p.frontFoot[1], grow, colour(kHeroTrousers));
            Limb(neckX / 2, (neckY + hipY) / 2, neckX, neckY, grow + 4, colour(kHeroTunic));
            Limb(0, hipY, neckX / 2, (neckY + hipY) / 2, grow + 4, colour(kHeroTunic));
            Limb(neckX, neckY + 3, p.frontHand[0] * f, p.frontHand[1], grow, colour(kHeroSkin));
            c_.Disc(x0_ + neckX, y0_ + neckY - 7, 6 + grow / 2, colour(kHeroSkin));
        }
        // The eye shows the way he looks; from behind his hair covers the face.
        if (p.facing == 0) {
            c_.Disc(x0_ + neckX, y0_ + neckY - 8, 5, kHeroOutline);
        } else {
            c_.Fill(x0_ + neckX + 2 * f - (f < 0 ? 2 : 0), y0_ + neckY - 10,
                    x0_ + neckX + 2 * f + (f > 0 ? 2 : 0), y0_ + neckY - 7, kHeroOutline);
        }
    }

  private:
    void Limb(int xa, int ya, int xb, int yb, int grow, uint32_t colour) {
        c_.Line(x0_ + xa, y0_ + ya, x0_ + xb, y0_ + yb, colour, kLimb + grow);
    }

    SampleCanvas& c_;
    int x0_ = kFrameWidth / 2;
    int y0_ = 0;
};

Pose Standing(int facing) {
    Pose p;
    p.facing = facing;
    p.frontHand = {8, 32};
    p.backHand = {-8, 32};
    p.frontFoot[0] = 3;
    p.backFoot[0] = -3;
    return p;
}

// A step of the walk, `phase` 1 to 5: the legs swing from one stride to the other.
Pose Walking(int facing, int phase) {
    Pose p = Standing(facing);
    const int swing = (phase - 3) * 3;
    p.frontFoot[0] = swing;
    p.backFoot[0] = -swing;
    p.frontFoot[1] = p.backFoot[1] = 50 - (phase == 3 ? 0 : 1);
    p.frontHand[0] = -2 * swing;
    p.backHand[0] = 2 * swing;
    return p;
}

Pose Pushing(int facing, int phase) {
    Pose p = Walking(facing, phase);
    p.lean = 5;
    p.frontHand = {11, 22};
    p.backHand = {10, 25};
    return p;
}

Pose Climbing(int facing, int phase) {
    Pose p;
    p.facing = facing;
    const int up = phase == 1 ? 0 : (phase == 0 ? 4 : -4);
    p.frontHand = {5, 2 + up};
    p.backHand = {-5, 2 - up};
    p.frontFoot = {4, 48 - up};
    p.backFoot = {-4, 48 + up};
    return p;
}

Pose Riding(int facing) {
    Pose p = Standing(facing);
    p.frontHand = {7, 6};
    p.backHand = {-7, 6};
    return p;
}

Pose Jumping(int facing) {
    Pose p;
    p.facing = facing;
    p.crouch = -2;
    p.frontHand = {9, 8};
    p.backHand = {-8, 14};
    p.frontFoot = {7, 44};
    p.backFoot = {-6, 49};
    return p;
}

// Taking off or landing: knees bent, arms out.
Pose Crouching(int facing) {
    Pose p;
    p.facing = facing;
    p.crouch = 7;
    p.lean = 2;
    p.frontHand = {11, 36};
    p.backHand = {-9, 38};
    p.frontFoot = {7, 50};
    p.backFoot = {-7, 50};
    return p;
}

Pose Falling(int facing) {
    Pose p;
    p.facing = facing;
    p.frontHand = {10, 4};
    p.backHand = {-10, 6};
    p.frontFoot = {8, 49};
    p.backFoot = {-8, 47};
    return p;
}

}  // namespace

SampleCanvas HeroSheet() {
    SampleCanvas sheet(kFrameWidth * 20, kFrameHeight * 2, kWhite);
    auto draw = [&sheet](int frame, const Pose& pose) {
        SampleCanvas one(kFrameWidth, kFrameHeight, kWhite);
        Figure(one).Draw(pose);
        // The key is the top-left pixel: it stays white.
        one.Fill(0, 0, 1, 1, kWhite);
        sheet.Paste(one, kFrameWidth * (frame % 20), kFrameHeight * (frame / 20));
    };
    draw(0, Standing(1));
    draw(11, Standing(-1));
    for (int phase = 1; phase <= 5; ++phase) {
        draw(phase, Walking(1, phase));
        draw(phase + 5, Walking(-1, phase));
        draw(phase + 23, Pushing(1, phase));
        if (phase + 28 != 33)  // 33 is the jump facing right
            draw(phase + 28, Pushing(-1, phase));
    }
    draw(12, Riding(1));
    draw(13, Riding(-1));
    for (int phase = 0; phase < 3; ++phase) {
        draw(14 + phase, Climbing(0, phase));
        draw(17 + phase, Climbing(-1, phase));
        draw(20 + phase, Climbing(1, phase));
    }
    draw(23, Standing(1));
    draw(33, Jumping(1));
    draw(34, Jumping(-1));
    draw(35, Crouching(1));
    draw(36, Falling(1));
    draw(37, Crouching(-1));
    draw(38, Falling(-1));
    draw(39, Standing(1));
    return sheet;
}

}  // namespace tavrel
