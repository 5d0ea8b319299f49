// Frames written out by hand. Client and server share the message classes, so a round trip cannot show a field that
// is in the wrong place.

#include "protocol/Wire.h"

#include "Protocol/Catalogue.h"

#include <gmock/gmock.h>

namespace {

/// Checks both directions against the length, the id and the body given in `words`.
template <class M>
void expectFrame(const std::string& words, void (*fill)(M&))
{
    const WireBytes expected = wire(words);
    M written;
    fill(written);
    // The length and the id are written by the message itself, so they are checked along with the
    // body.
    EXPECT_EQ(plainFrame(written), expected) << "writing " << M::kId;

    M read;
    EXPECT_TRUE(parsePlain(read, expected)) << "reading " << M::kId;
    // The first check has tied each value to its place, so getting the same bytes again shows that
    // they were read into the right fields.
    EXPECT_EQ(plainFrame(read), expected) << "reading " << M::kId;
}

// 143 bytes. Numbers are little-endian, so 0x11223344 begins with 44, and -2 is fe followed by
// seven ff. The name and the place fill fixed widths of 65 and 61 bytes, padded with zeros.
const std::string kCard = " 44332211 05 0706 08 feffffffffffffff 'Ann +62 01 'Oslo +57 ";
const PlayerSimpleInfo kAnn{.playerId = 0x11223344,
                            .avatarId = 5,
                            .customAvatarVersion = 0x0607,
                            .vipLevel = 8,
                            .score = -2,
                            .nickname = {"Ann"},
                            .showLocation = 1,
                            .location = {"Oslo"}};

// 16 bytes. Each field has a value of its own, so that two exchanged fields would show.
const std::string kRoomHead = " 01 +2 02000000 03000000 04 0500 06 07 ";
const CasinoBaseInfo kRoom{.roomId = 1,
                           .minScore = 2,
                           .maxScore = 3,
                           .vipOnlyLevel = 4,
                           .levelNeeded = 5,
                           .vipLockLevel = 6,
                           .awardsTickets = 7};

const std::string kPair = " 0700 0900000001000000 ";
// The count needs more than 32 bits, so a cut to four bytes would lose the 01.
const ItemPair kKeys{.itemId = kItemKey, .count = 0x100000009};

const std::string kPackBytes = " 03 +1 10 +2 6300000000000000" + kPair + "+90 'pack3 +60 ";
const StoreItem kPack{.shopIndex = 3, .badge = 16, .price = 99, .contents = {kKeys}, .productId = {"pack3"}};

} // namespace

TEST(Layout, CoreAndLogin)
{
    expectFrame<req_heartbeat>("0400 9700", [](auto&) {});
    // A list begins with a two-byte count: 4 + 2 + 2*4 makes the length 14, or 0e.
    expectFrame<res_get_game_switches>("0e00 9e00 0200 04000000 07000000", [](auto& m) {
        m.gameKinds = {kGameCars, kGameCow};
    });
    expectFrame<req_raw_login>("0f00 d200 0100 'A 0200 'Pw 0200 'D7",
                               [](auto& m) { m.account = "A", m.password = "Pw", m.deviceId = "D7"; });
    // A text's length counts UTF-8 bytes, so this one character gives 3. The four zeros stand for
    // what is left unset, and 123456 is 0x1e240.
    expectFrame<res_role_login>("1300 d000 05 01 +4 40e20100 0300 e9b1bc", [](auto& m) {
        m.result = 5, m.accountKind = 1, m.playerId = 123456, m.nickname = "鱼";
    });
    expectFrame<req_create_connection>("0a00 ba13 01 0100 'h 901f",
                                       [](auto& m) { m.kind = 1, m.host = "h", m.port = 8080; });
}

TEST(Layout, FriendsAndChat)
{
    // 4 + 1 + 1 + 2 + 143 + 2 is 153, or 99 in hex. The card stands whole inside the list's
    // element.
    expectFrame<res_get_friends_list>("9900 fb00 02 03 0100" + kCard + "01 09", [](auto& m) {
        m.page = 2, m.pageCount = 3, m.friends = {{.card = kAnn, .online = 1, .serverGameType = 9}};
    });
    // Here the nickname has a two-byte length and no padding, unlike the one in a card.
    expectFrame<ntf_chat>("1900 8603 02 0a000000 03 0400 05 0300 'Ann 0100 'L 0200 'hi", [](auto& m) {
        m.channel = kChannelLocal, m.senderId = 10, m.avatarId = 3, m.customAvatarVersion = 4, m.vipLevel = 5;
        m.nickname = "Ann", m.location = "L", m.text = "hi";
    });
    expectFrame<res_red_envelope_list>("1200 8803 0100 03 +1 10270000 +6",
                                       [](auto& m) { m.envelopes = {{.kind = kEnvelopeTycoon, .score = 10000}}; });
}

