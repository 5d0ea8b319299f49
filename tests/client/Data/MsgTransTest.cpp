/*
 * Fills protocol structs by hand, copies them into the client's own data with the overloads of
 * MsgTrans::Copy and checks what arrived. A copy also screens its input: a figure that cannot be
 * right leaves the old value in place, so several tests copy twice into the same object. Some
 * results depend on shared state as well, namely the channel prefixes, the loaded VIP levels and
 * the ticket switch in RemoteConfig.
 */
#include "Data/MsgTrans.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Data/ItemMng.h"
#include "Data/MailMng.h"
#include "Data/Rooms.h"
#include "Data/ShopItemMng.h"
#include "Data/VipMng.h"
#include "Protocol/CasinoMessages.h"
#include "support/ClientFixture.h"

#include <limits>

using namespace testing;
using Copying = ClientFixture;

TEST_F(Copying, APublicCardLeavesTheDetailsAlone)
{
    const Channel::Prefix& prefix = ChannelPrefixTable.back();
    PlayerDetailInfo info;
    // The channel is the id divided by the number of ids per channel. This id falls into the
    // channel of the last prefix, so its letters go in front of the nickname.
    info.card.playerId = prefix.channelNumber * Channel::kPlayerIdsPerChannel + 42;
    info.card.nickname = "abc";
    info.exp = 500;

    CPlayerDetailInfo player;
    player.setScoreVar(-5);
    MsgTrans::Copy(player, info);
    EXPECT_EQ(player.getName(), std::string(prefix.letters) + "abc");

    // The clock moves on so that a renewed fetch time would differ from the first. The short card
    // must leave that time and the experience as the full card set them.
    mClock.advanceSeconds(60);
    info.card.playerId = 7;
    info.card.score = 30;
    MsgTrans::Copy(player, info.card);
    // The shown score is the new 30 plus the pending change of -5, which the copy does not clear.
    // Id 7 belongs to no prefixed channel, so the name stands alone.
    EXPECT_THAT(std::tuple(player.getName(), player.getScoreShow(), player.exp, player.fetchTime),
                FieldsAre("abc", 25, 500, velk::ManualClock::kDefaultStart));
}

TEST_F(Copying, AFullCardKeepsTheBalancesBeforeItForFiguresThatNoBalanceCanBe)
{
    CPlayerDetailInfo player;
    player.score = 700;
    player.bankDeposit = 300;
    PlayerDetailInfo info;
    info.card.playerId = 42;
    // A negative score and a deposit at the no-limit value are both refused, while the experience
    // from the same card still goes through.
    info.card.score = -1;
    info.bankDeposit = CRoomBase::kNoMaxScore;
    info.exp = 500;
    MsgTrans::Copy(player, info);
    EXPECT_THAT(std::tuple(player.score, player.bankDeposit, player.exp), FieldsAre(700, 300, 500));

    // Zero and the number just below the no-limit value are the outermost balances that are taken
    // over.
    info.card.score = 0;
    info.bankDeposit = CRoomBase::kNoMaxScore - 1;
    MsgTrans::Copy(player, info);
    EXPECT_THAT(std::tuple(player.score, player.bankDeposit), FieldsAre(0, CRoomBase::kNoMaxScore - 1));
}

TEST_F(Copying, ACardKeepsEachOfItsFiguresThatIsSpoilt)
{
    // Eleven levels make 10 the highest, so 3 can be accepted and 255 refused below.
    DataMng::Get()->vip().levels.resize(11);
    CPlayerDetailInfo player;
    PlayerDetailInfo info;
    info.card = {.playerId = 42, .vipLevel = 3};
    info.exp = 500;
    info.vipExp = 7'690;
    info.tickets = 12;
    info.jossPoints = 9;
    MsgTrans::Copy(player, info);

    info.card.vipLevel = 255;
    info.exp = -1;
    info.vipExp = std::numeric_limits<int64_t>::min() + 7'690;
    // The tickets and points arrive unsigned, and these two values do not fit a signed 32-bit
    // number.
    info.tickets = 0x8000'0000;
    info.jossPoints = 0xFFFF'FFFF;
    MsgTrans::Copy(player, info);
    EXPECT_THAT(std::tuple(player.vipLevel, player.exp, player.vipExp, player.tickets, player.jossPoints),
                FieldsAre(3, 500, 7'690, 12, 9));
    // The levels belong to the shared hub, so they are removed again for the tests that follow.
    DataMng::Get()->vip().levels.clear();
}

TEST_F(Copying, SystemMailHasTheSystemsLook)
{
    // Both the id and the sender matter. Sender 0 replaces the given look of 3 and 4 with that of
    // the system. Mail can be deleted up to id 9999, and from 10000 on it is not private even with
    // a real sender.
    const auto copy = [](uint16_t mailId, uint32_t sender) {
        MailItemData mail;
        MsgTrans::Copy(mail, MailSimpleInfo{mailId, sender, 3, 4});
        return std::tuple(mail.senderAvatarId, mail.senderVipLevel, mail.canDelete(), mail.isPrivate());
    };
    EXPECT_THAT(copy(9999, 0), FieldsAre(15, 10, true, false));
    EXPECT_THAT(copy(9999, 42), FieldsAre(3, 4, true, true));
    EXPECT_THAT(copy(10000, 42), FieldsAre(3, 4, false, false));
}

TEST_F(Copying, ARoomHasNoLimitAtZeroAndTicketsOnlyWhenTheyAreOn)
{
    CasinoBaseInfo info;
    info.awardsTickets = 1;
    CRoomBase room;
    MsgTrans::Copy(room, info);
    // A limit of 0 becomes 2 to the 62nd minus 1, a number that no score reaches. The message
    // grants tickets here, but the switch in the configuration is still off.
    EXPECT_THAT(std::pair(room.maxScore, room.awardsTickets), Pair(4'611'686'018'427'387'903, false));

    RemoteConfig::Get()->tickets_use = true;
    info.maxScore = 4'000'000'000;
    MsgTrans::Copy(room, info);
    EXPECT_THAT(std::pair(room.maxScore, room.awardsTickets), Pair(4'000'000'000, true));
}

TEST_F(Copying, AnItemEndsAtAnEmptySlotAndAPackSkipsIt)
{
    ItemInfo definition;
    definition.contents[0] = {5, 3};
    // Id 0 marks an empty slot and ends the item's contents, so the sound slot behind it is not
    // copied.
    definition.contents[1] = {0, 9};
    definition.contents[2] = {7, 1};
    CItemInfo item;
    MsgTrans::Copy(item, definition);
    EXPECT_THAT(item.contents, ElementsAre(CItemPair{5, 3}));

    StoreItem offer;
    // In a pack the search goes on past empty slots, so even the one at index 9 is found. Only the
    // low 32 bits of a count are used: 2 to the 32nd plus 5 gives 5, while 0xFFFFFFFF reads as -1
    // and the slot is skipped like one with count 0.
    offer.contents[0] = {9, 0};
    offer.contents[9] = {1, (int64_t{1} << 32) + 5};
    offer.contents[5] = {2, 0xFFFF'FFFF};
    CShopData pack;
    MsgTrans::Copy(pack, offer);
    EXPECT_THAT(pack.contents, ElementsAre(CItemPair{1, 5})) << "a count whose low 32 bits are below 0 is spoilt";
}
