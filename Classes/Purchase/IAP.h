/// The way in to purchases. The build's channel decides which store takes the money.
#pragma once

namespace IAP {

/// Prepares the store. The lobby calls it whenever it loads, once the lists of packs are there.
void InitShop();
/// Sends a receipt that is still unverified, from this run or an earlier one, to the server.
void TryVerifyShopOrder();

/// True when the purchase has started. It shows its own waits and results, and a success raises the current layer's
/// `onShopItemUpdate`.
bool BuyShopItem(int shopIndex);

} // namespace IAP
