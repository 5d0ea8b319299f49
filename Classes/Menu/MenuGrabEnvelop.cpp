/*
 * Opens a red envelope: tries to grab a share when the VIP level allows, then shows who has
 * grabbed from it. What is known of an envelope, such as the time of the try, the amount won and
 * the list, lives in a shared record that outlasts the dialog, while mState holds the outcome of
 * this opening. Most paths run from the grab through getGrabbersList() to updateRedPkg(), which
 * draws the result. Some refusals stop earlier and only fill the status line.
 */
#include "Menu/MenuGrabEnvelop.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/RedPkgMng.h"
#include "FunnelNode.h"
#include "Menu/DialogKit.h"
#include "Menu/GrabberList.h"
#include "Menu/MenuTips.h"
#include "Part/AvatarIcon.h"
#include "Protocol/ChatMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGrabEnvelop {
/// Offsets from the middle of the screen.
const LabelSystemInfo lbStatus{26, kWhite, {0, 101}};
constexpr Vec2 kOkay{0, -254};
const SpriteInfo spLowerLine{"image_menu_bag_line.png", {0, -2}};
const SpriteInfo spUpperLine{"image_menu_bag_line.png", {0, 135}};
const LabelSystemInfo lbSender{26, kWhite, {0, 82}};
const LabelSystemInfo lbAmount{70, {0, 253, 238}, {0, 35}};
/// Starts just right of the amount.
const LabelSystemInfo lbScores{30, {0, 253, 238}, {0, 19}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbState{36, kWhite, {0, 179}};
constexpr Vec2 kAvatar{0, 158};
/// The list's lower-left corner.
constexpr Vec2 kList{-280, -220};

constexpr float kScoresGap = 12;
constexpr Vec2 kShadowDrop{2, -2};
} // namespace SrcGrabEnvelop

using namespace SrcGrabEnvelop;

namespace {

int64_t now()
{
    return velk::Clock::wallSeconds();
}

void tip(const std::string& text)
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed);
}

} // namespace

MenuGrabEnvelop::MenuGrabEnvelop(uint64_t envelopeId, int vipNeed)
    : MenuFatBase(true, 0), mEnvelopeId(envelopeId), mVipNeed(vipNeed)
{
    ClientHelper::DoLogAction(FunnelNode::kEnvelopeOpened);
    mStatus = addChild(centred(LoadLabel(lbStatus, "")));
    addChild(makeDialogButton(TextMng::get("Okay"), ccex::P::middle(kOkay), thenClose(this, {})));
    setTitle(TextMng::get(vipNeed != 0 ? "VipEnvelope" : "CommonEnvelope"));

    // With a need of 3 and a level of 2, no grab is sent: the dialog goes straight to the list and
    // showOutcome() names the level needed.
    if (DataMng::Get()->self->vipLevel >= vipNeed) {
        grabEnvelope();
        return;
    }
    // Too low a level counts as a try: the envelope stops shaking, and a later opening does not grab.
    record().myAmount = 0;
    record().grabTime = now();
    mState = kVipTooLow;
    getGrabbersList();
}

// The reference leads into the shared manager, so a write through it is what a later opening of
// the same envelope reads.
CRedPkgRecord& MenuGrabEnvelop::record() const
{
    return DataMng::Get()->redPkgs().getRecord(mEnvelopeId);
}

void MenuGrabEnvelop::grabEnvelope()
{
    // A time other than 0 means an earlier try, won or not. No second grab is sent, only the list
    // is shown.
    if (record().grabTime != 0) {
        mState = kTriedBefore;
        getGrabbersList();
        return;
    }
    ClientHelper::DoRequestGrabRedEnvelop(
        mEnvelopeId, awaitReply(this, [this](const res_grab_red_envelope& reply) { grabbed(reply); }));
}

void MenuGrabEnvelop::grabbed(const res_grab_red_envelope& reply)
{
    CRedPkgRecord& envelope = record();
    if (reply.result == kResultOk) {
        mState = kGrabbed;
        envelope.myAmount = reply.amount;
        envelope.grabTime = now();
        getGrabbersList();
        return;
    }
    // A refusal counts as a try as well, but the time of an earlier one is kept.
    if (envelope.grabTime == 0)
        envelope.grabTime = now();
    // Only an empty envelope goes on to the list. The other refusals write their text into the
    // status line and ask for nothing more.
    switch (reply.result) {
    case res_grab_red_envelope::kNoneLeft:
    case res_grab_red_envelope::kNothingGrabbed:
        mState = kNoneLeft;
        envelope.myAmount = 0;
        getGrabbersList();
        break;
    case res_grab_red_envelope::kGrabLimit:
        mState = kGrabLimit;
        mStatus->setText(TextMng::get("GrabRedPacketLimitted"));
        break;
    case res_grab_red_envelope::kVipTooLow:
        mState = kVipTooLow;
        mStatus->setText(TextMng::getFmt("MenuGrabEnvelopeNeedVip_D", mVipNeed));
        break;
    case res_grab_red_envelope::kAlreadyGrabbed:
        mState = kTriedBefore;
        mStatus->setText(TextMng::get("MenuGrabEnvelopeTriedBefore"));
        break;
    // The non-zero state stops further requests for this envelope: on the next opening grabTime is
    // set, so the grab is skipped, and getGrabbersList() draws from the record without asking the
    // server.
    default: mStatus->setText(TextMng::get("CantFindEnvelope")); envelope.state = 1;
    }
}

