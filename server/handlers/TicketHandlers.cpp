/*
 * Runs the exchange of tickets for prizes: the list of prizes, the exchange itself, its history,
 * and the delivery details that it needs. Prizes come from a fixed table, while the exchanges made
 * and the details are kept in the hall's ticket storage. What is left of a prize is worked out
 * from both each time, so recording an exchange is what lowers the stock. A player must have
 * stored complete details through setDelivery before an exchange goes through.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/PlayerMessages.h"
#include "Protocol/PlayerText.h"
#include "Protocol/TicketMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"
#include "velk/Clock.h"

#include <algorithm>

namespace server {
namespace {

/// Why a prize was not exchanged, where the reply has no name for it.
enum ExchangeRefusal : uint8_t { kVipTooLow = 2, kNoDelivery = 5 };

/// In bytes: the form's limits in characters, at four bytes for the widest.
constexpr size_t kLongestName = 80;
// The phone may hold digits only, at one byte each, so this is 22 digits.
constexpr size_t kLongestPhone = 22;
constexpr size_t kLongestAddress = 400;

/// Of the history, to a reply; and all that a player sees of it.
constexpr size_t kExchangesAPart = 20;
// At 20 to a part, a reply takes five parts at most.
constexpr int64_t kMostExchangesListed = 100;

// The fields are filled by position, so their order must stay that of Delivery.
Delivery deliveryOf(const PersonalInfoBody& body)
{
    return {body.name, body.phone, body.address};
}

// Never below zero: with 10 in the table and 12 exchanged it gives 0, where -2 would become a huge
// number in the unsigned field of the list.
int64_t stockOf(Player& player, const tables::TicketPrize& prize)
{
    return std::max<int64_t>(0, prize.stock - player.hall().storage().tickets().exchangedCount(prize.prizeId));
}

const tables::TicketPrize* prizeOf(uint16_t prizeId)
{
    const auto& prizes = tables::ticketPrizes();
    const auto found = std::ranges::find(prizes, prizeId, &tables::TicketPrize::prizeId);
    return found == prizes.end() ? nullptr : &*found;
}

void listPrizes(Player& player, const req_ticket_store_list&)
{
    res_ticket_store_list reply;
    for (const tables::TicketPrize& prize : tables::ticketPrizes()) {
        TicketStoreItem& item = reply.prizes.emplace_back();
        item.itemId = prize.prizeId;
        item.vipLevelNeeded = prize.vipLevelNeeded;
        item.ticketsNeeded = prize.tickets;
        item.stock = uint32_t(stockOf(player, prize));
        item.name = prize.name.in(*player.edition);
    }
    player.send(reply);
}

/// Null when the exchange may be made.
std::optional<uint8_t> refusalToExchange(Player& player, const tables::TicketPrize* prize)
{
    // This check must stay first, as the later ones read the prize. The first that fails decides
    // the answer, so a player short of both level and tickets hears about the level.
    if (!prize)
        return kRefused;
    if (stockOf(player, *prize) < 1)
        return res_exchange_tickets::kNoStock;
    if (player.account().vipLevel() < prize->vipLevelNeeded)
        return kVipTooLow;
    if (player.account().tickets < prize->tickets)
        return res_exchange_tickets::kNotEnoughTickets;
    if (!player.hall().storage().tickets().deliveryOf(player.id()).isComplete())
        return kNoDelivery;
    return std::nullopt;
}

void exchange(Player& player, const req_exchange_tickets& request)
{
    const tables::TicketPrize* prize = prizeOf(request.itemId);
    if (const std::optional<uint8_t> refusal = refusalToExchange(player, prize)) {
        player.answer<res_exchange_tickets>(*refusal);
        return;
    }
    // The name is stored as the player reads it now, and the history shows that stored name
    // without looking at the table again.
    player.hall().storage().tickets().add(
        player.id(),
        {.prizeId = prize->prizeId, .prizeName = prize->name.in(*player.edition), .time = velk::Clock::wallSeconds()});
    // The price is made signed before it is negated: a prize for 30 tickets grants -30.
    // refusalToExchange has already made sure that the player has that many.
    grant(player, {kItemTickets, -int64_t(prize->tickets)});
    player.answer<res_exchange_tickets>(kResultOk);
}

/// Newest first, in parts; an empty history is one empty last part.
void listExchanges(Player& player, const req_get_tickets_history&)
{
    const std::vector<Exchange> exchanges =
        player.hall().storage().tickets().exchangesOf(player.id(), kMostExchangesListed);
    // Runs on across the parts: 45 exchanges go out as 20, 20 and 5, and 40 as two full parts with
    // the second marked as last.
    size_t next = 0;
    do {
        res_get_tickets_history part;
        for (; next < exchanges.size() && part.history.size() < kExchangesAPart; ++next) {
            TicketHistoryItem& item = part.history.emplace_back();
            item.name = exchanges[next].prizeName;
            item.time = uint32_t(exchanges[next].time);
            item.state = uint8_t(exchanges[next].state);
        }
        part.last = next == exchanges.size() ? 1 : 0;
        player.send(part);
    } while (next < exchanges.size());
}

void getDelivery(Player& player, const req_get_player_info&)
{
    const Delivery delivery = player.hall().storage().tickets().deliveryOf(player.id());
    player.sendAs<res_get_player_info>(PersonalInfoBody{delivery.name, delivery.phone, delivery.address});
}

// True for an empty text as well; setDelivery has turned away empty fields before it asks.
bool isDigits(const std::string& text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// An address may go over several lines, as one on an envelope does.
PlayerText::Fault faultOf(const Delivery& delivery)
{
    // Pointers keep the texts from being copied, and the order here decides which fault is
    // reported when several fields have one.
    for (const auto& [text, lines] : {std::pair{&delivery.name, PlayerText::Lines::One},
                                      {&delivery.phone, PlayerText::Lines::One},
                                      {&delivery.address, PlayerText::Lines::Several}}) {
        if (const PlayerText::Fault fault = PlayerText::faultOf(*text, lines))
            return fault;
    }
    return PlayerText::kFine;
}

void setDelivery(Player& player, const req_modify_player_info& request)
{
    const Delivery delivery = deliveryOf(request);
    uint8_t result = kResultOk;
    // From the most telling answer to the least: an empty field, then a fault in the text, whose
    // own value becomes the result, and last a plain refusal for length or a phone that is not all
    // digits.
    if (!delivery.isComplete())
        result = res_modify_player_info::kEmptyField;
    else if (const PlayerText::Fault fault = faultOf(delivery))
        result = fault;
    else if (delivery.name.size() > kLongestName || delivery.phone.size() > kLongestPhone ||
             delivery.address.size() > kLongestAddress || !isDigits(delivery.phone))
        result = kRefused;
    // Details are stored whole or not at all, so a refused form leaves the earlier ones in place.
    if (result == kResultOk)
        player.hall().storage().tickets().setDelivery(player.id(), delivery);
    player.answer<res_modify_player_info>(result);
}

} // namespace

void addTicketHandlers(Handlers& handlers)
{
    handlers.add(listPrizes);
    handlers.add(exchange);
    handlers.add(listExchanges);
    handlers.add(getDelivery);
    handlers.add(setDelivery);
}

} // namespace server
