/*
 * Shows the score, up to six packs and some links, and starts a purchase when a pack is pressed.
 * The constructor builds all of it once from DataMng and RemoteConfig; afterwards two listeners
 * keep it current, one for the score and one for the marks of doubled packs. A purchase goes to a
 * web page or to IAP, and its effects reach this menu only through those listeners.
 */
#include "Menu/MenuStore.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuLayer.h"
#include "Menu/MenuStoreItem.h"
#include "Menu/MenuStoreToVip.h"
#include "Menu/MenuTips.h"
#include "Menu/ShopVipTop.h"
#include "Part/HyperLink.h"
#include "Part/WidgetKit.h"
#include "Purchase/IAP.h"
#include "Screens.h"
#include "engine/Application.h"
#include "other/shared/android/Net.h"

#include <algorithm>

namespace SrcMenuStore {
const SpriteInfo spBackground{"image_menu_store_menu_store_bg.png", BasePoint::kMiddle};
const SpriteInfo spScoreFrame{"image_menu_shop_score_bg.png", {-652, 329}, Anchor::kLeft};
const SpriteInfo spScoreCoin{"image_prop_1.png", {-623, 329}, Anchor::kMiddle, kUpperHalf};
constexpr float scoreCoinScale = 0.3125f;
const SpriteInfo spStar{"image_par_star.png", {-623, 308}};
/// The star rises beside the coin along this curve, as offsets from the middle.
constexpr Bezier starPath{{-647, 308}, {-647, 349}, {-623, 349}};
const LabelAtlasInfo lbScore{"image_num_num_12.png", '0', 10, {-589, 329}, Anchor::kLeft};

constexpr size_t kMostCells = 6;
constexpr size_t kCellsPerRow = 3;
constexpr Vec2 posFirstCell{-415, 26};
/// From one column, and one row, to the next.
constexpr Vec2 pDiff{415, -253};

/// Its left end, so that a long text in either language stays on the screen.
constexpr Vec2 posReportLink{-647, -349};
constexpr size_t reportFontSize = 25;
constexpr Color reportColor{255, 51, 51};
const ButtonInfo3 btOtherPay{"image_menu_store_other_pay.png", 2, {111, 577}};
} // namespace SrcMenuStore

namespace {

// Shorthand for the shared player and shop data; the pointer is not checked, so DataMng must exist
// before the store opens.
DataMng& hub()
{
    return *DataMng::Get();
}

/// The first two letters of the device's language, as the remote list of languages names them.
std::string languageCode()
{
    switch (engine::Application::get().deviceLanguage()) {
    case engine::Language::English: return "en";
    case engine::Language::Chinese: return "zh";
    case engine::Language::Other: break;
    }
    return {};
}

/// Only web links reach the browser; a build without one says so rather than doing nothing.
void openPaymentPage(const std::string& url, bool inApp)
{
    if (!Zorv::Web::isWebLink(url)) {
        MenuTips::ShowTips(TextMng::get("PayPageMissing"));
        return;
    }
    if (inApp)
        Zorv::Web::OpenLinkInApp(url, "*", TextMng::get("TitleShop"), {}, {});
    else
        Zorv::Web::OpenLinkInBrowser(url);
}

} // namespace

MenuStore::MenuStore() : MenuFullBase(false, 0, kPlain)
{
    // Logged before the configuration is looked at, so an opening that turns into the crate box
    // counts as well.
    ClientHelper::DoLogAction(FunnelNode::kStoreOpened);
    Audio::getInstance()->play("sound_ui_buy.mp3");
    setTitle("");
    // The swap waits for a timer because the menu has no parent yet while its constructor runs, so
    // it could not remove itself here. The early return leaves the store empty: no score label, no
    // cells and no listeners.
    if (RemoteConfig::Get()->k_no_store) {
        // The crate box takes the store's place wherever the store is opened.
        scheduleOnce("close", 0, [this] {
            if (GameScene* scene = GameScene::Get())
                scene->menuLayer()->showMenuBox();
            removeFromParent();
        });
        return;
    }
    ResetSprite(background(), SrcMenuStore::spBackground);
    buildScore();
    addChild(new ShopVipTop, 1);
    addChild(new MenuStoreToVip(0, this), 1);
    buildGrid();
    buildLinks();
}