TEST(Layout, Player)
{
    // 48 bytes, with values from 1 to 10 in the order in which the fields stand; the runs of zeros
    // are what the message leaves unset.
    const std::string details = "0100000000000000 0200 0300000000000000 04000000 05 +4 0600 +1 07000000 08000000 "
                                "0900000000000000 0a00";
    expectFrame<res_get_player_detail_info>("c400 3101 00" + kCard + details, [](auto& m) {
        auto& p = m.player;
        p.card = kAnn, p.exp = 1, p.level = 2, p.vipExp = 3, p.tickets = 4, p.nicknameChanged = 5;
        p.achievementPoints = 6, p.jossPoints = 7, p.prayerWaitSeconds = 8, p.bankDeposit = 9, p.keys = 10;
    });
    // The score comes after eight zeros and lies above 32 bits, so both its place and its width
    // show.
    expectFrame<ntf_player_score_changed>("1500 3a01 +8 0000000002000000 01",
                                          [](auto& m) { m.score = 0x200000000, m.betSettled = 1; });
    expectFrame<res_sign_in_info>("3200 3701 02 01 0100 +1 03" + kPair + "+30", [](auto& m) {
        m.today = 2, m.signedToday = 1, m.days = {{.doubleVipLevel = 3, .rewards = {kKeys}}};
    });
    expectFrame<res_get_common_info>("c900 4801 01 1e00 02000000 03000000" + kPackBytes + "04000000 +4", [](auto& m) {
        m.monthCard = {.collectable = 1, .daysLeft = 30, .instantScore = 2, .dailyScore = 3, .pack = kPack};
        m.commentReward = 4;
    });
}

TEST(Layout, Lobby)
{
    expectFrame<res_game_list>("1000 5f01 +2 0100 09 +2 0a00 03 01 02", [](auto& m) {
        m.games = {{.serverGameType = 9, .levelNeeded = 10, .vipLevelNeeded = 3, .flags = 1, .badge = 2}};
    });
    // A row is 167 bytes: 143 for the card, 8 for the value, 4 of zeros, 10 for the reward and 2
    // more.
    const std::string row = kCard + "0500000000000000 +4" + kPair + "+2";
    expectFrame<res_rank_list>("b400 6f01 01 +1 02 03000000 0100" + row, [](auto& m) {
        m.result = 1, m.pageMarker = 2, m.ownPosition = 3, m.rows = {{.card = kAnn, .value = 5, .reward = kKeys}};
    });
}

TEST(Layout, ItemsAndTickets)
{
    // An item takes 370 bytes whatever its texts, as name and description are padded to 65 and
    // 256.
    expectFrame<res_item_list>("7801 5303 0100 4000 'Box +62 'Shiny +251 41 +2 02 +2 01" + kPair + "+30", [](auto& m) {
        auto& item = m.items.emplace_back();
        item.itemId = 64, item.name = "Box", item.description = "Shiny", item.icon = 65;
        item.vipLevelNeeded = 2, item.giftable = 1, item.contents[0] = kKeys;
    });
    expectFrame<res_ticket_store_list>("5300 2103 0100 4200 +1 02 f4010000 07000000 'Mug +62", [](auto& m) {
        m.prizes = {{.itemId = 66, .vipLevelNeeded = 2, .ticketsNeeded = 500, .stock = 7, .name = {"Mug"}}};
    });
}

TEST(Layout, Mail)
{
    expectFrame<ntf_new_mail>("d300 9402 1027 2a000000 03 04 'Bob +62 01 02 00105e5f 'Hello +123", [](auto& m) {
        auto& mail = m.mail;
        mail.mailId = 10000, mail.senderId = 42, mail.senderAvatarId = 3, mail.senderVipLevel = 4;
        mail.senderName = "Bob", mail.read = 1, mail.hasAttachments = 2, mail.sendTime = 1600000000;
        mail.title = "Hello";
    });
    // The last attachment is the one that is set: after a text of 1000 bytes, seven empty pairs of
    // ten bytes come before it.
    expectFrame<res_mail_detail>("3e04 8d02 0500 'Hi +998 +70" + kPair,
                                 [](auto& m) { m.mailId = 5, m.body.text = "Hi", m.body.attachments[7] = kKeys; });
}

