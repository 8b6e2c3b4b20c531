// The playing state: keys, the hero's movement, the play area, and drawing the room.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "engine/LevelSetUpTable.h"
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
constexpr float kStripSpeed = 50.0f;
constexpr float kEnteringFps = 13.0f;
constexpr float kEnteringTurn = 17.0f;
constexpr float kEnteringReverseStart = 16.0f;
constexpr float kAmbientInterval = 25.0f;
constexpr uint64_t kDoorPassSeconds = 5;
constexpr float kLiftSqueezeDamage = 1.0f;

// The order of the key bindings.
enum Binding { kUp, kDown, kLeft, kRight, kJump, kAction, kInventory };

// Where the level-16 chute catches the hero.
constexpr Rect kChute = {225, 293, 238, 295};

// A move longer than this in one frame is walked a pixel at a time against the walls.
constexpr float kLongestUncheckedMove = 2.0f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void GameEngine::PlacePlayer(float x, float y) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    m_pPlayer->SetPosition(x, y);
}

int GameEngine::CreatePlayer(int left, int top) {
    if (!m_pPlayer)
        m_pPlayer = std::make_unique<Player>();
    m_pPlayer->SetSoundEnabled(m_bSoundOn);
    m_pPlayer->SetLevel(m_nLevel);
    m_pPlayer->SetLevelPart(m_nLevelPart + 1);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    return m_pPlayer->SetUp(m_pGraphicsEngine.get(), m_pSoundEngine.get());
}

void GameEngine::InGame() {
    m_pInputEngine->Poll();
    // Until a level has made the hero there is nothing to play.
    if (!m_pPlayer)
        return;
    if (m_pPlayer->GetState() == ps::ActionMenu) {
        if (!InitActionMenu())
            RequestExit("InitActionMenu failed");
        StopPartSounds();
    } else if (!InPlaying()) {
        RequestExit("InPlaying failed");
    }
}

// A frame time of a whole second moves the hero up to 60 pixels at once, past
// any wall thinner than that. Such a move is walked again a pixel at a time and
// ends where it first reaches a wall he was not touching already; the push-out
// then works on a shallow overlap as it does at any usual frame rate.
void GameEngine::StopAtFirstWall(float fromX, float fromY, float& x, float& y) {
    const float dx = x - fromX, dy = y - fromY;
    const float longest = std::max(std::fabs(dx), std::fabs(dy));
    if (longest <= kLongestUncheckedMove)
        return;
    const Rect start = m_pPlayer->GetRect();
    const int steps = static_cast<int>(std::ceil(longest));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float px = fromX + dx * t, py = fromY + dy * t;
        PlacePlayer(px, py);
        Rect wall;
        for (int pos = 0; GetNextWallHit(wall, &pos); ++pos) {
            if (!Overlap(wall, start)) {
                x = px;
                y = py;
                return;
            }
        }
    }
}

