#include "server/handlers/Handlers.h"

#include "Protocol/GiftMessages.h"
#include "server/hall/Grants.h"
#include "server/tables/Rewards.h"

namespace server {
namespace {

/// Each holds the round of the gift last offered or taken: 1 for a gift offered once, the day for a daily one. A gift
/// can be claimed while the round offered is later than the round taken.
constexpr Counter welfareOffered(int giftId)
{
    return {"welfare gift offered", giftId};
}
constexpr Counter welfareTaken(int giftId)
{
    return {"welfare gift taken", giftId};
}

enum : uint8_t { kNoSuchGift = 1, kTakenAlready = 3 };

const tables::WelfareGift* findWelfare(uint16_t giftId)
{
    const auto& gifts = tables::welfareGifts();
    const auto gift = std::ranges::find(gifts, giftId, &tables::WelfareGift::giftId);
    return gift == gifts.end() ? nullptr : &*gift;
}

int64_t roundOf(const Player& player, const tables::WelfareGift& gift)
{
    return gift.daily ? dayNumber(player) : 1;
}

bool isClaimable(const Player& player, const tables::WelfareGift& gift)
{
    return player.counter(welfareTaken(gift.giftId)) < player.counter(welfareOffered(gift.giftId));
}

/// Only a gift that was offered to this player, and not yet collected.
void collectWelfare(Player& player, const req_gift_get& request)
{
    const tables::WelfareGift* gift = findWelfare(request.giftId);
    res_gift_get reply;
    if (!gift || !player.counter(welfareOffered(gift->giftId)))
        reply.result = kNoSuchGift;
    else if (!isClaimable(player, *gift))
        reply.result = kTakenAlready;
    else
        reply.contents = gift->contents;
    if (reply.result == kResultOk)
        player.setCounter(welfareTaken(gift->giftId), player.counter(welfareOffered(gift->giftId)));
    player.send(reply);
    grant(player, reply.contents);
}

} // namespace

bool offerWelfareGift(Player& player, uint16_t giftId)
{
    const tables::WelfareGift* gift = findWelfare(giftId);
    if (!gift)
        return false;
    player.setCounter(welfareOffered(giftId), roundOf(player, *gift));
    res_gift_list offer;
    offer.giftId = giftId;
    offer.claimable = isClaimable(player, *gift);
    offer.title = gift->title.in(player.edition.value_or(Edition::Overseas));
    offer.contents = gift->contents;
    player.send(offer);
    return true;
}

void offerReliefIfLow(Player& player)
{
    const tables::WelfareGift& relief = *findWelfare(tables::kReliefGiftId);
    const int64_t coins = player.reportedScore() + player.counter(kBankBalance);
    if (coins < tables::kReliefBelow && player.counter(welfareOffered(relief.giftId)) < roundOf(player, relief))
        offerWelfareGift(player, relief.giftId);
}

void addWelfareHandlers(Handlers& handlers)
{
    handlers.add(collectWelfare);
}

} // namespace server
