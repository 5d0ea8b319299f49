/*
 * Picks one of four tables of store functions by the build's channel and forwards the shop's calls
 * through it. The table is looked up anew on each call. A null set-up or verification step is
 * skipped, whereas `buy` is called unchecked, so each table must fill it in.
 */
#include "Purchase/IAP.h"

#include "Config/Channel.h"
#include "Purchase/IAPGP.h"
#include "Purchase/IAPIOS.h"
#include "Purchase/IAPKEXO.h"
#include "Purchase/IAPTRD.h"
#include "velk/Log.h"

namespace {

/// A step that a flavour does not have is null.
struct Flavour {
    const char* logWord;
    void (*initShop)();
    bool (*buy)(int shopIndex);
    void (*verify)();
};

constexpr Flavour kAppStore{"ios", IAPIOS::InitShop, IAPIOS::BuyShopItem, IAPIOS::TryVerifyShopOrder};
constexpr Flavour kGooglePlay{"gp", IAPGP::InitShop, IAPGP::BuyShopItem, IAPGP::TryVerifyShopOrder};
constexpr Flavour kOwnChannel{nullptr, nullptr, IAPKEXO::BuyShopItem, IAPKEXO::TryVerifyShopOrder};
constexpr Flavour kChannelStore{"trd", IAPTRD::InitShop, IAPTRD::BuyShopItem, nullptr};

const Flavour& flavour()
{
    using namespace Channel;
    if (is(kIos1, kIos2, kIosFanti))
        return kAppStore;
    if (is(kGplay1, kGplay2))
        return kGooglePlay;
    // A channel that is not named in this function falls to the channel stores, so a new one of
    // that kind needs no entry here.
    return is(kKexo1) ? kOwnChannel : kChannelStore;
}

} // namespace

void IAP::InitShop()
{
    if (const auto initShop = flavour().initShop)
        initShop();
}

void IAP::TryVerifyShopOrder()
{
    if (const auto verify = flavour().verify)
        verify();
}

bool IAP::BuyShopItem(int shopIndex)
{
    if (const char* word = flavour().logWord)
        velk::Log::Verbose(velk::kTraceTag, "%s", word);
    return flavour().buy(shopIndex);
}
