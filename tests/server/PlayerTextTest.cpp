/*
 * Sends texts that are unfit to show through the requests that carry a player's words, and checks
 * the fault that comes back and what other players get to see. The expected fault comes from
 * PlayerText itself, so the tests hold the server to that one rule instead of listing codes. The
 * last test turns to names that differ in bytes but read alike.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/PlayerText.h"

using namespace std::string_literals;
using namespace testing;

namespace {

constexpr uint8_t kWorld = 1;

uint8_t rename(TestClient& client, const std::string& name)
{
    return client.ask<req_change_nickname, res_change_nickname>(name).result;
}

PlayerDetailInfo cardOf(TestClient& asker, uint32_t uid)
{
    return asker.ask<req_get_player_detail_info, res_get_player_detail_info>(uid).player;
}

} // namespace

using PlayerTexts = ServerTest;

TEST_F(PlayerTexts, ANameALetterAChatLineAndDeliveryDetailsAreRefusedWithTheirFault)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    // The s suffix keeps the zero byte inside the string; a plain literal would end there and
    // leave the harmless "Ann". The lone byte e4 is not valid UTF-8, and the last two texts hold
    // characters that a reader can't see.
    const std::string bad[] = {"   ",         "\u2800\u2800", "\ufffc",    "Ann\0Lee"s, "Ann\nLee",
                               "\x1b[31mAnn", "Ann\xe4",      "Ann\u200b", "\u202eAnn"};
    for (const std::string& text : bad) {
        const uint8_t fault = PlayerText::faultOf(text);
        ASSERT_TRUE(PlayerText::isFault(fault)) << text;
        // Drops what earlier rounds left waiting, so that the checks on bob's pending messages
        // speak of this text alone.
        ann.forgetPending();
        bob.forgetPending();
        EXPECT_EQ(rename(ann, text), fault) << text;
        EXPECT_EQ((ann.ask<req_chat, res_chat>(kWorld, text).result), fault) << text;
        // A line break is a letter's own; the other faults are refused there too.
        if (const uint8_t letterFault = PlayerText::faultOf(text, PlayerText::Lines::Several)) {
            EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(bob.id, text).result), letterFault) << text;
        }
        EXPECT_EQ((ann.ask<req_modify_player_info, res_modify_player_info>(text, "13800138000", "1 Road").result),
                  fault)
            << text;
        // The address is held to the rule for several lines while the name beside it is held to
        // one. For "Ann\nLee" the expected value is therefore zero, and the request goes through.
        EXPECT_EQ((ann.ask<req_modify_player_info, res_modify_player_info>("Ann", "13800138000", text).result),
                  PlayerText::faultOf(text, PlayerText::Lines::Several))
            << text;
        EXPECT_THAT(bob.pendingIds(), Not(Contains(ntf_chat::kId))) << text;
        EXPECT_THAT(bob.pendingIds(), Not(Contains(ntf_new_mail::kId))) << text;
    }
    // A name may not begin with a space; a chat line loses it, and a letter or an address may begin with an indent.
    EXPECT_EQ(rename(ann, " Ann"), PlayerText::kSpacesAtEnds);
    // The ten refused renames, nine in the loop and " Ann", have not used up the name change.
    EXPECT_EQ(cardOf(bob, ann.id).nicknameChanged, 0);

    // A letter and an address go over several lines.
    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(bob.id, "Dear Bob,\nhello!"s).result), kResultOk);
    EXPECT_EQ((ann.ask<req_modify_player_info, res_modify_player_info>("Ann", "13800138000", "1 Road\nHarbour").result),
              kResultOk);
}

TEST_F(PlayerTexts, APlaceThatIsNoFitTextIsNotShown)
{
    TestClient& ann = tourist("ann");
    for (const std::string place : {"Paris\u202e", "\u2800", "\ufffc\ufffc"}) {
        // This message has no answer to wait for, so the card asked for next over the same
        // connection shows what became of the place.
        ann.send<ntf_set_player_geo_addr>(place);
        EXPECT_EQ(cardOf(ann, ann.id).card.location.str(), "") << place;
    }
    ann.send<ntf_set_player_geo_addr>("Paris"s);
    EXPECT_EQ(cardOf(ann, ann.id).card.location.str(), "Paris");
}

TEST_F(PlayerTexts, ANameThatReadsAsAnothersIsTaken)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    ASSERT_EQ(rename(ann, "Alice"), kResultOk);
    // These are answered as taken even where the text has a fault of its own, such as the leading
    // space of " Alice" or the hidden character after "Alice". The comparison with other names
    // thus has the first say.
    for (const std::string lookalike : {"Alice\u200b", " Alice", "ALICE", "Al\u00adice", "\u202dAlice"})
        EXPECT_EQ(rename(bob, lookalike), res_change_nickname::kNameTaken) << lookalike;

    // Stored before names were held to the rule: it still keeps its plain form from others.
    mServer.withHall([&](server::Hall& hall) {
        // Writes the nickname straight into storage, because a rename would refuse the hidden
        // character and the space at the end.
        server::Account account = hall.storage().findAccount(ann.id).value();
        account.nickname = "Bob\u200b ";
        hall.storage().save(account);
        hall.storage().commit();
    });
    EXPECT_EQ(rename(bob, "Bob"), res_change_nickname::kNameTaken);
    EXPECT_EQ(rename(bob, "Alicia"), kResultOk);
}
