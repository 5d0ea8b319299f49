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
    mServer.withHall([&](server::Hall& hall) {
        server::post(hall, {.owner = ann.id, .senderName = "Game Hall", .title = "Gift", .item = kGift});
    });
    const uint16_t id = ann.take<ntf_new_mail>().mail.mailId;
    const auto listed = ann.ask<req_mail_list, res_mail_list>().mails;
    ASSERT_THAT(listed, SizeIs(1));
    EXPECT_EQ(listed[0].hasAttachments, 1);

    EXPECT_NE((ann.ask<req_mail_delete, res_mail_delete>(id).result), 0) << "the gift waits";
    const auto detail = ann.ask<req_mail_detail, res_mail_detail>(id);
    EXPECT_EQ(detail.body.items().size(), 1u);
    EXPECT_EQ((ann.ask<req_get_attachment, res_get_attachment>(id).result), 0);
    EXPECT_EQ(ann.take<ntf_player_score_changed>().score, kStartingScore + kGift.count);
    EXPECT_NE((ann.ask<req_get_attachment, res_get_attachment>(id).result), 0) << "once";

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
    EXPECT_NE((ann.ask<req_private_msg, res_private_msg>(uint32_t(77), std::string("Hi")).result), 0);
    EXPECT_NE((ann.ask<req_private_msg, res_private_msg>(ann.id, std::string("Hi")).result), 0);

    ann.enterRoom(kGameCars);
    uint32_t robot = 0;
    mServer.withHall([&](server::Hall& hall) { robot = hall.findOnline(ann.id)->room()->robots().at(0).id; });
    EXPECT_EQ((ann.ask<req_private_msg, res_private_msg>(robot, std::string("Hi robot")).result), 0);
    EXPECT_EQ(ann.take<ntf_new_mail>().mail.senderId, robot);
}
