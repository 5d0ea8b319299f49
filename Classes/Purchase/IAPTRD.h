/// Purchases through the Android channel stores. The store tells the server of a payment, and the server tells the
/// client; ChannelStores.h has each store's pay command.
#pragma once

#include <cstdint>
#include <string>

struct res_recharge_verify;

namespace IAPTRD {

/// Of the last order that the server made for a channel store.
inline int64_t OrderId = 0;

void InitShop();
bool BuyShopItem(int shopIndex);

/// Pays an order of the partner channels, which save theirs as the app stores do.
int _BuyItemForNormal(int shopIndex, int64_t orderId);
/// Tencent's store does not tell the server by itself: the client has to ask for the verification.
void _OnTencentPayResult(const std::string& result);
void _OnVerifyResult(const res_recharge_verify& reply);

} // namespace IAPTRD
