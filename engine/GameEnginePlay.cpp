// The hero in the playing state: his making and placing, the long-move check,
// the head bump, the entering effect and the platforms that carry him.
#include <algorithm>
#include <cmath>

#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace ps = PlayerState;

constexpr float kStripSpeed = 50.0f;
constexpr float kEnteringFps = 13.0f;
constexpr float kEnteringTurn = 17.0f;
constexpr float kEnteringReverseStart = 16.0f;
constexpr float kLiftSqueezeDamage = 1.0f;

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

namespace {

// The platform gives way: it turns back and sits just under the hero, who
// stays where he was (squeezed when `hurt`).
void GiveWay(Player& hero, Actor& platform, const Rect& saved, bool hurt) {
    hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
    if (hurt)
        hero.TakeDamage(kLiftSqueezeDamage, &platform);
    platform.ToggleDirection();
    const Rect now = platform.GetRect();
    const int top = saved.bottom + 1;
    platform.SetRect(now.left, top, now.right, top + now.Height());
    platform.SetPosition(platform.GetX(), static_cast<float>(top));
}

}  // namespace

void GameEngine::CarryPlayerOnPlatform() {
    Player& hero = *m_pPlayer;
    if (!play_.StillCarried(hero))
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

    // A strip that would carry him into a wall or out of the play area leaves
    // him where he was; a platform gives way.
    bool carried = true;
    const auto stop = [&](bool hurt) {
        carried = false;
        if (strip)
            hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
        else
            GiveWay(hero, platform, saved, hurt);
    };
    const bool liftUp = platform.GetType() == ActorType::Lift && platform.GetMotionAxis() == 2 &&
                        platform.GetDirection() == 0;
    if (liftUp || strip) {
        Rect wall;
        int pos = 0;
        if (GetNextWallHit(wall, &pos)) {
            stop(true);
        } else {
            pos = 0;
            Actor* hit = GetNextActorHit(&pos);
            if (hit && hit->GetType() == ActorType::Lift) {
                GiveWay(hero, platform, saved, true);
                carried = false;
            }
        }
    }
    if (carried && hero.GetOutsideSide(m_LevelBounds.left, m_LevelBounds.top, m_LevelBounds.right,
                                       m_LevelBounds.bottom) != RectSide::None) {
        stop(false);
    }
    if (carried)
        hero.SetPosition(x + static_cast<float>(dx), y + static_cast<float>(dy));
    const Rect now = platform.GetRect();
    play_.platformLeft = now.left;
    play_.platformTop = now.top;
}

}  // namespace tavrel
