/*
 * Shows the prizes that tickets can buy and exchanges tickets for the one tapped. The constructor
 * builds the grid empty and asks the server for the list; the reply refills the shared list in
 * DataMng and the cells are rebuilt from it. A tap finds its cell, is checked against the player's
 * own data, and only then goes to the server. Until the reply comes or the wait ends, the grid
 * takes no touches. The balance is followed by a timer, apart from all this.
 */
#include "Menu/MenuTickk.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/MyPersonalData.h"
#include "Data/TicketsMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuBag.h"
#include "Menu/MenuPersonalInfo.h"
#include "Menu/MenuTickkHistory.h"
#include "Menu/MenuTips.h"
#include "Menu/TickkNode.h"
#include "Part/ScrollViewEx.h"
#include "Protocol/TicketMessages.h"
#include "Reply.h"
#include "WaitLayer.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTickk {
/// Offsets from the middle of the screen.
const LabelSystemInfo lbTip{20, {255, 51, 51}, {0, -261}};
const LabelSystemInfo lbBalance{24, kWhite, {-475, -261}, Anchor::kLeft, HAlign::Left};
const ButtonInfo3 btDelivery{"image_menu_snatch_address.png", 2, {-484, 262}};
const ButtonInfo3 btHistory{"image_menu_shared_bt_big.png", 3, {431, -257}};
/// The grid's lower-left corner, and its window.
constexpr Vec2 kGrid{-518, -239};
constexpr Size kGridView{1044, 452};

/// In the grid's content: the first cell, and the steps to the next column and row.
constexpr float kLeft = 206;
constexpr float kColumnStep = 308;
constexpr float kRowStep = 214;
/// The first row's place below the content's top, as two rows or more stand; a single row sits lower, in the middle.
constexpr float kTopOfTwoRows = 342;
constexpr float kSingleRowDrop = 107;
/// What a tap on a cell hits, about the cell's place.
constexpr Size kCellHit{248, 183};

constexpr int kButtonFontSize = 24;
constexpr int kDeliveryFontSize = 32;
constexpr float kDeliveryScale = 0.9f;
constexpr float kBalanceSeconds = 1;
constexpr float kWaitPollSeconds = 0.2f;
} // namespace SrcTickk

using namespace SrcTickk;

namespace {

/// The refusals that say more than their text.
constexpr std::string_view kVipTooLow = "MenuTickkLessVip_D";
// These two keys are also written out in tapped, which gives them special treatment, so a change
// here must be made there too.
constexpr std::string_view kNoDelivery = "YouNeedToFillInYourPersonalInformation";

CPlayerDetailInfo& self()
{
    return *DataMng::Get()->self;
}

void tip(const std::string& text, MenuTips::Callback onOkay = {})
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed, std::move(onOkay));
}

} // namespace

MenuTickk::MenuTickk(std::function<void()> onClose, bool showBack)
    : MenuMidBase(0, showBack, 0), mOnClose(std::move(onClose))
{
    ClientHelper::DoLogAction(FunnelNode::kTicketsOpened);
    setTitle(TextMng::get("TickkTicket"));
    addChild(centred(LoadLabel(lbTip, RemoteConfig::Get()->tickets_tips)));
    mBalance = addChild(centred(LoadLabel(lbBalance, "")));
    buildButtons();
    // The grid must stand before updateData, because the reply fills its container.
    buildGrid();
    Global::TryGetPersonalData();
    tryUpdateMyTicket();
    updateData();
}

void MenuTickk::buildButtons()
{
    auto* delivery = addChild(new TextButton(btDelivery, "", kDeliveryFontSize,
                                             withPressSound([] { GameScene::ShowMenu(new MenuPersonalInfo); })));
    delivery->setScale(kDeliveryScale);
    delivery->setPosition(ccex::P::middle(btDelivery.position));
    auto* history = addChild(new TextButton(btHistory, TextMng::get("ExchangeHistory"), kButtonFontSize,
                                            withPressSound([] { GameScene::ShowMenu(new MenuTickkHistory); })));
    history->label()->setTextColor(kButtonTextColor);
    history->setPosition(ccex::P::middle(btHistory.position));
}

