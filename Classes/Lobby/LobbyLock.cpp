/*
 * Builds the padlock from four pieces and a body, each a child sprite with its own action
 * sequence, all started in the constructor. They stay in step only because every sequence opens
 * with the same shake, so a change to its timing moves them together. The body's sequence is the
 * one that ends the node and calls back.
 */
#include "Lobby/LobbyLock.h"

#include "Audio.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobbyLock {
/// Each piece starts off its centre by its direction, and flies that way.
constexpr struct {
    const char* image;
    Vec2 direction;
} kPieces[] = {
    {"image_lobby_lock1.png", {-3, 3}},
    {"image_lobby_lock3.png", {3, 2}},
    {"image_lobby_lock2.png", {3, -3}},
    {"image_lobby_lock4.png", {-3, -3}},
};
const SpriteInfo spBody{"image_lobby_lock0.png", {0, 0}};
constexpr const char* kSound = "unlock_game.mp3";

constexpr int kShakes = 3;
constexpr float kShakeStep = 0.1f;
constexpr float kShakePause = 0.2f;
constexpr float kPieceShake = 5;
constexpr float kBodyShake = 5;
constexpr float kBurst = 40;
constexpr float kBurstSeconds = 0.2f;
constexpr float kFlight = 20;
constexpr float kFall = 100;
constexpr float kSpin = 100;
constexpr float kFlightSeconds = 0.2f;
constexpr float kBodyDrop = 200;
constexpr float kBodyDropSeconds = 0.1f;
constexpr float kBodyFadeSeconds = 0.2f;
constexpr float kLinger = 2;
} // namespace SrcLobbyLock

namespace {

/// Uniform in [low, high), from one draw.
float uniform(float low, float high)
{
    // The factor is 2 to the power of -32, which turns a 32-bit draw into a fraction: a draw of
    // 2147483648 is one half and gives 0 for the range -5 to 5.
    return low + (high - low) * float(double(Zorv::GetRandom()->next()) * 0x1p-32);
}

Action shake(float angle)
{
    using namespace SrcLobbyLock;
    // Each round turns back by the same angle, so the sprite ends upright. Three rounds of 0.1 +
    // 0.1 + 0.2 seconds take 1.2.
    return repeat(sequence(rotateBy(kShakeStep, angle), rotateBy(kShakeStep, -angle), delay(kShakePause)), kShakes);
}

} // namespace

LobbyLock::LobbyLock(std::function<void()> done) : mDone(std::move(done))
{
    using namespace SrcLobbyLock;
    setPosition(BasePoint::kMiddle);
    for (const auto& piece : kPieces)
        breakPiece(piece.image, piece.direction);
    dropBody();
}

void LobbyLock::breakPiece(const char* image, Vec2 direction)
{
    using namespace SrcLobbyLock;
    Sprite* piece = addChild(LoadSprite(SpriteInfo{image, direction}));
    const float shakeAngle = uniform(-kPieceShake, kPieceShake);
    const float spin = uniform(-kSpin, kSpin);
    // For the direction (-3, 3) the burst moves the piece by (-120, 120), then the flight by (-60,
    // 60 - 100), that is (-60, -40), while it spins and fades.
    piece->run(sequence(shake(shakeAngle), moveBy(kBurstSeconds, direction * kBurst),
                        spawn(rotateBy(kFlightSeconds, spin),
                              moveBy(kFlightSeconds, direction * kFlight + Vec2{0, -kFall}), fadeOut(kFlightSeconds))));
}

void LobbyLock::dropBody()
{
    using namespace SrcLobbyLock;
    Sprite* body = addChild(LoadSprite(spBody));
    // The callback goes with the node's last call: removal frees the node only at the frame's end.
    body->run(sequence(shake(-kBodyShake),
                       spawn(moveBy(kBodyDropSeconds, {0, -kBodyDrop}),
                             call([] { Audio::getInstance()->play(kSound); }), fadeOut(kBodyFadeSeconds)),
                       delay(kLinger), call([this] {
                           removeFromParent();
                           // The callback is moved into a local first, so it no longer depends on
                           // the member while it runs; an empty one is skipped.
                           if (auto done = std::move(mDone))
                               done();
                       })));
}
