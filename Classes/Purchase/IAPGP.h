/// Purchases through Google Play. Its purchase token is saved with the order until the server has verified it.
#pragma once

#include <cstdint>

struct res_recharge_verify;

namespace IAPGP {

/// Acts once in a process.
void InitShop();
bool BuyShopItem(int shopIndex);
void TryVerifyShopOrder();

int _BuyItem(int shopIndex, uint32_t orderId);
void _OnVerifyResult(const res_recharge_verify& reply);

} // namespace IAPGP
