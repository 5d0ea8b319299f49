/// The report of a recharge problem. A payment without score is reported to the server, a few times a day at most;
/// the other problems lead to the help page.
#pragma once

#include "Menu/MenuFramed.h"

#include <vector>

class MenuFeedbackChecked;
class TextButton;

class MenuFeedback : public MenuLitBase {
public:
    /// The choices, in the order of their rows.
    enum RechargeProblem : int { kCannotPay = 0, kPaidWithoutScore = 1, kOtherProblem = 2 };

    MenuFeedback();

private:
    void select(int choice);
    void commit();
    /// Counts the report against the day's limit, and says whether it may go out.
    static bool mayReport();

    int mSelected = -1;
    std::vector<MenuFeedbackChecked*> mRows;
    TextButton* mCommit = nullptr;
};
