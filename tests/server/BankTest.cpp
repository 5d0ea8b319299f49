/*
 * Moves score between a player's purse and bank and checks both balances after each step, after a
 * restart and through another player's eyes. The replies carry the two balances even when the
 * request is refused, so a refusal can be shown to have changed nothing.
 */
#include "ServerTest.h"

#include "Protocol/PlayerMessages.h"

using Bank = ServerTest;

namespace {

constexpr auto kIn = req_bank_operate::kDeposit;
constexpr auto kOut = req_bank_operate::kWithdraw;

res_bank_operate operate(TestClient& client, uint8_t operation, int64_t amount)
{
    return client.ask<req_bank_operate, res_bank_operate>(operation, amount);
}

} // namespace

TEST_F(Bank, MovesScoreBothWaysAndKeepsBothBalancesOverARestart)
{
    TestClient& client = tourist();
    const res_bank_operate in = operate(client, kIn, 60'000);
    EXPECT_EQ(in.result, kResultOk);
    EXPECT_EQ(in.bankDeposit, 60'000);
    EXPECT_EQ(in.score, kStartingScore - 60'000);
    EXPECT_EQ(client.take<ntf_player_score_changed>().score, kStartingScore - 60'000);

    // Withdrawing 15,000 of the 60,000 leaves 45,000 in the bank, and the score is short of the
    // start by that same amount.
    const res_bank_operate out = operate(client, kOut, 15'000);
    EXPECT_EQ(out.result, kResultOk);
    EXPECT_EQ(out.bankDeposit, 45'000);
    EXPECT_EQ(out.score, kStartingScore - 45'000);

    restart();
    TestClient& again = tourist();
    const PlayerDetailInfo detail = again.detail();
    EXPECT_EQ(detail.bankDeposit, 45'000);
    EXPECT_EQ(detail.card.score, kStartingScore - 45'000);
}

TEST_F(Bank, RefusesWhatTheScreenRefusesAndChangesNothing)
{
    TestClient& client = tourist();
    operate(client, kIn, 20'000);
    // Every row starts from 20,000 in the bank and kStartingScore - 20,000 in hand, which is why
    // depositing the whole kStartingScore is not covered and withdrawing 20,001 is one too many.
    // In the last row only the operation is wrong, as the withdrawal of 20,000 after the loop
    // shows.
    const struct {
        uint8_t operation;
        int64_t amount;
        uint8_t result;
    } cases[] = {
        {kIn, req_bank_operate::kMinDeposit - 1, server::kRefused},
        {kIn, kStartingScore, res_bank_operate::kNotEnoughScore},
        {kIn, -50'000, server::kRefused},
        {kIn, INT64_MIN, server::kRefused},
        {kOut, 0, server::kRefused},
        {kOut, -1, server::kRefused},
        {kOut, INT64_MIN, server::kRefused},
        {kOut, 20'001, res_bank_operate::kNotEnoughScore},
        {kOut, INT64_MAX, res_bank_operate::kNotEnoughScore},
        {3, 20'000, server::kRefused},
    };
    for (const auto& c : cases) {
        const res_bank_operate reply = operate(client, c.operation, c.amount);
        EXPECT_EQ(reply.result, c.result) << int(c.operation) << " " << c.amount;
        EXPECT_EQ(reply.bankDeposit, 20'000);
        EXPECT_EQ(reply.score, kStartingScore - 20'000);
    }
    EXPECT_EQ(operate(client, kOut, 20'000).bankDeposit, 0);
}

TEST_F(Bank, NobodyElseSeesTheBalance)
{
    TestClient& owner = tourist("owner");
    operate(owner, kIn, 30'000);
    TestClient& other = tourist("other");
    const auto reply = other.ask<req_get_player_detail_info, res_get_player_detail_info>(owner.id);
    // The id shows that the reply is about the owner and not the asker, so the 0 below hides a
    // real 30,000.
    EXPECT_EQ(reply.player.card.playerId, owner.id);
    EXPECT_EQ(reply.player.bankDeposit, 0);
}