int GameEngine::InPlaying() {
    Player& hero = *m_pPlayer;
    InputEngine& input = *m_pInputEngine;
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    SoundEngine& sfx = *m_pSoundEngine;
    FrameTimer& timer = *m_pFrameTimer;
    const float ft = timer.GetFrameTime();
    auto held = [&input](int code) { return input.IsKeyDown(code) != 0; };
    const Rect& bounds = m_LevelBounds;

    const float startX = hero.GetX(), startY = hero.GetY();
    float x = startX, y = startY;
    bool noMove = true;

    // Developer keys, with left Control and left Shift.
    play_.devKeysHeld = held(DIK_LCONTROL) && held(DIK_LSHIFT);
    if (play_.devKeysHeld) {
        if (held(DIK_H)) {
            play_.devKeyH = 1;
        } else if (play_.devKeyH) {
            play_.devKeyH = 0;
            hero.SetEnergy(100.0f);
        }
        if (held(DIK_L)) {
            play_.devKeyL = 1;
        } else if (play_.devKeyL) {
            play_.devKeyL = 0;
            if (!InitCongratulations()) {
                RequestExit("InitCongratulations failed");
                return 0;
            }
            m_nGameState = game_state::kLevelCompleted;
            return 1;
        }
        if (held(DIK_F))
            play_.noFallDamage = 1;
        if (held(DIK_W) && !play_.doorPass) {
            play_.doorPass = 1;
            play_.doorPassStart = timer.GetCounter();
        }
        if (held(DIK_I))
            play_.keepEnergy = 1;
    }
    if (play_.doorPass &&
        timer.GetCounter() > play_.doorPassStart + kDoorPassSeconds * timer.GetFrequency()) {
        play_.doorPass = 0;
    }

    const bool frozen = play_.entering || play_.specialAction;
    if (!frozen) {
        const auto& keys = m_nKeyBindings;
        if (hero.GetState() != ps::Sliding) {
            if (held(keys[kUp])) {
                if (play_.onLadder && hero.GetState() != ps::OnLadder)
                    hero.SetState(ps::OnLadder);
                if (play_.onRope && hero.GetState() != ps::OnRope)
                    hero.SetState(ps::OnRope);
                if (hero.GetState() == ps::OnLadder || hero.GetState() == ps::OnRope) {
                    noMove = false;
                    y -= kClimbSpeed * ft;
                }
            }
            if (held(keys[kDown])) {
                const Rect r = hero.GetRect();
                hero.SetRect(r.left, r.top + 1, r.right, r.bottom + 1);
                Rect wall;
                int pos = 0;
                const bool floor = GetNextWallHit(wall, &pos) ||
                                   hero.GetOutsideSide(bounds.left, bounds.top, bounds.right,
                                                       bounds.bottom) != RectSide::None;
                if ((play_.onLadder || play_.climbSupport) && hero.GetState() != ps::OnLadder) {
                    hero.SetState(ps::OnLadder);
                }
                if (play_.onLadder && floor && hero.GetState() == ps::OnLadder) {
                    hero.SetState(ps::Walking);
                }
                if (play_.onRope && floor) {
                    hero.SetState(ps::Walking);
                } else if (play_.onRope && hero.GetState() != ps::OnRope) {
                    hero.SetState(ps::OnRope);
                }
                hero.SetRect(r.left, r.top, r.right, r.bottom);
                if (hero.GetState() == ps::OnLadder || hero.GetState() == ps::OnRope) {
                    noMove = false;
                    y += kClimbSpeed * ft;
                } else if (hero.GetState() == ps::OnTransporter) {
                    hero.SetState(ps::Walking);
                    y += 1.0f;
                }
            }
            auto sideways = [&](int facing, float sign) {
                hero.SetFacing(facing);
                const int s = hero.GetState();
                if (s == ps::OnRope || s == ps::OnTransporter)
                    return;
                noMove = false;
                const float speed = (s == ps::Falling || s == ps::Jumping) ? kAirSpeed : kWalkSpeed;
                x += sign * speed * ft;
            };
            if (held(keys[kLeft]))
                sideways(1, -1.0f);
            if (held(keys[kRight]))
                sideways(0, 1.0f);
            if (held(keys[kJump])) {
                const int s = hero.GetState();
                if (s != ps::Falling && s != ps::Jumping && s != ps::OnLadder &&
                    s != ps::OnTransporter) {
                    hero.SetState(ps::Jumping);
                    play_.jumpProgress = 0.0f;
                    play_.headBumpTimer = 0.0f;
                    play_.jumpHeight = Player::kJumpHeight;
                }
            }
            if (held(keys[kInventory])) {
                play_.useMode = 0;
                if (!InitInventory())
                    RequestExit("InitInventory failed");
                StopPartSounds();
                return 1;
            }
        }
        if (held(keys[kAction]) && play_.currentActor &&
            (hero.GetState() == ps::Idle || hero.GetState() == ps::OnLadder)) {
            hero.SetState(ps::ActionMenu);
            if (play_.currentMenu)
                play_.currentMenu->ResetSelection();
            StopPartSounds();
            return gfx.SaveBackBuffer();
        }
    }

    if (held(DIK_F2) || held(DIK_F3) || held(DIK_F4)) {
        StopPartSounds();
        UnloadLevel();
        play_.specialAction = 0;  // a ride left this way must not freeze the next game's hero
        if (!InitMainMenu()) {
            RequestExit("InitMainMenu failed");
            return 0;
        }
        return 1;
    }
    if (held(DIK_F1) && m_bHelpAvailable) {
        if (!InitHelp()) {
            RequestExit("InitHelp failed");
            return 0;
        }
        StopPartSounds();
        return 1;
    }

    if (!frozen) {
        const int s = hero.GetState();
        play_.fallDistance = s == ps::Falling ? play_.fallDistance + kFallSpeed * ft : 0.0f;
        if (s == ps::Jumping) {
            play_.jumpProgress += kRiseSpeed * ft;
            if (play_.jumpProgress > play_.jumpHeight) {
                play_.jumpProgress = play_.jumpHeight;
                hero.SetState(ps::Falling);
            } else {
                y -= kRiseSpeed * ft;
            }
        }
        if (s == ps::Falling)
            y += kFallSpeed * ft;
        StopAtFirstWall(startX, startY, x, y);
        PlacePlayer(x, y);
    }

    if (hero.GetState() != ps::Sliding) {
        // Out over a corner he is first brought back sideways; a second look
        // then finds him still out at the top or bottom and brings him back there.
        for (int look = 0; look < 2; ++look) {
            const RectSide side =
                hero.GetOutsideSide(bounds.left, bounds.top, bounds.right, bounds.bottom);
            if (side == RectSide::None)
                break;
            const Rect r = hero.GetRect();
            switch (side) {
                case RectSide::TopRight:
                case RectSide::Right:
                case RectSide::BottomRight:
                    x -= static_cast<float>(r.right - bounds.right);
                    break;
                case RectSide::BottomLeft:
                case RectSide::Left:
                case RectSide::TopLeft:
                    x += static_cast<float>(bounds.left - r.left);
                    break;
                case RectSide::Top:
                    y += static_cast<float>(bounds.top - r.top);
                    HeadBump();
                    break;
                case RectSide::Bottom:
                    y -= static_cast<float>(r.bottom - bounds.bottom);
                    if (hero.GetState() == ps::Falling) {
                        hero.SetState(ps::Walking);
                        ApplyFallDamage();
                    }
                    break;
                case RectSide::All:
                    // Wholly outside (one long frame can carry him there): back to the nearest
                    // edge.
                    x = std::clamp(x, static_cast<float>(bounds.left),
                                   static_cast<float>(bounds.right - Player::kWidth));
                    y = std::clamp(y, static_cast<float>(bounds.top),
                                   static_cast<float>(bounds.bottom - Player::kHeight));
                    break;
                default:
                    break;
            }
            PlacePlayer(x, y);
        }

        CollidePlayerWithWalls();
        CollidePlayerWithActors();
        if (m_nGameState == game_state::kTeleporting)
            return 1;
        CheckPlayerSupport();
    }

    if (!frozen) {
        const int s = hero.GetState();
        if (s == ps::Walking && noMove) {
            hero.SetState(ps::Idle);
        } else if (s == ps::Idle && !noMove) {
            hero.SetState(ps::Walking);
        } else if (s == ps::OnRope || s == ps::OnLadder) {
            hero.SetClimbMoving(noMove ? 0 : 1);
        }
    }

    const Rect backdrop = {0, 38, 640, 480};
    if (!BlitOrExit(m_nLevelPartSurfID[m_nLevelPart], nullptr, &backdrop, 0))
        return 0;

    if (!RunActorPass(0))
        return 0;

    if (m_nLevel == 16 && m_nLevelPart == 1 && hero.GetState() != ps::Sliding &&
        hero.Intersects(kChute.left, kChute.top, kChute.right, kChute.bottom)) {
        hero.SetState(ps::Sliding);
    }

    if (play_.entering) {
        if (!DrawEnteringEffect(ft))
            return 0;
    } else {
        CarryPlayerOnPlatform();
        if (!play_.specialAction && !hero.Update(gfx, sfx, timer))
            return 0;
    }

    if (play_.currentActor && !play_.specialAction) {
        const Rect r = hero.GetRect();
        const Rect marker = {r.left - 3, r.top - 23, r.left + 20, r.top - 3};
        if (!BlitOrExit(m_nQmarkSurfID, nullptr, &marker, 1))
            return 0;
    }

    if (m_bSoundOn && m_nAmbientSoundID[0] >= 0) {
        if (!m_bAmbientLoop) {
            m_fAmbientTimer += ft;
            if (m_fAmbientTimer > kAmbientInterval) {
                m_fAmbientTimer = 0.0f;
                const AmbientRow* ambient = AmbientFor(m_nLevel);
                const bool three = ambient && ambient->mode == AmbientMode::OnceOneOfThree;
                sfx.Play(m_nAmbientSoundID[three ? std::rand() % 3 : 0], 0);
            }
        } else if (!sfx.IsPlaying(m_nAmbientSoundID[0])) {
            sfx.Play(m_nAmbientSoundID[0], 1);
        }
    }
    return 1;
}

