#include "server/handlers/Handlers.h"

#include "Protocol/LobbyMessages.h"
#include "server/hall/Hall.h"
#include "server/tables/Ranks.h"

#include <algorithm>
#include <tuple>

namespace server {
namespace {

/// The most first; of two alike the one with more experience toward the next level, then the older.
auto standingOf(const Account& account, AccountOrder order, Edition currency)
{
    const int64_t within = order == AccountOrder::Level ? account.exp : 0;
    return std::tuple(-tables::rankValue(account, order, currency), -within, account.id);
}

/// The accounts and regulars in their places, as far as places are ranked.
std::vector<Account> standings(Player& asker, AccountOrder order)
{
    Hall& hall = asker.hall();
    std::vector<Account> ranked = hall.regulars().accounts();
    for (const uint32_t id : hall.storage().leadingAccounts(order, tables::kRankedPlaces)) {
        if (const Player* online = hall.findOnline(id))
            ranked.push_back(online->account());
        else if (std::optional<Account> account = hall.storage().findAccount(id))
            ranked.push_back(std::move(*account));
    }
    const Edition currency = asker.account().currency;
    std::ranges::sort(ranked, {},
                      [order, currency](const Account& account) { return standingOf(account, order, currency); });
    ranked.resize(std::min(ranked.size(), tables::kRankedPlaces));
    return ranked;
}

RankPlayerInfo rowOf(const Account& account, AccountOrder order, Edition currency)
{
    return {.card = account.detail().card, .value = tables::rankValue(account, order, currency)};
}

/// The asker's own row comes first, then the places from the first; the client asks for the parts one by one.
void rankList(Player& player, const req_rank_list& request)
{
    const tables::RankKind* kind = tables::rankKind(request.rankId);
    if (!kind || request.page < 1)
        return player.answer<res_rank_list>(kRefused);

    const std::vector<Account> ranked = standings(player, kind->order);
    const auto own = std::ranges::find(ranked, player.id(), &Account::id);
    const size_t ownPlace = own == ranked.end() ? 0 : size_t(own - ranked.begin()) + 1;

    const Edition currency = player.account().currency;
    std::vector<RankPlayerInfo> rows{rowOf(player.account(), kind->order, currency)};
    for (const Account& account : ranked)
        rows.push_back(rowOf(account, kind->order, currency));

    res_rank_list reply;
    reply.ownPosition = uint32_t(ownPlace);
    const size_t first = std::min(rows.size(), (request.page - 1) * tables::kRankRowsPerPart);
    const size_t end = std::min(rows.size(), first + tables::kRankRowsPerPart);
    reply.rows.assign(rows.begin() + ptrdiff_t(first), rows.begin() + ptrdiff_t(end));
    reply.pageMarker = end < rows.size() ? request.page : 0;
    player.send(reply);
}

} // namespace

void addRankHandlers(Handlers& handlers)
{
    handlers.add(rankList);
}

} // namespace server
