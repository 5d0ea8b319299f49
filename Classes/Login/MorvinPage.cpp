/*
 * Shows a logo in the middle of the page and, for image sets that have a notice, raises it to make
 * room for the advice and the notice below. The channel and the image set together choose the
 * logo, while the image set alone decides on the texts.
 */
#include "Login/MorvinPage.h"

#include "Config/Channel.h"
#include "Config/DesignScreen.h"
#include "Config/Locz.h"
#include "Config/TextMng.h"
#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spMorvin{"image_login_morvin_logo.png"};
const SpriteInfo spLogos{"image_big_logo_*p.png", {}, Anchor::kMiddle, {0, 0, -0.5, -1}};
} // namespace Src

namespace SrcMorvinPage {
constexpr Color kInk{34, 34, 68, 255};
const LabelSystemInfo lbAdvice{20, kInk};
const LabelSystemInfo lbNotice{22, kInk};
constexpr Vec2 kRaisedLogo{0, 100};
constexpr Vec2 kAdviceOffset{0, -145};
constexpr Vec2 kNoticeOffset{0, -245};

constexpr struct {
    int imageSet;
    const char* key;
} kNotices[] = {
    {0, "WelcomeNoticeA"}, {1, "WelcomeNoticeB"}, {6, "WelcomeNoticeC"},
    {7, "WelcomeNoticeD"}, {8, nullptr},          {9, nullptr},
};
/// What the sets without a notice of their own show under the advice.
constexpr const char* kBlankNotice = " ";
/// The image set whose own logo stands in for ours.
constexpr int kOwnLogoImageSet = 6;
} // namespace SrcMorvinPage

std::string MorvinPage::noticeText(int imageSet)
{
    using namespace SrcMorvinPage;
    // There are three outcomes: set 0 gives its table text, set 8 a single space, and an unlisted
    // set such as 2 an empty string.
    for (const auto& row : kNotices) {
        if (row.imageSet == imageSet)
            return row.key ? TextMng::get(row.key) : kBlankNotice;
    }
    return {};
}

MorvinPage::MorvinPage()
{
    using namespace SrcMorvinPage;
    using namespace Channel;

    const int imageSet = Locz::Get()->version;
    const bool ownLogo = is(kQq3, kJinli2, kHw2) || isBetween(kZpgameIos, kZpgameV3) || imageSet == kOwnLogoImageSet;
    auto* logo = addChild(LoadSprite(ownLogo ? Src::spLogos : Src::spMorvin));
    logo->setPosition(ccex::P::middle());

    const std::string notice = noticeText(imageSet);
    // The single space of sets 8 and 9 passes this test, so they too get the raised logo and the
    // advice.
    if (notice.empty())
        return;
    logo->setPosition(ccex::P::middle(kRaisedLogo));
    addChild(LoadLabel(lbAdvice, TextMng::get("TheContentOfGameAdvice")))->setPosition(ccex::P::middle(kAdviceOffset));
    addChild(LoadLabel(lbNotice, notice))->setPosition(ccex::P::middle(kNoticeOffset));
}
