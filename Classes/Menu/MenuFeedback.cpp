/*
 * Lets the player choose a recharge problem and commit it. The commit button stays disabled until
 * select() has run, so a press on it does not meet the initial mSelected of -1. Of the choices,
 * only a payment without score goes through mayReport(), which keeps its daily count in the local
 * save; the others open the help page. The dialog closes in either case.
 */
#include "Menu/MenuFeedback.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/GlobalTime.h"
#include "Config/LocalSave.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuFeedbackChecked.h"
#include "Menu/MenuTips.h"
#include "Menu/MenuWebView.h"
#include "Part/WidgetKit.h"
#include "velk/Clock.h"

namespace SrcMenuFeedback {
const ButtonInfo3 btCommit{"image_menu_shared_bt_big.png", 3, {0, -155}};
constexpr Color commitTextColor{60, 30, 9};
constexpr int commitFontSize = 24;
const LabelSystemInfo lbTip{28, {255, 255, 255}, {-275, 89}, Anchor::kLeft, HAlign::Left};
constexpr Vec2 posFirstRow{-235, 33};
// The rows stand at y = 33, -22 and -77.
constexpr Vec2 rowStep{0, -55};
// The position in this table is the choice's number, so the order must match RechargeProblem.
constexpr const char* kChoiceKeys[] = {"CannotPayForOrder", "PaySuccessfullyButNoScores", "OtherProblem"};
} // namespace SrcMenuFeedback

MenuFeedback::MenuFeedback() : MenuLitBase(0, false, 0, true)
{
    using namespace SrcMenuFeedback;
    addChild(centred(LoadLabel(lbTip, TextMng::get("TipsOfChooseYourReportProblem"))));
    setTitle(TextMng::get("ReportProblem"));

    mCommit = addChild(
        new TextButton(btCommit, TextMng::get("Commit"), commitFontSize, withPressSound([this] { commit(); })));
    mCommit->setPosition(ccex::P::middle(btCommit.position));
    mCommit->label()->setTextColor(commitTextColor);
    mCommit->setEnabled(false);

    for (int i = 0; i < int(std::size(kChoiceKeys)); ++i) {
        auto* row = addChild(new MenuFeedbackChecked(
            i, [this](int choice) { select(choice); }, TextMng::get(kChoiceKeys[i])));
        row->setPosition(ccex::P::middle(posFirstRow + rowStep * float(i)));
        mRows.push_back(row);
    }
}

void MenuFeedback::select(int choice)
{
    if (choice != mSelected) {
        mSelected = choice;
        // Only the chosen row stays marked; the rows do not unmark each other.
        for (size_t i = 0; i < mRows.size(); ++i)
            mRows[i]->setChecked(int(i) == choice);
    }
    mCommit->setEnabled(true);
}

void MenuFeedback::commit()
{
    if (mSelected == kPaidWithoutScore) {
        if (mayReport())
            ClientHelper::DoChargeFB(kPaidWithoutScore);
        // Beyond the day's limit the player is thanked all the same.
        MenuTips::ShowTips(TextMng::get("TipsOfThanksForYourReport"));
    } else {
        MenuWebView::Show(RemoteConfig::Get()->u_charge_help_url, TextMng::get("CommonProblem"));
    }
    closeMenu();
}

bool MenuFeedback::mayReport()
{
    LocalSave& settings = *LocalSave::Get();
    const int64_t now = velk::Clock::wallSeconds();
    int sent = settings.getFeedbackShopCount();
    // Day numbers are compared, not elapsed time: the count starts over when the day number
    // changes, even if the last reset was only an hour ago.
    if (settings.getFeedbackShopTime() / kSecondsPerDay != now / kSecondsPerDay) {
        settings.setFeedbackShopTime(now);
        settings.setFeedbackShopCount(sent = 0);
    }
    // With a limit of 3, stored counts of 0, 1 and 2 let a report through and become 1, 2 and 3;
    // the fourth is refused. A limit of 0 refuses every report.
    if (sent >= RemoteConfig::Get()->z_charge_feedback)
        return false;
    settings.setFeedbackShopCount(sent + 1);
    return true;
}