void MenuGrabEnvelop::getGrabbersList()
{
    const CRedPkgRecord& envelope = record();
    // The stored list is used when the state is not 0 or when the list is younger than
    // kListSeconds. A listTime of 0 means that none has been fetched yet, so it forces a request.
    if (envelope.state != 0 || (envelope.listTime != 0 && now() - envelope.listTime < kListSeconds)) {
        updateRedPkg();
        return;
    }
    ClientHelper::DoRequestGrabberList(mEnvelopeId,
                                       awaitReply(this, [this](const res_grabber_list& reply) { listed(reply); }));
}

void MenuGrabEnvelop::listed(const res_grabber_list& reply)
{
    CRedPkgRecord& envelope = record();
    // The state is stored before the result is looked at, so even a refused reply decides whether
    // a later opening asks again.
    envelope.state = reply.state;
    // The codes from kNotFound to kNotFoundLast, both included, share one text.
    if (reply.result >= res_grabber_list::kNotFound && reply.result <= res_grabber_list::kNotFoundLast)
        return tip(TextMng::get("CantFindEnvelope"));
    if (reply.result == res_grabber_list::kNoneLeft)
        return tip(TextMng::get("MenuGrabEnvelopeAllGone"));
    if (reply.result != kResultOk)
        return;

    // The old list is dropped only now that the reply is known to be good; the refusals above
    // leave it as it was.
    envelope.grabbers.clear();
    for (const PlayerSimpleInfo& card : reply.grabbers) {
        // Name and VIP level go to the shared player cache, and the record keeps just the id and
        // score of each grabber.
        const auto player = DataMng::Get()->players().getPlayerOrNew(card.playerId);
        player->setName(card.nickname.str());
        player->vipLevel = card.vipLevel;
        envelope.grabbers.push_back({card.playerId, card.score});
    }
    // Set on success alone, so a failed fetch does not pass for a fresh list.
    envelope.listTime = now();
    updateRedPkg();
}

void MenuGrabEnvelop::updateRedPkg()
{
    // All that depends on the result hangs under one node, so a redraw replaces it whole and
    // leaves the title, button and status line in place.
    if (mShown)
        mShown->removeFromParent();
    mShown = addChild(new Node);
    auto* list = mShown->addChild(new GrabberList(record()));
    list->setPosition(ccex::P::middle(kList));
    if (mState != kGrabbed) {
        showOutcome();
        // An outcome takes one line of text above a rule at y 135, while a winning needs the space
        // down to a rule at -2. From the list's corner at -220 that leaves 355 against 218, hence
        // the taller list here.
        list->showTopIn(GrabberList::kTallHeight);
    } else {
        showWinning();
    }
}

void MenuGrabEnvelop::showOutcome()
{
    std::string text;
    // The default covers an envelope with nothing left. kGrabbed does not come here, as
    // updateRedPkg() sends it to showWinning().
    switch (mState) {
    case kVipTooLow: text = TextMng::getFmt("MenuGrabEnvelopeNeedVip_D", mVipNeed); break;
    case kGrabLimit: text = TextMng::get("GrabRedPacketLimitted"); break;
    case kTriedBefore: text = TextMng::get("MenuGrabEnvelopeGrabbed"); break;
    default: text = TextMng::get("MenuGrabEnvelopeGrabNoEnvelop");
    }
    mShown->addChild(centred(LoadLabel(lbState, text)));
    mShown->addChild(centred(LoadSprite(spUpperLine)));
}

void MenuGrabEnvelop::showWinning()
{
    // The announcement may have left the chat by now; then only the list shows.
    const ChatMng& chat = DataMng::Get()->chat();
    // Only the channel now selected in the chat is searched.
    const auto announcement = chat.caches[size_t(chat.channel)].getNtfByEnvelopeId(mEnvelopeId);
    const auto sender = announcement ? DataMng::Get()->players().getPlayer(announcement->sender) : nullptr;
    if (!sender)
        return;

    // The tap handler keeps the id alone, so it does not hold on to the player's record.
    const uint32_t senderId = sender->uid;
    auto* avatar =
        mShown->addChild(new AvatarIcon(senderId, sender->avatarId, sender->customAvatarVersion, sender->vipLevel,
                                        [senderId] { Screens::openProfileOf(senderId, true); }));
    avatar->setPosition(ccex::P::middle(kAvatar));
    mShown->addChild(centred(LoadSprite(spLowerLine)));

    const bool own = senderId == DataMng::Get()->self->uid;
    mShown->addChild(centred(LoadLabel(lbSender, (own ? TextMng::get("NameMyself") : sender->getName()) +
                                                     TextMng::get("MenuGrabEnvelopeSentBy"))));
    // The amount was stored by grabbed() before it asked for the list, so it is already in the
    // record.
    Label* amount = mShown->addChild(centred(LoadLabel(lbAmount, std::to_string(record().myAmount))));
    amount->setShadow(kBlack, kShadowDrop);
    Label* scores = mShown->addChild(LoadLabel(lbScores, TextMng::get("Scores")));
    scores->setShadow(kBlack, kShadowDrop);
    // The place depends on the drawn width of the amount, so that label must have its text first.
    // The amount is centred, so one 100 wide puts this label 50 + 12 = 62 right of the middle.
    scores->setPosition(
        {ccex::P::width() / 2 + amount->size().width / 2 + kScoresGap, ccex::P::middle(lbScores.position).y});
    Audio::getInstance()->play("sound_coin.mp3");
}
