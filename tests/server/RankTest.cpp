/*
 * Reads rankings the way a client pages through them and checks their order, their size and the
 * asker's own place. A ranking opens with an extra row for the asker, after which the ranked
 * places follow, so index 1 is the first place. Besides the tourists of a test, the places are
 * filled by the hall's regulars, and the tests grant score or experience to lift a player above
 * them.
 */
#include "ServerTest.h"

#include "Protocol/AchievementMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/GameLib.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/tables/Ranks.h"

using namespace testing;
using Ranks = ServerTest;

namespace {

/// Every part of a ranking, asked for as a client does: the next after each that says more follow.
std::vector<res_rank_list> allParts(TestClient& client, uint8_t rankId)
{
    // Parts count from 1, and a marker of zero ends the list; a marker of 1 leads to a request for
    // part 2. The bound of ten parts keeps a list that fails to end from holding up the test.
    std::vector<res_rank_list> parts{client.ask<req_rank_list, res_rank_list>(rankId, uint8_t(1))};
    while (parts.back().result == 0 && parts.back().pageMarker != 0 && parts.size() < 10)
        parts.push_back(client.ask<req_rank_list, res_rank_list>(rankId, uint8_t(parts.back().pageMarker + 1)));
    return parts;
}

std::vector<RankPlayerInfo> rowsOf(const std::vector<res_rank_list>& parts)
{
    std::vector<RankPlayerInfo> rows;
    for (const res_rank_list& part : parts)
        rows.insert(rows.end(), part.rows.begin(), part.rows.end());
    return rows;
}

} // namespace

TEST_F(Ranks, TheAskerComesFirstThenThePlacesInOrderInPartsThatFitAFrame)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    // Puts bob above every regular, which makes the first place known.
    grant(bob, {kItemScore, 900'000'000});

    const std::vector<res_rank_list> parts = allParts(ann, 1);
    ASSERT_THAT(parts, SizeIs(Gt(1u)));
    EXPECT_EQ(parts.back().pageMarker, 0);
    for (const res_rank_list& part : parts) {
        EXPECT_EQ(part.result, 0);
        EXPECT_LE(part.rows.size(), server::tables::kRankRowsPerPart);
    }
    const std::vector<RankPlayerInfo> rows = rowsOf(parts);
    size_t regulars = 0;
    mServer.withHall([&](server::Hall& hall) { regulars = hall.regulars().accounts().size(); });
    // Ann and bob join the regulars, the places are cut off at the limit, and the asker's row at
    // the front adds one more.
    ASSERT_EQ(rows.size(), std::min(regulars + 2, server::tables::kRankedPlaces) + 1);
    EXPECT_EQ(rows[0].card.playerId, ann.id);
    EXPECT_EQ(rows[1].card.playerId, bob.id);
    // The asker's row is left out, as it stands outside the order. Equal values may follow each
    // other.
    EXPECT_TRUE(std::is_sorted(rows.begin() + 1, rows.end(),
                               [](const RankPlayerInfo& a, const RankPlayerInfo& b) { return a.value > b.value; }));

    const auto ranked = std::ranges::find(rows.begin() + 1, rows.end(), ann.id,
                                          [](const RankPlayerInfo& row) { return row.card.playerId; });
    ASSERT_NE(ranked, rows.end());
    // Because of the extra row at the front, an index in rows is already a place counted from 1.
    EXPECT_EQ(parts[0].ownPosition, uint32_t(ranked - rows.begin()));
    EXPECT_EQ(rows[0].value, ranked->value);
}

TEST_F(Ranks, EachRankingOrdersByItsOwnMeasureAndAnUnknownOneIsRefused)
{
    TestClient& ann = tourist("ann");
    // Past the regulars' highest level.
    int64_t toLevel61 = 0;
    // Adds up the steps from level 1 to 60, which together bring a new player to level 61.
    for (int level = 1; level < 61; ++level)
        toLevel61 += getExpNeedForLevel(level);
    grant(ann, {kItemExp, toLevel61});
    const auto parts = allParts(ann, 2);
    const auto rows = rowsOf(parts);
    ASSERT_THAT(rows, SizeIs(Gt(2u)));
    // Ann leads this ranking, so her own row and the first place show the same value.
    EXPECT_EQ(rows[0].value, rows[1].value);
    EXPECT_EQ(rows[1].card.playerId, ann.id);
    EXPECT_EQ(parts[0].ownPosition, 1u);

    for (const uint8_t rankId : {uint8_t(0), uint8_t(9)})
        EXPECT_EQ((ann.ask<req_rank_list, res_rank_list>(rankId, uint8_t(1)).result), server::kRefused) << rankId;
    EXPECT_EQ((ann.ask<req_rank_list, res_rank_list>(uint8_t(1), uint8_t(0)).result), server::kRefused);
}

TEST_F(Ranks, ARegularOpensAsAProfileAndStaysTheSameAfterARestart)
{
    TestClient& ann = tourist("ann");
    // Ann has been granted nothing here, so the first place is expected to be a regular's. The
    // call to at throws if the ranking has no such row.
    const RankPlayerInfo first = rowsOf(allParts(ann, 1)).at(1);
    const auto card = ann.ask<req_get_player_detail_info, res_get_player_detail_info>(first.card.playerId);
    EXPECT_EQ(card.result, 0);
    EXPECT_EQ(card.player.card.nickname.str(), first.card.nickname.str());
    // Its achievements show its standing: the level, as far as the climber's last target.
    const auto achieved = ann.ask<req_get_achievement_info, res_get_achievement_info>(first.card.playerId);
    ASSERT_THAT(achieved.achievements, Not(IsEmpty()));
    EXPECT_EQ(achieved.achievements[0].groupId, 0);
    // A regular of level 30 shows 30, and one of level 61 shows 50.
    EXPECT_EQ(achieved.achievements[0].progress, std::min<uint32_t>(card.player.level, 50));

    restart();
    TestClient& again = tourist("ann");
    const RankPlayerInfo after = rowsOf(allParts(again, 1)).at(1);
    EXPECT_EQ(after.card.playerId, first.card.playerId);
    EXPECT_EQ(after.value, first.value);
}
