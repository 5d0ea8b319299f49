#pragma once

/// Ids 300 to 348: the player's own account, from nickname and avatar to rewards and the bank.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// The state of the player's month card.
struct [[gnu::packed]] MonthCardInfo {
    uint8_t collectable = 0;   ///< Today's score is still to be collected.
    uint16_t daysLeft = 0;     ///< 0 without a card.
    uint32_t instantScore = 0; ///< Shown beside the price.
    uint32_t dailyScore = 0;
    StoreItem pack;
};
static_assert(sizeof(MonthCardInfo) == 189);

/// A slot machine's collection of full boards.
struct [[gnu::packed]] SameWinInfo {
    uint16_t allOpened = 0;
    Unaligned<uint16_t> counts[12]{}; ///< By board symbol.
};
static_assert(sizeof(SameWinInfo) == 26);

/// Where a player's prizes are sent.
struct PersonalInfoBody {
    std::string name;
    std::string phone;
    std::string address;

    bool fields(auto& visit) { return visit(name, phone, address); }
};

/// The body of both slot machines' collection replies.
struct SameWinBody {
    SameWinInfo collection;

    bool fields(auto& visit) { return visit(collection); }
};

struct req_change_nickname : Message<req_change_nickname, 300> {
    using Reply = struct res_change_nickname;
    std::string nickname;

    bool fields(auto& visit) { return visit(nickname); }
};

struct res_change_nickname : Message<res_change_nickname, 301> {
    enum Result : uint8_t { kNameTaken = 3 };

    uint8_t result = 0;
    std::string nickname; ///< As the server stored it.

    bool fields(auto& visit) { return visit(result, nickname); }
};

/// Picks a stock avatar.
struct req_change_head : Message<req_change_head, 302> {
    using Reply = struct res_change_head;
    uint8_t avatarId = 0;

    bool fields(auto& visit) { return visit(avatarId); }
};

struct res_change_head : Message<res_change_head, 303> {
    uint8_t result = 0;
    uint8_t avatarId = 0;

    bool fields(auto& visit) { return visit(result, avatarId); }
};

struct req_get_player_detail_info : Message<req_get_player_detail_info, 304> {
    using Reply = struct res_get_player_detail_info;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_get_player_detail_info : Message<res_get_player_detail_info, 305> {
    uint8_t result = 0;
    PlayerDetailInfo player;

    bool fields(auto& visit) { return visit(result, player); }
};

struct req_crate_info : Message<req_crate_info, 306> {
    using Reply = struct res_crate_info;
};

struct res_crate_info : Message<res_crate_info, 307> {
    uint8_t currentCrate = 0; ///< Counted from 1. 0 or beyond the list: none is left.
    uint32_t secondsLeft = 0;
    std::vector<CrateClientInfo> crates;

    bool fields(auto& visit) { return visit(currentCrate, secondsLeft, crates); }
};

struct req_open_crate : Message<req_open_crate, 308> {
    using Reply = struct res_open_crate;
};

/// Names the crate that is current now, whatever the result.
struct res_open_crate : Message<res_open_crate, 309> {
    enum Result : uint8_t { kNotYet = 3 };

    uint8_t result = 0;
    uint8_t currentCrate = 0;
    uint32_t secondsLeft = 0;

    bool fields(auto& visit) { return visit(result, currentCrate, secondsLeft); }
};

struct req_sign_in_info : Message<req_sign_in_info, 310> {
    using Reply = struct res_sign_in_info;
};

struct res_sign_in_info : Message<res_sign_in_info, 311> {
    uint8_t today = 0; ///< The day that signing in would claim, counted from 0.
    uint8_t signedToday = 0;
    std::vector<SignInClientInfo> days;

    bool fields(auto& visit) { return visit(today, signedToday, days); }
};

struct req_sign_in : Message<req_sign_in, 312> {
    using Reply = struct res_sign_in;
};

struct res_sign_in : Message<res_sign_in, 313> {
    enum Result : uint8_t { kAlreadySigned = 1, kCannotSign = 2, kCannotSignLast = 3 };

    uint8_t result = 0;
    uint8_t today = 0; ///< The day that the next sign-in will claim.

    bool fields(auto& visit) { return visit(result, today); }
};

struct ntf_player_score_changed : Message<ntf_player_score_changed, 314> {
    int64_t reserved = 0;
    int64_t score = 0;
    uint8_t betSettled = 0; ///< 1: the score accounts for the bets that the client has taken off locally.

    bool fields(auto& visit) { return visit(reserved, score, betSettled); }
};

/// The one notification that goes from the client to the server.
struct ntf_set_player_geo_addr : Message<ntf_set_player_geo_addr, 315> {
    std::string location;

    bool fields(auto& visit) { return visit(location); }
};

/// Collects today's month-card score.
struct req_get_month_card : Message<req_get_month_card, 316> {
    using Reply = struct res_get_month_card;
};

struct res_get_month_card : Message<res_get_month_card, 317> {
    uint8_t result = 0;
    std::vector<ItemPair> rewards;

    bool fields(auto& visit) { return visit(result, rewards); }
};

struct ntf_vip_level_up : Message<ntf_vip_level_up, 318> {
    uint8_t vipLevel = 0;
    int64_t vipExp = 0;
    std::vector<ItemPair> rewards;

    bool fields(auto& visit) { return visit(vipLevel, vipExp, rewards); }
};

struct req_vip_info : Message<req_vip_info, 319> {
    using Reply = struct res_vip_info;
};

struct res_vip_info : Message<res_vip_info, 320> {
    std::vector<VIPClientInfo> levels; ///< Element k is VIP level k.

