#include "Menu/MenuVipLevelUp.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Part/PropList.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

namespace SrcMenuLevelUp {
const LabelSystemInfo lbVipLevelUp{32, {255, 255, 255}, {0, 28}};
const SpriteInfo spVip{"image_prop_vip.png", {0, 137}};
const SpriteInfo spLight{"image_menu_shared_light_effect.png", {0, 137}};
const LabelAtlasInfo lbVipNum{"image_num_num_4.png", '0', 10, {40, 32}};
constexpr float badgeScale = 2;
constexpr float numberScale = 0.6f;
/// The rewards' column is centred, and a longer one starts higher.
/// Where a column without rewards stands.
constexpr Vec2 posRewards{-20, -7};
constexpr float rewardStep = 25;
constexpr float rewardsScale = 1.3f;
/// A fourth line in one column would reach the message above and OK below, so longer lists take two columns, side
/// by side about the one column's x and in the middle of the panel's space between the message and OK.
constexpr size_t oneColumnMost = 3;
constexpr float columnSpacing = 380;
constexpr float twoColumnsY = -102;
constexpr Vec2 posOK{0, -254};
} // namespace SrcMenuLevelUp

MenuVipLevelUp::MenuVipLevelUp(int vipLevel, const std::vector<CItemPair>& rewards) : MenuMidBase(1, false, 0)
{
    using namespace SrcMenuLevelUp;
    setTitle(TextMng::get("Tip"));
    addChild(centred(LoadLabel(lbVipLevelUp, TextMng::getFmt("AlertOnVipLevelUp_D", vipLevel))));
    addChild(centred(LoadSprite(spLight)))->run(forever(sequence(scaleTo(0.25f, 1.4f), scaleTo(0.14f, 1))));
    buildBadge(vipLevel);
    buildRewards(rewards);
    addChild(makeDialogButton(TextMng::get("OK"), ccex::P::middle(posOK), withPressSound([this] { onClose(); })));
}

void MenuVipLevelUp::buildBadge(int vipLevel)
{
    using namespace SrcMenuLevelUp;
    Sprite* badge = addChild(scaled(centred(LoadSprite(spVip)), badgeScale));
    badge->addChild(scaled(LoadLabel(lbVipNum, std::to_string(vipLevel)), numberScale));
    badge->run(sequence(rotateTo(0.12f, 15), rotateTo(0.25f, -15), rotateTo(0.1f, 12), rotateTo(0.1f, -12),
                        rotateTo(0.1f, 8), rotateTo(0.1f, -8), rotateTo(0.5f, 0)));
}

void MenuVipLevelUp::buildRewards(const std::vector<CItemPair>& rewards)
{
    using namespace SrcMenuLevelUp;
    if (rewards.size() <= oneColumnMost)
        return addRewardColumn(rewards, {posRewards.x, posRewards.y - float(rewards.size()) * rewardStep});

    // The first column takes the odd one; both start on the same line.
    const size_t rows = (rewards.size() + 1) / 2;
    const std::vector<CItemPair> first(rewards.begin(), rewards.begin() + std::ptrdiff_t(rows));
    const std::vector<CItemPair> second(rewards.begin() + std::ptrdiff_t(rows), rewards.end());
    const float shorter = float(rows - second.size()) * rewardStep * rewardsScale;
    addRewardColumn(first, {posRewards.x - columnSpacing / 2, twoColumnsY});
    addRewardColumn(second, {posRewards.x + columnSpacing / 2, twoColumnsY + shorter});
}

void MenuVipLevelUp::addRewardColumn(const std::vector<CItemPair>& rewards, Vec2 place)
{
    addChild(scaled(placed(new PropList(rewards), ccex::P::middle(place)), SrcMenuLevelUp::rewardsScale));
}

bool MenuVipLevelUp::onClose()
{
    Screens::openVip(false, 0);
    removeFromParent();
    return false;
}
