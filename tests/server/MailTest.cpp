/*
 * Follows mail from sender to mailbox: gifts that the house posts from inside the server, and
 * letters that players send by request. The receiver gets a notice carrying the mail's number, and
 * uses that number to read it, collect its gift or delete it. A result of 0 means success
 * throughout. The second fixture lowers the daily letter limit and fills a mailbox through
 * storage, to check what happens when either runs out. Restarts between steps show which of this
 * is stored.
 */
#include "ServerTest.h"

#include "Protocol/Catalogue.h"
#include "server/games/Room.h"
#include "server/hall/Post.h"

using namespace testing;
using Mail = ServerTest;

namespace {

constexpr ItemPair kGift{kItemScore, 5000};

} // namespace

TEST_F(Mail, AGiftIsCollectedOnceAndItsMailIsDeletedOnlyAfterwards)
{
    TestClient& ann = tourist("ann");
    // Posts from within the server, since a gift of the house has no client that sends it.
    mServer.withHall([&](server::Hall& hall) {
        server::post(hall, {.owner = ann.id, .senderName = "Game Hall", .title = "Gift", .item = kGift});
    });
    const uint16_t id = ann.take<ntf_new_mail>().mail.mailId;
    const auto listed = ann.ask<req_mail_list, res_mail_list>().mails;
    ASSERT_THAT(listed, SizeIs(1));
    EXPECT_EQ(listed[0].hasAttachments, 1);

    // Deletion is refused as long as the gift is uncollected, so a player can't lose it by
    // clearing the mailbox.
    EXPECT_NE((ann.ask<req_mail_delete, res_mail_delete>(id).result), 0) << "the gift waits";
    const auto detail = ann.ask<req_mail_detail, res_mail_detail>(id);
    EXPECT_EQ(detail.body.items().size(), 1u);
    EXPECT_EQ((ann.ask<req_get_attachment, res_get_attachment>(id).result), 0);
    EXPECT_EQ(ann.take<ntf_player_score_changed>().score, kStartingScore + kGift.count);
    // The second request for the same gift fails, so the score can't be raised twice from one
    // mail.
    EXPECT_NE((ann.ask<req_get_attachment, res_get_attachment>(id).result), 0) << "once";

    // The read mark, the collected gift and the mail's number have to survive in storage; the
    // deletion that was refused before now works.
    restart();
    TestClient& again = tourist("ann");
    const auto kept = again.ask<req_mail_list, res_mail_list>().mails;
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_EQ(kept[0].read, 1);
    EXPECT_EQ(kept[0].hasAttachments, 0);
    EXPECT_EQ((again.ask<req_mail_delete, res_mail_delete>(id).result), 0);
    EXPECT_THAT((again.ask<req_mail_list, res_mail_list>().mails), IsEmpty());
}

TEST_F(Mail, ALetterBecomesTheReceiversMailAndARobotWritesBack)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(bob.id, std::string("Hello Bob")).result), 0);
    const MailSimpleInfo letter = bob.take<ntf_new_mail>().mail;
    EXPECT_EQ(letter.senderId, ann.id);
    EXPECT_EQ((bob.ask<req_mail_detail, res_mail_detail>(letter.mailId).body.text.str()), "Hello Bob");

    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(bob.id, std::string(999, 'a')).result),
              res_private_msg::kTooLong);
    // No account in this test has the id 77, and the next line shows that a player can't write to
    // themselves either.
    EXPECT_NE((ann.ask<req_private_msg, res_private_msg>(uint32_t(77), std::string("Hi")).result), 0);
    EXPECT_NE((ann.ask<req_private_msg, res_private_msg>(ann.id, std::string("Hi")).result), 0);

    // The robot's id is read from the room that Ann sits in, so she has to enter one before the
    // lookup.
    ann.enterRoom(kGameCars);
    uint32_t robot = 0;
    mServer.withHall([&](server::Hall& hall) { robot = hall.findOnline(ann.id)->room()->robots().at(0).id; });
    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(robot, std::string("Hi robot")).result), 0);
    // The reply comes as an ordinary mail with the robot as its sender.
    EXPECT_EQ(ann.take<ntf_new_mail>().mail.senderId, robot);
}

