/*
 * Draws the score, the jackpot and the win as glowing numbers over one background picture. The
 * setters hand a new amount to the number's own node, so the panel itself keeps no amounts.
 */
#include "GameShark/GSCoinPanel.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Part/GlowNumber.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSCoinPanel {
const SpriteInfo spFrame{"image_gs_bet_score_bg.png"};
const LabelAtlasInfo lbScore{"image_num_num_11.png", '0', 10, {100, 51}, Anchor::kRight};
const LabelAtlasInfo lbJackpot{"image_num_num_11.png", '0', 10, {100, -3}, Anchor::kRight};
const LabelAtlasInfo lbWin{"image_num_num_11.png", '0', 10, {100, -55}, Anchor::kRight};
/// A wider number is drawn smaller, to stay inside its row.
constexpr float kNumberWidth = 160;
constexpr Vec2 kWinLanding{80, -56};
} // namespace SrcGSCoinPanel

using namespace SrcGSCoinPanel;

GSCoinPanel::GSCoinPanel()
{
    addChild(LoadSprite(spFrame));
    const int64_t shown = DataMng::Get()->self->getScoreShow();
    // A negative score starts as 0: the cast to unsigned would turn -1 into 18446744073709551615.
    mScore = addChild(new GlowNumber(lbScore, uint64_t(std::max<int64_t>(shown, 0))));
    mJackpot = addChild(new GlowNumber(lbJackpot, 0));
    mWin = addChild(new GlowNumber(lbWin, 0));
    for (GlowNumber* number : {mScore, mJackpot, mWin})
        number->setMaxWidth(kNumberWidth);
}

void GSCoinPanel::setMyWin(uint64_t win, bool glow, bool /*flag*/)
{
    mWin->setNumber(win, glow);
    if (glow)
        Audio::getInstance()->play("sound_flush_bet_score.mp3");
}

void GSCoinPanel::setMyTotal(uint64_t total, bool glow)
{
    mScore->setNumber(total, glow);
}

void GSCoinPanel::setJackpot(uint64_t amount)
{
    mJackpot->setNumber(amount, false);
}

Vec2 GSCoinPanel::getWinPosition() const
{
    // The offset is added to the panel's own place, which gives a point in the parent: a panel at
    // (300, 200) has its coins land at (380, 144).
    return position() + kWinLanding;
}
