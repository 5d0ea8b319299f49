/*
 * Checks what players can change about how others see them: name, picture, shown location and
 * likes. Most tests send requests as one or more tourists and compare the result codes, and two of
 * them restart the server and read the card again to see that the changes were stored. Renaming
 * works once per player, which decides how the tests spread their names over players.
 */
#include "ServerTest.h"

#include "Protocol/Catalogue.h"
#include "Protocol/PlayerText.h"

using namespace testing;
using Profile = ServerTest;

namespace {

std::pair<int, int> like(TestClient& giver, uint32_t uid)
{
    const auto reply = giver.ask<req_like_someone, res_like_someone>(uid);
    return {reply.result, reply.count};
}

PlayerDetailInfo cardOf(TestClient& asker, uint32_t uid)
{
    return asker.ask<req_get_player_detail_info, res_get_player_detail_info>(uid).player;
}

} // namespace

TEST_F(Profile, ANameIsAsWideAsItsCharactersAsAReaderSeesThem)
{
    // Three pictures joined by zero-width joiners, which a reader sees as one. It counts as width
    // 2, so "Mia" and seven letters beside it give 3 + 2 + 7 = 12, the widest name allowed.
    const std::string family = "\U0001f468\u200d\U0001f469\u200d\U0001f467";
    const struct {
        std::string name;
        uint8_t result;
    } cases[] = {
        {"Mia" + family, kResultOk},
        {"Mia" + family + "abcdefg", kResultOk}, // width 12
        {"Mia" + family + "abcdefgh", 1},
        {"E\u0301lodie", kResultOk},
    };
    int player = 0;
    for (const auto& c : cases) {
        // A new player for each case, since a player who has been renamed would be refused for
        // that reason alone.
        TestClient& client = tourist("player" + std::to_string(++player));
        EXPECT_EQ(int(client.ask<req_change_nickname, res_change_nickname>(c.name).result), int(c.result)) << c.name;
    }
}

TEST_F(Profile, ANicknameChangesOnceAndOutlivesARestart)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    // The last two are too wide: thirteen letters make 13, and seven Chinese characters of width 2
    // make 14, where 12 is the limit. The six characters used below make exactly 12.
    const struct {
        std::string name;
        uint8_t result;
    } refused[] = {{"", PlayerText::kBlank}, {"a@b", 1}, {"abcdefghijklm", 1}, {"一二三四五六七", 1}};
    for (const auto& c : refused)
        EXPECT_EQ((ann.ask<req_change_nickname, res_change_nickname>(c.name).result), c.result) << c.name;

    const auto renamed = ann.ask<req_change_nickname, res_change_nickname>(std::string("一二三四五六"));
    EXPECT_EQ(renamed.result, 0);
    EXPECT_EQ(renamed.nickname, "一二三四五六");
    EXPECT_EQ((bob.ask<req_change_nickname, res_change_nickname>(std::string("一二三四五六")).result),
              res_change_nickname::kNameTaken);
    EXPECT_EQ((ann.ask<req_change_nickname, res_change_nickname>(std::string("Ann")).result), 1) << "only once";

    restart();
    TestClient& again = tourist("ann");
    const PlayerDetailInfo card = cardOf(again, again.id);
    EXPECT_EQ(card.card.nickname.str(), "一二三四五六");
    EXPECT_EQ(card.nicknameChanged, 1);
}

TEST_F(Profile, PicturesKeepTheirVipLevelsAndAnUploadCountsItsVersion)
{
    TestClient& ann = tourist("ann");
    // Pictures 13 and 14 are refused to a new player, while picture 1 is free to choose.
    EXPECT_EQ((ann.ask<req_change_head, res_change_head>(uint8_t(13)).result), 1);
    EXPECT_EQ((ann.ask<req_change_head, res_change_head>(uint8_t(14)).result), 1);
    EXPECT_EQ((ann.ask<req_change_head, res_change_head>(uint8_t(1)).result), 0);
    EXPECT_EQ((ann.ask<req_query_change_custom_head, res_query_change_custom_head>().result), 0);
    // The reply counts the uploads, so a second one gives 2 although the player has changed
    // nothing else.
    EXPECT_EQ((ann.ask<req_changed_custom_head, res_changed_custom_head>().customAvatarVersion), 1);
    EXPECT_EQ((ann.ask<req_changed_custom_head, res_changed_custom_head>().customAvatarVersion), 2);
    EXPECT_EQ((ann.ask<req_show_geo_addr, res_show_geo_addr>(uint8_t(0)).result), 0);

    restart();
    TestClient& again = tourist("ann");
    const PlayerDetailInfo card = cardOf(again, again.id);
    // The upload came after picture 1 was chosen, and it has taken that picture's place.
    EXPECT_EQ(card.card.avatarId, PlayerSimpleInfo::kCustomAvatar);
    EXPECT_EQ(card.card.customAvatarVersion, 2);
    EXPECT_EQ(card.card.showLocation, 0);
}

TEST_F(Profile, APlayerIsLikedOnceADayByEachOther)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    TestClient& cat = tourist("cat");
    // The limit holds for a pair of players and the count for the one who is liked: ann's second
    // like is refused while cat's still counts as the second. A day later ann may like bob again,
    // which makes three.
    EXPECT_EQ(like(ann, bob.id), std::pair(0, 1));
    EXPECT_EQ(like(ann, bob.id).first, res_like_someone::kDailyLimit);
    EXPECT_EQ(like(cat, bob.id), std::pair(0, 2));
    EXPECT_EQ(like(ann, ann.id).first, 1) << "not oneself";
    mClock.advanceSeconds(24 * 60 * 60);
    EXPECT_EQ(like(ann, bob.id), std::pair(0, 3));
}

TEST_F(Profile, ARefusedCardNamesThePlayerAskedForAndAReportIsHeard)
{
    TestClient& ann = tourist("ann");
    const auto reply = ann.ask<req_get_player_detail_info, res_get_player_detail_info>(uint32_t(77));
    EXPECT_NE(reply.result, 0);
    // The refusal still carries the id that was asked for, so a client can tell which request it
    // answers.
    EXPECT_EQ(reply.player.card.playerId, 77u);

    TestClient& bob = tourist("bob");
    EXPECT_EQ((ann.ask<req_report_player, res_report_player>(bob.id, std::string()).result), 0);
    EXPECT_NE((ann.ask<req_report_player, res_report_player>(uint32_t(77), std::string()).result), 0);
}
