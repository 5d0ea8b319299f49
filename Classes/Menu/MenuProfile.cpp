/*
 * Builds one dialog in two forms: with no player record it shows the own profile, read from
 * DataMng's self, and with one it shows that player's card. OpenMenuProfileOther decides which it
 * is and fetches the card when the cache will not do. On the own profile an edit runs from a
 * button through a question or text input to a request, and the reply handler changes self and
 * then the labels. The own score is read again every second, and the account row is redrawn once
 * an account has been bound.
 */
#include "Menu/MenuProfile.h"

#include "Audio.h"
#include "Background.h"
#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/LocalAccountsMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/StateMng.h"
#include "Data/VipMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuAvatars.h"
#include "Menu/MenuTips.h"
#include "Menu/NicknameCheck.h"
#include "Menu/ProfileActions.h"
#include "Menu/TextFaults.h"
#include "Part/AvatarIcon.h"
#include "Part/IconNode.h"
#include "Part/NumberItem.h"
#include "Part/ProgressItem.h"
#include "Part/TextButtonEx.h"
#include "Part/WidgetKit.h"
#include "Protocol/GameLib.h"
#include "Protocol/Nickname.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "shared/android/Net.h"
#include "shared/android/TextInput.h"
#include "velk/Clock.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcProfile {
const ButtonInfo3 btEditUsername{"image_menu_profile_bt.png", 1, {-222, 23}};
const ButtonInfo3 btShowLocation{"image_menu_profile_bt.png", 1, {-222, -18}};
const SpriteInfo spNickname{"image_menu_profile_profile_info_bg.png", {-350, 23}};
const SpriteInfo spAddress{"image_menu_profile_profile_info_bg.png", {-350, -18}};
const LabelSystemInfo lbNickName{20, kWhite, {-447, 23}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbAdress{20, kWhite, {-447, -18}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbUserID{20, kWhite, {-447, -59}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbAccount{20, kWhite, {-447, -100}, Anchor::kLeft, HAlign::Left};
const ButtonInfo3 btBind{"image_menu_shared_bt_big.png", 3, {-344.5, -118}};
const ButtonInfo3 btLogout{"image_menu_shared_bt_big.png", 3, {-344.5, -189}};
const ButtonInfo3 btUpVip{"image_menu_shared_bt_big.png", 3, {398, 155}};
const ButtonInfo3 btBuy{"image_menu_shared_bt_big.png", 3, {398, 50}};
const ButtonInfo3 btLevelGift{"image_menu_shared_bt_big.png", 3, {398, -55}};
const ButtonInfo3 btAchievement{"image_menu_shared_bt_big.png", 3, {398, -160}};
constexpr Vec2 posAvatar{-345, 105};
/// The VIP, score, level and achievement rows, from the top.
constexpr float kRowX = -130.5f;
// The same heights as those of the four large buttons at x 398, so each row of the own profile has
// its button beside it. Moving a row means moving its button too.
constexpr float kRowY[] = {155, 50, -55, -160};
/// The labels end where their plates do.
constexpr float kNicknameWidth = 190;
constexpr float kAccountWidth = 330;
constexpr int kEditFontSize = 18;
constexpr int kFontSize = 24;
// Red, green, blue and alpha from the highest byte down: 95, 42, 0 and opaque.
constexpr uint32_t kAccountTextRgba = 0x5F2A00FF;
} // namespace SrcProfile

using namespace SrcProfile;

namespace {

// Indexes into kRowY, so the order here must follow the heights there.
enum Row { kVipRow, kScoreRow, kLevelRow, kAchievementRow };
constexpr int kBindButtonZ = 1;
// updateAccount finds the button again by this name when it has to go.
constexpr const char* kBindButtonName = "BINDBUT";
constexpr const char* kScoreTimer = "update-score";
constexpr float kScoreInterval = 1;
constexpr int kLevelsShownTogether = 10;
constexpr int kLastDescribedLevel = 100;
// Below this level the VIP button glows; at it there is nothing higher to invite to.
constexpr int kTopVipLevel = 10;
constexpr int kOwnProfileOpened = 12;
/// The platform does not hold the input to it; the width check does.
constexpr int kInputLimit = 18;
/// The system's own senders have no profile.
constexpr uint32_t kLastSystemUid = 3;
/// Players of one zone share the uid's digits above these.
constexpr uint32_t kZoneSize = 10'000'000;
constexpr int64_t kCardFreshSeconds = 5;

/// The channels whose players sign in with our own accounts, and so can bind a tourist's.
bool signsInWithOwnAccounts()
{
    using namespace Channel;
    return is(kIos1, kIos2, kIosFanti, kJinli1, kJinli2, kVivo, kTgbaidu, kGplay1, kGplay2) ||
           isBetween(kMorvinStart, kMorvinL);
}

// An account of type Other is not shown itself, only the way of signing in. That is told by its
// first two letters, in capitals: one that starts with "FB" reads as a Facebook login, the rest as
// a third party's.
std::string accountText(const LocalAccountItem& account)
{
    if (account.type != AccType::Other)
        return TextMng::getFmt("MenuProfileAccount_S", account.account);
    return TextMng::get(account.account.starts_with("FB") ? "FacebookLogin" : "ThirdPartyLogin");
}

// Takes the key of a text, not the text itself.
void tip(const char* key)
{
    MenuTips::ShowTips(TextMng::get(key));
}

} // namespace

// A null player picks the own profile. buildCommon comes first because both forms fill the
// nickname label that it makes. The avatar is placed here since each form creates its own kind,
// with or without a touch.
MenuProfile::MenuProfile(std::shared_ptr<CPlayerDetailInfo> player, std::function<void()> callback)
    : MenuMidBase(0, false, 0), mPlayer(std::move(player)), mCallback(std::move(callback))
{
    buildCommon();
    if (mPlayer)
        buildOther();
    else
        buildOwn();
    if (mAvatar)
        mAvatar->setPosition(ccex::P::middle(posAvatar));
}

// The label starts empty, and buildOwn or buildOther sets its text.
void MenuProfile::buildCommon()
{
    addChild(centred(LoadSprite(spNickname)));
    mNickname = addChild(centred(LoadLabel(lbNickName, "")));
    mNickname->setShrinkWidth(kNicknameWidth);
}

// The row must be one of Row's four values; it is not checked against the array.
Vec2 MenuProfile::rowPoint(int row) const
{
    return ccex::P::middle({kRowX, kRowY[row]});
}

// Both forms share the rows, but the texts over the bars and the experience numbers are for the
// own profile alone. Each row has a fixed height, so leaving out the VIP row where there is no
// store does not move the others.
void MenuProfile::buildRows(const CPlayerDetailInfo& player, bool own)
{
    if (!RemoteConfig::Get()->k_no_store) {
        const std::string text = own ? DataMng::Get()->vip().getMsg(player.vipLevel, player.vipExp) : "";
        const float fraction = DataMng::Get()->vip().getPercent(player.vipLevel, player.vipExp).fraction;
        addChild(new ProgressItem(rowPoint(kVipRow), text, fraction));
        addChild(placed(IconNode::GetVipNode(player.vipLevel), rowPoint(kVipRow)));
    }

    // The level named is the next multiple of ten above the player's: 23 / 10 * 10 + 10 is 30, and
    // 30 itself already gives 40. From level 101 on a fixed text takes its place. For another
    // player it stays empty.
    std::string levelText;
    if (own)
        levelText =
            player.level <= kLastDescribedLevel
                ? TextMng::getFmt("LevelDescribe_D",
                                  player.level / kLevelsShownTogether * kLevelsShownTogether + kLevelsShownTogether)
                : TextMng::get("LevelTips");
    auto* level =
        addChild(new ProgressItem(rowPoint(kLevelRow), levelText, Global::getExpPercent(player.level, player.exp)));
    if (own)
        level->showNumbers(player.exp, getExpNeedForLevel(player.level));
    addChild(placed(IconNode::GetLevelNode(player.level), rowPoint(kLevelRow)));

    // The own score goes through getScoreShow, as it does in updateScore, so the number does not
    // jump at the first tick. Another player's is the plain score of the card.
    const int64_t score = own ? player.getScoreShow() : player.score;
    mScore = addChild(new NumberItem(rowPoint(kScoreRow), std::to_string(score), true));
    addChild(placed(IconNode::GetScoreNode(), rowPoint(kScoreRow)));

    addChild(new NumberItem(rowPoint(kAchievementRow), std::to_string(player.achievementPoints), true));
    addChild(placed(IconNode::GetAchievementNode(), rowPoint(kAchievementRow)));
}

// The label must exist before showAddress writes to it. Without the switch mShowLocation stays
// null.
void MenuProfile::buildAddress(const CPlayerDetailInfo& player, bool withSwitch)
{
    addChild(centred(LoadSprite(spAddress)));
    mAddress = addChild(centred(LoadLabel(lbAdress, "")));
    mAddress->setShrinkWidth(kNicknameWidth);
    showAddress(player.address);
    // The caption tells the present state, not what a press would do.
    if (withSwitch) {
        const char* state = player.showLocation ? "On" : "Off";
        mShowLocation = addChild(centred(new TextButton(btShowLocation, TextMng::get(state), kEditFontSize,
                                                        withPressSound([this] { setShowCity(); }))));
    }
}

void MenuProfile::showAddress(const std::string& city)
{
    mAddress->setText(city.empty() ? TextMng::get("AddressUnknow") : TextMng::getFmt("Address_S", city));
}

// buildRows makes the score item that the timer writes to, and is therefore called before the
// timer is set.
void MenuProfile::buildOwn()
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    ClientHelper::DoLogAction(kOwnProfileOpened);
    mNickname->setText(TextMng::getFmt("Nickname_S", self.getName()));
    if (RemoteConfig::Get()->z_city_use)
        buildAddress(self, true);
    buildRows(self, true);
    schedule(kScoreTimer, kScoreInterval, [this] { updateScore(); });

    // The mark is set now and again by the callback handed to the achievements screen, as looking
    // at them there may change whether any is new.
    mAchievement = addChild(
        centred(makeDialogButton(TextMng::get("CheckAchievement"), btAchievement.position, withPressSound([this] {
                                     Screens::openAchievements(DataMng::Get()->self->uid, [this] {
                                         mAchievement->setMark(DataMng::Get()->achievements().hasAnyNewAchieve());
                                     });
                                 }))));
    mAchievement->setMark(DataMng::Get()->achievements().hasAnyNewAchieve());
    buildOwnAvatar();
    setTitle(TextMng::get("PersonalProfile"));
    Label* uid = addChild(centred(LoadLabel(lbUserID, TextMng::getFmt("UID_D", self.uid))));
    uid->setShrinkWidth(kAccountWidth);
    buildOwnButtons();
    // The nickname may be changed once, so the button is left out when that has been done.
    if (!self.nicknameChanged)
        buildNicknameEdit();
    updateAccount();
}

// The avatar can be touched here, unlike the one in buildOther, and carries the mark for new
// pictures.
void MenuProfile::buildOwnAvatar()
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    mAvatar = addChild(new AvatarIcon(
        self.uid, self.avatarId, self.customAvatarVersion, self.vipLevel, [this] { onAvatarTouched(); },
        TextMng::get("ChangeHeadPhoto")));
    mAvatar->setMark(DataMng::Get()->state().hasNewAvatar());
}

