/*
 * Lays out one mail's row and carries out its deletion. The row keeps only the mail's id and looks
 * the mail up in the mailbox when it is built. A deletion goes from the button to the server, and
 * only a reply with result 0 takes the mail out of the local mailbox; then a notice is shown and
 * the owner is told through mOnChanged.
 */
#include "Menu/MenuMailListItem.h"

#include "Audio.h"
#include "Config/GlobalTime.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/MailMng.h"
#include "GameScene.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "Part/TextButton.h"
#include "Protocol/MailMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuMailList {
/// By the read flag.
const SpriteInfo cellBGInfo[] = {{"image_menu_mail_bg_cell.png", {0, 0}, Anchor::kBottomLeft},
                                 {"image_menu_mail_bg_cell2.png", {0, 0}, Anchor::kBottomLeft}};
const SpriteInfo iconInfo[] = {{"image_menu_mail_icon.png", {2, 0}, Anchor::kBottomLeft},
                               {"image_menu_mail_icon_ed.png", {2, 0}, Anchor::kBottomLeft}};
const SpriteInfo spPrivate{"image_menu_mail_private.png", {1.5, 30.5}, Anchor::kBottomLeft};
const SpriteInfo itemIcon{"image_menu_mail_icon_with_item.png", {90, 36}, Anchor::kBottomLeft};
const LabelSystemInfo mailTitleInfo{26, kWhite, {90, 36}, Anchor::kBottomLeft, HAlign::Left};
const LabelSystemInfo senderInfo{21, kWhite, {90, 8}, Anchor::kBottomLeft, HAlign::Left};
const LabelSystemInfo dateInfo{21, kWhite, {820, 6}, Anchor::kBottomRight, HAlign::Right};
const ButtonInfo3 btDeleteMail{"image_menu_shared_bt_big.png", 3, {765, 50}};
/// The title moves aside for the gift's icon.
constexpr float kTitleShift = 40;
constexpr float kTitleWidth = 560;
constexpr float kDeleteScale = 0.8f;
constexpr int kDeleteFontSize = 21;
constexpr float kDeletedNoticeSeconds = 1;
} // namespace SrcMenuMailList

using namespace SrcMenuMailList;

MenuMailListItem::MenuMailListItem(int mailId, std::function<void()> onChanged)
    : mMailId(mailId), mOnChanged(std::move(onChanged))
{
    // An id without a mail leaves the row blank, but it keeps its size and its id.
    const std::shared_ptr<MailItemData> mail = DataMng::Get()->mail().getMailByMailId(mailId);
    if (!mail)
        return;
    // The read flag is the index into both image pairs: 0 takes the first image, 1 the second.
    addChild(LoadSprite(cellBGInfo[mail->read]), 0);
    addChild(LoadSprite(iconInfo[mail->read]), 1);
    if (mail->isPrivate())
        addChild(LoadSprite(spPrivate), 2);

    Label* title = addChild(LoadLabel(mailTitleInfo, mail->title), 1);
    title->setShrinkWidth(kTitleWidth);
    addChild(LoadLabel(senderInfo, mail->senderName), 1);
    if (mail->hasAttachment) {
        addChild(LoadSprite(itemIcon), 1);
        // The gift's icon stands at the title's own place, x = 90, so the title moves to 90 + 40 =
        // 130. Its width limit stays 560, so it may then reach x = 690 instead of 650.
        title->setX(title->position().x + kTitleShift);
    }
    if (mail->canDelete()) {
        auto* button = addChild(new TextButton(btDeleteMail, TextMng::get("DeleteMail"), kDeleteFontSize,
                                               withPressSound([this] { deleteMail(); }), 0x6D120BFF));
        button->item()->setScale(kDeleteScale);
    }
    addChild(LoadLabel(dateInfo, Global::GetTimeString("%Y-%m-%d %H:%M:%S", mail->time)), 1);
}

void MenuMailListItem::deleteMail()
{
    ClientHelper::DoDeleteMail(
        mMailId,
        awaitReply(this,
                   [this](const res_mail_delete& reply) {
                       if (reply.result != 0) {
                           MenuTips::ShowTips(TextMng::getFmt("DeleteMailFailed_D", reply.result));
                           return;
                       }
                       DataMng::Get()->mail().removeMailByMailId(mMailId);
                       // Without an owner to tell, the mail is gone from the mailbox but the row
                       // stays and no notice appears.
                       if (!mOnChanged)
                           return;
                       GameScene::ShowMenu(new MenuNotice(TextMng::get("DeleteMailOk"), kDeletedNoticeSeconds));
                       // The list rebuilds itself, and this row with it.
                       const auto onChanged = mOnChanged;
                       // Called through the copy, because the rebuild may destroy mOnChanged along
                       // with the row while the function still runs. Nothing after this call may
                       // touch the row's members.
                       onChanged();
                   },
                   {.textKey = "PleaseWait"}));
}
