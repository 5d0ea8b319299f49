/*
 * Tests the rewards that a player collects over time: sign-in days, crates, level gifts, welfare
 * and relief gifts, sharing, rating and codes. Time moves only when a test advances the clock, and
 * relaunch() puts a server restart between claiming and claiming again, to show that the claim was
 * stored. Helpers ask through mClient, so a test that logs in anew has to point it at the new
 * client. Where a reward is paid, the score is compared with the amounts in the server's own
 * tables or in the offer.
 */
#include "ServerTest.h"

#include "Protocol/GiftMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/handlers/Handlers.h"

#include <rapidjson/document.h>

using namespace testing;

namespace {

constexpr int kDay = 24 * 60 * 60;

class Daily : public ServerTest {
protected:
    /// The day to claim, whether it is claimed, and the count of days.
    std::tuple<int, int, size_t> calendar()
    {
        // The day counts from 0 and names the next one to claim, so a new player reads 0, 0 and
        // the cycle's length.
        const auto reply = mClient->ask<req_sign_in_info, res_sign_in_info>();
        return {reply.today, reply.signedToday, reply.days.size()};
    }
    res_sign_in signIn() { return mClient->ask<req_sign_in, res_sign_in>(); }
    /// The current crate and its seconds left.
    std::pair<int, uint32_t> crates()
    {
        const auto reply = mClient->ask<req_crate_info, res_crate_info>();
        EXPECT_EQ(reply.crates.size(), server::tables::crates().size());
        return {reply.currentCrate, reply.secondsLeft};
    }
    /// The result, then the crate that waits and its seconds.
    std::tuple<int, int, uint32_t> openCrate()
    {
        const auto reply = mClient->ask<req_open_crate, res_open_crate>();
        return {reply.result, reply.currentCrate, reply.secondsLeft};
    }
    // The tests below tell the refusals apart: 1 when no gift exists for that level, 2 when the
    // player has not reached it, 3 when it was already taken.
    uint8_t takeGift(uint16_t level)
    {
        return mClient->ask<req_get_level_up_gifts, res_get_level_up_gifts>(level).result;
    }

    void offerGift(uint16_t giftId)
    {
        // The player has to be online, because the result of the lookup is dereferenced at once.
        mServer.withHall([&](server::Hall& hall) { server::offerWelfareGift(*hall.findOnline(mClient->id), giftId); });
    }

    // The client is replaced together with the server, so later requests go over a fresh
    // connection to the same player. References taken from the old client should not be used after
    // this.
    void relaunch()
    {
        restart();
        mClient = &tourist();
    }

    /// The server's clock goes on by a day without its ticks: nothing that these requests do waits for one.
    void nextDay() { mClock.advanceSeconds(kDay); }

