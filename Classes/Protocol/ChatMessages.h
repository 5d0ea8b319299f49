#pragma once

/// Ids 900 to 918: chat lines, red envelopes and the server's notices. Letters and reports are in MailMessages.h.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// Where a line or an envelope is sent. Any incoming byte but the world's counts as local.
enum ChatChannelByte : uint8_t { kChannelWorld = 1, kChannelLocal = 2 };

enum RedEnvelopeKind : uint8_t { kEnvelopeCommon = 1, kEnvelopeVip = 2, kEnvelopeTycoon = 3 };

/// Senders up to this id are the system, not players.
inline constexpr uint32_t kLastSystemSenderId = 3;

/// One red envelope that a player can send.
struct [[gnu::packed]] RedPkgConfigInfo {
    uint8_t kind = 0;
    uint8_t reserved1 = 0;
    uint32_t score = 0;
    uint16_t reserved2 = 0;
    uint32_t reserved3 = 0;
};
static_assert(sizeof(RedPkgConfigInfo) == 12);

struct req_chat : Message<req_chat, 900> {
    using Reply = struct res_chat;
    uint8_t channel = 0;
    std::string text;

    bool fields(auto& visit) { return visit(channel, text); }
};

struct res_chat : Message<res_chat, 901> {
    uint8_t result = 0;
    uint32_t reserved = 0;
    std::string text; ///< Why the line was refused, or empty.

    bool fields(auto& visit) { return visit(result, reserved, text); }
};

struct ntf_chat : Message<ntf_chat, 902> {
    uint8_t channel = 0;
    uint32_t senderId = 0;
    uint8_t avatarId = 0;
    uint16_t customAvatarVersion = 0;
    uint8_t vipLevel = 0;
    std::string nickname;
    std::string location;
    std::string text;

    bool fields(auto& visit)
    {
        return visit(channel, senderId, avatarId, customAvatarVersion, vipLevel, nickname, location, text);
    }
};

struct req_red_envelope_list : Message<req_red_envelope_list, 903> {
    using Reply = struct res_red_envelope_list;
};

struct res_red_envelope_list : Message<res_red_envelope_list, 904> {
    std::vector<RedPkgConfigInfo> envelopes;

    bool fields(auto& visit) { return visit(envelopes); }
};

/// Sends an envelope.
struct req_red_envelope : Message<req_red_envelope, 905> {
    using Reply = struct res_red_envelope;
    uint8_t channel = 0;
    uint8_t kind = 0;
    uint8_t choice = 0; ///< Counted from 1 among the envelopes of that kind.

    bool fields(auto& visit) { return visit(channel, kind, choice); }
};

struct res_red_envelope : Message<res_red_envelope, 906> {
    enum Result : uint8_t { kVipTooLow = 2, kLevelTooLow = 3, kBanned = 13, kSendLimit = 14, kNotEnoughScore = 15 };

    uint8_t result = 0;
    std::string text; ///< Shown in place of the result's own text, unless empty.

    bool fields(auto& visit) { return visit(result, text); }
};

struct ntf_red_envelope : Message<ntf_red_envelope, 907> {
    uint8_t channel = 0;
    uint8_t kind = 0;
    uint8_t vipLevelNeeded = 0;
    uint64_t envelopeId = 0;
    PlayerSimpleInfo sender;

    bool fields(auto& visit) { return visit(channel, kind, vipLevelNeeded, envelopeId, sender); }
};

struct req_grab_red_envelope : Message<req_grab_red_envelope, 908> {
    using Reply = struct res_grab_red_envelope;
    uint64_t envelopeId = 0;

    bool fields(auto& visit) { return visit(envelopeId); }
};

struct res_grab_red_envelope : Message<res_grab_red_envelope, 909> {
    enum Result : uint8_t { kNoneLeft = 4, kGrabLimit = 5, kVipTooLow = 6, kAlreadyGrabbed = 7, kNothingGrabbed = 8 };

    uint8_t result = 0;
    uint32_t amount = 0;

    bool fields(auto& visit) { return visit(result, amount); }
};

struct req_grabber_list : Message<req_grabber_list, 910> {
    using Reply = struct res_grabber_list;
    uint64_t envelopeId = 0;

    bool fields(auto& visit) { return visit(envelopeId); }
};

/// All results from kNotFound to kNotFoundLast mean the same.
struct res_grabber_list : Message<res_grabber_list, 911> {
    enum Result : uint8_t { kNotFound = 1, kNotFoundLast = 3, kNoneLeft = 4 };

    uint8_t result = 0;
    uint8_t state = 0;
    std::vector<PlayerSimpleInfo> grabbers; ///< Each card's score is the amount grabbed.

    bool fields(auto& visit) { return visit(result, state, grabbers); }
};

struct ntf_marquee_msg : Message<ntf_marquee_msg, 914> {
    uint32_t tag = 0; ///< Kept with the line.
    uint8_t reserved = 0;
    std::string text; ///< Rich-text JSON.

    bool fields(auto& visit) { return visit(tag, reserved, text); }
};

struct ntf_message_box : Message<ntf_message_box, 915> {
    std::string title;
    std::string text;

    bool fields(auto& visit) { return visit(title, text); }
};

/// A notice for the top of the screen. An achievement's arguments are its group id, id and name, and a notice about
/// another player starts with that player's name.
struct ntf_top : Message<ntf_top, 918> {
    enum Kind : uint8_t {
        kNewAchievement = 1,
        kNewMail = 2,
        kNewGift = 3,
        kFriendRequest = 4,
        kNewFriend = 5,
        kLiked = 6,
        kPrayedAt = 7,
    };

    uint8_t kind = 0;
    std::vector<std::string> arguments;

    bool fields(auto& visit) { return visit(kind, arguments); }
};