void MenuTickk::buildGrid()
{
    mScroll = addChild(new ScrollViewEx(kGridView, [this](Vec2 point) { onTap(point); }));
    mScroll->setPosition(ccex::P::middle(kGrid));
    mContainer = new Node;
    mScroll->setContainer(mContainer);
}

bool MenuTickk::onClose()
{
    // The same callback serves onBack, so the opener hears of either way out.
    if (mOnClose)
        mOnClose();
    return true;
}

bool MenuTickk::onBack()
{
    if (mOnClose)
        mOnClose();
    GameScene::ShowMenu(new MenuBag(false));
    return true;
}

void MenuTickk::tryUpdateMyTicket()
{
    mShownTickets = uint32_t(self().tickets);
    mBalance->setText(TextMng::getFmt("MenuTickkCount_D", int(mShownTickets)));
    // The count is compared once a second, and the label is set only when it differs. Tickets
    // spent in an exchange therefore show here within about a second of the player's data
    // changing.
    schedule("up", kBalanceSeconds, [this](float) {
        if (uint32_t(self().tickets) == mShownTickets)
            return;
        mShownTickets = uint32_t(self().tickets);
        mBalance->setText(TextMng::getFmt("MenuTickkCount_D", int(mShownTickets)));
    });
}

void MenuTickk::updateData()
{
    ClientHelper::DoRequestTicketStoreList(
        awaitReply(this, [this](const res_ticket_store_list& reply) { listed(reply); }));
}

void MenuTickk::listed(const res_ticket_store_list& reply)
{
    TicketsMng& tickets = DataMng::Get()->tickets();
    tickets.prizes.clear();
    // The list is replaced as a whole before the cells are rebuilt, since each cell knows its
    // prize only by its index in it.
    for (const TicketStoreItem& item : reply.prizes) {
        tickets.prizes.push_back({.itemId = item.itemId,
                                  .reserved = item.reserved,
                                  .vipLevelNeeded = item.vipLevelNeeded,
                                  .ticketsNeeded = item.ticketsNeeded,
                                  .stock = item.stock,
                                  .name = item.name.str()});
    }
    tickets.listUpdated();
    updateContainer();
}

void MenuTickk::updateContainer()
{
    for (TickkNode* cell : mCells)
        cell->removeFromParent();
    mCells.clear();

    const int count = int(DataMng::Get()->tickets().prizes.size());
    // Rounds up, so a last row that is only partly filled still counts as a row.
    const int rows = (count + kColumns - 1) / kColumns;
    // How much taller than its window the content is: 214 for three rows, nothing for two, and
    // -214 for one.
    const float extra = kRowStep * float(rows - 2);
    // Three rows start at 342 + 214 = 556. A single row starts at 342 - 214 - 107 = 21, which the
    // offset set below lifts by 214 to 235, halfway between the places of two rows.
    const float top = kTopOfTwoRows + extra - (rows >= 2 ? 0 : kSingleRowDrop);
    for (int index = 0; index < count; ++index) {
        auto* cell = mContainer->addChild(new TickkNode(index));
        cell->setPosition({kLeft + kColumnStep * float(index % kColumns), top - kRowStep * float(index / kColumns)});
        mCells.push_back(cell);
    }
    mScroll->setContentSize({kGridView.width, kGridView.height + extra});
    // Cancels the extra height so that the list opens at its top: the first of three rows, at 556,
    // appears at 342 in the window, just as with two rows.
    mScroll->setOffset({0, -extra});
}

void MenuTickk::onTap(Vec2 point)
{
    for (TickkNode* cell : mCells) {
        const Vec2 centre = cell->position() + mScroll->position();
        // A hit area of 248 by 183 is smaller than the steps of 308 and 214 between cells, so no
        // two areas overlap and a point in the gaps hits nothing.
        const Rect hit{centre.x - kCellHit.width / 2, centre.y - kCellHit.height / 2, kCellHit.width, kCellHit.height};
        if (!hit.contains(point))
            continue;
        playPressSound();
        // The list may have changed under the cell.
        const std::vector<CTicketsUse>& prizes = DataMng::Get()->tickets().prizes;
        // A cell whose index is past the end of the present list makes the sound but does nothing
        // more.
        if (size_t(cell->index()) < prizes.size())
            tapped(prizes[size_t(cell->index())]);
        return;
    }
}