    bool fields(auto& visit) { return visit(levels); }
};

struct ntf_attr_changed : Message<ntf_attr_changed, 321> {
    enum Attribute : uint8_t {
        kExp = kItemExp,
        kVipExp = kItemVipExp,
        kAchievementPoints = kItemAchievementPoints,
        kTickets = kItemTickets,
        kKeys = kItemKey,
        kJossPoints = 8,
    };

    uint8_t attribute = 0;
    int64_t value = 0; ///< The new value, not the change.

    bool fields(auto& visit) { return visit(attribute, value); }
};

struct ntf_level_up : Message<ntf_level_up, 322> {
    uint16_t level = 0;
    int64_t exp = 0;

    bool fields(auto& visit) { return visit(level, exp); }
};

struct req_level_up_info : Message<req_level_up_info, 323> {
    using Reply = struct res_level_up_info;
};

struct res_level_up_info : Message<res_level_up_info, 324> {
    std::vector<LevelUpClientInfo> gifts;

    bool fields(auto& visit) { return visit(gifts); }
};

struct req_get_level_up_gifts : Message<req_get_level_up_gifts, 325> {
    using Reply = struct res_get_level_up_gifts;
    uint16_t level = 0;

    bool fields(auto& visit) { return visit(level); }
};

struct res_get_level_up_gifts : Message<res_get_level_up_gifts, 326> {
    uint8_t result = 0;
    std::vector<ItemPair> rewards;

    bool fields(auto& visit) { return visit(result, rewards); }
};

struct req_get_common_info : Message<req_get_common_info, 327> {
    using Reply = struct res_get_common_info;
};

struct res_get_common_info : Message<res_get_common_info, 328> {
    MonthCardInfo monthCard;
    uint32_t commentReward = 0; ///< The score for rating the app, 0 once taken.
    uint32_t reserved = 0;

    bool fields(auto& visit) { return visit(monthCard, commentReward, reserved); }
};

struct req_get_sh_same_win_info : Message<req_get_sh_same_win_info, 329> {
    using Reply = struct res_get_sh_same_win_info;
};
struct res_get_sh_same_win_info : Message<res_get_sh_same_win_info, 330, SameWinBody> {};
struct req_get_month_card_info : Message<req_get_month_card_info, 331> {
    using Reply = struct res_get_month_card_info;
};

/// Also arrives unasked.
struct res_get_month_card_info : Message<res_get_month_card_info, 332> {
    MonthCardInfo monthCard;

    bool fields(auto& visit) { return visit(monthCard); }
};

struct req_get_yzm_same_win_info : Message<req_get_yzm_same_win_info, 333> {
    using Reply = struct res_get_yzm_same_win_info;
};
struct res_get_yzm_same_win_info : Message<res_get_yzm_same_win_info, 334, SameWinBody> {};

/// Asks whether the player may upload a picture now.
struct req_query_change_custom_head : Message<req_query_change_custom_head, 335> {
    using Reply = struct res_query_change_custom_head;
};

/// Any other refusal means that pictures are for VIP players only.
struct res_query_change_custom_head : Message<res_query_change_custom_head, 336, ResultOnly> {
    enum Result : uint8_t { kAllowanceUsedUp = 3 };
};

/// Reports that the picture is on the avatar server.
struct req_changed_custom_head : Message<req_changed_custom_head, 337> {
    using Reply = struct res_changed_custom_head;
};

struct res_changed_custom_head : Message<res_changed_custom_head, 338> {
    uint8_t result = 0;
    uint16_t customAvatarVersion = 0;

    bool fields(auto& visit) { return visit(result, customAvatarVersion); }
};

struct req_like_someone : Message<req_like_someone, 339> {
    using Reply = struct res_like_someone;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_like_someone : Message<res_like_someone, 340> {
    enum Result : uint8_t { kDailyLimit = 3 };

    uint8_t result = 0;
    uint16_t count = 0; ///< The number in the success text.

    bool fields(auto& visit) { return visit(result, count); }
};

struct req_get_player_info : Message<req_get_player_info, 341> {
    using Reply = struct res_get_player_info;
};
struct res_get_player_info : Message<res_get_player_info, 342, PersonalInfoBody> {};
struct req_modify_player_info : Message<req_modify_player_info, 343, PersonalInfoBody> {
    using Reply = struct res_modify_player_info;
};

struct res_modify_player_info : Message<res_modify_player_info, 344, ResultOnly> {
    enum Result : uint8_t { kEmptyField = 2 };
};

struct req_show_geo_addr : Message<req_show_geo_addr, 345> {
    using Reply = struct res_show_geo_addr;
    uint8_t show = 0;

    bool fields(auto& visit) { return visit(show); }
};

struct res_show_geo_addr : Message<res_show_geo_addr, 346, ResultOnly> {};

struct req_bank_operate : Message<req_bank_operate, 347> {
    using Reply = struct res_bank_operate;
    enum Operation : uint8_t { kDeposit = 1, kWithdraw = 2 };
    /// Smaller deposits are refused, on both sides.
    static constexpr int64_t kMinDeposit = 10'000;

    uint8_t operation = 0;
    int64_t amount = 0;

    bool fields(auto& visit) { return visit(operation, amount); }
};

struct res_bank_operate : Message<res_bank_operate, 348> {
    enum Result : uint8_t { kNotEnoughScore = 10 };

    uint8_t result = 0;
    /// Both balances after the move. Unsigned on the wire; a client holds them as signed counts.
    uint64_t bankDeposit = 0;
    uint64_t score = 0;

    bool fields(auto& visit) { return visit(result, bankDeposit, score); }
};
