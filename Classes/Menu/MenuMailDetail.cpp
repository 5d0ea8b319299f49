/*
 * Shows one mail and lets the player collect what it holds. Only the mail's id is kept, and each
 * step looks the record up again in the shared mail data, since the mail may be gone by the time a
 * reply arrives. The text is fetched on the first opening and stored in the record, so later
 * openings draw at once. Both the arrival of the text and a collection change the record first and
 * then rebuild the page through reload, while the changed signal tells others.
 */
#include "Menu/MenuMailDetail.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/MailMng.h"
#include "Data/StateMng.h"
#include "Data/WireValues.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuMailAtt.h"
#include "Menu/MenuProfile.h"
#include "Menu/MenuTips.h"
#include "Menu/ReportPlayer.h"
#include "Part/HyperLink.h"
#include "Part/ScrollLabel.h"
#include "Protocol/MailMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

/// Offsets from the middle of the screen.
namespace SrcMenuMailDetail {
const LabelSystemInfo lbHeading{42, {230, 196, 70}, {0, 274}};
constexpr Vec2 kHeadingShadow{0, -3};
const LabelSystemInfo lbSenderCaption{28, {153, 238, 34}, {-428, 188}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbSender{32, {153, 238, 34}, {-327, 188}, Anchor::kLeft, HAlign::Left};
/// The least space between the caption and a name that it would otherwise reach.
constexpr float kSenderGap = 10;
constexpr Vec2 btMailGet{0, -256};
/// Inside the frame's right edge, which a button at 439 would overhang.
constexpr Vec2 btExpose{405, -255};
constexpr int kBodyFontSize = 28;
constexpr float kBodyWidth = 853;
constexpr float kBodyHeightWithGift = 200;
constexpr float kBodyHeight = 380;
/// From the left of the middle, and down from the top of the screen.
constexpr float kBodyLeft = 422;
constexpr float kBodyTop = 216;
constexpr Color kGetTextColor{95, 42, 0};
} // namespace SrcMenuMailDetail

using namespace SrcMenuMailDetail;

namespace {

enum Background { kPlain = 0, kWithGift = 1 };

// The result is shared, so a caller that holds it keeps the record alive even if the mail leaves
// the list meanwhile. Callers test it for null.
std::shared_ptr<MailItemData> mailOf(int mailId)
{
    return DataMng::Get()->mail().getMailByMailId(mailId);
}

} // namespace

MenuMailDetail::MenuMailDetail(int mailId, std::function<void(int)> setBackground)
    : mMailId(mailId), mSetBackground(std::move(setBackground))
{
    const std::shared_ptr<MailItemData> mail = mailOf(mailId);
    // An unknown mail leaves the page empty and sends no request.
    if (!mail)
        return;
    // With the text at hand the page is built within the constructor, so the background callback
    // may run before the owner has the new page's pointer.
    if (mail->detailLoaded)
        reload();
    else
        ClientHelper::DoRequestMailDetail(mailId,
                                          awaitReply(this, [this](const res_mail_detail& reply) { onDetail(reply); }));
}

// Copies the reply into the shared record, where the mail then counts as read and loaded. Whether
// it has an attachment is not taken from here but stays as the record had it.
void MenuMailDetail::onDetail(const res_mail_detail& reply)
{
    const std::shared_ptr<MailItemData> mail = mailOf(mMailId);
    if (!mail)
        return;
    mail->text = reply.body.text.str();
    mail->attachments = WireValues::items(reply.body.items());
    mail->read = true;
    mail->detailLoaded = true;
    DataMng::Get()->mail().changed.emit();
    reload();
}

// Throws the whole page away and builds it from the record, so it can be called after any change.
// A mail that has gone leaves only an error heading.
void MenuMailDetail::reload()
{
    removeAllChildren();
    const std::shared_ptr<MailItemData> mail = mailOf(mMailId);
    if (!mail) {
        addChild(centred(LoadLabel(lbHeading, "error")));
        return;
    }
    Label* heading = addChild(centred(LoadLabel(lbHeading, TextMng::get("EmailContent"))));
    heading->setOutline(lbHeading.color, 2);
    heading->setShadow(kBlack, kHeadingShadow);

    // The builders look the mail up without testing it, so they may run only after the test above.
    buildBody(mail->hasAttachment);
    if (mail->hasAttachment) {
        addChild(new MenuMailAtt(mail->attachments), 0);
        TextButton* get = addChild(
            centred(makeDialogButton(TextMng::get("MailGet"), btMailGet, withPressSound([this] { collect(); }))));
        get->label()->setTextColor(kGetTextColor);
    }
    if (mSetBackground)
        mSetBackground(mail->hasAttachment ? kWithGift : kPlain);
    buildSender(mail->isPrivate());
}

void MenuMailDetail::buildBody(bool withGift)
{
    const std::shared_ptr<MailItemData> mail = mailOf(mMailId);
    const float height = withGift ? kBodyHeightWithGift : kBodyHeight;
    auto* body = addChild(new ScrollLabel(mail->text, kBodyFontSize, {kBodyWidth, height}), 0);
    // The body is placed by its middle, from its left and top edges. Without a gift it is 380 high
    // and its middle lies 216 + 190 = 406 below the top of the screen; with one it is 200 high and
    // the middle lies at 316. The upper edge stays put either way.
    body->setPosition({ccex::P::width() / 2 - kBodyLeft + kBodyWidth / 2, ccex::P::height() - kBodyTop - height / 2});
}

void MenuMailDetail::buildSender(bool fromPlayer)
{
    const std::shared_ptr<MailItemData> mail = mailOf(mMailId);
    Label* caption = addChild(centred(LoadLabel(lbSenderCaption, TextMng::get("MailSender"))));
    // The name starts 101 to the right of the caption's left edge, unless the caption is too long
    // for that. A caption 80 wide leaves it there, while one 120 wide pushes it to 120 + 10 = 130.
    const Vec2 namePlace{
        std::max(ccex::P::middle(lbSender.position).x, caption->position().x + caption->size().width + kSenderGap),
        ccex::P::middle(lbSender.position).y};
    if (!fromPlayer) {
        addChild(LoadLabel(lbSender, mail->senderName))->setPosition(namePlace);
        return;
    }
    // Copied out so that the closures below hold a plain number and not the mail's record.
    const uint32_t sender = mail->sender;
    addChild(centred(
        makeDialogButton(TextMng::get("Expose"), btExpose, withPressSound([sender] { confirmReport(sender); }))));
    auto* name = addChild(new HyperLink(
        mail->senderName, size_t(lbSender.fontSize), lbSender.color,
        [sender] {
            playPressSound();
            MenuProfile::OpenMenuProfileOther(sender, true, {});
        },
        Anchor::kLeft));
    name->setPosition(namePlace);
}

void MenuMailDetail::collect()
{
    if (!mailOf(mMailId))
        return;
    // The page changes only after the server agrees. On an error the button stays and can be
    // pressed again.
    ClientHelper::DoRecieveMailAtt(mMailId, awaitReply(this, [this](const res_get_attachment& reply) {
                                       if (reply.result != 0) {
                                           MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", reply.kId, reply.result));
                                           return;
                                       }
                                       onCollected();
                                   }));
}

void MenuMailDetail::onCollected()
{
    const std::shared_ptr<MailItemData> mail = mailOf(mMailId);
    if (!mail)
        return;
    // Must come before reload, which decides by this flag whether to draw the items and the
    // button. The list of attachments itself is kept, as the message and the loop below still read
    // it.
    mail->hasAttachment = false;
    MenuTips::ShowTips(TextMng::getFmt("MailGetOK_S", Global::GetDescript(mail->attachments, 1)));
    reload();
    DataMng::Get()->mail().changed.emit();
    // Each item is reported as new before the scene is told to refresh its bag and avatar marks.
    for (const CItemPair& item : mail->attachments)
        DataMng::Get()->state().onGetNewProp(uint32_t(item.id));
    GameScene::notify(&GameLayerBase::onUpdateBagState);
    GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
    Audio::getInstance()->play("sound_coin.mp3");
}
