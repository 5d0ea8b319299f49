/// The steps that the store flavours share: asking the server for an order, and telling the player how it ended.
#pragma once

#include "Protocol/StoreMessages.h"

#include <functional>
#include <optional>

/// Starts the store's side of an order. Anything but `kStarted` is shown to the player as an error code.
using BuyFunction = std::function<int(int shopIndex, int64_t orderId)>;
enum BuyCode : int { kStarted = 0, kNoSuchPack = 1, kStoreRefused = 2, kNotOnOffer = 3 };

/// Has the server make an order, saves it, and hands it to `buy`. False when no request went out, which is also the
/// case while an earlier receipt is unverified: that one is sent for verification instead.
bool IAP_MakeOrder(int shopIndex, BuyFunction buy);

/// Tells the player why the server made no order.
void IAP_ManageOrderResult(int shopIndex, int result);

/// Shows a verified purchase and tracks it under that order. Any refusal is shown as an order completed before.
void _OnVerifyResultNormal(const res_recharge_verify& reply, int64_t orderId);

namespace Purchase {

/// Whether the reply holds an order, which is not 0 and passes the guard of wire values; if not, the player is told
/// why.
bool isOrderMade(int messageId, int shopIndex, int result, uint64_t orderId);

/// Shows what was bought and updates the store's lists. Without an order the purchase is not tracked.
void showSuccess(int shopIndex, std::optional<int64_t> trackedOrderId);
void showFailure(const std::string& text);

/// Whether a refused verification says that the order, or the offer that it was for, was used up before: the second
/// of two open orders for a pack that sells once, or an order credited already.
bool wasProcessedBefore(int result);
/// Says so, in the same words in every store's flow.
void showProcessedBefore();

/// Those of the store, newbie and daily VIP packs, in that order.
std::vector<std::string> productIds();

/// Passes on every verification result that the server sends unasked.
void listenForVerification(void (*onResult)(const res_recharge_verify&));

} // namespace Purchase
