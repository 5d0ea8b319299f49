/// Purchases through the platform's native store, whose receipt is saved with the order until the server has verified
/// it. Where the platform has no such store, every purchase ends as "not on offer".
#pragma once

#include <cstdint>
#include <string>

struct res_recharge_verify;

namespace IAPIOS {

/// What the store is connected with.
inline const std::string storeCode;
inline const std::string storeKey;

/// Acts once in a process.
void InitShop();
bool BuyShopItem(int shopIndex);
void TryVerifyShopOrder();

int _BuyItem(int shopIndex, uint32_t orderId);
/// The store's answer to a purchase.
void _BuyResult(const std::string& message, bool success);
void _OnVerifyResult(const res_recharge_verify& reply);

} // namespace IAPIOS
