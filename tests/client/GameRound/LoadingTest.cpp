/*
 * Drives the car game's loading screen with player lists that arrive in parts from a fake server.
 * The fixture puts the screen into the scene and takes the list request sent by its first frame.
 * From then on the tests push frames, let time pass, and read the wait layer, the progress bar,
 * the label and the model's users. One test follows a list to its last part, the other a frame
 * that is cut short.
 */
#include "Data/PlayerCache.h"
#include "GameCars/GCLoading.h"
#include "Protocol/CarMessages.h"
#include "WaitLayer.h"
#include "client/GameRound/CarRoomFixture.h"
#include "shared/android/JavaCallbacks.h"

using namespace engine;
using namespace testing;

namespace {

class LoadingTest : public CarRoomFixture {
protected:
    LoadingTest()
    {
        scene().replaceGame(loading);
        mScreen.step();
        mServer.take<req_benz_bmw_player_list>();
    }

    void sendPart(bool last, std::vector<std::pair<uint32_t, std::string>> players)
    {
        res_benz_bmw_player_list part;
        part.last = last;
        for (const auto& [uid, name] : players) {
            PlayerSimpleInfo& record = part.players.emplace_back();
            record.playerId = uid;
            record.nickname = name;
        }
        mServer.push(part);
        wait(0.25f);
    }

    float barWidth() const { return loading->progressBar()->size().width; }
    static bool isWaiting() { return scene().waitLayer()->isVisible(); }

    // Made before the constructor's body runs, because the body hands it to the scene.
    GCLoading* loading = new GCLoading;
};

TEST_F(LoadingTest, AListInPartsEndsTheStepWithItsLastPart)
{
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(barWidth(), 0);
    // Uid 12 comes again in the next part with a new nickname, so the three users counted below
    // are 11, 12 and the player, and the later name stands.
    sendPart(false, {{11, "Ann"}, {kSelfUid, "Self"}, {12, "Ben"}});
    sendPart(false, {{12, "Benny"}});
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(loading->playersLabel()->text(), "");

    sendPart(true, {});
    EXPECT_FALSE(isWaiting());
    EXPECT_GT(barWidth(), 700);
    EXPECT_EQ(loading->stepsDone(), 1);
    EXPECT_THAT(mModel.users, SizeIs(3));
    EXPECT_THAT(mHub.players().getPlayer(12)->getName(), EndsWith("Benny"));
    EXPECT_EQ(loading->playersLabel()->text(), "3 players online") << "the player among them";
}

TEST_F(LoadingTest, AListThatDoesNotReadKeepsTheWaitAndSaysSo)
{
    FakeServer::Frame frame = FakeServer::frameOf(*std::make_unique<res_benz_bmw_player_list>());
    // The cut comes before the first byte is rewritten, since that byte must hold the new size.
    // The frame then agrees with its own length, and it is the message inside that ends a byte too
    // soon.
    frame.resize(frame.size() - 1);
    frame[0] = uint8_t(frame.size());
    mServer.pushFrame(frame);
    wait(0.25f);
    // The decoder's own alert comes first.
    Zorv::Callbacks::OnAlertCallBack(-1);
    wait(0.1f);
    EXPECT_THAT(mJava.alerts(), ElementsAre(ElementsAre("Error", "Msg Error:1053"), ElementsAre("Error", "Error Msg")));
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(loading->stepsDone(), 0);

    // The list is heard no more: a good last part does not end the step.
    sendPart(true, {{11, "Ann"}});
    EXPECT_EQ(loading->stepsDone(), 0);
    EXPECT_THAT(mModel.users, IsEmpty());
}

} // namespace
