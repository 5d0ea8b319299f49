/*
 * Builds the common frame of the dialogs from a layout table: background, corner buttons, title,
 * touch blocking and pop-in. Each base class at the end passes its own table, and the constructor
 * of MenuFramed does the rest. The layout is kept by reference, not copied, so it must outlive the
 * dialog; the tables here are static for that reason.
 */
#include "Menu/MenuFramed.h"

#include "Menu/DialogKit.h"
#include "velk_engine2dx/Kit.h"

#include <optional>

/// Positions are offsets from the frame's centre.
struct MenuFramed::Layout {
    struct Background {
        SpriteInfo sprite;
        // The picture has an open middle, so a plain fill is laid beneath it.
        bool hollow = false;
    };

    /// By type.
    std::vector<Background> backgrounds;
    // Without a value no back button is created, and enableBackButton() has no effect.
    std::optional<Vec2> back;
    Vec2 close;
    Vec2 title;
    TitleStyle titleStyle;
    /// Content below the frame's z order takes no touches either.
    bool modalAtBackground = false;
    // Decides in placeOf() whether offsets count from ccex::P::middle or from the fixed
    // BasePoint::kMiddle.
    bool followsScreenWidth = true;
    bool popsIn = true;
};

namespace {

const MenuFramed::Layout SrcMenuMidBase{
    .backgrounds = {{{"image_menu_shared_menu_bg_mid_0.png"}},
                    {{"image_menu_shared_menu_bg_mid_1.png"}},
                    {{"image_menu_shared_menu_bg_mid_2.png"}, true},
                    {{"image_menu_shared_menu_bg_mid_3.png"}, true},
                    {{"image_menu_shared_menu_bg_mid_6.png"}}},
    .back = Vec2{-484, 262},
    .close = {484, 262},
    .title = {0, 273},
};

const MenuFramed::Layout SrcMenuLitBase{
    .backgrounds = {{{"image_menu_shared_menu_bg_small_1.png"}}, {{"image_menu_shared_menu_bg_small_2.png"}}},
    .back = Vec2{-260, 164},
    .close = {261, 164},
    .title = {0, 172},
    .modalAtBackground = true,
};

const MenuFramed::Layout SrcMenuFatBase{
    .backgrounds = {{{"image_menu_shared_menu_bg_alert.png"}}},
    .close = {261, 263},
    .title = {0, 271},
    .titleStyle = {.outlineWidth = 1, .shadowDrop = 2},
};

// Copies the backgrounds of SrcMenuFatBase, so it must stay below it: statics in one source file
// are initialised from top to bottom.
const MenuFramed::Layout SrcMenuAlertBase{
    .backgrounds = SrcMenuFatBase.backgrounds,
    .close = {263, 260},
    .title = {0, 245},
    .followsScreenWidth = false,
    .popsIn = false,
};

constexpr Color kFillColor{34, 17, 68};
// Keeps the fill inside the border: a frame of 600 by 400 gets a fill of 580 by 350.
constexpr Size kFillInset{20, 50};
constexpr float kButtonScale = 0.7f;
constexpr float kPopInSeconds = 0.3f;

} // namespace

MenuFramed::MenuFramed(const Layout& layout, int type, bool backButton, bool closeButton, int zOrder) : mLayout(layout)
{
    // The background and the buttons must exist before the calls below, which show or hide the
    // buttons and may hand the background to swallowTouches().
    buildBackground(type, zOrder);
    buildButtons(zOrder);
    enableBackButton(backButton);
    showCloseButton(closeButton);
    mTitle = addChild(makeDialogTitle("", placeOf(layout.title), layout.titleStyle), zOrder);
    swallowTouches(layout.modalAtBackground ? static_cast<Node*>(mBackground) : this);

    if (layout.popsIn) {
        // Grows from nothing; the easing overshoots the full size a little before it settles.
        setScale(0);
        run(scaleTo(kPopInSeconds, 1).eased(ease::backOut()));
    }
}

void MenuFramed::enableBackButton(bool shown)
{
    if (mBackButton)
        mBackButton->setVisible(shown);
}

void MenuFramed::setBGType(int type)
{
    ResetSprite(mBackground, mLayout.backgrounds.at(size_t(type)).sprite);
}

void MenuFramed::buildBackground(int type, int zOrder)
{
    // at() throws for a type that the table has no picture for, such as 2 in the small panel,
    // which has 0 and 1.
    const Layout::Background& look = mLayout.backgrounds.at(size_t(type));
    mBackground = LoadSprite(look.sprite);
    mBackground->setPosition(placeOf({}));

    if (look.hollow) {
        const Size frame = mBackground->size();
        const Size inside{frame.width - kFillInset.width, frame.height - kFillInset.height};
        // Added before the picture at the same z order, so that it is drawn beneath. Half its size
        // is taken off to centre it: a fill of 580 by 350 is placed at (-290, -175).
        addChild(new ColorLayer(kFillColor, inside), zOrder)->setPosition(placeOf(-inside.centre()));
    }
    addChild(mBackground, zOrder);
}

void MenuFramed::buildButtons(int zOrder)
{
    Menu* menu = addChild(CreateMenu(), zOrder);
    if (mLayout.back)
        mBackButton = menu->addChild(makeBackButton(placeOf(*mLayout.back), [this] { onBack(); }));
    // onClose() is called at the press, not during construction, so the override of the derived
    // class is reached. If it returns false, the dialog stays open.
    mCloseButton = menu->addChild(makeCloseButton(placeOf(mLayout.close), [this] {
        if (onClose())
            closeMenu();
    }));
    for (Node* button : menu->children())
        button->setScale(kButtonScale);
}

Vec2 MenuFramed::placeOf(Vec2 offset) const
{
    return mLayout.followsScreenWidth ? ccex::P::middle(offset) : BasePoint::kMiddle + offset;
}

MenuMidBase::MenuMidBase(int type, bool backButton, int zOrder)
    : MenuFramed(SrcMenuMidBase, type, backButton, true, zOrder)
{}

MenuLitBase::MenuLitBase(int type, bool backButton, int zOrder, bool closeButton)
    : MenuFramed(SrcMenuLitBase, type, backButton, closeButton, zOrder)
{}

// The table has one picture and no back button, hence the fixed type 0 and false.
MenuFatBase::MenuFatBase(bool closeButton, int zOrder) : MenuFramed(SrcMenuFatBase, 0, false, closeButton, zOrder) {}

MenuAlertBase::MenuAlertBase(bool closeButton, int zOrder) : MenuFramed(SrcMenuAlertBase, 0, false, closeButton, zOrder)
{}
