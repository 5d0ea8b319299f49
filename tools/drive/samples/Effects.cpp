/*
 * Shows the moving effects: rolling numbers, flying coins, particles and win displays. Effects
 * that need a push after construction have a function that builds the node and starts it; the
 * others are built in the table. Nodes without a place of their own are wrapped in `centred`,
 * while those that travel are given their end points. No game data is touched, so the samples do
 * not depend on one another.
 */
#include "Menu/DialogKit.h"
#include "Part/ActiveNumber.h"
#include "Part/AutoRemoveParticle.h"
#include "Part/BigWinLayer.h"
#include "Part/BorderHalo.h"
#include "Part/CoinFly.h"
#include "Part/CoinFlyBezier.h"
#include "Part/Firework.h"
#include "Part/FlashShadow.h"
#include "Part/GlowNumber.h"
#include "Part/LaserFences.h"
#include "Part/LittleStar.h"
#include "Part/MyParticle.h"
#include "Part/ResultTimes.h"
#include "Part/RisingScore.h"
#include "Part/WinJp.h"
#include "Part/WinPrize.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

const LabelAtlasInfo kDigits{"image_num_num_4.png"};
// The two ends shared by the flying coins and the flash shadows.
constexpr Vec2 kFrom{400, 600};
constexpr Vec2 kTo{900, 150};

Node* rollingNumber()
{
    auto* number = centred(new ActiveNumber(kDigits, 0, 0));
    // The number is built at 0 and then sent to 1,250,000, so there is a distance to roll through.
    number->setNumberActive(1'250'000, 2, true);
    return number;
}

Node* glowingNumber()
{
    auto* number = centred(new GlowNumber(kDigits, 0));
    number->setNumber(88'000, true);
    return number;
}

Node* coinShower()
{
    auto* shower = new CoinFlyBezierDrop({667, 600}, {667, 100}, 20, 4);
    // The shower is reset once before it is returned, after the constructor has taken its two
    // ends.
    shower->reset();
    return shower;
}

Node* littleStar()
{
    auto* star = centred(new LittleStar({}));
    star->doAct1();
    return star;
}

Node* sparks()
{
    // The box runs from x 567 for 200, so its middle is at 667, the same x as the coin shower's.
    return MyParticle::LoadBtnParticle({567, 335, 200, 80}, 20, 20, 1, 24, {1, 0.9f, 0.4f});
}

Node* snow()
{
    // A strip 20 high across a width of 1334, starting at height 740.
    return MyParticle::LoadScreenParticle({0, 740, 1334, 20}, 80, 80, {0, -20}, 6, {});
}

const samples::Area kEffects{
    {"ActiveNumber", rollingNumber},
    {"AutoRemoveParticle", [] { return centred(new AutoRemoveParticle("firework.plist")); }},
    {"BigWinLayer", [] { return new BigWinLayer(0, 68'000); }},
    {"BigWinLayer.big", [] { return new BigWinLayer(1, 1'280'000); }},
    {"BigWinLayer.super", [] { return new BigWinLayer(2, 128'000'000); }},
    {"BorderHalo", [] { return centred(new BorderHalo(Size(200, 120), 0.5f, 3)); }},
    {"CoinFlyBezierDrop", coinShower},
    {"CoinFlyMulti", [] { return new CoinFlyMulti(kFrom, kTo, 20, 1, 0); }},
    {"Firework", [] { return centred(new Firework); }},
    {"FlashShadow", [] { return new FlashShadow(kTo, kFrom); }},
    {"FlashShadowUpDown", [] { return new FlashShadowUpDown(kFrom, kTo); }},
    {"GlowNumber", glowingNumber},
    {"LaserFences", [] { return new LaserFences(4.3f); }},
    {"LittleStar", littleStar},
    {"MyParticle.button", sparks},
    {"MyParticle.screen", snow},
    {"ResultTimes", [] { return centred(new ResultTimes(25)); }},
    {"RisingScore", [] { return new RisingScore(4500, 0, ccex::P::middle(), Anchor::kMiddle); }},
    {"WinJp", [] { return new WinJp(12'800'000, 5); }},
    {"WinPrize", [] { return new WinPrize(1); }},
};

} // namespace
