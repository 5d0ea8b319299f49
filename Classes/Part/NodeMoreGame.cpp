/*
 * Offers a button with a passing glow and a twinkling star that leads to more games. A press goes
 * through the static `OpenMoreGame`, which chooses between a web page and the ad network's wall.
 */
#include "Part/NodeMoreGame.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Part/GlowBand.h"
#include "Part/WidgetKit.h"
#include "SDK/AdConfig.h"
#include "SDK/ExChartboost.h"
#include "Screens.h"

namespace Src {
const ButtonInfo3 btEntry{"image_lobby_more_game.png", 2, {100, 700}};
constexpr Vec2 posStar{152, 726};
} // namespace Src

NodeMoreGame::NodeMoreGame(const std::string& url)
{
    addButton(this, Src::btEntry, withPressSound([url] { OpenMoreGame(url, false); }));

    auto* band = addChild(placed(new GlowBand(makeButtonShape(Src::btEntry), 0.8f), Src::btEntry.position));
    band->glow()->setScale(0.8f, 1.6f);
    band->run(forever(sequence(band->sweep(-150, 150, 1), delay(1))));

    // The steps take 0.8 + 0.5 + 0.4 + 0.3 = 2 s and end at scale 0.
    addChild(makeStar(Src::posStar))
        ->run(twinkle(sequence(delay(0.8f), scaleTo(0.5f, 0.5f), delay(0.4f), scaleTo(0.3f, 0))));
}

void NodeMoreGame::OpenMoreGame(const std::string& url, bool)
{
    const auto& wall = AdConfig::Get()->chartboost;
    // An address wins even when the wall is switched on; the wall needs both an empty address and
    // `use`.
    if (!url.empty() || !wall.use) {
        Screens::openWebPage(url, TextMng::get("NewGames"));
        return;
    }
    ExChartboost::Get()->init(wall.id, wall.key);
    ExChartboost::Get()->showMoreApp();
}
