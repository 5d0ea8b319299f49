#include "GameFish2/MenuFishHelp.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "GameFish2/FishData.h"
#include "Part/WidgetKit.h"
#include "Rules/FishPlaying.h"

namespace SrcMenuFishHelp {
constexpr Vec2 kContainerStart{0, -990};
constexpr Size kView{1030, 490};
constexpr Size kContent{1500, 1480};
constexpr Vec2 kViewOffset{-514, -275};
constexpr int kPerRow = 4;
constexpr float kColumnPitch = 238;
constexpr float kFirstColumn = 150;
constexpr float kRowPitch = 210;
constexpr float kTopRow = 1410;
/// The ticket fish is a surprise, and has no card.
constexpr int kHiddenKind = Fish2::kTicketFish;
} // namespace SrcMenuFishHelp

namespace SrcFishItem {
const SpriteInfo spHelpBg{"image_game_fish_Menu_helpBg.png"};
const SpriteInfo spLight{"image_game_fish_Menu_light.png"};
const LabelSystemInfo lbPay{25, {255, 255, 255}, {0, -100}};
constexpr float kTextWidth = 220;

/// The picture's scale by kind, so that big fish fit their card.
constexpr float kScales[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.7f, 0.7f,
                             0.7f, 0.7f, 0.7f, 0.4f, 0.4f, 0.4f, 0.5f, 0.6f, 0.3f, 0.4f, 0.5f, 0.5f, 0.4f};
/// Beyond the table the biggest fish's scale.
constexpr float kScaleOfOthers = 0.3f;
/// It swims to the right; all others face up.
constexpr int kSidewaysKind = 23;
constexpr int kSpinningKind = Fish2::kHalfScreenBomb;
constexpr float kTextZ = 3;
} // namespace SrcFishItem

MenuFishHelp::MenuFishHelp() : MenuMidBase(0, false, 0)
{
    using namespace SrcMenuFishHelp;

    setTitle(TextMng::get("GameFishTitle"));
    container = new velk::MyLayer;
    scrollView = addChild(new ScrollView(kView, ScrollView::Direction::Vertical));
    scrollView->setContainer(container);
    scrollView->setContentSize(kContent);
    scrollView->setOffset(kContainerStart);
    scrollView->setTouchEnabled(true);
    scrollView->setPosition(ccex::P::middle(kViewOffset));

    const int kinds = FishData::GetShared()->getKindCount();
    for (int kind = 0; kind < kinds; ++kind) {
        if (kind == kHiddenKind)
            continue;
        const Vec2 at{float(kind % kPerRow) * kColumnPitch + kFirstColumn, kTopRow - float(kind / kPerRow) * kRowPitch};
        container->addChild(placed(new FishItem(kind), at));
    }
}

FishItem::FishItem(int kind)
{
    using namespace SrcFishItem;

    const FishData& table = *FishData::GetShared();
    const FishData::Data* row = table.getInfo(kind);
    if (!row)
        return;

    addChild(LoadSprite(spHelpBg));
    addChild(LoadSprite(spLight))->run(forever(rotateBy(5.5f, -360)));

    const AnimationInfo& swim = table.getNormalAnis()[size_t(kind)];
    Sprite* fish = addChild(LoadSprite(swim));
    fish->setScale(size_t(kind) < std::size(kScales) ? kScales[kind] : kScaleOfOthers);
    if (kind != kSidewaysKind)
        fish->setRotation(90);
    if (kind == kSpinningKind)
        fish->run(forever(rotateBy(1, 36)));
    if (swim.columns * swim.rows >= 2)
        fish->run(forever(animate(LoadAnimation(swim))));

    Label* text = addChild(LoadLabel(lbPay, payText(row->name, kind)), kTextZ);
    text->setWrapWidth(kTextWidth);
}

std::string FishItem::payText(const std::string& name, int kind)
{
    // The pays are the rules' own, so that the help says what the server pays.
    if (kind < 0 || size_t(kind) >= Fish2Playing::FishInfo.size())
        return name;
    const Fish2Playing::FishRow& pay = Fish2Playing::FishInfo[size_t(kind)];
    if (pay.basePay == 0)
        return name;
    // A fish of range r pays its base plus a draw below r.
    if (pay.range >= 2)
        return TextMng::Format("%s x %d-%d", name.c_str(), pay.basePay, pay.basePay + pay.range - 1);
    return TextMng::Format("%s x %d", name.c_str(), pay.basePay);
}