void MenuStore::buildScore()
{
    using namespace SrcMenuStore;
    addChild(centred(LoadSprite(spScoreFrame)));
    addChild(scaled(centred(LoadSprite(spScoreCoin)), scoreCoinScale));
    Sprite* star = addChild(scaled(centred(LoadSprite(spStar)), 0));
    const Bezier path{ccex::P::middle(starPath.control1), ccex::P::middle(starPath.control2),
                      ccex::P::middle(starPath.end)};
    // One round lasts 2.8 seconds: 0.4 to grow, 0.8 along the curve, 0.6 to vanish and 1 of rest.
    // The curve leaves the star at its far end, so each round first puts it back at the start.
    star->run(forever(
        sequence(place(star->position()), scaleTo(0.4f, 0.4f), bezierTo(0.8f, path), scaleTo(0.6f, 0), delay(1))));
    mScore = addChild(centred(LoadLabel(lbScore)));
    // The shown score is kept so that showScore can tell a real change from a mere signal.
    mShownScore = hub().self->getScoreShow();
    mScore->setText(TextMng::getFmt("ScoreTips_L", mShownScore));
    listen(hub().self->scoreChanged, this, [this] { showScore(); });
}

void MenuStore::buildGrid()
{
    using namespace SrcMenuStore;
    std::vector<CShopData>& packs = hub().shop().storeList;
    for (size_t i = 0; i < std::min(kMostCells, packs.size()); ++i) {
        // The button keeps the pack's own shopIndex by value, not its place in the list, so a
        // press still buys the same pack if the list changes.
        const int shopIndex = packs[i].shopIndex;
        auto* cell = addChild(new MenuStoreItem([this, shopIndex] { onBuy(shopIndex); }, int(i), &packs[i]));
        // Cells fill rows from the left: cell 4 is column 1 of row 1, at -415 + 415 = 0 across and
        // 26 - 253 = -227 up.
        const Vec2 place{pDiff.x * float(i % kCellsPerRow), pDiff.y * float(i / kCellsPerRow)};
        cell->setPosition(ccex::P::middle(posFirstCell + place));
        mCells.push_back(cell);
    }
    listen(hub().shop().changed, this, [this] { updateDoubleMarks(); });
}

void MenuStore::buildLinks()
{
    using namespace SrcMenuStore;
    const auto report = [] { Screens::openFeedback(); };
    addChild(placed(new HyperLink(TextMng::get("ReportProblem"), reportFontSize, reportColor, withPressSound(report),
                                  Anchor::kLeft),
                    ccex::P::middle(posReportLink)));
    if (!RemoteConfig::Get()->mol_url.empty())
        buildOtherPay();
}

void MenuStore::buildOtherPay()
{
    const std::string code = languageCode();
    if (RemoteConfig::Get()->getStringValue("mol_lan").find(code) == std::string::npos)
        return;
    // The address is put together at the press, so it carries the configuration and player id of
    // that moment.
    const auto pay = [] {
        const std::string url = RemoteConfig::Get()->mol_url + "?uid=" + std::to_string(DataMng::Get()->self->uid);
        openPaymentPage(url, true);
    };
    addChild(CreateMenu())->addChild(LoadButton(SrcMenuStore::btOtherPay))->setCallback(withPressSound(pay));
}

void MenuStore::onBuy(int shopIndex)
{
    const RemoteConfig& config = *RemoteConfig::Get();
    // Web payment goes first: while it is switched on, IAP is not used, even if the page's address
    // is missing.
    if (config.web_pay_use) {
        const std::string query = TextMng::Format("?uid=%u&item=%d", hub().self->uid, shopIndex);
        // The query starts with "?", so the configured address must not have a query of its own.
        // An empty address stays empty instead of becoming a bare query, which lets
        // openPaymentPage report the missing page.
        openPaymentPage(config.web_pay_url.empty() ? "" : config.web_pay_url + query, false);
        return;
    }
    IAP::BuyShopItem(shopIndex);
}

void MenuStore::showScore()
{
    const int64_t score = hub().self->getScoreShow();
    if (score == mShownScore)
        return;
    mShownScore = score;
    mScore->setText(TextMng::getFmt("ScoreTips_L", score));
}

void MenuStore::updateDoubleMarks()
{
    // A pack's first purchase alone is doubled, so its mark goes with that purchase, whatever other packs still offer.
    const std::vector<CShopData>& packs = hub().shop().storeList;
    // Cell i was built from pack i, so the two lists are walked together, and a cell whose pack
    // has left the list loses its mark too. Marks are only taken away here; a badge that appears
    // later shows when the store is next opened.
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (i >= packs.size() || packs[i].badge != CShopData::kFirstBuyDoubled)
            mCells[i]->removeFirstBuyFlag();
    }
}
