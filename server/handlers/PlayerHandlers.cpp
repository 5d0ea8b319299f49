#include "server/handlers/Handlers.h"

#include "Protocol/FriendMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerText.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/hall/Shop.h"
#include "server/tables/Rewards.h"
#include "velk/Log.h"

namespace server {
namespace {

void playerDetail(Player& player, const req_get_player_detail_info& request)
{
    const std::optional<PlayerDetailInfo> detail =
        player.hall().controls().refuseCards ? std::nullopt : player.hall().findDetail(request.playerId);
    res_get_player_detail_info reply;
    reply.result = detail ? kResultOk : kRefused;
    reply.player = detail.value_or(PlayerDetailInfo());
    // A refusal still names the player asked for, so that no client takes it for the record of uid 0.
    reply.player.card.playerId = request.playerId;
    // Nobody else learns what a player keeps in the bank.
    if (detail && request.playerId == player.id())
        reply.player.bankDeposit = player.counter(kBankBalance);
    player.send(reply);
}

/// Others read the place on the player's card. The notice has no reply, so a place that breaks the rule of players'
/// texts is only left unstored.
void setLocation(Player& player, const ntf_set_player_geo_addr& request)
{
    if (PlayerText::faultOf(request.location) != PlayerText::kFine) {
        velk::Log::Verbose(kLogTag, "player %u names a place that is no fit text", player.id());
        return;
    }
    PlayerSimpleInfo fitted;
    fitted.location = request.location;
    player.update([&](Account& account) { account.location = fitted.location.str(); });
}

void vipLevels(Player& player, const req_vip_info&)
{
    res_vip_info reply;
    reply.levels = tables::vipLevels(player.account().currency);
    player.send(reply);
}

void commonInfo(Player& player, const req_get_common_info&)
{
    res_get_common_info reply;
    reply.monthCard = Shop(player).monthCard();
    reply.commentReward = uint32_t(commentRewardOf(player));
    player.send(reply);
}

void itemDefinitions(Player& player, const req_item_list&)
{
    res_item_list reply;
    reply.items = tables::items(*player.edition);
    player.send(reply);
}

void bag(Player& player, const req_bag_items&)
{
    res_bag_items reply;
    for (const ItemInfo& item : tables::items(*player.edition)) {
        if (const int64_t count = player.counter(bagCounter(item.itemId)); count > 0)
            reply.items.push_back({item.itemId, count});
    }
    player.send(reply);
}

void redEnvelopes(Player& player, const req_red_envelope_list&)
{
    res_red_envelope_list reply;
    reply.envelopes = tables::redEnvelopes();
    player.send(reply);
}

} // namespace

void addPlayerHandlers(Handlers& handlers)
{
    handlers.add(playerDetail);
    handlers.add(setLocation);
    handlers.add(vipLevels);
    handlers.add(commonInfo);
    handlers.add(itemDefinitions);
    handlers.add(bag);
    handlers.add(redEnvelopes);
}

} // namespace server
