#include "Menu/AchieveTypeList.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Data/AchieveMng.h"
#include "Data/DataMng.h"
#include "Menu/AchieveTypeNode.h"
#include "Part/ScrollViewEx.h"
#include "velk_engine2dx/Kit.h"

/// The view's lower-left corner is an offset from the middle of the screen; the tabs stand in its content.
namespace SrcMenuAchieve {
constexpr Size kTypeView{180, 450};
constexpr Vec2 posTypeView{-507, -275};
/// The first tab's place from the content's bottom, before the extension, and the step down to each next.
constexpr Vec2 kFirstTab{90, 410};
constexpr float kTabStep = 80;
} // namespace SrcMenuAchieve

using namespace SrcMenuAchieve;

namespace {

/// Up to five tabs fit the view; each further one lengthens the content by a step.
constexpr size_t kTabsInView = 5;
constexpr float kTabsInViewExactly = 5.6f;

} // namespace

AchieveTypeList::AchieveTypeList(uint32_t uid, std::function<void(int)> onCategory)
    : mUid(uid), mOnCategory(std::move(onCategory))
{
    mScroll = addChild(new ScrollViewEx(kTypeView, [this](Vec2 point) { onTap(point + mScroll->offset()); }));
    mScroll->setContainer(new Layer);
    mScroll->setTouchEnabled(true);
    mScroll->setDirection(ScrollView::Direction::Vertical);
    mScroll->setPosition(ccex::P::middle(posTypeView));
}

void AchieveTypeList::updateContainer()
{
    for (AchieveTypeNode* tab : mTabs)
        tab->removeFromParent();
    mTabs.clear();
    mSelected = -1;
    const AchievePlayer* player = DataMng::Get()->achievements().getPlayer(mUid);
    if (!player)
        return;

    const size_t count = player->groups.size();
    const float extension = count <= kTabsInView ? 0 : (float(count) - kTabsInViewExactly) * kTabStep;
    for (size_t i = 0; i < count; ++i) {
        auto* tab = new AchieveTypeNode(mUid, player->groups[i].id);
        tab->setPosition({kFirstTab.x, extension + kFirstTab.y - kTabStep * float(i)});
        mTabs.push_back(mScroll->container()->addChild(tab));
    }
    mScroll->setContentSize({kTypeView.width, extension + kTypeView.height});
    mScroll->setOffset({0, -extension});
}

void AchieveTypeList::onTap(Vec2 world)
{
    const Vec2 point = mScroll->container()->toLocal(world);
    for (size_t i = 0; i < mTabs.size(); ++i) {
        if (int(i) == mSelected || !mTabs[i]->getRect().contains(point))
            continue;
        playPressSound();
        if (mOnCategory)
            mOnCategory(int(i));
        onType(int(i));
        return;
    }
}

void AchieveTypeList::onType(int index)
{
    if (index == -1)
        return;
    for (AchieveTypeNode* tab : mTabs)
        tab->selected(false);
    if (index >= 0 && size_t(index) < mTabs.size()) {
        mSelected = index;
        mTabs[size_t(index)]->selected(true);
        mTabs[size_t(index)]->updateMark();
    }
}

void AchieveTypeList::updateCurItem()
{
    if (mSelected >= 0 && size_t(mSelected) < mTabs.size())
        mTabs[size_t(mSelected)]->updateMark();
}
