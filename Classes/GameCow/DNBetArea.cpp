/*
 * Builds one betting area and shows its result after a delay. The constructor creates the button,
 * the highlight and the number labels, with the result parts hidden. setWin arms a timer that
 * reveals either the no-bet mark or the multiplier and win, and hideResult undoes both. Since
 * setWin hides nothing itself, hideResult has to run between rounds.
 */
#include "GameCow/DNBetArea.h"

#include "GameCow/DNNumber.h"
#include "GameCow/DNSrc.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

#include <cstdlib>

namespace SrcDNBetArea {
constexpr Vec2 posAllBets{0, 80};
constexpr Vec2 posMyBets{0, -80};
constexpr Vec2 posMultiplier{-90, -230};
constexpr Vec2 posWin{90, -230};
constexpr Vec2 posNoBet{0, -230};
constexpr float kNoBetScale = 0.3f;
constexpr const char* kTimer = "OnSetWin";
/// The number strip's multiplication sign and plus.
constexpr const char* kTimes = "/";
constexpr const char* kPlus = "+";
} // namespace SrcDNBetArea

using namespace SrcDNBetArea;

DNBetArea::DNBetArea(int index, std::function<void()> onTouch) : mIndex(index)
{
    // The index must lie within the place and picture tables, as at() throws otherwise.
    setPosition(DNSrc::bet_pos.at(size_t(index)));
    buildButton(index, std::move(onTouch));
    buildNumbers();
}

void DNBetArea::buildButton(int index, std::function<void()> onTouch)
{
    Menu* menu = addChild(CreateMenu());
    ImageItem* button = menu->addChild(LoadButton(DNSrc::bet_bg_bt.at(size_t(index))));
    button->setCallback(std::move(onTouch));
    mHighlight = addChild(LoadSprite(DNSrc::bet_bg.at(size_t(index))));
}

void DNBetArea::buildNumbers()
{
    const auto number = [this](Vec2 position) {
        DNNumber* shown = addChild(new DNNumber);
        shown->setPosition(position);
        return shown;
    };
    mAllBets = number(posAllBets);
    mMyBets = number(posMyBets);
    mMultiplier = number(posMultiplier);
    // The multiplier grows rightwards from x -90 and the win leftwards from x 90, so longer
    // numbers extend towards the middle and not over the area's sides.
    mMultiplier->label()->setAnchor(Anchor::kBottomLeft);
    mMultiplier->setText("0");
    mWin = number(posWin);
    mWin->label()->setAnchor(Anchor::kBottomRight);
    mWin->setNumber(0);
    mNoBet = addChild(LoadSprite(DNSrc::no_bet));
    mNoBet->setPosition(posNoBet);
    mNoBet->setScale(kNoBetScale);
    hideResult();
}

void DNBetArea::setWin(int multiplier, int64_t win, int64_t bet, float delay)
{
    scheduleOnce(kTimer, delay, [this, multiplier, win, bet] {
        if (bet == 0) {
            mNoBet->setVisible(true);
            return;
        }
        // The sign is left to the win: multiplier -3 with win -300 shows "/3" and "-300". A win of
        // 0 on a placed bet shows "+0".
        mMultiplier->setText(kTimes + velk::NumToString(std::abs(multiplier)));
        mMultiplier->setVisible(true);
        mWin->setText(win < 0 ? velk::NumToString(win) : kPlus + velk::NumToString(win));
        mWin->setVisible(true);
    });
}

void DNBetArea::hideResult()
{
    // A result still waiting on its timer would otherwise appear after the hide, in the next
    // round.
    cancelTimer(kTimer);
    mMultiplier->setVisible(false);
    mWin->setVisible(false);
    mNoBet->setVisible(false);
}