void GameEngine::HeadBump() {
    play_.headBumpTimer += 5.0f * m_pFrameTimer->GetFrameTime();
    if (play_.headBumpTimer > 3.0f) {
        m_pPlayer->SetState(ps::Falling);
        play_.headBumpTimer = 0.0f;
    }
}

int GameEngine::DrawEnteringEffect(float ft) {
    if (play_.enteringDelay > 0.0f) {
        play_.enteringDelay -= ft;
        if (play_.enteringDelay <= 0.0f && m_bSoundOn)
            m_pSoundEngine->Play(m_nTeleportSoundID, 0);
    } else if (!play_.enteringReverse) {
        play_.enteringFrame += kEnteringFps * ft;
        if (play_.enteringFrame > kEnteringTurn) {
            play_.enteringFrame = kEnteringReverseStart;
            play_.enteringReverse = 1;
        }
    } else {
        play_.enteringFrame -= kEnteringFps * ft;
        if (play_.enteringFrame < 0.0f) {
            play_.enteringFrame = 0.0f;
            play_.entering = 0;
        }
    }
    const int f = static_cast<int>(play_.enteringFrame);
    const int row = f / 6, column = f - 6 * row;
    const Rect source = {column * 50, row * 45, column * 50 + 50, row * 45 + 45};
    const Rect r = m_pPlayer->GetRect();
    const Rect destination = {r.left - 14, r.top - 5, r.left + 31, r.top + 35};
    if (!BlitOrExit(m_nEnteringLevelSurfID, &source, &destination, 1))
        return 0;
    return 1;
}

