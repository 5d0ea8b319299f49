/*
 * Asks the server for the player's full-board counts and shows them on eleven cards once the reply
 * is stored. The cards are laid out while the reply is pending, so updateData only writes numbers,
 * greys cards and sets the tip. Where the look has a dragon, updateData also decides mReady, the
 * state that lets onDragonGo start the way into the special room: leave the present room if there
 * is one, enter the special one, then replace the game layer. Those requests do not depend on the
 * dialog, which removes itself right after sending the first.
 */
#include "GameSlots/SlotMenuFullWin.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameScene.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotLoading.h"
#include "GameSlots/YZMDataMng.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/TextButton.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotMenuFullWin {
constexpr Vec2 kTitleAt{667, 645};
constexpr int kTitleZ = 10;
constexpr Color kInk{109, 18, 11, 255};
/// Inside the paper's left edge.
const LabelSystemInfo lbTip{28, {255, 0, 0, 255}, {262, 586}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbInfo{28, kInk, {667, 122}};
const ButtonInfo3 btGet{"image_menu_shared_bt_big.png", 3, {1092, 585}};
constexpr int kGetFontSize = 24;
// The same colour as kInk, packed as RGBA: 109, 18, 11, 255 are 6D, 12, 0B, FF. Change the two
// together.
constexpr uint32_t kInkRgba = 0x6D120BFF;
const LabelAtlasInfo lbCount{"image_num_num_6.png", '0', 10};
constexpr float kCardScale = 1.2f;
/// The lines of text stay on the paper.
constexpr float kTextWidth = 900;
constexpr float kDragonScale = 1.8f;
// The dragon's index among the cards. Its full-board kind is one higher, 11, as for each card.
constexpr int kDragon = 10;
/// Cards 0 to 9 are the collections that open the special room.
constexpr int kCollections = 10;
constexpr int kSpecialRoom = 4;
constexpr float kWaitSeconds = 5;
constexpr const char* kPressSound = "sound_press_1.mp3";
} // namespace SrcSlotMenuFullWin

using namespace SrcSlotMenuFullWin;

SlotMenuFullWin::SlotMenuFullWin(const SlotFullWinLook& look, bool fromRoom, bool inSpecialRoom)
    : mLook(look), mFromRoom(fromRoom), mInSpecialRoom(inSpecialRoom)
{
    const bool sent = look.request(this, [this](const SameWinInfo& collection) {
        mLook.store(collection);
        updateData();
    });
    // Without a request no reply will come, so nothing is built and the card and label pointers
    // stay null.
    if (!sent)
        return;
    addChild(LoadSprite(SpriteInfo{look.title, kTitleAt}), kTitleZ);
    buildCards();
    if (look.hasDragon)
        buildDragonParts();
    content()->addChild(LoadLabel(lbInfo, TextMng::get(look.infoKey)))->setWrapWidth(kTextWidth);
    content()->setVisible(false);
}

void SlotMenuFullWin::buildCards()
{
    Menu* menu = content()->addChild(CreateMenu());
    constexpr float kColumn = 1.0f / SlotFullWinLook::kCards;
    for (int i = 0; i < SlotFullWinLook::kCards; ++i) {
        // Negative values are fractions of the picture. Column 4 gives x = -4/11 and width =
        // -1/11, and -0.5 twice picks the lower of the two rows.
        const Rect lowerHalf{-kColumn * float(mLook.columns[size_t(i)]), -0.5f, -kColumn, -0.5f};
        ImageItem* card = menu->addChild(
            LoadButton(ButtonInfo3{mLook.cards, 1, mLook.cardPositions[size_t(i)], Anchor::kMiddle, false, lowerHalf}));
        card->setScale(kCardScale);
        if (i == kDragon && mLook.hasDragon)
            card->setCallback([this] {
                if (!mInSpecialRoom)
                    onDragonGo();
            });
        mCards[size_t(i)] = card;
        LabelAtlasInfo counter = lbCount;
        counter.position = mLook.counterPositions[size_t(i)];
        counter.anchor = Anchor::kLeft;
        mCountLabels[size_t(i)] = content()->addChild(LoadLabel(counter, ""));
    }
    if (mLook.hasDragon) {
        // Replaces kCardScale rather than multiplying it: the dragon is drawn at 1.8, not 2.16.
        mCards[kDragon]->setScale(kDragonScale);
        mCountLabels[kDragon]->setVisible(false);
    }
}

// Runs only for a look with a dragon. Otherwise mTipLabel stays null, which is why updateData
// returns before its tip texts when hasDragon is unset.
void SlotMenuFullWin::buildDragonParts()
{
    mTipLabel = content()->addChild(LoadLabel(lbTip, ""));
    mTipLabel->setShrinkWidth(kTextWidth);
    if (RemoteConfig::Get()->k_no_store)
        return;
    content()->addChild(new TextButton(
        btGet, TextMng::get("MenuFullWinGet"), kGetFontSize,
        [] {
            Audio::getInstance()->play(kPressSound);
            MenuTips::ShowTips(TextMng::get("MenuTipsOfUpgradeVIP"), -1, [] { Screens::openVip(true, 0); });
        },
        kInkRgba));
}

