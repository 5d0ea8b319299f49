/*
 * Shows one picture of a book at a time and turns its pages in a circle. A book holds the page
 * images and their look, and the two subclasses only choose a book and a title. The arrows change
 * mPage and leave it to changePage to bring the picture and the number into line with it.
 */
#include "Menu/MenuPagedHelp.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "velk_engine2dx/Kit.h"

struct MenuPagedHelp::Book {
    struct Look {
        Vec2 picturePosition;
        Vec2 pictureScale;
        const char* arrowImage;
        Vec2 leftArrow;
        Vec2 rightArrow;
        Color pageNumberColor;
    };

    std::vector<std::string> pages;
    Look look;
};

namespace SrcMenuPagedHelp {
using Book = MenuPagedHelp::Book;

const Book kWaterMargin{
    {"image_menu_shuihu_help_1.png", "image_menu_shuihu_help_2.png", "image_menu_shuihu_help_3.png",
     "image_menu_shuihu_help_4.png"},
    {{667, 318}, {0.8359375, 0.8359375}, "image_menu_shuihu_help_direct.png", {195, 343}, {1139, 343}, {233, 0, 33}}};

constexpr Book::Look kThreeBoardLook{{667, 325}, {1, 1.25},   "image_menu_yzm_help_direct.png",
                                     {130, 343}, {1204, 343}, {255, 255, 0}};
const Book kSmallBoard{{"image_menu_yzm_help_1_0.png", "image_menu_yzm_help_2_0.png", "image_menu_yzm_help_3_0.png"},
                       kThreeBoardLook};
const Book kWideBoard{{"image_menu_yzm_help_1.png", "image_menu_yzm_help_2.png", "image_menu_yzm_help_3.png"},
                      kThreeBoardLook};

const LabelSystemInfo lbPageNumber{28, kWhite, {667, 14}};
constexpr float kBlinkSeconds = 0.1f;
constexpr uint8_t kBlinkOpacity = 174;
} // namespace SrcMenuPagedHelp

using namespace SrcMenuPagedHelp;

// The book is held by reference and must outlive the dialog; the ones passed here are constants at
// namespace scope.
MenuPagedHelp::MenuPagedHelp(const Book& book, std::string title) : MenuFullBase(false, 0, kPlain), mBook(book)
{
    setTitle(std::move(title));
    buildArrows();

    mPicture = addChild(new Sprite);
    mPicture->setPosition(book.look.picturePosition);
    mPicture->setScale(book.look.pictureScale.x, book.look.pictureScale.y);
    mPageLabel = addChild(LoadLabel(lbPageNumber, ""));
    mPageLabel->setTextColor(book.look.pageNumberColor);

    // Turning a page must not wait for the disk.
    for (const std::string& page : book.pages)
        textures::load(page);
    // Uses the picture and the label, so both must exist by now. The first page appears like a
    // turned one, with sound and blink.
    changePage();
}

void MenuPagedHelp::buildArrows()
{
    Menu* menu = addChild(CreateMenu());
    const auto addArrow = [&](Vec2 position, size_t pagesOn) {
        ImageItem* arrow = menu->addChild(LoadButton(ButtonInfo3{mBook.look.arrowImage, 2, position}));
        arrow->setCallback([this, pagesOn] {
            // Going back is going forward by one page less than the whole book, so the unsigned
            // mPage never drops below 0. With 4 pages, left from page 0 gives (0 + 3) % 4 = 3, and
            // right from page 3 gives (3 + 1) % 4 = 0.
            mPage = (mPage + pagesOn) % mBook.pages.size();
            changePage();
        });
        return arrow;
    };
    addArrow(mBook.look.leftArrow, mBook.pages.size() - 1);
    addArrow(mBook.look.rightArrow, 1)->setRotation(180);
}

void MenuPagedHelp::changePage()
{
    Audio::getInstance()->play("sound_sh_button.mp3");
    // The image is swapped at the dimmest point of the blink. The call reads mPage when it runs,
    // so after quick taps it shows the latest page, as the number does.
    mPicture->run(sequence(fadeTo(kBlinkSeconds, kBlinkOpacity),
                           call([this] { ResetSprite(mPicture, SpriteInfo{mBook.pages[mPage]}); }),
                           fadeIn(kBlinkSeconds)));
    mPageLabel->setText(TextMng::Format("- %d -", int(mPage) + 1));
}

MenuShuihuHelp::MenuShuihuHelp() : MenuPagedHelp(kWaterMargin, TextMng::get("HelpTips")) {}

// Every set other than 0 gets the wide board's pages.
MenuYZMHelp::MenuYZMHelp(int set) : MenuPagedHelp(set == 0 ? kSmallBoard : kWideBoard, TextMng::get("Help")) {}
