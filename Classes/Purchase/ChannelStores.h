/// The Android channel stores: which one a build uses, and how its SDK is asked to take a payment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CShopData;

namespace Purchase {

struct Sale;
struct Wait;

/// The channels that always pay through iPay.
bool isIPayChannel();
bool isPartnerChannel();

struct ChannelStore {
    /// Null for a channel without a store. One channel changes its store by the time of day.
    static const ChannelStore* current();

    /// Sends the pay command, or tells the player why it cannot. `texts` came with the server's order.
    void pay(const CShopData& pack, int64_t orderId, const std::vector<std::string>& texts) const;

    const char* command;
    /// The store's name in an order request.
    const char* word;
    bool (*isUsed)();
    const Wait& wait;
    /// The command's fields, a line each; nothing when the player has been told that there can be no payment.
    std::optional<std::string> (*argument)(const Sale&);
    /// The fewest texts that `argument` can do with.
    size_t textsNeeded = 0;
    /// Null when only the server's word counts.
    void (*onResult)(const std::string& result) = nullptr;
};

} // namespace Purchase