    // A pointer, as several tests move it to another client. The base fixture is built before its
    // members, so the server is already there for this first login.
    TestClient* mClient = &tourist();
};

/// A day's card shows the level that doubles it only when there is one, and a level of 0 would double it for all. The
/// month's grid shows each day's first reward as a score.
TEST(SignInDays, EachNamesAVipLevelThatDoublesIt)
{
    for (const auto cycle : {server::SignInCycle::Week, server::SignInCycle::Month}) {
        for (const SignInClientInfo& day : server::tables::signInDays(cycle))
            EXPECT_GT(day.doubleVipLevel, 0);
    }
    for (const SignInClientInfo& day : server::tables::signInDays(server::SignInCycle::Month))
        EXPECT_EQ(day.rewards[0].itemId, kItemScore);
}

TEST_F(Daily, TheGatesConfigurationThatAStartUpFileNamesSetsTheCycle)
{
    // Fetches the configuration from the gate as a client would at start-up and picks out the
    // version that it hands on to the login. The returned string is a copy, so it outlives the
    // document.
    const auto versionServed = [this](const std::string& config) {
        rapidjson::Document document;
        const std::string text =
            mServer.gate()
                .get("/hrz/game/gplay1/" + config + ".json", "127.0.0.1:2004", server::Edition::Overseas)
                .body;
        document.Parse(text.c_str());
        return std::string(document["k_server_version"].GetString());
    };
    const struct {
        std::string config;
        size_t days;
    } cases[] = {{"hall", 7}, {server::tables::kMonthOfSignInConfig, 30}};
    for (const auto& c : cases) {
        TestClient& client = connect();
        // The inner parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        ASSERT_EQ((client.ask<req_verify_version, res_verify_version>(versionServed(c.config)).result), kResultOk);
        // A device of its own for each configuration makes a new player, so both cycles start at
        // day 0.
        ASSERT_EQ((client.ask<req_tourist_login, res_role_login>("device of " + c.config).result), kResultOk);
        mClient = &client;
        EXPECT_EQ(calendar(), std::tuple(0, 0, c.days)) << c.config;
        // The day after the cycle's last is its first again.
        for (size_t day = 1; day <= c.days; ++day) {
            // The reply names the next day, wrapped at the end of the cycle: in a week the sixth
            // claim gives 6 and the seventh 7 % 7 = 0.
            EXPECT_EQ(signIn().today, day % c.days) << c.config;
            nextDay();
        }
    }
}

TEST_F(Daily, ASignInClaimsOnceADayAndTheDayAdvancesAlsoAcrossARestart)
{
    const auto& days = server::tables::signInDays(server::SignInCycle::Week);
    EXPECT_EQ(calendar(), std::tuple(0, 0, days.size()));
    const auto claimed = signIn();
    EXPECT_EQ(std::tie(claimed.result, claimed.today), std::tuple(kResultOk, 1));
    // A new player is VIP 0, below every day's doubling level: the day pays what its card shows.
    EXPECT_EQ(mClient->score(), kStartingScore + days[0].rewards[0].count);
    EXPECT_EQ(signIn().result, res_sign_in::kAlreadySigned);

    relaunch();
    // Day 1 is now next, but the second figure says that today's claim is already used up.
    EXPECT_EQ(calendar(), std::tuple(1, 1, days.size()));
    EXPECT_EQ(signIn().result, res_sign_in::kAlreadySigned);

    nextDay();
    EXPECT_EQ(calendar(), std::tuple(1, 0, days.size()));
    // Day 1 is doubled from VIP 1 on, and a new player is VIP 0.
    const int64_t before = mClient->score();
    EXPECT_EQ(signIn().today, 2);
    EXPECT_EQ(mClient->score(), before + days[1].rewards[0].count);

    // A clock that has gone back a day opens nothing again.
    mClock.advanceSeconds(-kDay);
    EXPECT_EQ(signIn().result, res_sign_in::kAlreadySigned);
}

TEST_F(Daily, EachCrateWaitsItsOwnTimeAndOpensOnce)
{
    const auto& chain = server::tables::crates();
    ASSERT_EQ(chain.size(), 5u);
    for (const CrateClientInfo& crate : chain)
        EXPECT_LT(crate.waitSeconds, 3600u);
    // Crates are numbered from 1 while the table counts from 0, so crate 1 waits
    // chain[0].waitSeconds.
    EXPECT_EQ(crates(), std::pair(1, chain[0].waitSeconds));

    mClock.advanceSeconds(chain[0].waitSeconds - 1);
    // One second short, the request is refused, the same crate stays current and the reply tells
    // the second that is left.
    EXPECT_EQ(openCrate(), std::tuple(int(res_open_crate::kNotYet), 1, 1u));
    mClock.advanceSeconds(1);
    // Opening a crate starts the next one's wait in full.
    EXPECT_EQ(openCrate(), std::tuple(int(kResultOk), 2, chain[1].waitSeconds));
    EXPECT_EQ(mClient->score(), kStartingScore + chain[0].rewards[0].count);
    EXPECT_EQ(std::get<0>(openCrate()), res_open_crate::kNotYet);

    mClock.advanceSeconds(10);
    relaunch();
    // The 10 seconds before the restart still count towards the wait.
    EXPECT_EQ(crates(), std::pair(2, chain[1].waitSeconds - 10));
    // After a clock that went back, the crate still waits no longer than its own time.
    mClock.advanceSeconds(-1000);
    EXPECT_EQ(crates(), std::pair(2, chain[1].waitSeconds));

    for (size_t crate = 1; crate < chain.size(); ++crate) {
        // Advancing by exactly the crate's own wait has to be enough, also for the first one here,
        // which follows the clock's step back.
        mClock.advanceSeconds(chain[crate].waitSeconds);
        EXPECT_EQ(std::get<0>(openCrate()), kResultOk) << crate;
    }
    // With all five open, the current crate is 6, one past the last, with nothing left to wait
    // for.
    EXPECT_EQ(openCrate(), std::tuple(int(server::kRefused), 6, 0u));

    nextDay();
    EXPECT_EQ(crates(), std::pair(1, chain[0].waitSeconds));
}

TEST_F(Daily, ALevelGiftIsGivenOnceAtItsLevel)
{
    const auto taken = [this] {
        std::vector<int> levels;
        for (const LevelUpClientInfo& gift : mClient->ask<req_level_up_info, res_level_up_info>().gifts)
            if (gift.taken)
                levels.push_back(gift.level);
        return levels;
    };
    EXPECT_THAT(taken(), IsEmpty());
    // The gift for level 0 is open to a new player straight away.
    EXPECT_EQ(takeGift(0), kResultOk);
    EXPECT_EQ(takeGift(0), 3);
    EXPECT_EQ(takeGift(5), 2);
    EXPECT_EQ(takeGift(4), 1);

    grant(*mClient, {kItemExp, 100'000});
    // Read after the experience was granted, so that only the gift itself can make the difference
    // below.
    const int64_t before = mClient->score();
    EXPECT_EQ(takeGift(5), kResultOk);
    // The second entry of the table is the gift for level 5, the first being the one for level 0.
    EXPECT_EQ(mClient->score(), before + server::tables::levelGifts()[1].rewards[0].count);

    relaunch();
    EXPECT_THAT(taken(), ElementsAre(0, 5));
    EXPECT_EQ(takeGift(5), 3);
}

TEST_F(Daily, AWelfareGiftIsCollectedOnlyWhenOfferedAndOnlyOnce)
{
    const auto collect = [this](uint16_t giftId) { return mClient->ask<req_gift_get, res_gift_get>(giftId).result; };
    // Result 1 means that the gift was not offered, and 3 further down that it was already
    // collected.
    EXPECT_EQ(collect(1), 1);
    offerGift(1);
    const auto offer = mClient->take<res_gift_list>();
    EXPECT_EQ(std::tie(offer.giftId, offer.claimable), std::tuple(1, 1));
    EXPECT_EQ(offer.title, "Welcome Gift");
    EXPECT_EQ(collect(1), kResultOk);
    EXPECT_EQ(mClient->score(), kStartingScore + offer.contents[0].count);

    relaunch();
    EXPECT_EQ(collect(1), 3);
    offerGift(1);
    // Offering it again still sends the notice, but marked as not claimable, and the score stays
    // as it was.
    EXPECT_EQ(mClient->take<res_gift_list>().claimable, 0);
    EXPECT_EQ(mClient->score(), kStartingScore + offer.contents[0].count);
}

TEST_F(Daily, APlayerWhoComesToTheLobbyLowOnCoinsIsOfferedReliefOnceADay)
{
    using server::tables::kReliefGiftId;
    // Asking for the game list counts as coming to the lobby. Taking all the gift notices right
    // after it shows both whether an offer came and that it came only once.
    const auto reliefs = [this] {
        mClient->ask<req_game_list, res_game_list>();
        return mClient->takeAll<res_gift_list>();
    };
    // Grants the difference, which may be negative: to go from 5,000 to 0 it grants -5,000.
    const auto setScore = [this](int64_t score) { grant(*mClient, {kItemScore, score - mClient->score()}); };
    EXPECT_THAT(reliefs(), IsEmpty()) << "a new player has plenty";

    // One coin below the limit is the highest score that still earns an offer.
    setScore(server::tables::kReliefBelow - 1);
    const auto offered = reliefs();
    ASSERT_THAT(offered, SizeIs(1));
    EXPECT_EQ(std::tie(offered[0].giftId, offered[0].claimable), std::tuple(kReliefGiftId, 1));
    EXPECT_EQ((mClient->ask<req_gift_get, res_gift_get>(kReliefGiftId).result), kResultOk);
    EXPECT_EQ(mClient->score(), server::tables::kReliefBelow - 1 + offered[0].contents[0].count);

    // Spent again the same day, and back from a game: nothing more until the next day.
    setScore(0);
    EXPECT_THAT(reliefs(), IsEmpty());
    // Coming back from a game is the other way into the lobby, and it must not bring a second
    // offer on the same day.
    mClient->ask<req_leave_game, res_leave_game>();
    EXPECT_THAT(mClient->takeAll<res_gift_list>(), IsEmpty());
    EXPECT_EQ((mClient->ask<req_gift_get, res_gift_get>(kReliefGiftId).result), 3);
    nextDay();
    mClient->ask<req_leave_game, res_leave_game>();
    EXPECT_THAT(mClient->takeAll<res_gift_list>(), ElementsAre(Field(&res_gift_list::claimable, 1)));

    // Coins in the bank count too.
    TestClient& saver = tourist("saver");
    // The saver puts every coin into the bank, so the score in hand is 0 and only the deposit can
    // hold the offer back.
    grant(saver, {kItemScore, 2 * req_bank_operate::kMinDeposit - saver.score()});
    saver.ask<req_bank_operate, res_bank_operate>(req_bank_operate::kDeposit, 2 * req_bank_operate::kMinDeposit);
    saver.ask<req_game_list, res_game_list>();
    EXPECT_THAT(saver.takeAll<res_gift_list>(), IsEmpty());
}

TEST_F(Daily, SharingPaysOnceADayAndRatingAndEachCodeOnce)
{
    const auto shared = mClient->ask<req_share_reward, res_share_reward>();
    EXPECT_EQ(std::tie(shared.result, shared.score), std::tuple(kResultOk, 2000u));
    EXPECT_EQ((mClient->ask<req_share_reward, res_share_reward>().result), res_share_reward::kQuietRefusal);
    // A new day opens sharing again, whereas rating below pays a single time.
    nextDay();
    EXPECT_EQ((mClient->ask<req_share_reward, res_share_reward>().result), kResultOk);

    EXPECT_EQ((mClient->ask<req_get_common_info, res_get_common_info>().commentReward), 5000u);
    EXPECT_EQ((mClient->ask<req_comment_reward, res_comment_reward>().result), kResultOk);
    EXPECT_EQ((mClient->ask<req_comment_reward, res_comment_reward>().result), server::kRefused);
    // The amount shown doubles as a flag: it drops to 0 once the rating has been paid.
    EXPECT_EQ((mClient->ask<req_get_common_info, res_get_common_info>().commentReward), 0u);

    const auto redeem = [this](const std::string& code) { return mClient->ask<req_cdkey, res_cdkey>(code); };
    const auto redeemed = redeem("WELCOME1");
    EXPECT_EQ(std::tie(redeemed.result, redeemed.score, redeemed.exp), std::tuple(kResultOk, 10'000u, 0u));
    EXPECT_EQ(redeem("WELCOME1").result, res_cdkey::kUsed);
    // This code is as long as the valid one, so it gets past the check of the length and is
    // refused as unknown. The empty one fails on its length.
    EXPECT_EQ(redeem("NOSUCHKY").result, res_cdkey::kUnknownCode);
    EXPECT_EQ(redeem("").result, res_cdkey::kWrongLength);
}

} // namespace
