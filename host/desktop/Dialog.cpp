/*
 * Draws a modal panel from shapes and labels and delivers the chosen button once. A derived class
 * passes its body to open(), which builds the panel, claims the keyboard and joins the overlay. A
 * click or a key ends in press(), which takes the dialog off the stage and queues onAnswered() for
 * the main thread.
 */
#include "desktop/Dialog.h"

#include "engine/JavaCall.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

using namespace engine;

namespace desktop {
namespace {

struct Shading {
    Color top;
    Color bottom;
};

struct ButtonLook {
    Shading rim;
    Shading face;
    Color caption;
};

constexpr Color kShade{6, 3, 20, 175};
constexpr Color kShadow{0, 0, 0, 40};
constexpr Color kTitleColor{255, 222, 130};
constexpr Color kRuleColor{255, 206, 96, 90};
constexpr Shading kGold{{255, 232, 150}, {184, 122, 34}};
constexpr Shading kIndigo{{62, 42, 138}, {24, 16, 66}};
constexpr Shading kGloss{{255, 255, 255, 80}, {255, 255, 255, 8}};

constexpr ButtonLook kFirstButton{{{255, 244, 196}, {150, 88, 16}}, {{255, 216, 96}, {240, 150, 30}}, {74, 34, 4}};
constexpr ButtonLook kOtherButton{{{190, 170, 255}, {58, 38, 140}}, {{126, 96, 228}, {78, 52, 178}}, kWhite};

constexpr float kMargin = 44;
constexpr float kGap = 30;
constexpr float kTrim = 4;
constexpr float kCorner = 28;
// From the widest to the narrowest: the layers overlap, so the translucent shadow grows darker
// towards the panel.
constexpr float kShadowSpreads[] = {15, 10, 5};
constexpr float kShadowDrop = 8;
constexpr float kTitleHeight = 84;
constexpr float kTitleFont = 36;
constexpr float kRuleWidth = 2;

constexpr Size kButtonSize{230, 68};
constexpr float kButtonGap = 22;
constexpr float kButtonRim = 3;
constexpr float kButtonFont = 28;
constexpr float kButtonPadding = 14;
constexpr float kPressDepth = 3;

// A negative amount shrinks: -3 turns a width of 100 into 94 and moves x by 3, which keeps the
// centre.
Rect grown(Rect rect, float by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

void fill(ShapeNode& shape, Rect rect, float radius, Shading shading)
{
    shape.addRoundedRect(rect, radius, shading.top, shading.bottom);
}

Label* makeCaption(const std::string& text, float fontSize, Color color, float maxWidth, Vec2 position)
{
    auto* label = new Label(text, fontSize);
    label->setBold(true);
    label->setTextColor(color);
    label->setShrinkWidth(maxWidth);
    label->setPosition(position);
    return label;
}

Node* makeButtonImage(const std::string& caption, Size size, const ButtonLook& look, bool pressed)
{
    auto* image = new ShapeNode;
    image->setSize(size);
    // The pressed image has the same size but is drawn 3 lower, with the face's gradient reversed
    // and no gloss, so that the button seems to sink.
    const Rect rim({0, pressed ? -kPressDepth : 0}, size);
    const Rect face = grown(rim, -kButtonRim);
    fill(*image, rim, rim.height / 2, look.rim);
    fill(*image, face, face.height / 2, pressed ? Shading{look.face.bottom, look.face.top} : look.face);
    if (!pressed) {
        const Rect gloss{face.x + kButtonPadding, face.centre().y, face.width - 2 * kButtonPadding,
                         face.height / 2 - kButtonRim};
        fill(*image, gloss, gloss.height / 2, kGloss);
    }
    image->addChild(makeCaption(caption, kButtonFont, look.caption, face.width - 2 * kButtonPadding, face.centre()));
    return image;
}

ShapeNode* makeFrame(Size size)
{
    auto* frame = new ShapeNode;
    frame->setSize(size);
    for (const float spread : kShadowSpreads)
        fill(*frame, grown({{0, -kShadowDrop}, size}, spread), kCorner + spread, {kShadow, kShadow});
    // Painted from back to front: the indigo rectangle, smaller by 4 on each side, leaves the gold
    // visible as a border.
    fill(*frame, {{}, size}, kCorner, kGold);
    fill(*frame, grown({{}, size}, -kTrim), kCorner - kTrim, kIndigo);
    return frame;
}

} // namespace

Dialog* Dialog::topmost()
{
    Dialog* found = nullptr;
    for (Node* child : stage().overlay()->children()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child))
            found = dialog;
    }
    return found;
}

