/// Purchases on our own channel, paid with WeChat or Alipay. The payment service tells the server, which credits them.
#pragma once

#include <cstdint>

struct res_recharge_verify;

namespace IAPKEXO {

/// Of the last order that the server made.
inline int64_t OrderId = 0;

/// From then on a credited purchase is shown to the player. `IAP::InitShop` does not call it.
void InitShop();
/// Asks the player how to pay.
bool BuyShopItem(int shopIndex);
/// There is no receipt to verify.
inline void TryVerifyShopOrder() {}

void KEXO_MAI_WX(int shopIndex);
void KEXO_MAI_ALI(int shopIndex);
void _OnVerifyResult(const res_recharge_verify& reply);

} // namespace IAPKEXO
