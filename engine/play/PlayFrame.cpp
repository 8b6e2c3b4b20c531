// The playing state's frame: keys, the hero's movement, the play area, the
// collisions, drawing the room and its ambient sound.
#include "engine/play/PlayFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/ActionMenu.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "engine/levels/LevelSetUpTable.h"
#include "engine/play/ActorPass.h"
#include "engine/play/TouchPass.h"
#include "engine/screens/Screens.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace ps = PlayerState;

constexpr float kWalkSpeed = 41.0f;
constexpr float kAirSpeed = 37.0f;
constexpr float kClimbSpeed = 41.0f;
constexpr float kRiseSpeed = 60.0f;
constexpr float kFallSpeed = 60.0f;
constexpr float kAmbientInterval = 25.0f;
constexpr uint64_t kDoorPassSeconds = 5;

// A move longer than this in one frame is walked a pixel at a time against the walls.
constexpr float kLongestUncheckedMove = 2.0f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The order of the key bindings.
enum Binding { kUp, kDown, kLeft, kRight, kJump, kAction, kInventory };

}  // namespace

PlayFrame::PlayFrame(GameEngine& engine)
    : engine_(engine),
      hero_(*engine.m_pPlayer),
      play_(engine.play_),
      input_(*engine.GetInputEngine()),
      gfx_(*engine.GetGraphicsEngine()),
      sfx_(*engine.GetSoundEngine()),
      timer_(*engine.GetFrameTimer()),
      ft_(timer_.GetFrameTime()),
      startX_(hero_.GetX()),
      startY_(hero_.GetY()),
      x_(startX_),
      y_(startY_) {}

bool PlayFrame::Held(int code) const {
    return input_.IsKeyDown(code) != 0;
}

int PlayFrame::Run() {
    if (const Ended ended = DeveloperKeys())
        return *ended;
    frozen_ = play_.entering || play_.specialAction;
    if (const Ended ended = MovementKeys())
        return *ended;
    if (const Ended ended = ScreenKeys())
        return *ended;
    if (!frozen_)
        Gravity();
    if (hero_.GetState() != ps::Sliding) {
        KeepInBounds();
        if (const Ended ended = Collide())
            return *ended;
    }
    if (!frozen_)
        SettleWalking();
    if (const Ended ended = Draw())
        return *ended;
    AmbientSound();
    return 1;
}

// With left Control and left Shift.
PlayFrame::Ended PlayFrame::DeveloperKeys() {
    play_.devKeysHeld = Held(DIK_LCONTROL) && Held(DIK_LSHIFT);
    if (play_.devKeysHeld) {
        if (Held(DIK_H)) {
            play_.devKeyH = 1;
        } else if (play_.devKeyH) {
            play_.devKeyH = 0;
            hero_.SetEnergy(100.0f);
        }
        if (Held(DIK_L)) {
            play_.devKeyL = 1;
        } else if (play_.devKeyL) {
            play_.devKeyL = 0;
            if (!engine_.GetScreens().end.InitLevelCompleted()) {
                engine_.RequestExit("InitCongratulations failed");
                return 0;
            }
            engine_.m_nGameState = game_state::kLevelCompleted;
            return 1;
        }
        if (Held(DIK_F))
            play_.noFallDamage = 1;
        if (Held(DIK_W) && !play_.doorPass) {
            play_.doorPass = 1;
            play_.doorPassStart = timer_.GetCounter();
        }
        if (Held(DIK_I))
            play_.keepEnergy = 1;
    }
    if (play_.doorPass &&
        timer_.GetCounter() > play_.doorPassStart + kDoorPassSeconds * timer_.GetFrequency()) {
        play_.doorPass = 0;
    }
    return std::nullopt;
}

// Up and Down: onto and along a ladder or rope, down off it onto a floor,
// and off a transporter.
void PlayFrame::ClimbKeys() {
    const auto& keys = engine_.m_nKeyBindings;
    const Rect& bounds = engine_.level_.bounds;
    if (Held(keys[kUp])) {
        if (play_.onLadder && hero_.GetState() != ps::OnLadder)
            hero_.SetState(ps::OnLadder);
        if (play_.onRope && hero_.GetState() != ps::OnRope)
            hero_.SetState(ps::OnRope);
        if (hero_.GetState() == ps::OnLadder || hero_.GetState() == ps::OnRope) {
            noMove_ = false;
            y_ -= kClimbSpeed * ft_;
        }
    }
    if (Held(keys[kDown])) {
        const Rect r = hero_.GetRect();
        hero_.SetRect(r.left, r.top + 1, r.right, r.bottom + 1);
        Rect wall;
        int pos = 0;
        const bool floor = engine_.GetCollision().GetNextWallHit(wall, &pos) ||
                           hero_.GetOutsideSide(bounds.left, bounds.top, bounds.right,
                                                bounds.bottom) != RectSide::None;
        if ((play_.onLadder || play_.climbSupport) && hero_.GetState() != ps::OnLadder) {
            hero_.SetState(ps::OnLadder);
        }
        if (play_.onLadder && floor && hero_.GetState() == ps::OnLadder) {
            hero_.SetState(ps::Walking);
        }
        if (play_.onRope && floor) {
            hero_.SetState(ps::Walking);
        } else if (play_.onRope && hero_.GetState() != ps::OnRope) {
            hero_.SetState(ps::OnRope);
        }
        hero_.SetRect(r.left, r.top, r.right, r.bottom);
        if (hero_.GetState() == ps::OnLadder || hero_.GetState() == ps::OnRope) {
            noMove_ = false;
            y_ += kClimbSpeed * ft_;
        } else if (hero_.GetState() == ps::OnTransporter) {
            hero_.SetState(ps::Walking);
            y_ += 1.0f;
        }
    }
}

