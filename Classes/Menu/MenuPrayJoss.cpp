/*
 * Builds the altar once in the constructor, then switches it between a burning and an idle state,
 * each with a one-second timer of its own. The state is not stored here: updatePrayState works it
 * out from the owner's record in the player cache and the wall clock. Data comes in through
 * loadData, which asks the visitors' list to load and then refreshes points and state. A prayer
 * goes out through pray, its reply is written into the cached record by onPrayed, and the same
 * load follows, so opening and praying share one path to the screen.
 */
#include "Menu/MenuPrayJoss.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/Joss.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuLayer.h"
#include "Menu/MenuTips.h"
#include "Menu/PrayReplyText.h"
#include "Menu/PrayVisitors.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "engine/Particles.h"
#include "shared/android/Random.h"
#include "velk/Clock.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcMenuPrayJoss {
const SpriteInfo spTitle{"image_menu_pray_title.png", {0, 335}};
const SpriteInfo spBG{"image_menu_pray_bg.png", {-667, -375}, Anchor::kBottomLeft};
const SpriteInfo spBG1{"image_menu_pray_bg1.png", {377, -47}};
const ButtonInfo3 btStove{"image_menu_pray_stove.png", 2, {-290, -271}};
const SpriteInfo spNumBG{"image_menu_pray_num_bg.png", {-509, 237}};
const SpriteInfo spNumTxt{"image_menu_pray_num_txt.png", {-599, 237}};
const SpriteInfo spGlow{"image_menu_pray_glow.png", {-290, -47}};
const LabelAtlasInfo lbPoints{"image_num_num_14.png", '0', 10, {-543, 235}, Anchor::kLeft};
constexpr float kPointsScale = 0.6f;
/// The lower of the stove's two frames.
const SpriteInfo spStoveLit{"image_menu_pray_stove.png", {-290, -271}, Anchor::kMiddle, {0, -0.5, -1, -0.5}};
/// The first stick's foot, and the gap to the next.
constexpr Vec2 posJoss{-307, -232};
// With three sticks the feet stand at x -307, -291 and -275, so the middle one is over the stove
// at -290.
constexpr float kJossGap = 16;
constexpr int kJossCount = 3;
constexpr const char* kCandleFire = "candle_fire.plist";
constexpr Vec2 posCandles[] = {{-475, -197}, {-108, -197}};
const ButtonInfo3 btHelp{"image_menu_shared_bt_info.png", 2, {-607, 325}};
/// Over the altar, in the row of the points plate, between the plate and the list: the words wrap to that width.
constexpr Vec2 posPrayOk{-149, 225};
constexpr float kPrayOkWidth = 440;
constexpr int kPrayOkFontSize = 28;
constexpr float kPrayOkOutline = 2;
constexpr engine::Color kPrayOkColor{255, 0, 0};
} // namespace SrcMenuPrayJoss

using namespace SrcMenuPrayJoss;

namespace {

constexpr const char* kName = "PrayJoss";
constexpr const char* kPrayOkName = "pray_ok";
// The burning and the idle timer exclude each other; updatePrayState cancels both by name before
// it starts either.
constexpr const char* kBurnTimer = "OnPray";
constexpr const char* kIdleTimer = "OnIdle";
constexpr const char* kHelpTimer = "AUTO_SHOW_HELP";
constexpr float kTickSeconds = 1;
constexpr const char* kPraySound = "pray.mp3";
/// Good wishes for whoever has lit the incense, one drawn at a time.
constexpr const char* kPrayOkWords[] = {"PrayOkWish1", "PrayOkWish2", "PrayOkWish3"};

/// The help shows by itself on the first opening of the process only.
velk::PerRun<int> sOpenings;

DataMng& hub()
{
    return *DataMng::Get();
}

// One round takes two seconds: 0.8 down to an opacity of 51, a fifth of 255, 0.8 back to full,
// then 0.4 of rest.
engine::Action glowing()
{
    return forever(sequence(fadeTo(0.8f, 51), fadeTo(0.8f, 255), delay(0.4f)));
}

} // namespace

// The name set on the dialog is what the next call finds it by, so at most one joss is open on the
// menu layer. Without a game scene nothing happens.
void MenuPrayJoss::Open(uint32_t uid)
{
    GameScene* scene = GameScene::Get();
    if (!scene)
        return;
    if (engine::Node* open = scene->menuLayer()->childNamed(kName))
        open->removeFromParent();
    auto* dialog = new MenuPrayJoss(uid);
    dialog->setName(kName);
    scene->menuLayer()->addChild(dialog, 0);
}

