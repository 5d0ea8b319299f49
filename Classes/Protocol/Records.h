#pragma once

/// The packed records that several message families share. A new record is all zeros; `reserved` bytes stay so.

#include "Protocol/Packed.h"

#include <vector>

/// The items that every client knows. Other ids come from the item list.
enum BuiltInItem : uint16_t {
    kItemNone = 0,
    kItemScore = 1,
    kItemExp = 2,
    kItemVipExp = 3,
    kItemAchievementPoints = 4,
    kItemTickets = 5,
    kItemMonthCard = 6,
    kItemKey = 7,
};

/// An item and its count.
struct [[gnu::packed]] ItemPair {
    uint16_t itemId = 0;
    int64_t count = 0;
};
static_assert(sizeof(ItemPair) == 10);

/// A player's public card.
struct [[gnu::packed]] PlayerSimpleInfo {
    static constexpr uint8_t kCustomAvatar = 255;

    uint32_t playerId = 0;
    uint8_t avatarId = 0; ///< A stock picture, or kCustomAvatar for the uploaded one.
    uint16_t customAvatarVersion = 0;
    uint8_t vipLevel = 0;
    int64_t score = 0;
    FixedText<65> nickname{};
    uint8_t showLocation = 0;
    FixedText<61> location{};
};
static_assert(sizeof(PlayerSimpleInfo) == 143);

/// A player's full card.
struct [[gnu::packed]] PlayerDetailInfo {
    PlayerSimpleInfo card;
    int64_t exp = 0;
    uint16_t level = 0;
    int64_t vipExp = 0;
    uint32_t tickets = 0;
    uint8_t nicknameChanged = 0;
    uint8_t reserved1[4]{};
    uint16_t achievementPoints = 0;
    uint8_t reserved2 = 0;
    uint32_t jossPoints = 0;
    uint32_t prayerWaitSeconds = 0; ///< Until this player's joss can be prayed at again.
    int64_t bankDeposit = 0;
    uint16_t keys = 0;
};
static_assert(sizeof(PlayerDetailInfo) == 191);

/// An item's definition.
struct [[gnu::packed]] ItemInfo {
    uint16_t itemId = 0;
    FixedText<65> name{};
    FixedText<256> description{};
    uint8_t icon = 0;
    uint8_t reserved1[2]{};
    uint8_t vipLevelNeeded = 0;
    uint8_t reserved2[2]{};
    uint8_t giftable = 0;
    ItemPair contents[4];

    /// What opening the item yields: the slots before the first without an item.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(ItemInfo) == 370);

/// A mail's header.
struct [[gnu::packed]] MailSimpleInfo {
    static constexpr uint16_t kFirstPermanentId =
        10000; ///< Mails from this id on cannot be deleted, and are never letters.
    static constexpr uint32_t kSystemSender = 0;

    uint16_t mailId = 0;
    uint32_t senderId = 0;
    uint8_t senderAvatarId = 0;
    uint8_t senderVipLevel = 0;
    FixedText<65> senderName{};
    uint8_t read = 0;
    uint8_t hasAttachments = 0; ///< Not yet collected.
    uint32_t sendTime = 0;      ///< Seconds since 1970.
    FixedText<128> title{};
};
static_assert(sizeof(MailSimpleInfo) == 207);

/// A mail's body.
struct [[gnu::packed]] MailDetailInfo {
    FixedText<1000> text{};
    ItemPair attachments[8];

    /// The slots before the first without an item or a count.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(MailDetailInfo) == 1080);

/// A whole mail.
struct [[gnu::packed]] MailInfo {
    MailSimpleInfo header;
    MailDetailInfo body;
};
static_assert(sizeof(MailInfo) == 1287);

/// One timed crate.
struct [[gnu::packed]] CrateClientInfo {
    uint32_t waitSeconds = 0; ///< Counted from the moment the crate becomes the current one.
    ItemPair rewards[4];

    /// The slots before the first without an item.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(CrateClientInfo) == 44);

/// One day of the sign-in calendar.
struct [[gnu::packed]] SignInClientInfo {
    uint8_t reserved = 0;
    uint8_t doubleVipLevel = 0; ///< The reward is doubled from this VIP level on. 0 shows no mark.
    ItemPair rewards[4];

    /// The slots before the first without an item.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(SignInClientInfo) == 42);

/// One VIP level.
struct [[gnu::packed]] VIPClientInfo {
    uint8_t vipLevel = 0;
    uint32_t vipExpNeeded = 0; ///< Cumulative.
    ItemPair rewards[4];

    /// Every slot with both an item and a count.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(VIPClientInfo) == 45);

/// One level-up gift.
struct [[gnu::packed]] LevelUpClientInfo {
    uint8_t taken = 0;
    uint16_t level = 0;
    ItemPair rewards[4];

    /// Every slot with an item.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(LevelUpClientInfo) == 43);

/// One pack on sale.
struct [[gnu::packed]] StoreItem {
    enum Badge : uint8_t {
        kBadgeNone = 0,
        kBadgeFirst = 1,
        kBadgeSecond = 2,
        kBadgeThird = 3,
        kBadgeFirstBuyDoubled = 16,
    };

    uint8_t shopIndex = 0; ///< The pack's id in orders and verifications.
    uint8_t reserved1 = 0;
    uint8_t badge = 0;
    uint8_t reserved2[2]{};
    int64_t price = 0; ///< Cents overseas, otherwise whole yuan.
    ItemPair contents[10];
    FixedText<65> productId{}; ///< The pack's name in the app stores.

    /// Every slot with a count.
    std::vector<ItemPair> items() const;
};
static_assert(sizeof(StoreItem) == 178);

using StoreItemDetail = StoreItem;
