#include "Menu/MenuRank.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/LocalSave.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Menu/MenuWebView.h"
#include "Menu/RankListNode.h"
#include "Part/TabRow.h"
#include "Part/WidgetKit.h"
#include "velk/Clock.h"

/// Offsets from the middle of the screen.
namespace SrcMenuRank {
const SpriteInfo spBackground{"image_menu_rank_menu_rank_bg.png"};
const ButtonInfo3 btInfo{"image_menu_shared_bt_info.png", 2, {-483.5f, 262}};
/// The column of groups is centred on this point, the first on top.
const ButtonInfo3 btGroup{"image_menu_rank_bt_switch.png", 3, {-431, -2}};
constexpr Vec2 kGroupStep{0, -80};
constexpr int kGroupFontSize = 20;
constexpr uint32_t kGroupTextRgba = 0x3C1E09FF;
const ButtonInfo3 btType{"image_rank_each.png", 2, {-211, 201}};
constexpr Vec2 kTypeStep{220, 0};
constexpr int kTypeFontSize = 24;
constexpr uint32_t kTypeTextRgba = 0xFFFFFFFF;
constexpr float kInfoScale = 0.7f;
} // namespace SrcMenuRank

using namespace SrcMenuRank;

namespace {

constexpr int kRanksOpened = 18;
constexpr int kPlainBackground = 0;

const std::vector<CRankConfigM>& groups()
{
    return RemoteConfig::Get()->getRankConfig();
}

/// Empty for a group that is not there.
const std::vector<CRankConfig>& typesOf(int group)
{
    static const std::vector<CRankConfig> none;
    return group >= 0 && size_t(group) < groups().size() ? groups()[size_t(group)].list : none;
}

std::vector<std::string> namesOf(const auto& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    return names;
}

} // namespace

MenuRank::MenuRank() : MenuMidBase(kPlainBackground, false, 0)
{
    ClientHelper::DoLogAction(kRanksOpened);
    // The lobby's rank button keeps its mark until the player has looked at the ranks today.
    LocalSave::Get()->setLastRankShow(velk::Clock::wallSeconds());
    GameScene::notify(&GameLayerBase::onUpdateRankState);

    setTitle("");
    ResetSprite(background(), spBackground);
    buildGroups();
    if (!groups().empty()) {
        mGroups->choose(0);
        reloadRank();
    }
    buildInfoButton();
}

void MenuRank::buildGroups()
{
    const float centring = float(groups().size() > 0 ? groups().size() - 1 : 0) * -kGroupStep.y / 2;
    TabRow::Style style{btGroup, kGroupStep, kGroupFontSize, kGroupTextRgba};
    style.button.position = ccex::P::middle(btGroup.position + Vec2{0, centring});
    mGroups = addChild(new TabRow(style, namesOf(groups()), [this](int group) { selectGruop(group); }));
}

void MenuRank::buildInfoButton()
{
    ButtonInfo3 info = btInfo;
    info.position = ccex::P::middle(btInfo.position);
    ImageItem* button = addButton(this, info, [] {
        MenuWebView::Show(RemoteConfig::Get()->u_rank_help_url, TextMng::get("RankHelp"));
        playPressSound();
    });
    button->setScale(kInfoScale);
}

void MenuRank::selectGruop(int group)
{
    if (group < 0 || size_t(group) >= groups().size())
        return;
    mGroup = group;
    mGroups->choose(group);
    reloadRank();
}

void MenuRank::reloadRank()
{
    if (mTypes)
        mTypes->removeFromParent();
    TabRow::Style style{btType, kTypeStep, kTypeFontSize, kTypeTextRgba};
    style.button.position = ccex::P::middle(btType.position);
    mTypes = addChild(new TabRow(style, namesOf(typesOf(mGroup)), [this](int type) { selectRank(type); }));
    selectRank(0);
}

void MenuRank::selectRank(int type)
{
    if (type < 0 || size_t(type) >= typesOf(mGroup).size())
        return;
    mType = type;
    mTypes->choose(type);
    if (mList)
        mList->removeFromParent();
    mList = addChild(new RankListNode(mGroup, type));
    mList->beginUpdate();
}
