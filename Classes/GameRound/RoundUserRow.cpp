#include "GameRound/RoundUserRow.h"

#include "Part/ActiveNumber.h"
#include "velk_engine2dx/Kit.h"

namespace SrcRoundUserRow {
const SpriteInfo spBet{"image_user_bet.png", {255, 21}};
const SpriteInfo spWin{"image_user_win.png", {255, 21}};
const LabelSystemInfo lbAmount{21, {255, 255, 255, 255}, {275, 8}, Anchor::kBottomLeft, HAlign::Left, VAlign::Centre};
constexpr int kAmountZ = 2;
/// From the amount's left edge to the end of the row's dark band, short of the plate's rim. A loss is shown in full,
/// never shortened, and the largest bets read "4800K" and more: such a figure is drawn smaller to fit.
constexpr float kAmountWidth = 46;
} // namespace SrcRoundUserRow

using namespace SrcRoundUserRow;

RoundUserRow::RoundUserRow() : RoundUserRow(Look{}) {}

RoundUserRow::RoundUserRow(Look look)
    : mLook(look), mSideIcon(content()->addChild(LoadSprite(spBet))), mSideNumber(new ActiveNumber(lbAmount, 0, 0))
{
    mSideIcon->setY(look.iconY);
    mSideNumber->enableShort(true);
    mSideNumber->systemLabel()->setShrinkWidth(kAmountWidth);
    content()->addChild(mSideNumber, kAmountZ);
}

void RoundUserRow::updateSideScore(bool isBet, long amount)
{
    ResetSprite(mSideIcon, isBet ? spBet : spWin);
    mSideNumber->setNumber(amount, mLook.bounces);
}

void RoundUserRow::enableGrey(bool on)
{
    if (on)
        SetGrayEffect(mSideIcon);
    else
        SetNormalEffect(mSideIcon);
}

void RoundUserRow::showFlag(bool on)
{
    mSideIcon->setVisible(on);
    mSideNumber->setVisible(on);
}
