/*
 * Builds a sideways scrolling row of cards, one for each of a room's bets that has an unlock
 * level. The popup walks the room's lists of bets, levels and rewards in step and hands each card
 * plain numbers; the card compares the level with the player's. Both are set up wholly in their
 * constructors, so an open popup does not follow a later change of level.
 */
#include "GameFish2/FishUnlockPop.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameFish2/FishGameDataMng.h"
#include "engine/ScrollView.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishUnlockPop {
constexpr Size kView{1018, 461};
constexpr Vec2 kViewOffset{-509, -228};
constexpr float kCardPitch = 250;
constexpr float kFirstCardX = 30;
constexpr float kCardY = 20;
constexpr float kContentHeight = 460;
} // namespace SrcFishUnlockPop

namespace SrcFishUnlockPopNode {
const SpriteInfo spBg{"fish_unlock_pop_bg.png", {0, 0}, Anchor::kBottomLeft};
const SpriteInfo spCannon{"fish_unlock_pop_cn.png", {114, 152}};
const SpriteInfo spLock{"fish_unlock_pop_lock.png", {114, 152}};
const LabelSystemInfo lbLevel{28, {92, 24, 150}, {114, 300}};
const LabelSystemInfo lbReward{24, {214, 96, 0}, {114, 50}};
constexpr Color kRewardShadow{85, 85, 0};
const LabelAtlasInfo lbBet{"image_num_num_4.png", '0', 10, {114, 240}};
constexpr float kBetScale = 0.7f;
} // namespace SrcFishUnlockPopNode

// A current room must be set, since its info is dereferenced here.
FishUnlockPop::FishUnlockPop() : FishUnlockPop(*FishGameDataMng::Get()->getRoomInfo()) {}

FishUnlockPop::FishUnlockPop(const CFishRoom& room) : MenuMidBase(0, false, 0)
{
    using namespace SrcFishUnlockPop;

    setTitle(TextMng::get("FishUnlockTitle"));
    auto* view = addChild(new ScrollView(kView, ScrollView::Direction::Horizontal));
    view->setPosition(ccex::P::middle(kViewOffset));
    container = new velk::MyLayer;
    view->setContainer(container);

    // Bets open from the start have no level, and no card.
    int cards = 0;
    // One index reads all three lists. Bets beyond the end of the levels are left out, while a
    // missing reward counts as 0.
    for (size_t i = 0; i < room.bets.size() && i < room.unlockLevels.size(); ++i) {
        if (room.unlockLevels[i] == 0)
            continue;
        const int64_t reward = i < room.unlockRewards.size() ? room.unlockRewards[i].count : 0;
        // Placed by the count of cards made, not by the index, so that skipped bets leave no gap:
        // with levels 0, 0, 5 and 10 the cards stand at x 30 and 280, and the content is 530 wide.
        container->addChild(new FishUnlockPopNode(room.unlockLevels[i], room.bets[i], reward))
            ->setPosition({float(cards) * kCardPitch + kFirstCardX, kCardY});
        ++cards;
    }
    view->setContentSize({float(cards) * kCardPitch + kFirstCardX, kContentHeight});
}

// A level equal to the unlock level is already open.
FishUnlockPopNode::FishUnlockPopNode(int unlockLevel, int64_t bet, int64_t reward)
    : locked(DataMng::Get()->self->level < unlockLevel)
{
    using namespace SrcFishUnlockPopNode;

    addChild(LoadSprite(spBg));
    Sprite* cannon = addChild(LoadSprite(spCannon));
    if (locked) {
        // Only the cannon goes grey; the padlock shares its position.
        SetGrayEffect(cannon);
        addChild(LoadSprite(spLock));
    }

    Label* level = addChild(LoadLabel(lbLevel, TextMng::getFmt("FishUnlockLevel_D", unlockLevel)));
    level->setOutline(kWhite, 2);
    Label* prize = addChild(LoadLabel(lbReward, TextMng::getFmt("FishUnlockReward_L", (long long)reward)));
    prize->setOutline(kWhite, 2);
    prize->setShadow(kRewardShadow, {2, -2});
    addChild(LoadLabel(lbBet, velk::NumToString(bet)))->setScale(kBetScale);
}
