/*
 * Builds the activity centre from the remote configuration. The constructor copies the activities,
 * load turns each one that may be shown into a card with its own action, and buildCards sets the
 * cards out centred or, when there are too many, in a scrolling row. load also remembers the
 * sign-in and rating cards, whose marks updateStates renews, and the page that an activity wants
 * opened, which onClose acts on.
 */
#include "Menu/MenuActivity.h"

#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/SignInData.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/ActivityFlows.h"
#include "Menu/ActivityItem.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Part/CellGrid.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuActivity {
const SpriteInfo spBG{"image_menu_active_menu_activity_bg.png"};
constexpr const char* kIconPattern = "image_menu_active_active_%d.png";
const SpriteInfo spSignInIcon{"image_menu_active_active_1.png", {0, -32}};
const SpriteInfo spRatingIcon{"image_menu_active_active_5.png", {0, -32}};
const SpriteInfo spCodeIcon{"image_menu_active_active_4.png", {0, -32}};
constexpr Vec2 posIcon{0, -32};
const SpriteInfo spArrow{"image_menu_shared_bt_right.png"};
constexpr Vec2 posLeftArrow{-637, -342};
constexpr Vec2 posRightArrow{637, -342};
constexpr float kCardStep = 340;
constexpr float kRowY = 372;
/// Up to this many stand centred; more scroll.
constexpr size_t kMostUnscrolled = 4;
const CellGrid::Layout kRow{.view = {1334, 600},
                            .direction = ScrollView::Direction::Horizontal,
                            .along = 254,
                            .alongStep = kCardStep,
                            .trailing = 216,
                            .across = kRowY,
                            .acrossSize = 750};
constexpr Vec2 posRow{-667, -375};
/// From this many days the sign-in is the monthly calendar.
constexpr size_t kMonthlyDays = 30;
} // namespace SrcMenuActivity

using namespace SrcMenuActivity;

namespace {

// A begin time of 0 means no limit, and the end is then not looked at. Otherwise both ends count:
// from 100 to 200, an activity shows at 100 and at 200 but not at 201.
bool isInTime(const ActivityConfig& activity)
{
    if (activity.timeBegin == 0)
        return true;
    const int64_t now = Global::Now();
    return now >= activity.timeBegin && now <= activity.timeEnd;
}

// The type picks the picture by number: type 7 gives image_menu_active_active_7.png.
SpriteInfo iconOfType(int type)
{
    return {TextMng::Format(kIconPattern, type), posIcon};
}

} // namespace

MenuActivity::MenuActivity(bool storeOnClose) : MenuFullBase(false, 0, kPlain), mStoreOnClose(storeOnClose)
{
    ClientHelper::DoLogAction(FunnelNode::kActivityOpened);
    setTitle("");
    ResetSprite(background(), spBG);

    // Cards and their callbacks hold pointers into this vector, so it must be filled before the
    // loop and not change while they live. The loop takes each activity by reference for the same
    // reason.
    mActivities = RemoteConfig::Get()->getActConfigs();
    std::vector<ActivityItem*> cards;
    for (const ActivityConfig& activity : mActivities) {
        if (ActivityItem* card = load(&activity))
            cards.push_back(card);
    }
    buildCards(cards);
    updateStates();
}

ActivityItem* MenuActivity::load(const ActivityConfig* activity)
{
    if (!activity->state || !isInTime(*activity))
        return nullptr;
    // The first activity with a non-empty value wins. It is noted before the card is decided on,
    // so one that gets no card for want of a link still counts.
    if (mOpen.empty())
        mOpen = activity->open;

    const std::string& key = activity->key;
    if (key == "code")
        return new ActivityItem(activity, spCodeIcon, ActivityFlows::redeemCode);
    if (key == "share") {
        // Without the app's address there is nothing to share, so the card is left out.
        if (RemoteConfig::Get()->k_app_url.empty())
            return nullptr;
        return new ActivityItem(activity, iconOfType(activity->type), [this] {
            ActivityFlows::share();
            closeMenu();
        });
    }
    if (key == "signin")
        return mSignIn = new ActivityItem(activity, spSignInIcon, [this] { openSignIn(); });
    if (key == "rate_gift") {
        return mRating = new ActivityItem(activity, spRatingIcon, [this] {
                   ActivityFlows::rate();
                   closeMenu();
               });
    }
    // An activity with none of the keys above can only open its link, so without one it gets no
    // card.
    if (activity->url.empty())
        return nullptr;
    return new ActivityItem(activity, iconOfType(activity->type), [activity] { ActivityFlows::openLink(*activity); });
}

void MenuActivity::buildCards(const std::vector<ActivityItem*>& cards)
{
    if (cards.size() > kMostUnscrolled)
        return buildScrollingRow(cards);
    // The middle of the first card, with the whole group centred. On a screen 1334 wide, three
    // cards take 1020, so the first stands at 157 + 170 = 327 and the others at 667 and 1007.
    const float first = (ccex::P::width() - kCardStep * float(cards.size())) / 2 + kCardStep / 2;
    for (size_t i = 0; i < cards.size(); ++i)
        addChild(cards[i])->setPosition({first + kCardStep * float(i), kRowY});
}

void MenuActivity::buildScrollingRow(const std::vector<ActivityItem*>& cards)
{
    auto* row = addChild(new CellGrid(kRow));
    row->setPosition(ccex::P::middle(posRow));
    for (ActivityItem* card : cards)
        row->add(card);
    // Once, after all the cards are in.
    row->layOut();
    // The left arrow is the right one turned round.
    Sprite* left = addChild(LoadSprite(spArrow));
    left->setPosition(ccex::P::middle(posLeftArrow));
    left->setScaleX(-1);
    addChild(LoadSprite(spArrow))->setPosition(ccex::P::middle(posRightArrow));
}

void MenuActivity::updateStates()
{
    // Either pointer is null when the configuration gave no such card.
    if (mSignIn)
        mSignIn->setItemMark(DataMng::Get()->canSignIn);
    if (mRating)
        mRating->setItemMark(DataMng::Get()->commonInfo().commentReward != 0);
}

/// Going back from the weekly page returns here; closing it closes both.
void MenuActivity::openSignIn()
{
    // The length of the sign-in list chooses the page: 7 days open the weekly one, 30 or more the
    // monthly one. The monthly page replaces this one, so nothing after closeMenu may touch the
    // object's members.
    if (DataMng::Get()->signInDays().size() >= kMonthlyDays) {
        closeMenu();
        GameScene::ShowMenu(new MenuSignin2);
        return;
    }
    // The marks are renewed on the way back because a claim on that page may have changed
    // canSignIn.
    GameScene::ShowMenu(
        new MenuSignin(guarded(this, [this] { updateStates(); }), guarded(this, [this] { closeMenu(); })));
}

bool MenuActivity::onClose()
{
    // Only the remembered value counts: if an earlier activity asked for another page, a later one
    // that says shop does not open the store.
    if (mStoreOnClose && mOpen == "shop")
        Screens::openStore();
    return true;
}