void MenuProfile::buildOwnButtons()
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    // Without a store both the VIP and the purchase button are left out, in step with the VIP row
    // in buildRows.
    if (!RemoteConfig::Get()->k_no_store) {
        auto* upVip = addChild(centred(new TextButtonEx(btUpVip, TextMng::get("UpVip"), kFontSize,
                                                        thenClose(this, [] { Screens::openVip(false, 0); }))));
        upVip->label()->setTextColor(kButtonTextColor);
        if (self.vipLevel < kTopVipLevel)
            upVip->startGlow();
        addChild(centred(makeDialogButton(TextMng::get("Buy"), btBuy.position, thenClose(this, Screens::openStore))));
    }
    TextButton* gift = addChild(centred(
        makeDialogButton(TextMng::get("LevelGift"), btLevelGift.position, thenClose(this, Screens::openLevelGift))));
    gift->setMark(DataMng::Get()->levelUpInfo().canGet(self.level));

    if (!Channel::is(Channel::kLeshi)) {
        TextButton* logout = addChild(centred(
            makeDialogButton(TextMng::get("Logout"), btLogout.position, withPressSound(Global::LogoutPlatform))));
        logout->label()->setTextColor(colorFromRgba(kAccountTextRgba));
    }
}

// The button is kept in a member so that onNicknameChanged can take it away.
void MenuProfile::buildNicknameEdit()
{
    mEditNickname = addChild(centred(new TextButton(btEditUsername, TextMng::get("EditUsername"), kEditFontSize,
                                                    withPressSound([this] { askNickname(); }))));
}