PlayFrame::Ended PlayFrame::MovementKeys() {
    if (frozen_)
        return std::nullopt;
    const auto& keys = engine_.m_nKeyBindings;
    if (hero_.GetState() != ps::Sliding) {
        ClimbKeys();
        auto sideways = [&](int facing, float sign) {
            hero_.SetFacing(facing);
            const int s = hero_.GetState();
            if (s == ps::OnRope || s == ps::OnTransporter)
                return;
            noMove_ = false;
            const float speed = (s == ps::Falling || s == ps::Jumping) ? kAirSpeed : kWalkSpeed;
            x_ += sign * speed * ft_;
        };
        if (Held(keys[kLeft]))
            sideways(1, -1.0f);
        if (Held(keys[kRight]))
            sideways(0, 1.0f);
        if (Held(keys[kJump])) {
            const int s = hero_.GetState();
            if (s != ps::Falling && s != ps::Jumping && s != ps::OnLadder &&
                s != ps::OnTransporter) {
                hero_.SetState(ps::Jumping);
                play_.jumpProgress = 0.0f;
                play_.headBumpTimer = 0.0f;
                play_.jumpHeight = Player::kJumpHeight;
            }
        }
        if (Held(keys[kInventory])) {
            if (!engine_.GetScreens().inventory.Init(0))
                engine_.RequestExit("InitInventory failed");
            engine_.StopPartSounds();
            return 1;
        }
    }
    if (Held(keys[kAction]) && play_.currentActor &&
        (hero_.GetState() == ps::Idle || hero_.GetState() == ps::OnLadder)) {
        hero_.SetState(ps::ActionMenu);
        if (play_.currentMenu)
            play_.currentMenu->ResetSelection();
        engine_.StopPartSounds();
        return gfx_.SaveBackBuffer();
    }
    return std::nullopt;
}

// F2 to F4 leave for the main menu, F1 opens the help.
PlayFrame::Ended PlayFrame::ScreenKeys() {
    if (Held(DIK_F2) || Held(DIK_F3) || Held(DIK_F4)) {
        engine_.StopPartSounds();
        engine_.UnloadLevel();
        play_.specialAction = 0;  // a ride left this way must not freeze the next game's hero
        if (!engine_.GetScreens().mainMenu.Init()) {
            engine_.RequestExit("InitMainMenu failed");
            return 0;
        }
        return 1;
    }
    if (Held(DIK_F1) && engine_.m_bHelpAvailable) {
        if (!engine_.GetScreens().help.Init()) {
            engine_.RequestExit("InitHelp failed");
            return 0;
        }
        engine_.StopPartSounds();
        return 1;
    }
    return std::nullopt;
}

// The jump's rise and the fall, walked against the walls when the frame was long.
void PlayFrame::Gravity() {
    const int s = hero_.GetState();
    play_.fallDistance = s == ps::Falling ? play_.fallDistance + kFallSpeed * ft_ : 0.0f;
    if (s == ps::Jumping) {
        play_.jumpProgress += kRiseSpeed * ft_;
        if (play_.jumpProgress > play_.jumpHeight) {
            play_.jumpProgress = play_.jumpHeight;
            hero_.SetState(ps::Falling);
        } else {
            y_ -= kRiseSpeed * ft_;
        }
    }
    if (s == ps::Falling)
        y_ += kFallSpeed * ft_;
    StopAtFirstWall();
    engine_.GetCollision().PlacePlayer(x_, y_);
}

// A frame time of a whole second moves the hero up to 60 pixels at once, past
// any wall thinner than that. Such a move is walked again a pixel at a time and
// ends where it first reaches a wall he was not touching already; the push-out
// then works on a shallow overlap as it does at any usual frame rate.
void PlayFrame::StopAtFirstWall() {
    const float fromX = startX_, fromY = startY_;
    float& x = x_;
    float& y = y_;
    const float dx = x - fromX, dy = y - fromY;
    const float longest = std::max(std::fabs(dx), std::fabs(dy));
    if (longest <= kLongestUncheckedMove)
        return;
    const Rect start = hero_.GetRect();
    const int steps = static_cast<int>(std::ceil(longest));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float px = fromX + dx * t, py = fromY + dy * t;
        engine_.GetCollision().PlacePlayer(px, py);
        Rect wall;
        for (int pos = 0; engine_.GetCollision().GetNextWallHit(wall, &pos); ++pos) {
            if (!Overlap(wall, start)) {
                x = px;
                y = py;
                return;
            }
        }
    }
}

