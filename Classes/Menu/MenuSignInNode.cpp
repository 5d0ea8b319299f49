/*
 * Draws one calendar day as layers: background, reward with its amount, VIP mark, then a mask and
 * tick if the day was already signed when the node was made. The constructor settles all of this
 * once. The one later change is runSignIn, which adds the same mask and tick with an animation and
 * then calls back.
 */
#include "Menu/MenuSignInNode.h"

#include "Config/TextMng.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace SrcMenuSignInNode {
const SpriteInfo spBG1{"image_signin_bg1.png"};
const SpriteInfo spBG2{"image_signin_bg2.png"};
const SpriteInfo spCoin1{"image_signin_coin1.png"};
const SpriteInfo spCoin2{"image_signin_coin2.png"};
const SpriteInfo spTickets{"image_signin_tick.png"};
const SpriteInfo spVip{"image_signin_vip.png", {-26, 56}};
const LabelSystemInfo lbVip{20, kWhite, {-26, 60}};
const LabelSystemInfo lbAmount{20, kWhite, {0, -50}};
const SpriteInfo spMask{"image_signin_mask.png"};
const SpriteInfo spTick{"image_signin_ok.png"};
constexpr Vec2 kShadowDrop{2, -2};
constexpr float kTodayTickScale = 0.8f;
constexpr float kOtherTickScale = 0.5f;
constexpr float kSwollenTickScale = 1.5f;
constexpr float kTickSeconds = 0.5f;
/// The last day of each row of six is a golden one.
constexpr int kDaysInRow = 6;
} // namespace SrcMenuSignInNode

using namespace SrcMenuSignInNode;

namespace {

// Indices count from 0, so days 5, 11 and 17 end their rows: 11 % 6 is 5.
bool isRowEnd(int index)
{
    return index % kDaysInRow == kDaysInRow - 1;
}

Label* shadowed(Label* label)
{
    label->setShadow(kBlack, kShadowDrop);
    return label;
}

} // namespace

MenuSignInNode::MenuSignInNode(int index, int64_t amount, bool isScore, int vipMark, bool isSigned, bool isToday)
{
    addChild(LoadSprite(isRowEnd(index) ? spBG2 : spBG1));
    buildReward(index, amount, isScore);
    buildVipMark(vipMark);
    if (isSigned) {
        addChild(LoadSprite(spMask));
        addChild(scaled(LoadSprite(spTick), isToday ? kTodayTickScale : kOtherTickScale));
    }
}

void MenuSignInNode::buildReward(int index, int64_t amount, bool isScore)
{
    // Tickets are tested first, so a ticket reward looks the same at a row's end; only coins have
    // a second picture there.
    addChild(LoadSprite(!isScore ? spTickets : isRowEnd(index) ? spCoin2 : spCoin1));
    const std::string unit = TextMng::get(isScore ? "MSGTipsScores" : "MSGTipsTickets");
    addChild(shadowed(LoadLabel(lbAmount, unit + velk::NumToString(amount))));
}

/// Shown on every day, also one without a mark.
void MenuSignInNode::buildVipMark(int vipMark)
{
    addChild(LoadSprite(spVip));
    addChild(shadowed(LoadLabel(lbVip, TextMng::getFmt("SignInDoubleV_D", vipMark))));
}

void MenuSignInNode::runSignIn(std::function<void()> done)
{
    addChild(LoadSprite(spMask));
    Sprite* tick = addChild(LoadSprite(spTick));
    // The tick grows to 1.5 in half a second and shrinks to 0.8 in another. That is the size the
    // constructor gives a signed today, so the day looks the same when the calendar is opened
    // again.
    tick->run(sequence(scaleTo(kTickSeconds, kSwollenTickScale), scaleTo(kTickSeconds, kTodayTickScale),
                       call([done = std::move(done)] {
                           if (done)
                               done();
                       })));
}