// Reads self afresh, so a score that changes while the dialog is open shows within a second.
void MenuProfile::updateScore()
{
    mScore->setString(std::to_string(DataMng::Get()->self->getScoreShow()));
}

// Runs at the end of buildOwn and again as the callback of the binding screen. A tourist gets the
// button the first time; once an account is bound, the second run removes it and puts the
// account's label in the row. On channels with other sign-ins the row stays empty.
void MenuProfile::updateAccount()
{
    if (!signsInWithOwnAccounts())
        return;
    // With no account stored yet the player is a tourist, who may bind one.
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    const LocalAccountItem account = accounts.getAccountsCount() > 0 ? accounts.getAccount(0) : LocalAccountItem{};
    if (account.type != AccType::Tourist) {
        if (Node* button = childNamed(kBindButtonName))
            button->removeFromParent();
        Label* label = addChild(centred(LoadLabel(lbAccount, accountText(account))));
        label->setShrinkWidth(kAccountWidth);
        return;
    }
    TextButton* bind =
        makeDialogButton(TextMng::get("BindAccount"), btBind.position,
                         withPressSound([this] { Screens::openBindAccount([this] { updateAccount(); }); }));
    bind->label()->setTextColor(colorFromRgba(kAccountTextRgba));
    bind->setName(kBindButtonName);
    addChild(centred(bind), kBindButtonZ);
}

