/*
 * Shows one level gift as a card and lets the player claim it. The gift stays in DataMng's shared
 * list and the card keeps only its index, so each method checks that index again before it reads
 * the list. A press runs claim, a good reply runs onClaimed, and that marks the gift taken and has
 * updateState redraw the button.
 */
#include "Menu/LevelGiftItem.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/Lookup.h"
#include "Data/MsgTrans.h"
#include "FunnelNode.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Part/PropList.h"
#include "Part/TextButtonEx.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLevelGiftItem {
const SpriteInfo spCardBG{"image_menu_levelGift_gift_bg.png"};
const ButtonInfo3 btClaim{"image_menu_shared_bt_big.png", 3, {0, -201}};
const LabelSystemInfo lbLevel{28, kWhite, {0, 116}};
constexpr Vec2 posRewards{-6, -14};
constexpr int kClaimFontSize = 24;
/// Inside the ribbon's front plate, which is about 150 wide with its trim.
constexpr float kLevelWidth = 128;
} // namespace SrcLevelGiftItem

using namespace SrcLevelGiftItem;

namespace {

// A reference to the shared list, not a copy: the taken flag that onClaimed sets through it is
// seen by everyone who reads the list.
std::vector<LevelUpData>& gifts()
{
    return DataMng::Get()->levelUpInfo().gifts;
}

} // namespace

LevelGiftItem::LevelGiftItem(int index) : mIndex(index)
{
    // Leaves the card empty and mButton null, which is why updateState tests the button first.
    if (!hasIndex(gifts(), index))
        return;
    const LevelUpData& gift = gifts()[size_t(index)];
    addChild(LoadSprite(spCardBG));
    // Level 0 stands for the newcomer's gift, which has a caption of its own instead of a level.
    addChild(LoadLabel(lbLevel, gift.level == 0 ? TextMng::get("NewPlayerGift")
                                                : TextMng::getFmt("MenuLevelGiftLevel_D", gift.level)))
        ->setShrinkWidth(kLevelWidth);
    mButton = addChild(new TextButtonEx(btClaim, TextMng::get("MenuLevelGiftClaim"), kClaimFontSize,
                                        withPressSound([this] { claim(); })));
    mButton->label()->setTextColor(kButtonTextColor);
    mButton->startGlow();
    // Needs the button in place, enabled and glowing, since updateState only takes those away.
    updateState();
    addChild(new PropList(gift.rewards))->setPosition(posRewards);
}

void LevelGiftItem::updateState()
{
    if (!mButton || !hasIndex(gifts(), mIndex))
        return;
    const LevelUpData& gift = gifts()[size_t(mIndex)];
    const auto ownLevel = unsigned(DataMng::Get()->self->level);
    const bool reached = ownLevel >= unsigned(gift.level);
    // Claimable, which is how the constructor leaves the button, so nothing changes. For a gift of
    // level 10, a player at 10 who has not taken it stops here; a player at 9 gets a disabled
    // button that names level 10.
    if (reached && !gift.taken)
        return;
    mButton->setEnabled(false);
    mButton->stopGlow();
    // A gift that the server marks taken says so, whatever the level.
    mButton->label()->setText(gift.taken ? TextMng::get("MenuLevelGiftClaimed")
                                         : TextMng::getFmt("MenuLevelGiftCanClaim_D", gift.level));
}

void LevelGiftItem::claim()
{
    if (!hasIndex(gifts(), mIndex))
        return;
    // The server is told the gift's level, not its place in the list.
    ClientHelper::DoGetLevelUpGift(
        gifts()[size_t(mIndex)].level, awaitReply(this, [this](const res_get_level_up_gifts& reply) {
            // The server refuses for the level in silence; the card stays as it was.
            if (reply.result != kResultOk)
                return velk::Log::Verbose(velk::kTraceTag, "claim level gift failed %d", int(reply.result));
            onClaimed(MsgTrans::ToItems(reply.rewards));
        }));
}

void LevelGiftItem::onClaimed(const std::vector<CItemPair>& rewards)
{
    ClientHelper::DoLogAction(FunnelNode::kLevelGiftClaimed);
    GameScene::ShowMenu(new MenuAlert(
        TextMng::get("Tip"), TextMng::getFmt("MenuLevelGiftClaimOK_S", Global::GetDescript(rewards, 1)),
        TextMng::get("OK"), [] { Audio::getInstance()->play("sound_coin.mp3"); }, false));
    // Checked again because the list may have changed while the reply was on its way. The flag
    // must be set before updateState, which reads it to choose the claimed caption.
    if (hasIndex(gifts(), mIndex))
        gifts()[size_t(mIndex)].taken = true;
    updateState();
    GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
}