TEST(Layout, Rooms)
{
    expectFrame<ntf_casino_action>("9400 9401 02" + kCard, [](auto& m) { m.action = m.kLeft, m.player = kAnn; });
    expectFrame<ntf_casino_score_list>("1200 9501 0100 0a000000 ffffffffffffffff",
                                       [](auto& m) { m.scores = {{.playerId = 10, .score = -1}}; });
    // The empty chip keeps its four bytes, so 50 stays third.
    expectFrame<res_benz_bmw_list>("2600 1b04 0100" + kRoomHead + "08000000 0a000000 +4 32000000", [](auto& m) {
        m.rooms = {{.base = kRoom, .betLimit = 8, .chips = {{10}, {0}, {50}}}};
    });
    expectFrame<res_cow_game_list>("3200 e903 0100" + kRoomHead + "32000000 08000000 0a000000 +16", [](auto& m) {
        m.rooms = {{.base = kRoom, .feePerMille = 50, .betLimit = 8, .chips = {{10}}}};
    });
}

TEST(Layout, RoundGames)
{
    // positions is a list even for one result, so 22 has a count before it; the history below
    // holds a plain number.
    expectFrame<ntf_benz_bmw_status>("1600 1e04 03 2100 02000000 05 0100 16000000 04000000", [](auto& m) {
        m.phase = kPhaseResult, m.secondsLeft = 33, m.payTable = 2, m.resultKind = 5, m.positions = {22}, m.value = 4;
    });
    expectFrame<ntf_benz_bmw_histories>("0f00 2404 0100 05 16000000 04000000",
                                        [](auto& m) { m.history = {{.resultKind = 5, .position = 22, .value = 4}}; });
    // The colour seed's four bytes all differ, and so do the result word's, so any change of order
    // shows.
    expectFrame<ntf_forest_party_status>("1300 c002 01 1800 02000000 efbeadde 02071100", [](auto& m) {
        m.phase = kPhaseBetting, m.secondsLeft = 24, m.payType = 2, m.colourSeed = 0xdeadbeef, m.resultWord = 0x110702;
    });
    // payType takes one byte here and four in the forest party status.
    expectFrame<ntf_nine_gates_status>("1800 8204 03 1400 01 07000000 0f000000 1b000000 09000000", [](auto& m) {
        m.phase = kPhaseResult, m.secondsLeft = 20, m.payType = 1;
        m.result = {.cell = 7, .specialIndex = 15, .secondCell = 27, .extra = 9};
    });
    expectFrame<ntf_gold_shark_status>("0b00 ba03 02 0400 1b 06 0c ff", [](auto& m) {
        m.phase = kPhaseClosed, m.secondsLeft = 4, m.payType = 0x1b, m.jackpotMultiplier = 6;
        m.firstPosition = 12, m.secondPosition = m.kNoPosition;
    });
    // paid is a signed four-byte number, so -5 is fbffffff, while the score takes eight.
    const std::string entry = "0a000000 2c010000 fbffffff +6 e803000000000000";
    expectFrame<ntf_gold_shark_score_list>("2000 c003 0100 " + entry, [](auto& m) {
        m.scores = {{.playerId = 10, .totalBet = 300, .paid = -5, .score = 1000}};
    });
    expectFrame<req_cow_game_bets>("1700 ee03 01 0400 64000000 +8 32000000", [](auto& m) {
        m.isFinal = 1, m.bets = {100, 0, 0, 50};
    });
    expectFrame<res_cow_game_bets>("0600 ef03 0c 01", [](auto& m) { m.result = m.kNotEnoughScore, m.isFinal = 1; });
    // One signed byte for each entry: -1 is ff and -3 is fd.
    expectFrame<ntf_cow_game_histories>("0a00 f203 0400 01ff02fd", [](auto& m) { m.history = {1, -1, 2, -3}; });
}