// The mark is read before it is cleared, because the picture dialog is told whether it was set.
// Clearing covers three places: the stored state, the game layers and this avatar.
void MenuProfile::onAvatarTouched()
{
    StateMng& state = DataMng::Get()->state();
    const bool markWasSet = state.hasNewAvatar();
    if (markWasSet) {
        state.setNewAvatar(false);
        GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
        mAvatar->setMark(false);
    }
    // The callback reads self again rather than using values held from before, since the picture
    // may have been changed in the meantime.
    GameScene::ShowMenu(new MenuAvatars(markWasSet, [this] {
        const CPlayerDetailInfo& self = *DataMng::Get()->self;
        mAvatar->update(self.avatarId, self.customAvatarVersion);
    }));
}

// A warning that the name cannot be changed again comes first, and the input opens only on its OK.
// The input starts with the present name, so confirming it untouched changes nothing. Its answer
// is guarded by this dialog, which may be closed while the player types.
void MenuProfile::askNickname()
{
    const auto openInput = [this] {
        Zorv::Text::InputString(TextMng::get("InputNicknameTip"), Zorv::Text::kInputName,
                                guarded(this, [this](bool ok, std::string text) { setNickname(ok, std::move(text)); }),
                                kInputLimit, 0, DataMng::Get()->self->getName(), false);
    };
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::get("SetANicknameWillNotChangeAgain"),
                                         TextMng::get("OK"), openInput, false));
}

// A cancelled input or an unchanged name ends here without a request, which matters as the change
// can be made only once. nicknameProblem gives the key of a text, empty when the name may be sent.
void MenuProfile::setNickname(bool ok, std::string text)
{
    if (!ok || text == DataMng::Get()->self->getName())
        return;
    if (const std::string problem = nicknameProblem(text); !problem.empty()) {
        tip(problem.c_str());
        return;
    }
    ClientHelper::DoRequestChangeNickname(
        text,
        awaitReply(this, [this](const res_change_nickname& reply) { onNicknameChanged(reply); },
                   {.waitUnsent = true, .onMalformed = [] { Zorv::ShowAlert("Error", "Error Change Nickname Msg"); }}));
}

// The replies are tested from the particular to the general: a taken name, then faults of the
// text, then any other code but 0, which is shown with its numbers. In all these cases nothing is
// changed, and the edit button stays for another try.
void MenuProfile::onNicknameChanged(const res_change_nickname& reply)
{
    velk::Log::Verbose(velk::kTraceTag, "change nickname result: %d", reply.result);
    if (reply.result == res_change_nickname::kNameTaken) {
        tip("NickExist");
        return;
    }
    if (const char* fault = textFaultKey(reply.result)) {
        tip(fault);
        return;
    }
    if (reply.result != 0) {
        MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", reply.kId, reply.result));
        return;
    }
    // The name is taken from the reply, not from what was typed. Both fields are set before
    // infoChanged is emitted, so that listeners read the new name.
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.setName(reply.nickname);
    self.nicknameChanged = true;
    self.infoChanged.emit();
    mNickname->setText(TextMng::getFmt("Nickname_S", self.getName()));
    // The first stored account is the one that updateAccount shows.
    DataMng::Get()->getAccountsMng().getAccount(0).nickname = reply.nickname;
    // The member is cleared in the same step as the button is removed, so it never points to a
    // removed node.
    if (mEditNickname)
        std::exchange(mEditNickname, nullptr)->removeFromParent();
    tip("TheNicknameModifySuccess");
}

