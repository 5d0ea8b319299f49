/*
 * Fills the sign-in and shop parts of the data hub from server replies. Each loader pairs a
 * request with a store function through `load`, which runs the next step only after the reply is
 * stored. The shop loader chains three such pairs, so its caller hears back once, after the last
 * list.
 */
#include "HubLoaders.h"

#include "ClientHelper.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/ShopItemMng.h"
#include "Data/SignInData.h"
#include "Data/WireValues.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/StoreMessages.h"
#include "Reply.h"

namespace {

using Step = std::function<void()>;

/// Sends a request, stores its reply, and goes on.
template <class Reply>
void load(bool (*request)(const ReplyHandler<Reply>&), void (*store)(const Reply&), Step next)
{
    // Storing comes first so that the next step reads the new data. An empty std::function throws
    // when called, hence the check.
    request(onReply(nullptr, [store, next = std::move(next)](const Reply& reply) {
        store(reply);
        if (next)
            next();
    }));
}

void storeSignIn(const res_sign_in_info& reply)
{
    DataMng* hub = DataMng::Get();
    // Without the clearing, a second load would append its days to the old ones.
    hub->signInDays().clear();
    for (const SignInClientInfo& day : reply.days)
        hub->signInDays().push_back({day.reserved, day.doubleVipLevel, MsgTrans::ToItems(day.items())});
    hub->signInDay = reply.today;
    hub->canSignIn = reply.signedToday == 0;
}

std::vector<CShopData> toPacks(const std::vector<StoreItem>& items, const std::vector<std::string>& tips)
{
    // There is one pack for each item, whatever the number of tips: with three items and two tips,
    // the third pack keeps its default tip, and surplus tips are ignored.
    std::vector<CShopData> packs(items.size());
    for (size_t i = 0; i < packs.size(); ++i) {
        MsgTrans::Copy(packs[i], items[i]);
        if (i < tips.size())
            packs[i].tip = tips[i];
    }
    return packs;
}

void markBought(auto& packs, const std::vector<uint8_t>& flags)
{
    // Packs and flags are matched by position. The loop ends with the shorter list, so a pack
    // without a flag keeps the value it had.
    for (size_t i = 0; i < packs.size() && i < flags.size(); ++i)
        packs[i].bought = flags[i] != 0;
}

void storePacks(const res_store_items& reply)
{
    DataMng::Get()->shop().storeList = toPacks(reply.packs, reply.tips);
}

void storeNewbiePacks(const res_newbie_store_items& reply)
{
    ShopItemMng& shop = DataMng::Get()->shop();
    shop.newbieList = toPacks(reply.packs, reply.tips);
    // Must follow the assignment above, which replaces the whole list and any marks in it.
    markBought(shop.newbieList, reply.bought);
    shop.setNewbieRest(static_cast<int>(reply.secondsLeft));
}

void storeVipPacks(const res_vip_store_items& reply)
{
    ShopItemMng& shop = DataMng::Get()->shop();
    shop.clearVipStoreList();
    for (const VipStoreItem& item : reply.packs) {
        CVipStoreData& pack = shop.vipStoreList.emplace_back();
        MsgTrans::Copy(pack, item.pack);
        // A spoilt bonus adds nothing to the pack.
        for (const int64_t amount : item.amountByVipLevel)
            pack.amountByVipLevel.push_back(WireValues::count(reply.kId, amount).value_or(0));
    }
    markBought(shop.vipStoreList, reply.boughtToday);
}

} // namespace

void HubLoaders::LoadSignInInfo(Step done)
{
    load(ClientHelper::DoRequestGetSignInInfo, storeSignIn, std::move(done));
}

void HubLoaders::LoadShopInfo(Step done)
{
    // The steps are built from last to first, as each captures the one that follows it; they run
    // as store packs, newbie packs, VIP packs, `done`. They are captured by value because the
    // replies outlast this call.
    const Step loadVip = [done] { load(ClientHelper::DoRequestVipStoreInfo, storeVipPacks, done); };
    const Step loadNewbie = [loadVip] { load(ClientHelper::DoRequestNewbieInfo, storeNewbiePacks, loadVip); };
    load(ClientHelper::DoRequestShopInfo, storePacks, loadNewbie);
}