// The order matters: loadData uses the visitors' list, and its answer writes to the points, the
// glow, the stove and the sticks, so all of them are built before it. The points notice is
// listened to only when the joss is the player's own, as it comes from the own record.
MenuPrayJoss::MenuPrayJoss(uint32_t uid) : MenuFullBase(false, 0, kPlain), mOwner(uid)
{
    setTitle("");
    buildBackground();
    buildAltar();
    buildVisitors();
    loadData();
    buildHelp();
    // The server tells of the points that the own joss gains, from this dialog's prayers and from others'.
    if (uid == hub().self->uid)
        listen(hub().self->infoChanged, this, [this] { updateJossPoints(); });
}

void MenuPrayJoss::buildBackground()
{
    for (const SpriteInfo* info : {&spTitle, &spBG, &spBG1, &spNumBG, &spNumTxt})
        addChild(centred(LoadSprite(*info)));
    mGlow = addChild(centred(LoadSprite(spGlow)));
    mGlow->run(glowing());
}

// The lit stove is a separate sprite laid at the button's place, so that it can blink while the
// button stays as it is. It starts hidden, and showStove brings it up once the state is known.
void MenuPrayJoss::buildAltar()
{
    Menu* menu = addChild(CreateMenu());
    mStove = menu->addChild(centred(LoadButton(btStove)));
    mStove->setCallback(withPressSound([this] { pray(); }));

    mPoints = addChild(centred(LoadLabel(lbPoints)));
    mPoints->setScale(kPointsScale);
    mStoveLit = addChild(centred(LoadSprite(spStoveLit)));
    mStoveLit->setVisible(false);

    for (int i = 0; i < kJossCount; ++i) {
        Joss* stick = mSticks.emplace_back(addChild(new Joss));
        stick->setPosition(ccex::P::middle(posJoss.x + kJossGap * float(i), posJoss.y));
    }
    for (const Vec2 candle : posCandles)
        addChild(new Particles(kCandleFire))->setPosition(ccex::P::middle(candle));
}

void MenuPrayJoss::buildVisitors()
{
    mVisitors = addChild(new PrayVisitors(mOwner));
}

void MenuPrayJoss::buildHelp()
{
    Menu* menu = addChild(CreateMenu());
    ImageItem* help = menu->addChild(centred(LoadButton(btHelp)));
    help->setCallback(showHelp);
    // The counter goes up at every opening, but only the first finds it at 0. The help is
    // scheduled rather than shown from here, because Open adds this dialog to its layer only after
    // the constructor has returned.
    if ((*sOpenings)++ == 0)
        scheduleOnce(kHelpTimer, 0, showHelp);
}

void MenuPrayJoss::showHelp()
{
    GameScene::ShowMenu(
        new MenuAlert(TextMng::get("PrayHelpTitle"), TextMng::get("PrayHelp"), TextMng::get("OK"), {}, false));
    playPressSound();
}

void MenuPrayJoss::loadData()
{
    mVisitors->load([this] { onLoadDataOk(); });
}

void MenuPrayJoss::onLoadDataOk()
{
    updateJossPoints();
    updatePrayState();
}

// An owner missing from the cache leaves the text as it was.
void MenuPrayJoss::updateJossPoints()
{
    if (const auto owner = hub().players().getPlayer(mOwner))
        mPoints->setText(std::to_string(owner->jossPoints));
}

// Safe to call repeatedly, as after each load: both timers go first, so a second call never leaves
// two running. An owner missing from the cache returns before that and leaves the present state as
// it is.
void MenuPrayJoss::updatePrayState()
{
    const auto owner = hub().players().getPlayer(mOwner);
    if (!owner)
        return;
    cancelTimer(kBurnTimer);
    cancelTimer(kIdleTimer);
    if (owner->prayerSecondsLeft(velk::Clock::wallSeconds()) < 1) {
        if (engine::Node* words = childNamed(kPrayOkName))
            words->removeFromParent();
        mGlow->setVisible(false);
        onIdle();
    } else {
        mGlow->setVisible(true);
        showPrayOKWords();
        onPray();
    }
}