// With a known city the question follows at once. Otherwise the first function looks it up in the
// background and the second takes the result.
void MenuProfile::setShowCity()
{
    if (!DataMng::Get()->self->address.empty()) {
        confirmShowCity();
        return;
    }
    // The lookup is a web call that blocks, so it must not hold up the game.
    inBackground(
        this, [] { return Zorv::GetCityFromIP(); },
        [this](const std::string& city) {
            // An empty result means that no city was found; the player is told so and the switch
            // stays as it was.
            if (city.empty()) {
                tip("NoYourAddress");
                return;
            }
            // The city goes to the server and into self, so the next press skips the lookup. The
            // question still follows, as finding the city does not yet show it to others.
            ClientHelper::DoUpdateCity(city);
            DataMng::Get()->self->address = city;
            showAddress(city);
            confirmShowCity();
        });
}

// Asks about the opposite of the present state: a shown city can be hidden, a hidden one shown.
void MenuProfile::confirmShowCity()
{
    const char* question = DataMng::Get()->self->showLocation ? "SetHideCityTips" : "SetShowCityTips";
    GameScene::ShowMenu(new MenuAlert(TextMng::get("Tip"), TextMng::get(question), TextMng::get("Okay"),
                                      guarded(this, [this] { switchShowCity(); }), TextMng::get("Cancel"), {}, false));
}

// The flag and the caption change only after the server has answered with 0, so a refusal leaves
// both as they were.
void MenuProfile::switchShowCity()
{
    const bool show = !DataMng::Get()->self->showLocation;
    ClientHelper::DoSetShowCity(show, awaitReply(this,
                                                 [this](const res_show_geo_addr& reply) {
                                                     if (reply.result != 0)
                                                         return;
                                                     CPlayerDetailInfo& self = *DataMng::Get()->self;
                                                     self.showLocation = !self.showLocation;
                                                     if (mShowLocation)
                                                         mShowLocation->label()->setText(
                                                             TextMng::get(self.showLocation ? "On" : "Off"));
                                                 },
                                                 {.textKey = "PleaseWait"}));
}

// The tests go from cheap to dear: the system's senders, the own uid, a foreign zone, the cache,
// and only then a request.
void MenuProfile::OpenMenuProfileOther(uint32_t uid, bool refresh, std::function<void()> callback)
{
    const uint32_t ownUid = DataMng::Get()->self->uid;
    if (uid <= kLastSystemUid)
        return;
    if (uid == ownUid) {
        GameScene::ShowMenu(new MenuProfile(nullptr, {}));
        return;
    }
    // Whole division leaves the zone: 25,000,001 gives 2 and 19,999,999 gives 1, so those two
    // players are foreign to each other.
    if (uid / kZoneSize != ownUid / kZoneSize) {
        tip("PlayerForeign");
        return;
    }
    // An uncached player is fetched whatever the caller asked: an empty record would show the own profile.
    const std::shared_ptr<CPlayerDetailInfo> cached = DataMng::Get()->players().getPlayer(uid);
    // A card fetched at second 100 is still used at 104 and is fetched again at 105, but only when
    // the caller asked for a refresh; otherwise any cached card will do.
    if (cached && (!refresh || cached->fetchTime > velk::Clock::wallSeconds() - kCardFreshSeconds)) {
        GameScene::ShowMenu(new MenuProfile(cached, std::move(callback)));
        return;
    }
    // No dialog exists yet that the reply could belong to, so it is awaited without an owner. The
    // callback moves into the handler, which hands it on to the profile.
    ClientHelper::DoRequestGetPlayerDetailInfo(
        uid, awaitReply(nullptr,
                        [callback = std::move(callback)](const res_get_player_detail_info& reply) {
                            // A refusal carries no player to show, nor to keep.
                            if (reply.result != 0) {
                                MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", reply.kId, reply.result));
                                return;
                            }
                            // The reply is copied into the cache's own record and the dialog
                            // shares that record, so the next opening finds the player there.
                            const auto player = DataMng::Get()->players().getPlayerOrNew(reply.player.card.playerId);
                            MsgTrans::Copy(*player, reply.player);
                            GameScene::ShowMenu(new MenuProfile(player, callback));
                        },
                        {.waitUnsent = true}));
}

// The address appears only when that player lets the city show, and without the switch. The
// callback is passed on to the row of actions.
void MenuProfile::buildOther()
{
    const CPlayerDetailInfo& player = *mPlayer;
    setBGType(1);
    mNickname->setText(TextMng::getFmt("Nickname_S", player.getName()));
    mAvatar = addChild(new AvatarIcon(player.uid, player.avatarId, player.customAvatarVersion, player.vipLevel));
    if (RemoteConfig::Get()->z_city_use && player.showLocation)
        buildAddress(player, false);
    setTitle(TextMng::get("PlayerProfile"));
    buildRows(player, false);
    addChild(new ProfileActions(player.uid, mCallback));
}
