/// The native store interface of the App Store purchase flavour. This platform has no such store: it sells nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zorv {

class IapShop {
public:
    /// The outcome of a purchase: a message, and whether it succeeded.
    using ResultCallback = std::function<void(std::string, bool)>;

    static IapShop* getShared()
    {
        static IapShop shop;
        return &shop;
    }

    virtual ~IapShop() = default;

    virtual bool isShopValid() { return false; }
    virtual void connectStore(ResultCallback /*onResult*/, std::string /*storeCode*/, std::string /*storeKey*/) {}
    virtual bool isConnected() { return false; }
    virtual void requestProducts(std::vector<std::string> /*productIds*/) {}
    virtual bool buy(std::string /*productId*/) { return false; }
    virtual std::string getReceiptData() { return {}; }

    bool canBuy(std::string /*productId*/) { return false; }
};

} // namespace Zorv