// Out over a corner he is first brought back sideways; a second look then
// finds him still out at the top or bottom and brings him back there.
void PlayFrame::KeepInBounds() {
    const Rect& bounds = engine_.level_.bounds;
    for (int look = 0; look < 2; ++look) {
        const RectSide side =
            hero_.GetOutsideSide(bounds.left, bounds.top, bounds.right, bounds.bottom);
        if (side == RectSide::None)
            break;
        const Rect r = hero_.GetRect();
        switch (side) {
            case RectSide::TopRight:
            case RectSide::Right:
            case RectSide::BottomRight:
                x_ -= static_cast<float>(r.right - bounds.right);
                break;
            case RectSide::BottomLeft:
            case RectSide::Left:
            case RectSide::TopLeft:
                x_ += static_cast<float>(bounds.left - r.left);
                break;
            case RectSide::Top:
                y_ += static_cast<float>(bounds.top - r.top);
                engine_.GetCollision().HeadBump();
                break;
            case RectSide::Bottom:
                y_ -= static_cast<float>(r.bottom - bounds.bottom);
                if (hero_.GetState() == ps::Falling) {
                    hero_.SetState(ps::Walking);
                    engine_.GetCollision().ApplyFallDamage();
                }
                break;
            case RectSide::All:
                // Wholly outside (one long frame can carry him there): back to the nearest edge.
                x_ = std::clamp(x_, static_cast<float>(bounds.left),
                                static_cast<float>(bounds.right - Player::kWidth));
                y_ = std::clamp(y_, static_cast<float>(bounds.top),
                                static_cast<float>(bounds.bottom - Player::kHeight));
                break;
            default:
                break;
        }
        engine_.GetCollision().PlacePlayer(x_, y_);
    }
}

// Walls, then objects; a pad he stepped on ends the frame in the teleporting state.
PlayFrame::Ended PlayFrame::Collide() {
    engine_.GetCollision().CollidePlayerWithWalls();
    TouchPass(engine_).Run();
    if (engine_.m_nGameState == game_state::kTeleporting)
        return 1;
    engine_.GetCollision().CheckPlayerSupport();
    return std::nullopt;
}

// Walking without a key pressed is standing; a climber moves only while a key is held.
void PlayFrame::SettleWalking() {
    const int s = hero_.GetState();
    if (s == ps::Walking && noMove_) {
        hero_.SetState(ps::Idle);
    } else if (s == ps::Idle && !noMove_) {
        hero_.SetState(ps::Walking);
    } else if (s == ps::OnRope || s == ps::OnLadder) {
        hero_.SetClimbMoving(noMove_ ? 0 : 1);
    }
}

// The room, its objects, the hero (or the entering effect) and the question
// mark over the object at hand.
PlayFrame::Ended PlayFrame::Draw() {
    const Rect backdrop = {0, 38, 640, 480};
    if (!engine_.media_.BlitOrExit(engine_.level_.partSurfID[engine_.level_.part], nullptr,
                                   &backdrop, 0))
        return 0;
    if (!ActorPass(engine_).Run(0))
        return 0;

    if (const Rect& c = level_rules::kChute;
        level_rules::HasChute(engine_.level_.number, engine_.level_.part) &&
        hero_.GetState() != ps::Sliding && hero_.Intersects(c.left, c.top, c.right, c.bottom))
        hero_.SetState(ps::Sliding);

    if (play_.entering) {
        if (!DrawEnteringEffect())
            return 0;
    } else {
        CarryOnPlatform();
        if (!play_.specialAction && !hero_.Update(gfx_, sfx_, timer_))
            return 0;
    }

    if (play_.currentActor && !play_.specialAction) {
        const Rect r = hero_.GetRect();
        const Rect marker = {r.left - 3, r.top - 23, r.left + 20, r.top - 3};
        if (!engine_.media_.BlitOrExit(engine_.shared_.qmark, nullptr, &marker, 1))
            return 0;
    }
    return std::nullopt;
}

// A looping sound kept playing, or one of the level's sounds every 25 seconds.
void PlayFrame::AmbientSound() {
    const auto& ids = engine_.level_.ambientSoundID;
    if (!engine_.IsSoundOn() || ids[0] < 0)
        return;
    if (!engine_.level_.ambientLoop) {
        engine_.level_.ambientTimer += ft_;
        if (engine_.level_.ambientTimer > kAmbientInterval) {
            engine_.level_.ambientTimer = 0.0f;
            const AmbientRow* ambient = AmbientFor(engine_.level_.number);
            const bool three = ambient && ambient->mode == AmbientMode::OnceOneOfThree;
            sfx_.Play(ids[three ? std::rand() % 3 : 0], 0);
        }
    } else if (!sfx_.IsPlaying(ids[0])) {
        sfx_.Play(ids[0], 1);
    }
}

}  // namespace tavrel
