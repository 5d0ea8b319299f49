/// Moves score between the player's hand and the bank: shows both balances and the amount typed, and deposits or
/// withdraws it. The server's answer is stored in the own record even when the dialog has closed by then.
#pragma once

#include "Menu/MenuFramed.h"

#include <optional>

struct res_bank_operate;

class MenuBank : public MenuLitBase {
public:
    MenuBank();

    /// Writes the coins held, the bank balance, and the amount or an invitation to type one.
    void updateScore();

    /// The checks before a request: the text-table key of the refusal, or null when the amount may go.
    static const char* refusalOfDeposit(int64_t amount, int64_t held);
    static const char* refusalOfWithdrawal(int64_t amount, int64_t banked);

private:
    void buildButtons();
    void buildRows();
    void askAmount();
    void deposit();
    void withdraw();
    void send(uint8_t operation);
    static void take(const res_bank_operate& reply);

    engine::Label* mHeld = nullptr;
    engine::Label* mBanked = nullptr;
    engine::Label* mAmount = nullptr;
    /// Empty until the player has typed a number.
    std::optional<int64_t> mTyped;
};
