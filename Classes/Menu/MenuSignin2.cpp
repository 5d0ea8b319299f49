/*
 * Builds a scrolling calendar with one cell for each day in DataMng's sign-in list, and claims
 * today's reward without a press. The constructor fills and lays out the grid, scrolls it to
 * today's end, then sends the claim for the cell whose state is kToday. The answer plays that
 * cell's tick and shows the tip afterwards.
 */
#include "Menu/MenuSignin2.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/SignInData.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuSignInNode.h"
#include "Menu/MenuTips.h"
#include "Menu/SignInClaim.h"
#include "Part/CellGrid.h"
#include "Protocol/Records.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuSignin2 {
const CellGrid::Layout kCalendar{
    .view = {1018, 500}, .perLine = 6, .along = 80, .alongStep = 155, .trailing = 75, .across = 90, .acrossStep = 167};
/// The calendar's lower-left corner from the middle.
constexpr Vec2 posCalendar{-507, -284};
/// While today is among the first rows, they show; later the last rows do.
constexpr int kLastDayShownFromTop = 14;
} // namespace SrcMenuSignin2

using namespace SrcMenuSignin2;
using SignInClaim::DayState;

MenuSignin2::MenuSignin2() : MenuMidBase(0, false, 0)
{
    setTitle(TextMng::get("SignTitle"));
    buildCalendar();
}

void MenuSignin2::buildCalendar()
{
    mCalendar = addChild(new CellGrid(kCalendar));
    mCalendar->setPosition(ccex::P::middle(posCalendar));
    const std::vector<SignInData>& days = DataMng::Get()->signInDays();
    for (int i = 0; i < int(days.size()); ++i)
        mCalendar->add(makeDay(i));
    mCalendar->layOut();
    // Day 14 still opens at the top; day 15 opens at the bottom.
    if (DataMng::Get()->signInDay <= kLastDayShownFromTop)
        mCalendar->showFirstLine();
    else
        mCalendar->showLastLine();

    // The claim waits until the cells exist, because its answer animates one of them. Cells are
    // added in the order of the days, so cell i is day i, and each is a MenuSignInNode, which the
    // cast relies on.
    for (int i = 0; i < int(days.size()); ++i) {
        if (SignInClaim::stateOf(i) == DayState::kToday)
            DoSignIN(static_cast<MenuSignInNode*>(mCalendar->cells()[size_t(i)]));
    }
}

/// A day without rewards shows none: no amount to count and no coins.
MenuSignInNode* MenuSignin2::makeDay(int index)
{
    const SignInData& day = DataMng::Get()->signInDays()[size_t(index)];
    const CItemPair first = day.rewards.empty() ? CItemPair{} : day.rewards.front();
    const DayState state = SignInClaim::stateOf(index);
    // A day in state kToday is not signed yet, so it is built without a tick and gets one from
    // runSignIn.
    const bool isSigned = state == DayState::kClaimed || state == DayState::kSignedToday;
    return new MenuSignInNode(index, first.count, first.id == kItemScore, day.doubleVipLevel, isSigned,
                              state == DayState::kSignedToday || state == DayState::kToday);
}

void MenuSignin2::DoSignIN(MenuSignInNode* node)
{
    // The calendar may be gone when the answer comes, so the cell is held weakly; without it the
    // tip is shown at once.
    const engine::WeakRef<MenuSignInNode> cell(node);
    SignInClaim::send(this, [cell](int, const std::string& tip) {
        const auto showTip = [tip] { MenuTips::ShowTips(tip, MenuTips::kUntilPressed); };
        if (cell)
            cell->runSignIn(showTip);
        else
            showTip();
    });
}