TEST_F(Mail, ALetterArrivesWithItsLinesTabsAndIndents)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    // Both kinds of line end become a single \n: "\r\n" after "Bob," and the lone "\r" after
    // "thanks!". The tab and the two spaces of indent stay.
    ASSERT_EQ((ann.ask<req_private_msg, res_private_msg>(bob.id, std::string("Dear Bob,\r\n\tthanks!\r  Ann")).result),
              0);
    const uint16_t id = bob.take<ntf_new_mail>().mail.mailId;
    EXPECT_EQ((bob.ask<req_mail_detail, res_mail_detail>(id).body.text.str()), "Dear Bob,\n\tthanks!\n  Ann");
}

namespace {

// The full mailbox test counts on exactly three: one letter refused, one delivered, one refused,
// and then the fourth meets the limit.
constexpr int kLettersADay = 3;

class Letters : public ServerTest {
protected:
    Letters() : ServerTest({.lettersPerDay = kLettersADay}) {}

    uint8_t write(TestClient& writer, uint32_t receiver, const std::string& text = "Hello")
    {
        return writer.ask<req_private_msg, res_private_msg>(receiver, text).result;
    }

    /// Mails that fill the box's every number that its owner may delete, the first a friend's letter.
    void fillMailbox(uint32_t owner, uint32_t friendId)
    {
        // Adds to the storage directly, which spends none of the sender's daily letters. The
        // numbers run from 1 to one below the first permanent number, and the add after them has
        // to fail.
        mServer.withHall([&](server::Hall& hall) {
            server::MailStore& mails = hall.storage().mails();
            for (int n = 1; n < MailSimpleInfo::kFirstPermanentId; ++n)
                mails.add({.owner = owner, .sender = n == 1 ? friendId : server::kFirstRobotId, .text = "old"});
            EXPECT_FALSE(mails.add({.owner = owner, .sender = friendId, .text = "one too many"}));
            hall.storage().commit();
        });
    }
};

} // namespace

TEST_F(Letters, AFullMailboxRefusesLettersAndKeepsEveryMail)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    fillMailbox(bob.id, ann.id);
    EXPECT_EQ(write(ann, bob.id), res_private_msg::kMailboxFull);
    // Mail 1 is the friend's, so it would show if a refused letter from the same sender had
    // replaced an old one.
    EXPECT_EQ((bob.ask<req_mail_detail, res_mail_detail>(uint16_t(1)).body.text.str()), "old");
    EXPECT_THAT(bob.pendingIds(), Not(Contains(ntf_new_mail::kId)));

    // The house's gift still comes, under a number that stays, and can be collected.
    mServer.withHall([&](server::Hall& hall) {
        EXPECT_TRUE(server::post(hall, {.owner = bob.id, .title = "Gift", .item = kGift}));
    });
    const MailSimpleInfo gift = bob.take<ntf_new_mail>().mail;
    EXPECT_GE(gift.mailId, MailSimpleInfo::kFirstPermanentId);
    EXPECT_EQ((bob.ask<req_get_attachment, res_get_attachment>(gift.mailId).result), 0);

    // Deleting one makes room for one.
    EXPECT_EQ((bob.ask<req_mail_delete, res_mail_delete>(uint16_t(500)).result), 0);
    ASSERT_EQ(write(ann, bob.id), 0);
    // With every other number in use, the new letter gets the one just freed.
    EXPECT_EQ(bob.take<ntf_new_mail>().mail.mailId, 500);
    EXPECT_EQ(write(ann, bob.id), res_private_msg::kMailboxFull);
    EXPECT_EQ((bob.ask<req_mail_detail, res_mail_detail>(uint16_t(1)).body.text.str()), "old");
    // The fourth attempt of the day: the two that met a full mailbox were counted along with the
    // one delivered.
    EXPECT_EQ(write(ann, bob.id), res_private_msg::kSendLimit) << "a letter that found no room counts";
}

TEST_F(Letters, APlayerWritesSoManyADayAndTheCountOutlastsARestart)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    for (int letter = 0; letter < kLettersADay; ++letter)
        EXPECT_EQ(write(ann, bob.id), 0);
    EXPECT_EQ(write(ann, bob.id), res_private_msg::kSendLimit);
    EXPECT_EQ(write(bob, ann.id), 0) << "the limit is the writer's own";

    // The count is read back after the restart, so logging in again doesn't renew the allowance.
    // Of the old clients only Bob's id is still used.
    restart();
    TestClient& again = tourist("ann");
    EXPECT_EQ(write(again, bob.id), res_private_msg::kSendLimit);
    // A full 24 hours reaches the next day whatever the time was before.
    mClock.advanceSeconds(24 * 60 * 60);
    EXPECT_EQ(write(again, bob.id), 0);
}