// Needs the cards and counters to exist, so the reply must not be handled before the constructor
// has built them.
void SlotMenuFullWin::updateData()
{
    const std::vector<int>& counts = mLook.counts();
    int missing = 0;
    for (int i = 0; i < SlotFullWinLook::kCards; ++i) {
        // Counts are indexed by kind, from 1, and a kind beyond the vector's end counts as 0. With
        // kinds 3 and 7 at zero, cards 2 and 6 turn grey and missing is 2. A zero for the dragon,
        // kind 11, greys its card but is not counted as missing.
        const size_t kind = size_t(i) + 1;
        const int count = kind < counts.size() ? counts[kind] : 0;
        if (count == 0)
            SetGrayEffect(mCards[size_t(i)]->normalImage());
        mCountLabels[size_t(i)]->setText(std::to_string(count));
        if (count == 0 && i < kCollections)
            ++missing;
    }
    if (!mLook.hasDragon)
        return;
    // Tested before the count of missing cards: a player with everything opened may still hold all
    // ten collections, and must not be made ready again.
    if (mLook.allOpened()) {
        mReady = false;
        mTipLabel->setText(TextMng::get("TipsOfAllIsBeOpened"));
    } else if (missing == 0) {
        mReady = true;
        if (mInSpecialRoom)
            return;
        mTipLabel->setText(TextMng::get("TipsOfHitSignOfDragon"));
        GameScene::ShowMenu(new MenuAlert(
            TextMng::get("Tip"), TextMng::get("MenuFullWinOnEnterTips"), TextMng::get("OK"), [this] { onDragonGo(); },
            TextMng::get("Cancel"), {}, false));
    } else {
        mTipLabel->setText(TextMng::getFmt("MenuFullWinTips_D", missing));
    }
}

// Shared by the dragon card and the alert's OK button. When not ready, it only explains why and
// leaves the dialog open.
void SlotMenuFullWin::onDragonGo()
{
    if (mReady) {
        if (mFromRoom)
            onLeaveCasino();
        else
            onEnterQuanLong();
        // Comes last because the dialog may be destroyed here; no member may be touched
        // afterwards.
        removeFromParent();
    } else if (mLook.allOpened()) {
        MenuTips::ShowTips(TextMng::get("TipsOfAllDragonBeOpened"), -1);
    } else {
        MenuTips::ShowTips(TextMng::get("MenuFullWinOpenTips"), -1);
    }
}

void SlotMenuFullWin::onLeaveCasino()
{
    // The dialog is gone by the time that the answer comes: the request is the scene's.
    ClientHelper::DoRequestLeaveCasino(
        awaitReply(nullptr,
                   [](const res_leave_casino& reply) {
                       // Any other result is dropped silently: the player stays in the room and no
                       // entry is requested.
                       if (reply.result == 0)
                           onEnterQuanLong(true);
                   },
                   {.onMalformed = [] { Zorv::ShowAlert("Error", "leave casino", "OK", nullptr); }}));
}

// Static, with a reply that has no owner, because the dialog may be gone when it runs. roomLeft is
// captured by value for the same reason.
void SlotMenuFullWin::onEnterQuanLong(bool roomLeft)
{
    ClientHelper::DoRequestEnterCasino(
        kSpecialRoom, awaitReply(nullptr, [roomLeft](const res_enter_casino& reply) {
            if (reply.result == 0) {
                // The last room's index: with five rooms, 4. The game data is set up before the
                // loading layer is created.
                SHDataMng::Get()->initGame(int(DataMng::Get()->games().getShuihuGame()->rooms.size()) - 1);
                GameScene::Get()->replaceGame(new SHLoading(true));
                return;
            }
            // A room already left on the server cannot be played on: the player goes back to the lobby.
            auto back = roomLeft ? std::function<void()>([] { Screens::showLobby(true); }) : std::function<void()>();
            GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("ErrorMsg_DD", 401, reply.result),
                                                 TextMng::get("OK"), back, false));
        }));
}

// The content stays hidden until the opening ends. The title is a child of the dialog itself, so
// hiding the content does not hide it.
void SlotMenuFullWin::onEndOpen()
{
    content()->setVisible(true);
}

void SlotMenuFullWin::onBeginClose()
{
    content()->setVisible(false);
}

void SlotMenuFullWin::onEndClose()
{
    removeFromParent();
}

MenuFullWin::MenuFullWin(bool fromRoom, bool inSpecialRoom) : SlotMenuFullWin(kSHFullWinLook, fromRoom, inSpecialRoom)
{}

// The two flags matter only on the dragon's paths, so fixed values suffice for a look without one.
YZMMenuFullWin::YZMMenuFullWin(bool) : SlotMenuFullWin(kYZMFullWinLook, true, false) {}
