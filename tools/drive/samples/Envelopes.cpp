/*
 * Registers samples of the envelope, personal-info and ticket dialogs, each a maker that writes
 * made-up data into the shared DataMng hub and returns the dialog for it. The envelope and
 * personal-info dialogs are built after their data is written. MenuTickk and MenuTickkHistory are
 * built first, filled next and then told to updateContainer. The hub outlives a sample, so the
 * fill functions replace what an earlier one left instead of adding to it.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/MyPersonalData.h"
#include "Data/PlayerCache.h"
#include "Data/RedPkgMng.h"
#include "Data/TicketsMng.h"
#include "Menu/MenuGrabEnvelop.h"
#include "Menu/MenuPersonalInfo.h"
#include "Menu/MenuSendEnvelop.h"
#include "Menu/MenuTickk.h"
#include "Menu/MenuTickkHistory.h"
#include "Protocol/ChatMessages.h"
#include "samples/Samples.h"

namespace {

constexpr uint64_t kEnvelope = 1'000'001;
constexpr uint32_t kFirstGrabber = 240'000'001;
constexpr int kVipEnvelopeLevel = 1;

void fillEnvelopeTable()
{
    RedPkgMng& envelopes = DataMng::Get()->redPkgs();
    envelopes.getConfigsJustForLoad(kEnvelopeCommon) = {{.score = 10'000}, {.score = 50'000}, {.score = 100'000}};
    // Fewer than three: the last tile holds nothing.
    envelopes.getConfigsJustForLoad(kEnvelopeVip) = {{.score = 200'000}, {.score = 500'000}};
}

/// Tried before, with four grabbers, the player among them, and none left to grab.
void fillGrabbedEnvelope()
{
    const char* const names[] = {"Lucky Lin", "Jade Rabbit", "Golden Carp"};
    const int64_t amounts[] = {3'120, 1'850, 2'400};
    CRedPkgRecord& record = DataMng::Get()->redPkgs().getRecord(kEnvelope);
    // getRecord hands out the hub's own entry, so without this reset a second opening would append
    // four more grabbers to the old ones.
    record = {};
    for (size_t grabber = 0; grabber < std::size(names); ++grabber) {
        const auto player = DataMng::Get()->players().getPlayerOrNew(kFirstGrabber + uint32_t(grabber));
        player->setName(names[grabber]);
        player->vipLevel = int(grabber) * 3;
        record.grabbers.push_back({player->uid, amounts[grabber]});
    }
    // The player's row carries the same sum as myAmount below; change the two together.
    record.grabbers.push_back({DataMng::Get()->self->uid, 2'630});
    record.myAmount = 2'630;
    record.grabTime = 1;
    record.state = 1;
}

void fillPrizes(int count)
{
    TicketsMng& tickets = DataMng::Get()->tickets();
    tickets.prizes.clear();
    const uint32_t costs[] = {20, 90, 300, 800, 2'500, 6'000, 40};
    // Costs repeat after seven prizes and item ids after six. Prize 3 gets item 4, VIP level 1 and
    // a cost of 800; prize 5 is the one out of stock; prize 6 starts the items again at 1, needs
    // VIP level 4 and costs 40.
    for (int prize = 0; prize < count; ++prize)
        tickets.prizes.push_back({.itemId = prize % 6 + 1,
                                  .vipLevelNeeded = prize >= 3 ? prize - 2 : 0,
                                  .ticketsNeeded = costs[prize % 7],
                                  .stock = prize == 5 ? 0u : 10u});
    // Lies between the costs: 20, 90, 300 and 40 are within reach, 800 and above are not.
    DataMng::Get()->self->tickets = 420;
}

engine::Node* ticketStore(int prizes)
{
    auto* store = new MenuTickk({}, false);
    fillPrizes(prizes);
    store->updateContainer();
    return store;
}

const samples::Area kEnvelopes{
    {"MenuSendEnvelop",
     [] {
         fillEnvelopeTable();
         auto* dialog = new MenuSendEnvelop;
         dialog->selectIndex(2);
         return dialog;
     }},
    {"MenuGrabEnvelop",
     [] {
         fillGrabbedEnvelope();
         return new MenuGrabEnvelop(kEnvelope, 0);
     }},
    {"MenuGrabEnvelop.vip",
     [] {
         fillGrabbedEnvelope();
         // Takes back just the grab time of 1 set by the fill; the four grabbers, the amount and
         // the state stay.
         DataMng::Get()->redPkgs().getRecord(kEnvelope).grabTime = 0;
         return new MenuGrabEnvelop(kEnvelope, kVipEnvelopeLevel);
     }},
    {"MenuPersonalInfo",
     [] {
         DataMng::Get()->personalData() = {"Lin Xiaoyu", "13800138000", "Room 1203, 88 Harbour Road, Pudong, Shanghai"};
         return new MenuPersonalInfo;
     }},
    {"MenuTickk", [] { return ticketStore(7); }},
    {"MenuTickk.one-row", [] { return ticketStore(2); }},
    {"MenuTickkHistory",
     [] {
         auto* history = new MenuTickkHistory;
         DataMng::Get()->tickets().history = {{"Phone Credit 10", 1'767'000'000, 0},
                                              {"Headphones", 1'766'000'000, TicketExchangeHis::kIssued},
                                              {"Phone Credit 50", 1'765'000'000, TicketExchangeHis::kIssued}};
         history->updateContainer();
         return history;
     }},
};

} // namespace
