/*
 * Builds the rocket and the win text once in the constructor; later updates change only the
 * rocket's picture and the words. The two updates are independent: updateSHInfo leaves the win
 * text alone, so a row handed to another player needs a call of updateBigWin as well.
 */
#include "GameSlots/SlotUserRow.h"

#include "Config/TextMng.h"
#include "GameSlots/SlotJP.h"
#include "GameSlots/SlotJPLabel.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotUserRow {
constexpr Vec2 kRocketAt{283, 34};
constexpr float kRocketTurn = 45;
constexpr float kRocketScale = 0.5f;
const LabelSystemInfo kWinInfo{16, {255, 255, 0, 255}, kRocketAt, Anchor::kMiddle, HAlign::Right};
constexpr Color kWinOutline{34, 51, 51, 255};
constexpr float kWinOutlineWidth = 4;
/// A fixed word, the same in every language.
constexpr const char* kBonusWord = "Bonus";
} // namespace SrcSlotUserRow

using namespace SrcSlotUserRow;

SlotOtherUserItem::SlotOtherUserItem(const SlotJPLook& look) : mLook(look)
{
    mVipRocket = content()->addChild(LoadSprite(SpriteInfo{SlotJPBullet::rocketOf(look, 0), kRocketAt}));
    mVipRocket->setRotation(kRocketTurn);
    mVipRocket->setScale(kRocketScale);
    mWinLabel = addChild(LoadLabel(kWinInfo, ""));
    mWinLabel->setOutline(kWinOutline, kWinOutlineWidth);
}

void SlotOtherUserItem::updateSHInfo(uint32_t uid, int vip)
{
    updateInfo(uid, 0, 0);
    ResetSprite(mVipRocket, SpriteInfo{SlotJPBullet::rocketOf(mLook, vip), kRocketAt});
}

// The kind picks the first line, and the amount in plain digits is the second: kBonusWin with 500
// shows "Bonus" above "500". kNoWin or an unknown kind clears the text, so that an earlier win
// does not stay on the row.
void SlotOtherUserItem::updateBigWin(int kind, int64_t amount)
{
    std::string word;
    switch (kind) {
    case kBonusWin: word = kBonusWord; break;
    case kFullBoardWin: word = TextMng::get("All"); break;
    case kSmallPoolWin: word = TextMng::get("HundredPeopleJP"); break;
    case kBigPoolWin: word = TextMng::get("TenThousandPeopleJP"); break;
    default: mWinLabel->setText(""); return;
    }
    mWinLabel->setText(word + "\n" + std::to_string(amount));
}

SHOtherUserItem::SHOtherUserItem() : SlotOtherUserItem(kSHJPLook) {}

YZMOtherUserItem::YZMOtherUserItem() : SlotOtherUserItem(kYZMJPLook) {}
