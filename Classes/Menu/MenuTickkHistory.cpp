/*
 * Fetches the past ticket exchanges and shows them as a scrolling table under four headers. The
 * constructor builds an empty scroll view and calls updateData, which clears the history in the
 * hub and asks for it again; onUpdateData appends each arriving part there. When the parts have
 * ended, updateContainer makes a row for each entry. A row gets only an index and reads the hub
 * itself, so the hub's list has to be filled before the rows are made.
 */
#include "Menu/MenuTickkHistory.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/TicketsMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuTickkHistoryItem.h"
#include "PagedReply.h"
#include "Protocol/TicketMessages.h"
#include "WaitLayer.h"
#include "engine/ScrollView.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTickkHistory {
/// Offsets from the middle of the screen.
constexpr Vec2 kList{-514, -275};
constexpr Size kListView{1030, 420};
const LabelSystemInfo lbHeaders[] = {
    {28, kWhite, {-441, 174}}, {28, kWhite, {-191, 174}}, {28, kWhite, {136, 174}}, {28, kWhite, {366, 174}}};
const char* const kHeaderKeys[] = {"MenuTickkHisNo", "MenuTickkHisName", "MenuTickkHisTime", "MenuTickkHisStatus"};
const LabelSystemInfo lbNoRecords{48, kWhite, {0, 0}};

/// In the list's content.
constexpr float kLeft = 8;
// Place of the top row in a list that fits: six rows stand at 387, 317 and so on down to 37.
constexpr float kFirstRow = 387;
constexpr float kRowStep = 70;
constexpr size_t kRowsInView = 6;
} // namespace SrcTickkHistory

using namespace SrcTickkHistory;

MenuTickkHistory::MenuTickkHistory() : MenuMidBase(0, false, 0)
{
    setTitle(TextMng::get("MenuTickkHis"));
    mScroll = addChild(new ScrollView(kListView));
    mScroll->setPosition(ccex::P::middle(kList));
    mContainer = new Node;
    mScroll->setContainer(mContainer);
    updateData();
}

void MenuTickkHistory::updateData()
{
    TicketsMng& tickets = DataMng::Get()->tickets();
    // The parts are appended, so entries left from an earlier request would show twice.
    tickets.history.clear();
    const int replyId = res_get_tickets_history::kId;
    // The handler of the parts belongs to this dialog, so that a part that comes after it has closed reaches nothing.
    PagedReply::listen<res_get_tickets_history>(
        this, {.isLast = [](const res_get_tickets_history& part) { return part.last != 0; },
               .take = [](const res_get_tickets_history& part) { onUpdateData(part); },
               .done =
                   [this, replyId](PagedReply::End) {
                       GameScene::Get()->waitLayer()->endWait(replyId);
                       DataMng::Get()->tickets().historyUpdated();
                       updateContainer();
                   }});
    // The listener is in place before the request goes out. The wait begins only when the call
    // returns true, under the same replyId that ends it.
    if (ClientHelper::DoGetTicketExchangeHistory({}))
        GameScene::Get()->waitLayer()->beginWait(replyId, TextMng::get("PleaseWait"), kReplyTimeout, false);
}

void MenuTickkHistory::onUpdateData(const res_get_tickets_history& part)
{
    for (const TicketHistoryItem& item : part.history)
        DataMng::Get()->tickets().history.push_back({item.name.str(), item.time, item.state});
}

void MenuTickkHistory::updateContainer()
{
    mContainer->removeAllChildren();
    const std::vector<TicketExchangeHis>& history = DataMng::Get()->tickets().history;
    mRows = history.size();
    if (history.empty()) {
        addChild(centred(LoadLabel(lbNoRecords, TextMng::get("NowNoRecords"))));
        return;
    }
    for (size_t header = 0; header < std::size(lbHeaders); ++header)
        addChild(centred(LoadLabel(lbHeaders[header], TextMng::get(kHeaderKeys[header]))));

    // Height beyond the view. Eight rows give 2 * 70 = 140, so row 0 stands at 527, row 7 at 37,
    // and the content is 560 high.
    const float extra = history.size() > kRowsInView ? float(history.size() - kRowsInView) * kRowStep : 0;
    for (size_t index = 0; index < history.size(); ++index) {
        auto* row = mContainer->addChild(new MenuTickkHistoryItem(int(index)));
        row->setPosition({kLeft, kFirstRow + extra - kRowStep * float(index)});
    }
    mScroll->setContentSize({kListView.width, kListView.height + extra});
    // Moves the content down by the extra height, so that the list opens on row 0 and not on the
    // last rows.
    mScroll->setOffset({0, -extra});
}
