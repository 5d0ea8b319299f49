/// The one purchase in progress. Every change is saved, so that a paid order is verified even after a crash.
#pragma once

#include <cstdint>
#include <string>

class StoreMng {
public:
    enum class State {
        None = 0,
        Ordered = 1,
        /// The store has given a receipt, which the server has not verified yet.
        Paid = 2,
        Failed = 3,
        Verified = 4,
    };

    /// Loads the saved order on first use.
    static StoreMng* Get();

    /// Loads it again. A missing or damaged record counts as no order.
    void init();

    /// Starts a new order. False when it could not be saved; also, with nothing changed, while a paid order waits
    /// for its verification, whose receipt would be lost.
    bool updateOrder(int64_t orderId, int shopIndex);
    /// These two are false when the change could not be saved. It holds in memory all the same.
    bool updateToken(std::string token);
    bool updateResult(bool ok);

    /// No receipt waits to be verified.
    bool isFinished() const { return mOrder.state != State::Paid; }

    int64_t orderId() const { return mOrder.id; }
    int shopIndex() const { return mOrder.shopIndex; }
    /// The store's receipt.
    const std::string& token() const { return mOrder.token; }
    State state() const { return mOrder.state; }

private:
    struct Order {
        int64_t id = 0;
        int shopIndex = 0;
        std::string token;
        State state = State::None;
    };

    StoreMng() { init(); }

    bool loadOrder();
    bool saveOrder() const;

    Order mOrder;
};