void GameEngine::CarryPlayerOnPlatform() {
    Player& hero = *m_pPlayer;
    const int s = hero.GetState();
    if (s != ps::Idle && s != ps::Walking) {
        play_.onPlatform = 0;
        play_.platform = nullptr;
    }
    if (play_.onPlatform && play_.platform) {
        const Rect r = hero.GetRect();
        if (!play_.platform->Intersects(r.left, r.top + 2, r.right, r.bottom + 2)) {
            play_.onPlatform = 0;
            play_.platform = nullptr;
        }
    }
    if (!play_.onPlatform || !play_.platform)
        return;

    Actor& platform = *play_.platform;
    const Rect p = platform.GetRect();
    const int dx = p.left - play_.platformLeft, dy = p.top - play_.platformTop;
    const Rect saved = hero.GetRect();
    float x = hero.GetX();
    const float y = hero.GetY();
    const bool strip = platform.GetType() == ActorType::Strip;
    Rect moved;
    if (strip) {
        x += (platform.GetDirection() == 1 ? kStripSpeed : -kStripSpeed) *
             m_pFrameTimer->GetFrameTime();
        moved = {static_cast<int>(x), saved.top, static_cast<int>(x) + Player::kWidth,
                 saved.bottom};
    } else {
        const int left = static_cast<int>(x) + dx, top = static_cast<int>(y) + dy;
        moved = {left, top, left + Player::kWidth, top + Player::kHeight};
    }
    hero.SetRect(moved.left, moved.top, moved.right, moved.bottom);

    bool carried = true;
    // The platform gives way: it turns back and sits just under the hero.
    auto giveWay = [&](bool hurt) {
        hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
        carried = false;
        if (hurt)
            hero.TakeDamage(kLiftSqueezeDamage, &platform);
        platform.ToggleDirection();
        const Rect now = platform.GetRect();
        const int top = saved.bottom + 1;
        platform.SetRect(now.left, top, now.right, top + now.Height());
        platform.SetPosition(platform.GetX(), static_cast<float>(top));
    };
    const bool liftUp = platform.GetType() == ActorType::Lift && platform.GetMotionAxis() == 2 &&
                        platform.GetDirection() == 0;
    if (liftUp || strip) {
        Rect wall;
        int pos = 0;
        if (GetNextWallHit(wall, &pos)) {
            if (strip) {
                hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
                carried = false;
            } else {
                giveWay(true);
            }
        } else {
            pos = 0;
            Actor* hit = GetNextActorHit(&pos);
            if (hit && hit->GetType() == ActorType::Lift)
                giveWay(true);
        }
    }
    if (carried && hero.GetOutsideSide(m_LevelBounds.left, m_LevelBounds.top, m_LevelBounds.right,
                                       m_LevelBounds.bottom) != RectSide::None) {
        if (strip) {
            hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
            carried = false;
        } else {
            giveWay(false);
        }
    }
    if (carried)
        hero.SetPosition(x + static_cast<float>(dx), y + static_cast<float>(dy));
    const Rect now = platform.GetRect();
    play_.platformLeft = now.left;
    play_.platformTop = now.top;
}

}  // namespace tavrel