Dialog::Dialog(std::string title, std::vector<std::string> buttons)
    : mTitle(std::move(title)), mButtons(std::move(buttons))
{}

bool Dialog::press(int button)
{
    // Without a parent the dialog is closed or not yet open, so a second press after the first is
    // refused.
    if (!parent() || button < 0 || button >= std::ssize(mButtons))
        return false;
    keyboard::giveUp(*this);
    // The Ref keeps the dialog alive until the answer has run, since removeFromParent() may drop
    // the last other reference.
    runOnMainThread([self = Ref(this), button] { self->onAnswered(button); });
    removeFromParent();
    return true;
}

void Dialog::open(Node* body)
{
    mShade = addChild(new ColorLayer(kShade));
    mPanel = addChild(buildPanel(body));
    addTouchListener({.swallows = true, .began = [](const Touch&) { return true; }});
    keyboard::claim(*this);
    stage().overlay()->addChild(this);
    update(0);
    startUpdate();
}

bool Dialog::isChinese(const std::string& text)
{
    // 好 is U+597D and counts; characters beyond U+FFFF arrive as surrogates, which lie outside the
    // range.
    return std::ranges::any_of(toJavaChars(text), [](char16_t unit) { return unit >= u'一' && unit <= u'\u9FFF'; });
}

Node* Dialog::buildPanel(Node* body)
{
    // Adds up from the bottom: a body 90 high starts at 30 + 68 + 30 = 128, the rule is at 248 and
    // the panel is 332 high.
    const float bodyBottom = kGap + kButtonSize.height + kGap;
    const float rule = bodyBottom + body->size().height + kGap;
    const Size size{kBodyWidth + 2 * kMargin, rule + kTitleHeight};

    ShapeNode* panel = makeFrame(size);
    panel->setAnchor({0.5, 0.5});
    panel->addRect({kMargin, rule, kBodyWidth, kRuleWidth}, kRuleColor);
    panel->addChild(
        makeCaption(mTitle, kTitleFont, kTitleColor, kBodyWidth, {size.width / 2, rule + kTitleHeight / 2}));
    panel->addChild(body)->setPosition({kMargin, bodyBottom});
    panel->addChild(buildButtons())->setPosition({size.width / 2, kGap + kButtonSize.height / 2});
    return panel;
}

Node* Dialog::buildButtons()
{
    const int count = static_cast<int>(mButtons.size());
    // Buttons stay 230 wide until the row would pass kBodyWidth. Two have a pitch of 252; three
    // get 642 / 3 = 214, so 192 each, and 3 * 192 + 2 * 22 = 620.
    const float pitch = std::min(kButtonSize.width + kButtonGap, (kBodyWidth + kButtonGap) / count);
    const Size size{pitch - kButtonGap, kButtonSize.height};

    auto* menu = new Menu;
    for (int i = 0; i < count; ++i) {
        const ButtonLook& look = i == 0 ? kFirstButton : kOtherButton;
        auto* item = menu->addChild(new ImageItem(makeButtonImage(mButtons[i], size, look, false),
                                                  makeButtonImage(mButtons[i], size, look, true)));
        // Centres the row on 0: three buttons stand at -214, 0 and 214.
        item->setX((i - (count - 1) / 2.0f) * pitch);
        item->setCallback([this, i] { press(i); });
    }
    return menu;
}

// Every frame, because the first alert can come before the game has chosen its design size.
void Dialog::update(float)
{
    const Size screen = stage().designSize();
    mShade->setSize(screen);
    mPanel->setPosition(screen.centre());
}

} // namespace desktop
