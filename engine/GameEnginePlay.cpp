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

// Plays one frame of a level: keys, movement, collisions and drawing, in that order. InGame polls
// the input, then either opens the action menu or calls InPlaying. Keys and gravity change the
// local x and y, which PlacePlayer writes to the hero before the bounds, walls and actors correct
// him. The room and its actors are drawn next, and a platform carries the hero after that pass.
// During the arrival effect or a special action the keys and gravity are skipped, but collisions
// and drawing go on.
constexpr float kWalkSpeed = 41.0f;
constexpr float kAirSpeed = 37.0f;
constexpr float kClimbSpeed = 41.0f;
// The speeds are pixels per second and are multiplied by the frame time, so at 30 frames a second
// a rise or fall is about 2 pixels, the longest move that skips the pixel-by-pixel walk.
constexpr float kRiseSpeed = 60.0f;
constexpr float kFallSpeed = 60.0f;
constexpr float kStripSpeed = 50.0f;
constexpr float kEnteringFps = 13.0f;
// The arrival effect counts its picture number up to this value, then continues downwards from
// kEnteringReverseStart.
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

// Shared edges count as overlap: {0, 0, 10, 10} and {10, 0, 20, 10} overlap. StopAtFirstWall
// relies on this to recognise walls the hero was already touching.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

// The rectangle drops the fraction and the position keeps it, so slow moves add up over frames: x
// = 100.7 gives a left edge of 100 while 100.7 is remembered.
void GameEngine::PlacePlayer(float x, float y) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    m_pPlayer->SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    m_pPlayer->SetPosition(x, y);
}

// Uses the existing hero if there is one. Returns what SetUp returns, so 0 means the hero is not
// ready.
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
    // InPlaying sets this state when the action key is pressed, so the menu opens on the following
    // frame.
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
    // Rounded up so that no step is longer than a pixel on either axis: a move of 7.5 takes 8
    // steps of 0.9375.
    const int steps = static_cast<int>(std::ceil(longest));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float px = fromX + dx * t, py = fromY + dy * t;
        // The wall search works on the hero's own rectangle, so he has to be moved to each trial
        // point.
        PlacePlayer(px, py);
        Rect wall;
        for (int pos = 0; GetNextWallHit(wall, &pos); ++pos) {
            // Without this test the floor under a walking hero would stop him at the first step.
            if (!Overlap(wall, start)) {
                x = px;
                y = py;
                return;
            }
        }
    }
}

