/*
 * Chooses the reason why the game cannot go on and draws the page from a small table of text,
 * button and action. `modeOf` gives the row, from its argument and the configuration's flags; the
 * constructor then fits the panel to the text it has measured. Both actions end in a restart, the
 * update's after trying to open the package page.
 */
#include "Login/WaitPage.h"

#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Global.h"
#include "Login/LoginSceneBG.h"
#include "Part/TextButton.h"
#include "shared/android/Net.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcWaitPage {
const ButtonInfo3 btButton{"image_menu_shared_bt_big.png", 3};
constexpr uint32_t kButtonTextRgba = 0x666633FF;
constexpr Vec2 kButtonOffset{0, -255};
const LabelSystemSimInfo lbText{30, {}, Anchor::kMiddle, HAlign::Left};
constexpr float kTextWidth = 933.8f;
constexpr Vec2 kTextOffset{0, -75};
/// The words stand on a panel of the hall's own, stretched to fit them with these margins.
const SpriteInfo spPanel{"image_login_wait_panel.png"};
constexpr Size kPanelMargins{70, 45};
constexpr int kRetryFontSize = 30;
constexpr int kUpdateFontSize = 20;
} // namespace SrcWaitPage

namespace {

enum ZOrder { kBackgroundZ, kPanelZ, kTextZ };

void restart()
{
    Global::RestartGame(false);
}

void openPackageAndRestart()
{
    // The address comes from the network: only a web page may be opened from it.
    const std::string& url = RemoteConfig::Get()->k_pkg_url;
    if (Zorv::Web::isWebLink(url))
        Zorv::Web::OpenLinkInBrowser(url);
    else
        velk::Log::Error(velk::kErrorTag, "the package address is no web link");
    // Runs even when the link was refused, so the button still does something.
    restart();
}

} // namespace

WaitPage::Mode WaitPage::modeOf(bool noNetwork)
{
    const RemoteConfig& config = *RemoteConfig::Get();
    // Comes first, so that the flags are not read when the configuration did not arrive.
    if (noNetwork)
        return Mode::NoNetwork;
    if (config.k_client_new)
        return Mode::ClientUpdate;
    if (config.k_server_fix)
        return Mode::Maintenance;
    return Mode::None;
}

std::string WaitPage::updateTips()
{
    // Two places in the configuration are tried, this one first, before the game's own text.
    std::string tips = RemoteConfig::Get()->getStringValue("client_update_tips");
    if (tips.empty())
        tips = RemoteConfig::Get()->k_client_update_tips;
    return tips.empty() ? TextMng::get("ClinetUpdate") : tips;
}

WaitPage::WaitPage(bool noNetwork)
{
    using namespace SrcWaitPage;

    addChild(new LoginSceneBG, kBackgroundZ);
    auto* label = addChild(LoadLabel(lbText, ""), kTextZ);
    label->setShadow();
    label->setPosition(ccex::P::middle(kTextOffset));

    // Rows stand in the order of `Mode`, whose value is the index below: NoNetwork is 0,
    // ClientUpdate 1, Maintenance 2. A new mode needs its row at the same place, before None.
    const struct {
        std::string text;
        const char* buttonKey;
        int fontSize;
        void (*action)();
    } modes[] = {
        {TextMng::get("NoNet"), "Retry", kRetryFontSize, restart},
        {updateTips(), "UpdateImmediately", kUpdateFontSize, openPackageAndRestart},
        {RemoteConfig::Get()->k_server_update_tips, "Retry", kRetryFontSize, restart},
    };
    const Mode mode = modeOf(noNetwork);
    // None has no row, and would index past the table's end.
    if (mode == Mode::None)
        return;

    const auto& row = modes[size_t(mode)];
    label->setText(row.text);
    // A longest line, not a box: a short text keeps its own width, and so stands centred.
    if (label->size().width > kTextWidth)
        label->setWrapWidth(kTextWidth);
    // Comes after the wrapping, or a long text would get too wide a panel. A text of 500 by 60
    // gets a panel of 640 by 150; an empty one gets none.
    if (!row.text.empty()) {
        auto* panel = addChild(LoadSprite(spPanel), kPanelZ);
        panel->setPosition(label->position());
        const Size text = label->size();
        panel->setScale((text.width + 2 * kPanelMargins.width) / panel->size().width,
                        (text.height + 2 * kPanelMargins.height) / panel->size().height);
    }
    auto* button = addChild(
        new TextButton(btButton, TextMng::get(row.buttonKey), row.fontSize, row.action, kButtonTextRgba), kTextZ);
    button->setPosition(ccex::P::middle(kButtonOffset));
}
