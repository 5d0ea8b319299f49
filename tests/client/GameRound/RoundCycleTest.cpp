// The round's cycle as the kit plays it for any wheel, by the game's table: the car game's, and one that syncs every
// five seconds, closes on its own clock and sends two coin streams at least, as nine lights does.

#include "GameCars/GCBetLayer.h"
#include "GameCars/GCUserList.h"
#include "GameRound/WheelMainLayer.h"
#include "Part/CoinFly.h"
#include "Protocol/CarMessages.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace testing;

namespace {

/// A wheel with no wheel: the car game's panel and list, and a show that is only noted.
class CycleLayer : public WheelMainLayer {
public:
    CycleLayer(const Cycle& cycle, std::vector<std::string>& events)
        : WheelMainLayer(*GCDataMng::Get(), CRoomBase::kNoMaxScore, cycle), mEvents(events)
    {
        mPanel = addChild(new GCBetLayer({}));
        mUserList = mPanel->addChild(new GCUserList);
    }

private:
    void mainStateOfBet() override
    {
        if (openBetting())
            mEvents.push_back("betting");
    }
    void runResult() override { mEvents.push_back("show"); }

    std::vector<std::string>& mEvents;
};

class RoundCycleTest : public CarRoomFixture {
protected:
    void enter(const WheelMainLayer::Cycle& cycle)
    {
        scene().replaceGame(new CycleLayer(cycle, mEvents), engine::Projection::Perspective);
        wait(0.2f);
    }

    /// The bets sent so far, as "bets" or "final".
    std::vector<std::string> sent()
    {
        std::vector<std::string> syncs;
        while (std::ranges::count(mServer.requestIds(), req_benz_bmw_bets::kId) > 0)
            syncs.push_back(mServer.take<req_benz_bmw_bets>().isFinal ? "final" : "bets");
        return syncs;
    }

    size_t rowStreams() const
    {
        auto* layer = scene().gameLayer();
        const auto showers = shown<CoinShower>(layer);
        const auto row = std::ranges::find(showers, layer, &engine::Node::parent);
        return row == showers.end() ? 0 : shown<CoinFlyMulti>(*row).size();
    }

    static void sendBets(bool final) { ClientHelper::DoSyncCarsBet(final); }

    const WheelMainLayer::Cycle mOnChange{.sendBets = sendBets, .showDelay = 2};
    const WheelMainLayer::Cycle mEveryFive{
        .sendBets = sendBets, .syncEverySeconds = 5, .closesOnTheClock = true, .fewestCoinStreams = 2, .showDelay = 2};
};

TEST_F(RoundCycleTest, BetsGoInTheSecondAfterTheyChangedAndOnceMoreFinal)
{
    enter(mOnChange);
    EXPECT_THAT(mEvents, ElementsAre("betting"));
    EXPECT_THAT(sent(), ElementsAre("bets")) << "as betting opens";
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("bets")) << "the panel's opening changed the score shown";
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
    GameScene::notify(&GameLayerBase::onSelfScoreChange);
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("bets"));

    // Its own clock has run out, but betting closes only with the status.
    wait(kBettingSeconds);
    EXPECT_THAT(sent(), IsEmpty());
    closeBetting();
    wait(1);
    EXPECT_THAT(sent(), ElementsAre("final"));
}

TEST_F(RoundCycleTest, ATableMaySyncEveryFiveSecondsAndCloseOnTheClock)
{
    enter(mEveryFive);
    GameScene::notify(&GameLayerBase::onSelfScoreChange);
    wait(kBettingSeconds - 0.5f);
    // Opening, then 15, 10 and 5 seconds before the end; a change alone sends nothing.
    EXPECT_THAT(sent(), ElementsAre("bets", "bets", "bets", "bets"));
    wait(1);
    EXPECT_EQ(mModel.state, BetBook::kBetting);
    EXPECT_THAT(sent(), ElementsAre("final"));
}

TEST_F(RoundCycleTest, CoinStreamsOntoTheRowAreTheTablesFewestInASmallRoom)
{
    addPlayer(11, "Ann");
    for (const auto* cycle : {&mOnChange, &mEveryFive}) {
        mModel.beginBet(0, kBettingSeconds);
        enter(*cycle);
        wait(1);
        EXPECT_EQ(rowStreams(), size_t(cycle->fewestCoinStreams));
    }
}

TEST_F(RoundCycleTest, OnlyConfirmedBetsGetTheShowAndThePanelPaysWhenItEnds)
{
    enter(mOnChange);
    closeBetting();
    wait(1.1f);
    showResult({CarPlaying::kSingle, {5}, 0});
    wait(3);
    EXPECT_THAT(mEvents, ElementsAre("betting")) << "no confirmed bets, no show";

    mModel.beginBet(0, kBettingSeconds);
    wait(1.1f);
    closeBetting();
    wait(1.1f);
    mModel.confirmBets();
    showResult({CarPlaying::kSingle, {5}, 0});
    // The show waits two seconds into the result phase, which the next tick enters.
    wait(1.9f);
    EXPECT_THAT(mEvents, ElementsAre("betting", "betting"));
    wait(1.2f);
    EXPECT_THAT(mEvents, ElementsAre("betting", "betting", "show"));
}

} // namespace