TEST(Layout, Fishing)
{
    // 299 bytes after the room's head. Chips of four bytes, levels of two and VIP levels of one
    // come to ten places each: 4+36, 2+18 and 1+9. The reward is set at index 1, so that an
    // element of the wrong width would move it.
    const std::string tail = "0a000000 +36 0200 +18 03 +9 04 +20" + kPair + "+10 +160 +28";
    expectFrame<res_fishing_list>("4101 f501 0100" + kRoomHead + tail, [](auto& m) {
        auto& room = m.rooms.emplace_back();
        room.base = kRoom, room.chips[0] = 10, room.levelNeeded[0] = 2, room.vipLevelNeeded[0] = 3;
        room.unlockedCount = 4, room.rewards[1].reward = kKeys;
    });
    expectFrame<req_fishing2_bet_info>("1e00 ff01 07000000 19000000 0a000000 5a +7 0100 08000000", [](auto& m) {
        m.fishId = 7, m.fishKind = 25, m.bet = 10, m.linkedWin = 90, m.linkedFishIds = {8};
    });
    // caught takes four bytes for its 1, where a flag such as isFinal takes one.
    expectFrame<res_fishing2_bet_info>("1d00 0002 +1 07000000 +4 0a000000 01000000 5a +7",
                                       [](auto& m) { m.fishId = 7, m.bet = 10, m.caught = 1, m.win = 90; });
}

TEST(Layout, Slots)
{
    expectFrame<res_shuihu_list>("4200 c301 f401 +6 0100" + kRoomHead + "14 +7 1e +7 48000000 +16", [](auto& m) {
        m.bigPool = 500, m.rooms = {{.base = kRoom, .firstSmallPool = 20, .secondSmallPool = 30, .chips = {{72}}}};
    });
    // The board's first and last bytes are set, 80 and 01, so a reversed order or a lost half
    // would show.
    expectFrame<res_yzm_bet>("1300 5104 00 8000000000000001 0100 0504040b",
                             [](auto& m) { m.board = 0x0100000000000080, m.bonusRounds = {0x0b040405}; });
    expectFrame<ntf_yzm_got_rewards>("9d00 5404 02 09 +7 0b" + kCard, [](auto& m) {
        m.rewardKind = m.kFullBoard, m.amount = 9, m.detail = 11, m.winner = kAnn;
    });
}

TEST(Layout, Store)
{
    // Three lists of unlike elements: numbers of one byte, packs of 178 and texts with their own
    // lengths.
    expectFrame<res_newbie_store_items>("c600 7102 0100 01 0100" + kPackBytes + "0100 0300 'Hot 3c000000", [](auto& m) {
        m.bought = {1}, m.packs = {kPack}, m.tips = {"Hot"}, m.secondsLeft = 60;
    });
    // The order id counts down as it is written, from 08 to 01, so each of its eight bytes has a
    // known place.
    expectFrame<req_gplay_recharge_verify>("1100 6002 02 0807060504030201 0200 'ok", [](auto& m) {
        m.part = kReceiptLast, m.orderId = 0x0102030405060708, m.receipt = "ok";
    });
    // After the 2, seven zeros finish the order id, and the eighth belongs to what is left unset.
    expectFrame<res_recharge_verify>("1600 5e02 01 02 +7 +1 03 +1 04000000 0000",
                                     [](auto& m) { m.result = 1, m.orderId = 2, m.shopIndex = 3, m.detailCode = 4; });
}

TEST(Layout, AchievementsGiftsAndOperators)
{
    expectFrame<res_get_achievement_info>("1500 b104 32000000 0100 01 02 03 04000000 +4", [](auto& m) {
        m.points = 50, m.achievements = {{.groupId = 1, .achievementId = 2, .stars = 3, .progress = 4}};
    });
    // The gift's texts carry their own lengths, and its contents are a counted list, not the fixed
    // places of an item.
    expectFrame<res_gift_list>("1900 e304 0900 01 0100 'T 0100 'N 0100" + kPair, [](auto& m) {
        m.giftId = 9, m.claimable = 1, m.title = "T", m.note = "N", m.contents = {kKeys};
    });
    // The empty argument still counts as one of two and is written as its length alone, 0000.
    expectFrame<req_gm_cmd>("1100 2602 0400 'kick 0200 0100 '7 0000", [](auto& m) {
        m.command = "kick", m.arguments = {"7", ""};
    });
}
