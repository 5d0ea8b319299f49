#include "Lobby/LobbyEffects.h"

#include "Config/DesignScreen.h"
#include "Config/Locz.h"
#include "Lobby/LittleLight.h"
#include "engine/Particles.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobby {
/// Red, white, green and blue, from the left.
constexpr Vec2 posLittleLight[] = {{329.5f, 691}, {449.5f, 649}, {893.5f, 649}, {1006.5f, 691}};
} // namespace SrcLobby

namespace {

constexpr const char* kStarsFile = "rising_stars.plist";
constexpr float kStarsHeightVariance = 391;
/// Above the game entries' feet in the lobby; from the floor behind the login.
constexpr float kStarsY = 83;
constexpr float kStarsYBehindLogin = 0;
/// Only the first image set has the lamps.
constexpr int kImageSetWithLamps = 0;
constexpr float kSetUpDelay = 0.1f;

} // namespace

LobbyEffects::LobbyEffects(bool inLobby)
{
    scheduleOnce("Effect", kSetUpDelay, [this, inLobby] { setUp(inLobby); });
}

void LobbyEffects::setUp(bool inLobby)
{
    auto* stars = addChild(new Particles(kStarsFile));
    stars->emitter().source.variance = {ccex::P::width(), kStarsHeightVariance};
    stars->setY(kStarsY);

    if (Locz::Get()->version != kImageSetWithLamps)
        return;

    for (int i = 0; i < int(std::size(SrcLobby::posLittleLight)); ++i)
        addChild(new LittleLight(i))->setPosition(SrcLobby::posLittleLight[i]);
    if (!inLobby)
        stars->setY(kStarsYBehindLogin);
}
