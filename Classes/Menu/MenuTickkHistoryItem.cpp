/*
 * Builds one row of the exchange history from four labels, read once from the hub's list when the
 * row is made, so a later change to the list does not reach it.
 */
#include "Menu/MenuTickkHistoryItem.h"

#include "Config/GlobalTime.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/TicketsMng.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTickkHistoryItem {
/// From the row's left, on its middle line.
const LabelSystemInfo lbNumber{28, kWhite, {68, 0}};
const LabelSystemInfo lbName{28, kWhite, {314, 0}};
const LabelSystemInfo lbTime{28, kWhite, {641, 0}};
const LabelSystemInfo lbState{28, kWhite, {871, 0}};
} // namespace SrcTickkHistoryItem

using namespace SrcTickkHistoryItem;

MenuTickkHistoryItem::MenuTickkHistoryItem(int index)
{
    const std::vector<TicketExchangeHis>& history = DataMng::Get()->tickets().history;
    if (index < 0 || size_t(index) >= history.size())
        return;
    const TicketExchangeHis& exchange = history[size_t(index)];
    // Counted from 1 for the player: index 0 shows as 1.
    addChild(LoadLabel(lbNumber, std::to_string(index + 1)));
    addChild(LoadLabel(lbName, exchange.name));
    addChild(LoadLabel(lbTime, Global::GetTimeString("%F %R", exchange.time)));
    // Any state other than kIssued reads as still waiting.
    addChild(LoadLabel(
        lbState, TextMng::get(exchange.state == TicketExchangeHis::kIssued ? "IsIssue" : "WaitingToBeProcessed")));
}
