#pragma once

/// Ids 600 to 630: the packs on sale, purchase orders and the verification of payments.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// A receipt travels in parts, and only the last (or only) one is answered.
enum ReceiptPart : uint8_t { kReceiptFirst = 0, kReceiptMiddle = 1, kReceiptLast = 2 };

/// One daily VIP pack.
struct [[gnu::packed]] VipStoreItem {
    StoreItem pack;
    Unaligned<int64_t> amountByVipLevel[10]{}; ///< Element k is for VIP level k + 1.
};
static_assert(sizeof(VipStoreItem) == 258);

/// Opens an order for a pack.
struct OrderRequestBody {
    uint8_t count = 0; ///< The client always sends 1.
    uint8_t shopIndex = 0;

    bool fields(auto& visit) { return visit(count, shopIndex); }
};

struct PartnerOrderBody {
    uint8_t result = 0;
    uint64_t orderId = 0;
    uint32_t reserved = 0;
    std::string parameters;

    bool fields(auto& visit) { return visit(result, orderId, reserved, parameters); }
};

/// One part of an app store's receipt.
struct ReceiptBody {
    static constexpr size_t kMaxPartBytes = 4000;

    uint8_t part = 0; ///< A ReceiptPart.
    uint64_t orderId = 0;
    std::string receipt;

    bool fields(auto& visit) { return visit(part, orderId, receipt); }
};

struct req_store_items : Message<req_store_items, 600> {
    using Reply = struct res_store_items;
};

struct res_store_items : Message<res_store_items, 601> {
    std::vector<StoreItem> packs;
    std::vector<std::string> tips; ///< By position. There may be fewer or more than packs.

    bool fields(auto& visit) { return visit(packs, tips); }
};

struct req_recharge_order : Message<req_recharge_order, 604, OrderRequestBody> {
    using Reply = struct res_recharge_order;
};

struct res_recharge_order : Message<res_recharge_order, 605> {
    uint8_t result = 0;
    uint64_t orderId = 0;
    uint32_t reserved = 0;

    bool fields(auto& visit) { return visit(result, orderId, reserved); }
};

/// The answer to every verification but vivo's. After a channel-store payment it arrives unasked.
struct res_recharge_verify : Message<res_recharge_verify, 606> {
    uint8_t result = 0;
    uint64_t orderId = 0;
    uint8_t reserved1 = 0;
    uint8_t shopIndex = 0;
    uint8_t reserved2 = 0;
    uint32_t detailCode = 0; ///< Shown with a failure.
    std::string reserved3;

    bool fields(auto& visit) { return visit(result, orderId, reserved1, shopIndex, reserved2, detailCode, reserved3); }
};

struct req_apple_recharge_verify : Message<req_apple_recharge_verify, 607, ReceiptBody> {
    using Reply = struct res_recharge_verify;
};
struct req_gplay_recharge_verify : Message<req_gplay_recharge_verify, 608, ReceiptBody> {
    using Reply = struct res_recharge_verify;
};

struct req_common_recharge_verify : Message<req_common_recharge_verify, 610> {
    using Reply = struct res_recharge_verify;
    uint8_t part = 0; ///< A ReceiptPart.
    uint64_t orderId = 0;
    std::vector<std::string> texts;

    bool fields(auto& visit) { return visit(part, orderId, texts); }
};

/// No reply.
struct req_recharge_feedback : Message<req_recharge_feedback, 612> {
    enum Choice : uint8_t { kPaidWithoutScore = 1 };

    uint8_t choice = 0;

    bool fields(auto& visit) { return visit(choice); }
};

struct req_wx_recharge_order : Message<req_wx_recharge_order, 613, OrderRequestBody> {
    using Reply = struct res_wx_recharge_order;
};

/// The four parameters go to the payment SDK in this order.
struct res_wx_recharge_order : Message<res_wx_recharge_order, 614> {
    uint8_t result = 0;
    uint64_t orderId = 0; ///< 0 is a refusal, whatever the result.
    uint32_t reserved = 0;
    std::string parameter1;
    std::string parameter2;
    std::string parameter3;
    std::string parameter4;

    bool fields(auto& visit)
    {
        return visit(result, orderId, reserved, parameter1, parameter2, parameter3, parameter4);
    }
};

struct req_aibei_recharge_order : Message<req_aibei_recharge_order, 617, OrderRequestBody> {
    using Reply = struct res_aibei_recharge_order;
};
struct res_aibei_recharge_order : Message<res_aibei_recharge_order, 618, PartnerOrderBody> {};

struct req_weibei_recharge_order : Message<req_weibei_recharge_order, 619> {
    using Reply = struct res_weibei_recharge_order;
    uint8_t count = 0; ///< The client always sends 1.
    uint8_t shopIndex = 0;
    uint32_t value = 0;

    bool fields(auto& visit) { return visit(count, shopIndex, value); }
};

struct res_weibei_recharge_order : Message<res_weibei_recharge_order, 620, PartnerOrderBody> {};

struct ntf_weibei_data : Message<ntf_weibei_data, 621> {
    uint8_t kind = 0;
    std::string data;

    bool fields(auto& visit) { return visit(kind, data); }
};

struct req_common_recharge_order : Message<req_common_recharge_order, 622> {
    using Reply = struct res_common_recharge_order;
    uint8_t shopIndex = 0;
    std::vector<std::string> arguments; ///< The first is the payment channel's word.

    bool fields(auto& visit) { return visit(shopIndex, arguments); }
};

struct res_common_recharge_order : Message<res_common_recharge_order, 623> {
    uint8_t result = 0;
    uint64_t orderId = 0; ///< 0 is a refusal, whatever the result.
    uint32_t reserved = 0;
    std::vector<std::string> parameters;

    bool fields(auto& visit) { return visit(result, orderId, reserved, parameters); }
};

struct req_newbie_store_items : Message<req_newbie_store_items, 624> {
    using Reply = struct res_newbie_store_items;
};

/// The three lists are matched by position.
struct res_newbie_store_items : Message<res_newbie_store_items, 625> {
    std::vector<uint8_t> bought;
    std::vector<StoreItem> packs;
    std::vector<std::string> tips;
    uint32_t secondsLeft = 0; ///< Of the offer.

    bool fields(auto& visit) { return visit(bought, packs, tips, secondsLeft); }
};

struct req_vip_store_items : Message<req_vip_store_items, 626> {
    using Reply = struct res_vip_store_items;
};

/// The three lists are matched by position.
struct res_vip_store_items : Message<res_vip_store_items, 627> {
    std::vector<uint8_t> boughtToday;
    std::vector<VipStoreItem> packs;
    std::vector<std::string> tips;

    bool fields(auto& visit) { return visit(boughtToday, packs, tips); }
};

/// Carries the payment result's text before and after its first line feed.
struct req_huawei_recharge_verify : Message<req_huawei_recharge_verify, 628> {
    using Reply = struct res_recharge_verify;
    uint64_t orderId = 0;
    std::string data;
    std::string signature;

    bool fields(auto& visit) { return visit(orderId, data, signature); }
};

/// Recovers missed orders.
struct req_vivo_recharge_verify : Message<req_vivo_recharge_verify, 629> {
    using Reply = struct res_vivo_recharge_verify;
    uint8_t flag = 0;                ///< 1 when the SDK's result begins with the field "Y".
    std::vector<std::string> orders; ///< Its further fields.

    bool fields(auto& visit) { return visit(flag, orders); }
};

struct res_vivo_recharge_verify : Message<res_vivo_recharge_verify, 630> {
    std::vector<std::string> orders; ///< Now completed.

    bool fields(auto& visit) { return visit(orders); }
};