// Returns 0 only for failures, which InGame turns into an exit. Opening another screen also ends
// the frame early, but with 1.
int GameEngine::InPlaying() {
    Player& hero = *m_pPlayer;
    InputEngine& input = *m_pInputEngine;
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    SoundEngine& sfx = *m_pSoundEngine;
    FrameTimer& timer = *m_pFrameTimer;
    const float ft = timer.GetFrameTime();
    auto held = [&input](int code) { return input.IsKeyDown(code) != 0; };
    const Rect& bounds = m_LevelBounds;

    // Kept unchanged so that StopAtFirstWall can walk the whole move of this frame from its start.
    const float startX = hero.GetX(), startY = hero.GetY();
    float x = startX, y = startY;
    bool noMove = true;

    // Developer keys, with left Control and left Shift.
    m_bDevKeysHeld = held(DIK_LCONTROL) && held(DIK_LSHIFT);
    if (m_bDevKeysHeld) {
        // H and L act on release: holding the key sets a flag, and the action follows on the first
        // frame the key is up while Control and Shift are still down. It therefore happens once
        // per press.
        if (held(DIK_H)) {
            m_bDevKeyH = 1;
        } else if (m_bDevKeyH) {
            m_bDevKeyH = 0;
            hero.SetEnergy(100.0f);
        }
        if (held(DIK_L)) {
            m_bDevKeyL = 1;
        } else if (m_bDevKeyL) {
            m_bDevKeyL = 0;
            if (!InitCongratulations()) {
                RequestExit("InitCongratulations failed");
                return 0;
            }
            m_nGameState = game_state::kLevelCompleted;
            return 1;
        }
        if (held(DIK_F))
            m_bNoFallDamage = 1;
        // The test on m_bDoorPass keeps a held key from moving the start time forward.
        if (held(DIK_W) && !m_bDoorPass) {
            m_bDoorPass = 1;
            m_nDoorPassStart = timer.GetCounter();
        }
        if (held(DIK_I))
            m_bKeepEnergy = 1;
    }
    // The counter runs in ticks, so five seconds are five times the frequency: at 1000 ticks a
    // second the pass ends once more than 5000 have gone by.
    if (m_bDoorPass &&
        timer.GetCounter() > m_nDoorPassStart + kDoorPassSeconds * timer.GetFrequency()) {
        m_bDoorPass = 0;
    }

    const bool frozen = m_bEnteringLevel || m_bSpecialAction;
    if (!frozen) {
        const auto& keys = m_nKeyBindings;
        if (hero.GetState() != ps::Sliding) {
            if (held(keys[kUp])) {
                if (m_bOnLadder && hero.GetState() != ps::OnLadder)
                    hero.SetState(ps::OnLadder);
                if (m_bOnRope && hero.GetState() != ps::OnRope)
                    hero.SetState(ps::OnRope);
                // Tested again after the state changes above, so the climb begins in the same
                // frame.
                if (hero.GetState() == ps::OnLadder || hero.GetState() == ps::OnRope) {
                    noMove = false;
                    y -= kClimbSpeed * ft;
                }
            }
            if (held(keys[kDown])) {
                const Rect r = hero.GetRect();
                // Lowers the hero one pixel to feel for a floor, either a wall or the level's
                // edge. The old rectangle is put back below, before any real movement.
                hero.SetRect(r.left, r.top + 1, r.right, r.bottom + 1);
                Rect wall;
                int pos = 0;
                const bool floor = GetNextWallHit(wall, &pos) ||
                                   hero.GetOutsideSide(bounds.left, bounds.top, bounds.right,
                                                       bounds.bottom) != RectSide::None;
                // At the foot of a ladder this and the next test cancel out: the hero becomes
                // OnLadder, then Walking because there is floor. With just m_bClimbSupport set he
                // stays OnLadder and moves down.
                if ((m_bOnLadder || m_bClimbSupport) && hero.GetState() != ps::OnLadder) {
                    hero.SetState(ps::OnLadder);
                }
                if (m_bOnLadder && floor && hero.GetState() == ps::OnLadder) {
                    hero.SetState(ps::Walking);
                }
                if (m_bOnRope && floor) {
                    hero.SetState(ps::Walking);
                } else if (m_bOnRope && hero.GetState() != ps::OnRope) {
                    hero.SetState(ps::OnRope);
                }
                hero.SetRect(r.left, r.top, r.right, r.bottom);
                if (hero.GetState() == ps::OnLadder || hero.GetState() == ps::OnRope) {
                    noMove = false;
                    y += kClimbSpeed * ft;
                } else if (hero.GetState() == ps::OnTransporter) {
                    hero.SetState(ps::Walking);
                    // One pixel down takes him off the transporter.
                    y += 1.0f;
                }
            }
            auto sideways = [&](int facing, float sign) {
                hero.SetFacing(facing);
                const int s = hero.GetState();
                // On a rope or transporter the hero only turns; noMove stays true and x is
                // unchanged.
                if (s == ps::OnRope || s == ps::OnTransporter)
                    return;
                noMove = false;
                const float speed = (s == ps::Falling || s == ps::Jumping) ? kAirSpeed : kWalkSpeed;
                x += sign * speed * ft;
            };
            // With both keys held the two steps cancel out, but he faces right, since that key is
            // handled last, and he counts as moving.
            if (held(keys[kLeft]))
                sideways(1, -1.0f);
            if (held(keys[kRight]))
                sideways(0, 1.0f);
            if (held(keys[kJump])) {
                const int s = hero.GetState();
                // A jump can start from a rope, but not from a ladder, a transporter or the air.
                if (s != ps::Falling && s != ps::Jumping && s != ps::OnLadder &&
                    s != ps::OnTransporter) {
                    hero.SetState(ps::Jumping);
                    m_fJumpProgress = 0.0f;
                    m_fHeadBumpTimer = 0.0f;
                    m_fJumpHeight = Player::kJumpHeight;
                }
            }
            if (held(keys[kInventory])) {
                m_bUseMode = 0;
                if (!InitInventory())
                    RequestExit("InitInventory failed");
                StopPartSounds();
                return 1;
            }
        }
        if (held(keys[kAction]) && m_pCurrentActor &&
            (hero.GetState() == ps::Idle || hero.GetState() == ps::OnLadder)) {
            hero.SetState(ps::ActionMenu);
            if (m_pCurrentMenu)
                m_pCurrentMenu->ResetSelection();
            StopPartSounds();
            // Keeps the last drawn picture. The result becomes this frame's result, so a failed
            // save is reported as a failure of InPlaying.
            return gfx.SaveBackBuffer();
        }
    }

    // Stands outside the frozen test, so these keys also work during the arrival effect and
    // special actions.
    if (held(DIK_F2) || held(DIK_F3) || held(DIK_F4)) {
        StopPartSounds();
        UnloadLevel();
        m_bSpecialAction = 0;  // a ride left this way must not freeze the next game's hero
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
        // Adds up while the hero falls and is cleared on a later frame, so a landing further down
        // in this frame still has the full drop: 1.5 seconds give 90 pixels.
        m_fFallDistance = s == ps::Falling ? m_fFallDistance + kFallSpeed * ft : 0.0f;
        if (s == ps::Jumping) {
            m_fJumpProgress += kRiseSpeed * ft;
            // At the top he switches to Falling without moving. s still holds Jumping, so the drop
            // starts on the next frame.
            if (m_fJumpProgress > m_fJumpHeight) {
                m_fJumpProgress = m_fJumpHeight;
                hero.SetState(ps::Falling);
            } else {
                y -= kRiseSpeed * ft;
            }
        }
        if (s == ps::Falling)
            y += kFallSpeed * ft;
        // Comes after every change to x and y, so climbing, walking and falling are checked as one
        // move.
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
                    // Pushes him back by the part that sticks out: a right edge of 645 against a
                    // bound of 640 moves x by -5.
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
                    // The bottom of the level acts as a floor, so reaching it in a fall is a
                    // landing.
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
        // Touching an actor can start a teleport, and the rest of this frame must not go on with
        // the old room.
        if (m_nGameState == game_state::kTeleporting)
            return 1;
        CheckPlayerSupport();
    }

    if (!frozen) {
        // Read again because the collisions above may have changed the state.
        const int s = hero.GetState();
        if (s == ps::Walking && noMove) {
            // The action menu opens only from Idle or OnLadder, so a walking hero must stand still
            // for a frame first.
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

    // Once Sliding is set, the movement keys, the bounds and the collision checks above are
    // skipped for him.
    if (m_nLevel == 16 && m_nLevelPart == 1 && hero.GetState() != ps::Sliding &&
        hero.Intersects(kChute.left, kChute.top, kChute.right, kChute.bottom)) {
        hero.SetState(ps::Sliding);
    }

    if (m_bEnteringLevel) {
        if (!DrawEnteringEffect(ft))
            return 0;
    } else {
        // Comes after the actor pass so that it can compare where the platform stands now with
        // where it stood last frame.
        CarryPlayerOnPlatform();
        if (!m_bSpecialAction && !hero.Update(gfx, sfx, timer))
            return 0;
    }

    if (m_pCurrentActor && !m_bSpecialAction) {
        const Rect r = hero.GetRect();
        // A 23 by 20 marker above the hero's left edge: at left 100, top 200 it covers {97, 177,
        // 120, 197}.
        const Rect marker = {r.left - 3, r.top - 23, r.left + 20, r.top - 3};
        if (!BlitOrExit(m_nQmarkSurfID, nullptr, &marker, 1))
            return 0;
    }

    if (m_bSoundOn && m_nAmbientSoundID[0] >= 0) {
        if (!m_bAmbientLoop) {
            // A sound that does not loop is played each time more than 25 seconds have built up;
            // with OnceOneOfThree one of the three is picked at random.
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

// Each call adds five times the frame time, so about 0.6 seconds of contact pass the limit of 3
// and end the climb or jump in a fall. The time adds up over separate touches until a fall or a
// new jump clears it.
void GameEngine::HeadBump() {
    m_fHeadBumpTimer += 5.0f * m_pFrameTimer->GetFrameTime();
    if (m_fHeadBumpTimer > 3.0f) {
        m_pPlayer->SetState(ps::Falling);
        m_fHeadBumpTimer = 0.0f;
    }
}

// Runs in three stages: a two-second wait on picture 0 that ends with the teleport sound, then
// pictures counting up for about 1.3 seconds, then down for about 1.2. Clearing m_bEnteringLevel
// at the end gives the hero back to the player.
int GameEngine::DrawEnteringEffect(float ft) {
    if (m_fEnteringDelay > 0.0f) {
        m_fEnteringDelay -= ft;
        if (m_fEnteringDelay <= 0.0f && m_bSoundOn)
            m_pSoundEngine->Play(m_nTeleportSoundID, 0);
    } else if (!m_bEnteringReverse) {
        m_fEnteringFrame += kEnteringFps * ft;
        if (m_fEnteringFrame > kEnteringTurn) {
            m_fEnteringFrame = kEnteringReverseStart;
            m_bEnteringReverse = 1;
        }
    } else {
        m_fEnteringFrame -= kEnteringFps * ft;
        if (m_fEnteringFrame < 0.0f) {
            // Brought back to 0 because this frame is still drawn and a negative number would pick
            // no valid cell.
            m_fEnteringFrame = 0.0f;
            m_bEnteringLevel = 0;
        }
    }
    const int f = static_cast<int>(m_fEnteringFrame);
    // The sheet has six pictures of 50 by 45 in a row: picture 15 is row 2, column 3, so its
    // source is {150, 90, 200, 135}.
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
    // Jumping, falling or climbing breaks the tie to the platform.
    if (s != ps::Idle && s != ps::Walking) {
        m_bOnPlatform = 0;
        m_pPlatform = nullptr;
    }
    if (m_bOnPlatform && m_pPlatform) {
        const Rect r = hero.GetRect();
        // Tested two pixels lower, because the hero rests on the platform without having to
        // overlap it.
        if (!m_pPlatform->Intersects(r.left, r.top + 2, r.right, r.bottom + 2)) {
            m_bOnPlatform = 0;
            m_pPlatform = nullptr;
        }
    }
    if (!m_bOnPlatform || !m_pPlatform)
        return;

    Actor& platform = *m_pPlatform;
    const Rect p = platform.GetRect();
    // How far the platform has moved since its place was last noted at the end of this method.
    const int dx = p.left - m_PlatformPos.left, dy = p.top - m_PlatformPos.top;
    const Rect saved = hero.GetRect();
    float x = hero.GetX();
    const float y = hero.GetY();
    const bool strip = platform.GetType() == ActorType::Strip;
    Rect moved;
    if (strip) {
        // A strip moves its rider at its own speed instead of by its change of place: at 0.1
        // seconds a frame, direction 1 shifts him 5 pixels to the right.
        x += (platform.GetDirection() == 1 ? kStripSpeed : -kStripSpeed) *
             m_pFrameTimer->GetFrameTime();
        moved = {static_cast<int>(x), saved.top, static_cast<int>(x) + Player::kWidth,
                 saved.bottom};
    } else {
        const int left = static_cast<int>(x) + dx, top = static_cast<int>(y) + dy;
        moved = {left, top, left + Player::kWidth, top + Player::kHeight};
    }
    // Only a trial: the checks below either accept this place or put the saved rectangle back.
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
        // One pixel below the hero's feet: with saved.bottom at 300 the platform's top becomes
        // 301. Its rectangle and position are both set so that they agree.
        const int top = saved.bottom + 1;
        platform.SetRect(now.left, top, now.right, top + now.Height());
        platform.SetPosition(platform.GetX(), static_cast<float>(top));
    };
    // Walls and other lifts are checked only for a lift going up or a strip; other platforms are
    // held back here by the level bounds alone.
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
            // The wall search used the same cursor, so it goes back to 0 before the actors are
            // searched.
            pos = 0;
            Actor* hit = GetNextActorHit(&pos);
            if (hit && hit->GetType() == ActorType::Lift)
                giveWay(true);
        }
    }
    // Skipped when the hero was already put back, so the platform cannot turn round twice in a
    // frame. Reaching the level's edge costs no energy.
    if (carried && hero.GetOutsideSide(m_LevelBounds.left, m_LevelBounds.top, m_LevelBounds.right,
                                       m_LevelBounds.bottom) != RectSide::None) {
        if (strip) {
            hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
            carried = false;
        } else {
            giveWay(false);
        }
    }
    // The float position follows only an accepted move. After a refused one it still matches the
    // restored rectangle.
    if (carried)
        hero.SetPosition(x + static_cast<float>(dx), y + static_cast<float>(dy));
    // Read again because giveWay may have moved the platform; otherwise that jump would be added
    // to the hero's next move.
    const Rect now = platform.GetRect();
    m_PlatformPos.left = now.left;
    m_PlatformPos.top = now.top;
}

}  // namespace tavrel
