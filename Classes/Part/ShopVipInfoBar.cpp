/*
 * Draws the header from a level and an experience fixed at construction, so new values take a new
 * bar. VipMng supplies the message, the filled fraction and the thresholds, and progressOf turns
 * the thresholds into the numbers shown. The sparkle measures its path from mFill, so the fill
 * must be built first.
 */
#include "Part/ShopVipInfoBar.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Data/VipMng.h"
#include "Menu/DialogKit.h"
#include "Part/IconNode.h"
#include "Part/WidgetKit.h"

#include <algorithm>
#include <optional>

namespace Src {
constexpr Vec2 posBar{-372, 191};
const SpriteInfo spBarBG{"image_menu_store_vip_exp_bg.png", posBar, Anchor::kLeft};
const SpriteInfo spFill{"image_menu_store_vip_exp.png", posBar, Anchor::kLeft};
const LabelSystemInfo lbMessage{30, kWhite, {-359, 231}, Anchor::kLeft};
constexpr float messageWidth = 730;
const LabelSystemInfo lbNumbers{30, {42, 255, 32}, {0, 191}};
constexpr Color numbersOutline{175, 175, 175, 134};
constexpr Vec2 posBadge{-407, 207};
} // namespace Src

namespace {

/// Where the VIP message speaks of dollars, the experience counts cents.
constexpr double kCentsPerDollar = 100;

struct Progress {
    long long done;
    long long whole;
};

/// At the top level the bar stands full at the last threshold.
std::optional<Progress> progressOf(const std::vector<CVipData>& levels, int vipLevel, int64_t exp)
{
    // A level outside the list has no threshold to read, and its numbers are left blank.
    if (!hasIndex(levels, vipLevel))
        return {};
    // A level's own threshold is its end, and the one before is its start. With thresholds 100,
    // 500 and 2000, an experience of 300 at level 1 gives 200 of 400.
    const long long end = levels[size_t(vipLevel)].threshold;
    // Must come before the lookup of the previous level, which level 0 does not have.
    if (vipLevel == 0)
        return Progress{static_cast<long long>(exp), end};
    const long long start = levels[size_t(vipLevel - 1)].threshold;
    if (vipLevel == std::ssize(levels) - 1)
        return Progress{start, start};
    // Experience from before the level, as a rise that came ahead of its experience brings, is none of its way yet.
    return Progress{std::max<long long>(exp - start, 0), end - start};
}

std::string progressText(const std::vector<CVipData>& levels, int vipLevel, int64_t exp)
{
    const std::optional<Progress> progress = progressOf(levels, vipLevel, exp);
    if (!progress)
        return {};
    // In English, 250 of 1000 is passed on as 2.5 and 10; other languages show the raw counts.
    if (TextMng::getShared()->getLangIndex() == TextMng::kEnglish)
        return TextMng::getFmt("VipProgressDollars_FF", double(progress->done) / kCentsPerDollar,
                               double(progress->whole) / kCentsPerDollar);
    return TextMng::Format("%lld/%lld", progress->done, progress->whole);
}

} // namespace

ShopVipInfoBar::ShopVipInfoBar(int vipLevel, int64_t exp) : mExp(exp)
{
    const VipMng& vip = DataMng::Get()->vip();
    addChild(centred(LoadSprite(Src::spBarBG)));
    addChild(centred(LoadLabel(Src::lbMessage, vip.getMsg(vipLevel, exp))))->setShrinkWidth(Src::messageWidth);
    buildFill(vip.getPercent(vipLevel, exp).fraction);
    addChild(centred(LoadLabel(Src::lbNumbers, progressText(vip.levels, vipLevel, exp))))
        ->setOutline(Src::numbersOutline, 3);
    buildSparkle();
    addChild(centred(placed(IconNode::GetVipNode(vipLevel), Src::posBadge)));
}

/// Shows the right end of the picture, so that the fill keeps its rounded tip.
void ShopVipInfoBar::buildFill(float fraction)
{
    mFill = addChild(centred(LoadSprite(Src::spFill)));
    const Size full = mFill->size();
    // At a width of 700 and a fraction of 0.25, the cut starts at 525 and is 175 wide. The full
    // size is read before the cut.
    mFill->setTextureRect({full.width * (1 - fraction), 0, full.width * fraction, full.height});
}

void ShopVipInfoBar::buildSparkle()
{
    mSparkle = addChild(new Particles("vip_exp.plist"));
    mSparkle->stop();
    scheduleOnce("ShowExpParticle", 0.4f, [this] {
        runSparkle();
        // Each run takes 4 seconds, so it has ended a second before the next begins.
        schedule("MoveExpParticle", 5, [this] { runSparkle(); });
    });
}

void ShopVipInfoBar::runSparkle()
{
    // The move is relative, so each run must first return to the left end of the fill.
    mSparkle->setPosition(mFill->position());
    mSparkle->restart();
    mSparkle->run(sequence(moveBy(4, {mFill->size().width, 0}), call([this] { mSparkle->stop(); })));
}
