#include "Menu/RedPkg.h"

#include "Config/TextMng.h"
#include "velk_engine2dx/Kit.h"

namespace SrcEnv {
/// The two halves of one picture: as it stands, and chosen.
const SpriteInfo spPropBG[] = {
    {"image_menu_bag_prop_bg.png", {0, 0}, Anchor::kMiddle, {0, 0, 160, 190}},
    {"image_menu_bag_prop_bg.png", {0, 0}, Anchor::kMiddle, {0, 190, 160, 190}},
};
const ButtonInfo3 btRedPkg{"image_menu_pkg.png", 3, {0, 0}};
const LabelSystemInfo lbScore{24, kWhite, {0, -68}};
} // namespace SrcEnv

namespace {

constexpr float kEnvelopeScale = 0.6f;
constexpr float kSelectedScale = 1.2f;
/// Inside the dark well at the tile's foot, which is 136 wide, with a margin at either end.
constexpr float kScoreWidth = 124;

enum ZOrder { kBackgroundZ = 0, kEnvelopeZ = 1, kScoreZ = 2 };

} // namespace

RedPkg::RedPkg(int64_t amount, std::function<void()> onTap)
{
    using namespace SrcEnv;
    mBackground = addChild(LoadSprite(spPropBG[0]), kBackgroundZ);
    Menu* menu = addChild(CreateMenu(), kEnvelopeZ);
    mEnvelope = menu->addChild(LoadButton(btRedPkg));
    mEnvelope->setScale(kEnvelopeScale);
    mEnvelope->setCallback(std::move(onTap));
    mScore = addChild(LoadLabel(lbScore, ""), kScoreZ);
    mScore->setShadow();
    setScore(amount);
}

void RedPkg::setScore(int64_t amount)
{
    mAmount = amount;
    mScore->setText(TextMng::getFmt("Score_L", static_cast<long long>(amount)));
    // A long amount shrinks to the tile.
    mScore->setScale(std::min(1.f, kScoreWidth / mScore->size().width));
    mEnvelope->setEnabled(amount != 0);
}

void RedPkg::setSelected(bool selected)
{
    mSelected = selected;
    const SpriteInfo& look = SrcEnv::spPropBG[selected ? 1 : 0];
    mBackground->setTextureRect(look.rect);
    setScale(selected ? kSelectedScale : 1);
}
