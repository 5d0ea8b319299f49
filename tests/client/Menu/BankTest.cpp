#include "Menu/MenuBank.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string of(const char* refusal)
{
    return refusal ? refusal : "sent";
}

} // namespace

TEST(MenuBank, ChecksTheAmountAgainstTheMinimumAndBothBalances)
{
    constexpr int64_t kBalance = 50'000;
    const struct {
        int64_t amount;
        const char* deposit;
        const char* withdrawal;
    } cases[] = {
        {0, "BankMin10000", "BankError0"},
        {1, "BankMin10000", "sent"},
        {9'999, "BankMin10000", "sent"},
        {10'000, "sent", "sent"},
        {kBalance, "sent", "sent"},
        {kBalance + 1, "BankTooLarge", "BankTooLarge"},
        {INT64_MAX, "BankTooLarge", "BankTooLarge"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(of(MenuBank::refusalOfDeposit(c.amount, kBalance)), c.deposit) << c.amount;
        EXPECT_EQ(of(MenuBank::refusalOfWithdrawal(c.amount, kBalance)), c.withdrawal) << c.amount;
    }
}
