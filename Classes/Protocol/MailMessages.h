/*
 * Declares the traffic of the mailbox: a list of short records, the body of one mail fetched by
 * its id, and requests that act on a mail or write to a player. Later requests use the 16-bit
 * mailId to name a mail, while players are named by 32-bit ids. Most replies are a bare result
 * byte, and those that carry data list their own fields in wire order.
 */
#pragma once

/// Ids 650 to 664: the mailbox. Private letters and reports belong here too, with ids from the chat block.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

struct req_mail_list : Message<req_mail_list, 650> {
    using Reply = struct res_mail_list;
};

// Unlike res_get_prayers it has no mark for a further part, so a receiver can't tell from it that
// more mails would follow.
struct res_mail_list : Message<res_mail_list, 651> {
    std::vector<MailSimpleInfo> mails;

    bool fields(auto& visit) { return visit(mails); }
};

struct req_mail_detail : Message<req_mail_detail, 652> {
    using Reply = struct res_mail_detail;
    uint16_t mailId = 0;

    bool fields(auto& visit) { return visit(mailId); }
};

// Repeats the mailId of the request, so a body can be matched to its mail even when several were
// asked for.
struct res_mail_detail : Message<res_mail_detail, 653> {
    uint16_t mailId = 0;
    MailDetailInfo body;

    bool fields(auto& visit) { return visit(mailId, body); }
};

struct req_get_attachment : Message<req_get_attachment, 654> {
    using Reply = struct res_get_attachment;
    uint16_t mailId = 0;

    bool fields(auto& visit) { return visit(mailId); }
};

struct res_get_attachment : Message<res_get_attachment, 655, ResultOnly> {};
struct req_get_all_attachments : Message<req_get_all_attachments, 656> {
    using Reply = struct res_get_all_attachments;
};

// Lists its own result, since a Body of ResultOnly would leave no room for the items in the field
// list. The byte still comes first, as in the bare replies.
struct res_get_all_attachments : Message<res_get_all_attachments, 657> {
    uint8_t result = 0;
    std::vector<ItemPair> items;

    bool fields(auto& visit) { return visit(result, items); }
};

struct req_send_mail : Message<req_send_mail, 658> {
    using Reply = struct res_send_mail;
    uint32_t receiverId = 0;
    MailInfo mail;

    bool fields(auto& visit) { return visit(receiverId, mail); }
};

struct res_send_mail : Message<res_send_mail, 659, ResultOnly> {};

// Holds the same record as an element of res_mail_list, so the list can grow by it without being
// fetched again.
struct ntf_new_mail : Message<ntf_new_mail, 660> {
    MailSimpleInfo mail;

    bool fields(auto& visit) { return visit(mail); }
};

struct req_block_private_msg : Message<req_block_private_msg, 661> {
    using Reply = struct res_block_private_msg;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_block_private_msg : Message<res_block_private_msg, 662, ResultOnly> {};

struct req_mail_delete : Message<req_mail_delete, 663> {
    using Reply = struct res_mail_delete;
    uint16_t mailId = 0;

    bool fields(auto& visit) { return visit(mailId); }
};

struct res_mail_delete : Message<res_mail_delete, 664, ResultOnly> {};

/// A letter to another player.
struct req_private_msg : Message<req_private_msg, 912> {
    using Reply = struct res_private_msg;
    // Counts bytes, not characters: of characters that take three bytes in UTF-8, 332 fit (996
    // bytes) and 333 do not (999). The field list passes text on as it is, so the limit has to be
    // applied where the text is filled in.
    static constexpr size_t kMaxTextBytes = 998;

    uint32_t receiverId = 0;
    std::string text;

    bool fields(auto& visit) { return visit(receiverId, text); }
};

/// The sender is shown kAlsoSent as a success.
struct res_private_msg : Message<res_private_msg, 913, ResultOnly> {
    /// kSendLimit: the sender has written as many letters as a day allows.
    enum Result : uint8_t { kTooLong = 2, kSendLimit = 4, kAlsoSent = 5, kMailboxFull = 6 };
};

struct req_report_player : Message<req_report_player, 916> {
    using Reply = struct res_report_player;
    uint32_t playerId = 0;
    std::string reason;

    bool fields(auto& visit) { return visit(playerId, reason); }
};

struct res_report_player : Message<res_report_player, 917, ResultOnly> {};