// Gives the text key of the first thing that stands in the way, or null when the exchange may go
// ahead. The order decides what the player reads: someone at VIP 2 with too few tickets for a VIP
// 3 prize hears only of the VIP level, and the delivery details are asked for last, once all else
// is met.
const char* MenuTickk::refusalOf(const CTicketsUse& prize, int vipLevel, int tickets, bool hasDelivery)
{
    if (prize.stock == 0)
        return "MenuTickkNoStock";
    // The pointer ends in a null character because the view covers a whole literal; a view of part
    // of a text could not be returned this way.
    if (vipLevel < prize.vipLevelNeeded)
        return kVipTooLow.data();
    // Both sides are widened to 64 bits, so the comparison holds even if one of them is unsigned.
    if (int64_t(tickets) < int64_t(prize.ticketsNeeded))
        return "MenuTickkNoEnoughTicket";
    if (!hasDelivery)
        return kNoDelivery.data();
    return nullptr;
}

void MenuTickk::tapped(const CTicketsUse& prize)
{
    const bool hasDelivery = DataMng::Get()->personalData().isValid();
    const char* refusal = refusalOf(prize, self().vipLevel, self().tickets, hasDelivery);
    if (!refusal)
        return exchange(prize.itemId);
    // Keys are compared by their text, since equal literals need not share an address. This
    // refusal leads on to the form where the details are filled in.
    if (!hasDelivery && std::string_view(refusal) == "YouNeedToFillInYourPersonalInformation")
        return tip(TextMng::get(refusal), guarded(this, [] { GameScene::ShowMenu(new MenuPersonalInfo); }));
    // The VIP text has a place for the level that the prize asks for; the other texts are used as
    // they are.
    tip(std::string_view(refusal) == "MenuTickkLessVip_D" ? TextMng::getFmt(refusal, prize.vipLevelNeeded)
                                                          : TextMng::get(refusal));
}

void MenuTickk::exchange(int goodsId)
{
    // Touches are switched off only if the request was really sent; otherwise no reply would come,
    // and the player can tap again at once.
    if (ClientHelper::DoExchangeTickets(
            goodsId, awaitReply(this, [this](const res_exchange_tickets& reply) { exchanged(reply); })))
        setTouchWhileWaiting();
}

// False from the moment an exchange is sent until its reply arrives or the wait is found to be
// over.
bool MenuTickk::takesTaps() const
{
    return mScroll->isTouchEnabled();
}

void MenuTickk::setTouchWhileWaiting()
{
    // Touches come back when the wait ends, whether its reply came or it was given up, so that a lost reply does
    // not leave the grid dead.
    mScroll->setTouchEnabled(false);
    schedule("exchange", kWaitPollSeconds, [this](float) {
        // Looks every 0.2 seconds whether the wait layer still waits for this reply. Without a
        // game scene there is nothing to wait on, so touches come back too.
        if (GameScene::Get() && GameScene::Get()->waitLayer()->isWaiting(res_exchange_tickets::kId))
            return;
        mScroll->setTouchEnabled(true);
        cancelTimer("exchange");
    });
}

// Puts a general line above the reason. A result without a text of its own is shown by number, so
// that the player can quote it.
std::string MenuTickk::failureText(uint8_t result)
{
    std::string reason;
    switch (result) {
    case res_exchange_tickets::kInfoTooLong: reason = TextMng::get("MenuExchangeInfosTooLong"); break;
    case res_exchange_tickets::kNotEnoughTickets: reason = TextMng::get("MenuExchangeNoEnoughTicket"); break;
    case res_exchange_tickets::kNoStock: reason = TextMng::get("MenuTickkNoStock"); break;
    default: reason = TextMng::getFmt("MenuExchangeErrorCode_D", int(result));
    }
    return TextMng::get("MenuExchangeExchangeFailed") + "\n" + reason;
}

void MenuTickk::exchanged(const res_exchange_tickets& reply)
{
    // The reply itself ends the pause, so the grid is live at once and the polling timer has
    // nothing left to do.
    mScroll->setTouchEnabled(true);
    cancelTimer("exchange");
    if (reply.result == kResultOk)
        return tip(TextMng::get("MenuExchangeExchangeOK"));
    // The server's stock differs from the list shown here, so the list is fetched again while the
    // player reads the reason.
    if (reply.result == res_exchange_tickets::kNoStock)
        updateData();
    tip(failureText(reply.result));
}
