/*
 * Lists one group's achievements in a scroll view and lets new stars land as their rows come into
 * sight. `showGroup` picks the group and rebuilds the rows; the first five bring in their stars at
 * once, and a timer that watches the scroll offset does so for rows further down. A long press
 * looks for a star under the finger, and its row stays in `mHeld` until the release. The rows are
 * children of the container; `mRows` only points at them.
 */
#include "Menu/AchieveListNode.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/AchieveConfig.h"
#include "Data/AchieveMng.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Menu/AchieveListItem.h"
#include "Menu/DialogKit.h"
#include "Part/ScrollViewEx.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>

/// Offsets from the middle of the screen; the rows stand in the view's content.
namespace SrcMenuAchieve {
const LabelSystemInfo completeLbInfo{26, kWhite, {-254, 205}};
const LabelSystemInfo nameLbInfo{26, kWhite, {-48, 205}};
const LabelSystemInfo progressLbInfo{26, kWhite, {206, 205}};
const LabelSystemInfo awardLbInfo{26, kWhite, {424, 205}};
constexpr Size kRowView{830, 460};
constexpr Vec2 posRowView{-322, -278};
/// The first row's place from the content's bottom, before the extension, and the step down to each next.
constexpr Vec2 kFirstRow{416, 410};
constexpr float kRowStep = 85;
/// The content grows by less than a row for each row past the fifth.
constexpr float kExtensionStep = 80;
constexpr float kContentWidth = 844;
constexpr float kContentHeight = 456;
} // namespace SrcMenuAchieve

using namespace SrcMenuAchieve;

namespace {

constexpr size_t kRowsInView = 5;
constexpr float kRowsInViewExactly = 5.3f;
constexpr int kTitleZ = 2;
constexpr const char* kOffsetTimer = "onOffsetChanged";
constexpr float kOffsetSeconds = 0.3f;
constexpr float kNoExtension = 0.1f;

} // namespace

AchieveListNode::AchieveListNode(uint32_t uid, std::function<void()> onStarsShown)
    : mUid(uid), mOnStarsShown(std::move(onStarsShown))
{
    buildTitles();
    buildScroll();
}

void AchieveListNode::buildTitles()
{
    addChild(centred(LoadLabel(completeLbInfo, TextMng::get("AchieveComplete"))), kTitleZ);
    addChild(centred(LoadLabel(nameLbInfo, TextMng::get("AchieveName"))), kTitleZ);
    addChild(centred(LoadLabel(progressLbInfo, TextMng::get("AchieveProgress"))), kTitleZ);
    addChild(centred(LoadLabel(awardLbInfo, TextMng::get("AchieveAward"))), kTitleZ);
}

void AchieveListNode::buildScroll()
{
    mScroll = addChild(new ScrollViewEx(kRowView, {}));
    mScroll->setContainer(new Layer);
    mScroll->setOnLongPress([this](Vec2 point) { onPress(point + mScroll->offset()); }, [this] { onRelease(); });
    mScroll->setTouchEnabled(true);
    mScroll->setDirection(ScrollView::Direction::Vertical);
    mScroll->setPosition(ccex::P::middle(posRowView));
}

void AchieveListNode::showGroup(int index)
{
    const AchievePlayer* player = DataMng::Get()->achievements().getPlayer(mUid);
    // An unknown player or index leaves the list as it was.
    if (!player || index < 0 || size_t(index) >= player->groups.size())
        return;
    mGroupId = player->groups[size_t(index)].id;
    updateContainer();
}

void AchieveListNode::updateContainer()
{
    // Stopped first, since a short group starts no timer of its own and the old one would go on.
    // `mHeld` is cleared too, as it may point at a row that is being removed.
    cancelTimer(kOffsetTimer);
    for (AchieveListItem* row : mRows)
        row->removeFromParent();
    mRows.clear();
    mHeld = nullptr;
    mExtension = 0;
    mLastOffset = 0;

    const AchieveGroup* group = findValue(AchieveConfig::Get()->groups(), mGroupId);
    const size_t count = group ? group->achieves.size() : 0;
    // Up to 5 rows need no extension; 6 give 0.7 * 80 = 56, and 10 give 4.7 * 80 = 376. Without
    // the test, 5 rows would give a negative value.
    const float extension = count < kRowsInView + 1 ? 0 : (float(count) - kRowsInViewExactly) * kExtensionStep;
    if (group) {
        for (const auto& [id, achievement] : group->achieves) {
            auto* row = new AchieveListItem(mUid, mGroupId, achievement);
            // Heights count from the content's bottom, so the extension lifts the rows: with 6 of
            // them the first stands at 466 and the last at 41.
            row->setPosition({kFirstRow.x, extension + kFirstRow.y - kRowStep * float(mRows.size())});
            mRows.push_back(mScroll->container()->addChild(row));
        }
    }
    for (size_t row = 0; row < std::min(mRows.size(), kRowsInView); ++row)
        showStarsOf(row);

    mScroll->setContentSize({kContentWidth, extension + kContentHeight});
    // The top of the list is at the offset -extension, its bottom at 0.
    mScroll->setOffset({0, -extension});
    if (extension > kNoExtension) {
        mExtension = extension;
        schedule(kOffsetTimer, kOffsetSeconds, [this](float) { onOffsetChanged(); });
    }
}

void AchieveListNode::showStarsOf(size_t row)
{
    // The row is checked first, as the offset may lead past the last one, and `showStar` comes
    // before the callback's test, so that stars land even without a callback.
    if (row < mRows.size() && mRows[row]->showStar() && mOnStarsShown)
        mOnStarsShown();
}

void AchieveListNode::onOffsetChanged()
{
    const float offset = mScroll->offset().y;
    if (offset == mLastOffset)
        return;
    mLastOffset = offset;
    // With an extension of 376, an offset of -200 means 176 scrolled, so row 2 + 5 = 7 gets its
    // stars. Pulled past the top, the value is negative and must not become an unsigned index.
    const float scrolled = mExtension - std::abs(offset);
    if (scrolled >= 0)
        showStarsOf(size_t(scrolled / kRowStep) + kRowsInView);
}

void AchieveListNode::onPress(Vec2 world)
{
    mHeld = nullptr;
    const Vec2 point = mScroll->container()->toLocal(world);
    for (AchieveListItem* row : mRows) {
        const int star = row->beenTouched(point);
        if (star < 0)
            continue;
        playPressSound();
        row->showTips(star);
        mHeld = row;
        return;
    }
}

void AchieveListNode::onRelease()
{
    // Cleared before use, so a second release does nothing; a press that hit no star leaves it
    // null.
    if (AchieveListItem* held = std::exchange(mHeld, nullptr))
        held->resetTips();
}
