/*
 * Checks how the rank dialog collects a list in parts. It asks for page 1, stores what comes and
 * asks for the next page while the marker is not 0; an error, an unreadable frame or closing the
 * dialog ends this, and later parts are dropped. The lists live in the hub and outlast the dialog,
 * so a case can look at them after it is closed.
 */
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/RankMng.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuRank.h"
#include "Menu/RankListItem.h"
#include "Protocol/LobbyMessages.h"
#include "WaitLayer.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr uint8_t kRichest = 1;
constexpr uint8_t kHighest = 2;

class Ranks : public SceneFixture {
protected:
    // Two groups with one list each, whose ids match the constants above; group index 1 is the
    // list with id 2.
    Ranks()
    {
        RemoteConfig::Get()->read(R"({"f_rank2": [
            {"name": "Wealth", "list": [{"id": 1, "name": "Richest", "vname": "Coins"}]},
            {"name": "Fame", "list": [{"id": 2, "name": "Highest", "vname": "Level"}]}]})");
    }

    /// A part with `rows` players, the first of the first part being the player's own.
    void answer(uint8_t result, uint8_t marker, int rows)
    {
        res_rank_list part;
        part.result = result;
        // A marker other than 0 announces more parts, 0 marks the last.
        part.pageMarker = marker;
        part.ownPosition = 7;
        for (int row = 0; row < rows; ++row) {
            RankPlayerInfo entry;
            entry.card.playerId = uint32_t(1000 + row);
            entry.value = 5000 - row;
            part.rows.push_back(entry);
        }
        mServer.push(part);
        wait(0.25f);
    }

    bool waiting() const { return scene().waitLayer()->isVisible(); }

    FakeServer mServer;
};

} // namespace

TEST_F(Ranks, PartsAreAskedForUntilTheLastAndTheOwnRowStandsApart)
{
    GameScene::ShowMenu(new MenuRank);
    wait(0.25f);
    EXPECT_EQ(mServer.take<req_rank_list>().page, 1);
    EXPECT_TRUE(waiting());
    answer(0, 1, 3);
    const req_rank_list second = mServer.take<req_rank_list>();
    EXPECT_EQ(second.rankId, kRichest);
    EXPECT_EQ(second.page, 2);
    answer(0, 0, 2);
    EXPECT_FALSE(waiting());
    // The parts bring 3 + 2 = 5 rows; one is shown apart, which leaves 4.
    EXPECT_THAT(shown<OthersRankItem>(), SizeIs(4));
    EXPECT_THAT(shown<MyRankItem>(), SizeIs(1));
    EXPECT_EQ(mHub.ranks().getRankList(kRichest, false)->ownPosition, 7u);

    // Shown again within the minute, the kept list asks for nothing.
    scene().menuLayer()->removeAllChildren();
    GameScene::ShowMenu(new MenuRank);
    wait(0.25f);
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_rank_list::kId)));
    EXPECT_THAT(shown<OthersRankItem>(), SizeIs(4));
}

TEST_F(Ranks, AnErrorEndsTheWaitAndNoLaterPartIsTaken)
{
    auto* ranks = new MenuRank;
    GameScene::ShowMenu(ranks);
    wait(0.25f);
    mServer.take<req_rank_list>();
    // Switches the group while the first list is still unanswered, so the error below must count
    // for the second one.
    ranks->selectGruop(1);
    wait(0.25f);
    EXPECT_EQ(mServer.take<req_rank_list>().rankId, kHighest);

    answer(3, 0, 0);
    EXPECT_FALSE(waiting());
    EXPECT_THAT(shown<MenuAlert>(), SizeIs(1));
    EXPECT_TRUE(showsText(TextMng::getFmt("ErrorGetRank_D", 3)));
    EXPECT_TRUE(showsText(TextMng::get("RankNoData")));

    // A good part after the error is neither stored nor followed by another request.
    answer(0, 0, 3);
    EXPECT_THAT(mHub.ranks().getRankList(kHighest, false)->items, IsEmpty());
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_rank_list::kId)));
}

TEST_F(Ranks, AFrameThatDoesNotParseEndsTheWaitAndAClosedDialogTakesNoMore)
{
    GameScene::ShowMenu(new MenuRank);
    wait(0.25f);
    mServer.take<req_rank_list>();
    // A header alone: the length 4 and the message id, both low byte first, with no body to read.
    mServer.pushFrame({4, 0, uint8_t(res_rank_list::kId & 0xFF), uint8_t(res_rank_list::kId >> 8)});
    wait(0.25f);
    EXPECT_FALSE(waiting());

    scene().menuLayer()->removeAllChildren();
    // Makes sure the list exists, so the lookup at the end has one to examine.
    mHub.ranks().getRankList(kHighest, true);
    auto* ranks = new MenuRank;
    GameScene::ShowMenu(ranks);
    ranks->selectGruop(1);
    wait(0.25f);
    mServer.forgetRequests();
    scene().menuLayer()->removeAllChildren();
    wait(0.1f);
    // The request was sent before the dialog closed; its late answer must leave the list empty.
    answer(0, 0, 3);
    EXPECT_THAT(mHub.ranks().getRankList(kHighest, false)->items, IsEmpty());
}
