/*
 * Puts up a message box with a button and an arrow that bobs beside a control. showOnce asks
 * GuidSetting whether the place still needs its hint and hands over a callback that closes that
 * place. Only the button runs this callback, so a hint that goes with its parent is not marked as
 * dismissed.
 */
#include "Part/BeginnerGuid.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "Menu/DialogKit.h"
#include "Part/WidgetKit.h"

namespace Src {
const SpriteInfo spBox{"image_menu_shared_menu_bg_tips.png"};
const LabelSystemInfo lbText{28, kWhite, {0, 92}, Anchor::kTop, HAlign::Centre, VAlign::Top};
constexpr float textWidth = 572;
constexpr Vec2 posOkay{0, -78};
const SpriteInfo spArrow{"image_menu_shared_up.png"};
} // namespace Src

namespace {

// The offset of the bob and the turn of the arrow's picture, which points up when not turned.
struct ArrowMotion {
    Vec2 bob;
    float rotation = 0;
};

/// By direction.
constexpr std::array<ArrowMotion, 4> kMotions{{{{0, 10}, 0}, {{0, -10}, 180}, {{-10, 0}, -90}, {{10, 0}, 90}}};

std::string hintFor(GuidSetting::Where where)
{
    if (where == GuidSetting::WhereChat)
        return TextMng::get("BeginnerGuidChat");
    if (where == GuidSetting::WhereOpenBet || where == GuidSetting::WhereSharkOpenBet)
        return TextMng::get("BeginnerGuidOpenBet");
    // Every place not named above gets this text.
    return TextMng::get("BeginnerGuidCloseBet");
}

} // namespace

BeginnerGuidMsg::BeginnerGuidMsg(const std::string& text, std::function<void()> onOkay)
{
    addChild(LoadSprite(Src::spBox));
    addChild(LoadLabel(Src::lbText, text))->setWrapWidth(Src::textWidth);
    addChild(makeDialogButton(TextMng::get("Okay"), Src::posOkay, withPressSound(std::move(onOkay))));
}

BeginnerGuid::BeginnerGuid(const std::string& text, Vec2 messagePosition, Vec2 arrowPosition, ArrowDirect direction,
                           std::function<void()> onClose)
{
    // The callback runs before the removal, which may destroy this hint and the closure that holds
    // onClose.
    const auto dismiss = [this, onClose = std::move(onClose)] {
        if (onClose)
            onClose();
        removeFromParent();
    };
    addChild(placed(new BeginnerGuidMsg(text, dismiss), messagePosition));

    // A direction outside the four gets an arrow that neither turns nor bobs.
    const ArrowMotion motion = hasIndex(kMotions, int{direction}) ? kMotions[direction] : ArrowMotion{};
    Sprite* arrow = addChild(placed(LoadSprite(Src::spArrow), arrowPosition));
    arrow->setRotation(motion.rotation);
    // Both moves go to absolute positions, so the arrow cannot drift however long it bobs.
    arrow->run(forever(sequence(moveTo(0.1f, arrowPosition + motion.bob), moveTo(0.1f, arrowPosition))));
}

BeginnerGuid* BeginnerGuid::showOnce(Node* parent, GuidSetting::Where where, Vec2 messagePosition, Vec2 arrowPosition)
{
    if (!GuidSetting::Get()->needShow(where))
        return nullptr;
    // The place is captured by value, because the button is pressed long after this call has
    // returned.
    return parent->addChild(new BeginnerGuid(hintFor(where), messagePosition, arrowPosition, ArrowUp,
                                             [where] { GuidSetting::Get()->close(where); }));
}