// The timer is set before the first burn. Should that burn already find no time left, it calls
// updatePrayState, which then cancels the timer; the other way round the timer would outlive the
// switch to idle.
void MenuPrayJoss::onPray()
{
    showStove(false);
    mStove->setEnabled(false);
    for (Joss* stick : mSticks)
        stick->showJoss(true);
    schedule(kBurnTimer, kTickSeconds, [this] { burn(); });
    burn();
}

// Each stick gets the share of the whole wait that is left: 30 seconds of 120 give 0.25. The share
// comes from the clock and not from counting ticks, so a late tick does no harm. Below one second
// the state is worked out anew, which ends the burning.
void MenuPrayJoss::burn()
{
    const auto owner = hub().players().getPlayer(mOwner);
    if (!owner)
        return;
    const int64_t left = owner->prayerSecondsLeft(velk::Clock::wallSeconds());
    if (left < 1)
        return updatePrayState();
    // Some is left only of incense that burns at all, so the division is sound.
    for (Joss* stick : mSticks)
        stick->setPercent(float(left) / float(owner->prayerWaitSeconds));
}

void MenuPrayJoss::onIdle()
{
    showStove(true);
    mStove->setEnabled(true);
    for (Joss* stick : mSticks)
        stick->showJoss(false);
    // Polls the cached record, so a change made there by onPrayed or from elsewhere starts the
    // burning within a second, even before the visitors have loaded.
    const auto tick = [this] {
        const auto owner = hub().players().getPlayer(mOwner);
        // Somebody may light the own joss meanwhile, which the server tells.
        if (owner && owner->prayerSecondsLeft(velk::Clock::wallSeconds()) > 0)
            updatePrayState();
    };
    schedule(kIdleTimer, kTickSeconds, tick);
    tick();
}

// Old words are removed first, since each load during the burning comes through here again and
// would lay a second label over the first.
void MenuPrayJoss::showPrayOKWords()
{
    if (engine::Node* words = childNamed(kPrayOkName))
        words->removeFromParent();
    // The remainder is an index from 0 to 2: a draw of 7 gives 1, the second wish.
    const char* key = kPrayOkWords[Zorv::GetRandom()->next() % std::size(kPrayOkWords)];
    Label* label = addChild(centred(new Label(TextMng::get(key), kPrayOkFontSize)));
    label->setPosition(ccex::P::middle(posPrayOk));
    label->setWrapWidth(kPrayOkWidth);
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    label->setTextColor(kPrayOkColor);
    label->setOutline(kWhite, kPrayOkOutline);
    label->setName(kPrayOkName);
}

// The blink is stopped before anything else, so that a second call does not run two at once. As it
// may stop halfway through a fade, scale and opacity are set back before the new one starts.
void MenuPrayJoss::showStove(bool shown)
{
    mStoveLit->stopAllActions();
    mStoveLit->setVisible(shown);
    if (!shown)
        return;
    mStoveLit->setScale(1);
    mStoveLit->setOpacity(255);
    mStoveLit->run(forever(sequence(fadeTo(0.7f, 0), fadeTo(0.5f, 255))));
}

// Nothing changes on the altar here; that waits for the reply in onPrayed.
void MenuPrayJoss::pray()
{
    ClientHelper::DoPrayJoss(
        mOwner, awaitReply(this, [this](const res_pray_joss& reply) { onPrayed(reply); }, {.textKey = "PleaseWait"}));
}

// A refusal shows its reason and leaves the record alone. Otherwise the wait and the moment it
// began are written together, since the seconds left are reckoned from the record; loadData then
// redraws from it.
void MenuPrayJoss::onPrayed(const res_pray_joss& reply)
{
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(PrayReplyText::refused(reply));
        return;
    }
    const auto owner = hub().players().getPlayer(mOwner);
    if (!owner)
        return;

    // At the own joss the points are left to the notice, because adding them here too would count
    // one prayer twice.
    const bool own = mOwner == hub().self->uid;
    // At the own joss the server's notice of the points says it.
    if (!own)
        owner->jossPoints += int(reply.jossPoints);
    owner->prayerWaitSeconds = int(reply.waitSeconds);
    owner->fetchTime = velk::Clock::wallSeconds();

    MenuTips::ShowTips(PrayReplyText::prayed(reply, own));
    Audio::getInstance()->play(kPraySound);
    loadData();
}
