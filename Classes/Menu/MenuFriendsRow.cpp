/*
 * Builds one row of the friends dialog in either of two forms, picked by constructor. Both draw
 * the background, plate and player card through buildPlayer, which reads the player from the
 * shared cache by uid. The friend form then adds score, status and last game; the request form
 * adds three buttons. Agree and reject send a request to the server and, in the reply, change the
 * shared friend data first and call the owner's callback last, so that a list rebuilt there
 * already sees the new state.
 */
#include "Menu/MenuFriendsRow.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "Menu/MenuTips.h"
#include "Menu/ReportPlayer.h"
#include "Part/ActiveNumber.h"
#include "Part/PlayerRow.h"
#include "Part/TextButton.h"
#include "Protocol/FriendMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

/// In the row's coordinates, from its bottom-left corner.
namespace Src {
const SpriteInfo spFriendsListBG{"image_menu_friends_list.png", {426, 40}};
// The position here is not read: buildPlayer takes only the picture from the request background
// and places it by spFriendsListBG. The two must therefore stay equal, or the code there must
// change too.
const SpriteInfo spFriendsReqsBG{"image_menu_friends_reqs.png", {426, 40}};
const SpriteInfo spFriendPlate{"image_menu_rank_4.png", {198, 53}};
const PlayerRow::Layout kPlayer{{72, 45}, 125};
const LabelAtlasInfo lbFriendScore{"image_num_num_12.png", '0', 10, {418, 28}, Anchor::kBottomLeft};
const LabelSystemInfo lbFriendStatus{30, {0, 174, 33}, {715, 56}};
const LabelSystemInfo lbFriendGame{24, kWhite, {715, 25}};
const ButtonInfo3 btFriendAgree{"image_menu_shared_bt_big.png", 3, {425, 45}};
const ButtonInfo3 btFriendReject{"image_menu_shared_bt_big.png", 3, {583, 45}};
const ButtonInfo3 btFriendExpose{"image_menu_shared_bt_big.png", 3, {742, 45}};
/// The hall's lime and its ink for a rim: a plain green, light or dark, sinks into the violet of the row.
constexpr Color kOnline{164, 230, 46};
constexpr Color kOffline{166, 166, 166};
constexpr Color kStatusRim{28, 11, 63};
constexpr float kStatusRimWidth = 2;
constexpr int kFontSize = 24;
constexpr uint32_t kCaptionRgba = 0x6D120BFF;
} // namespace Src

namespace {

/// Of a friend who has not played yet.
constexpr int kNoGame = 0;

// The result can be null when the cache holds no such player, so both users test it: the score
// falls back to 0 and the player card is left out.
std::shared_ptr<CPlayerDetailInfo> cardOf(uint32_t uid)
{
    return DataMng::Get()->players().getPlayer(uid);
}

void tip(const std::string& text)
{
    MenuTips::ShowTips(text);
}

} // namespace

MenuFriendsRow::MenuFriendsRow(uint32_t uid, bool online, int serverGameType) : mUid(uid)
{
    // This relies on mUid, which the initializer list has already set. The same holds for the
    // request form below.
    buildPlayer(Src::spFriendsListBG.image.c_str());
    const std::shared_ptr<CPlayerDetailInfo> player = cardOf(uid);
    addChild(new ActiveNumber(Src::lbFriendScore, player ? player->score : 0, 0));
    Label* status =
        addChild(LoadLabel(Src::lbFriendStatus, TextMng::get(online ? "MenuFriendsOnline" : "MenuFriendsOffline")));
    status->setTextColor(online ? Src::kOnline : Src::kOffline);
    status->setOutline(Src::kStatusRim, Src::kStatusRimWidth);
    // The name stays empty in two cases, a type of 0 and a type for which the lookup gives no
    // name. Either way the line about the recent game is left out, rather than shown with a gap in
    // it.
    const std::string game =
        serverGameType == kNoGame ? "" : DataMng::Get()->games().getGameNameByGameType(serverGameType);
    if (!game.empty())
        addChild(LoadLabel(Src::lbFriendGame, TextMng::getFmt("MenuFriendsRecent_S", game)));
}

MenuFriendsRow::MenuFriendsRow(uint32_t uid, std::function<void()> onChanged)
    : mUid(uid), mOnChanged(std::move(onChanged))
{
    buildPlayer(Src::spFriendsReqsBG.image.c_str());
    addChild(new TextButton(Src::btFriendAgree, TextMng::get("Agree"), Src::kFontSize,
                            withPressSound([this] { agree(); }), Src::kCaptionRgba));
    addChild(new TextButton(Src::btFriendReject, TextMng::get("Reject"), Src::kFontSize,
                            withPressSound([this] { reject(); }), Src::kCaptionRgba));
    // The row stays until the list is loaded again; it keeps its own uid, so a tap on it still opens this player.
    addChild(new TextButton(Src::btFriendExpose, TextMng::get("Expose"), Src::kFontSize, withPressSound([uid] {
                                // Both lambdas copy the uid and do not capture the row, so the
                                // report can be confirmed after the row has gone. Only the request
                                // is removed from the data here; mOnChanged is not called.
                                confirmReport(uid, [uid] { DataMng::Get()->friends().removeAppl(uid); });
                            }),
                            Src::kCaptionRgba));
}

void MenuFriendsRow::buildPlayer(const char* background)
{
    // Children are added from back to front: background, plate, then the player card, and the
    // constructors put labels and buttons after them.
    addChild(LoadSprite(SpriteInfo{background, Src::spFriendsListBG.position}));
    addChild(LoadSprite(Src::spFriendPlate));
    if (const std::shared_ptr<CPlayerDetailInfo> player = cardOf(mUid))
        addChild(new PlayerRow(Src::kPlayer, PlayerRow::Who::of(*player)));
}

// Sends the acceptance and acts only when the reply comes. A full list on either side, or another
// non-zero result, just shows a tip: the request stays in the data and the owner is not told, so
// the player can make room and press again.
void MenuFriendsRow::agree()
{
    ClientHelper::DoAcceptFriend(mUid, awaitReply(this,
                                                  [this](const res_accept_friend& reply) {
                                                      if (reply.result == res_accept_friend::kOwnListFull) {
                                                          tip(TextMng::get("AddFriendReqsMountLimitMe"));
                                                      } else if (reply.result == res_accept_friend::kOtherListFull) {
                                                          tip(TextMng::get("AddFriendReqsMountLimitOther"));
                                                      } else if (reply.result != 0) {
                                                          // Codes without a text of their own are shown as
                                                          // numbers, the message id followed by the result.
                                                          tip(TextMng::getFmt("ErrorCode_DD", reply.kId, reply.result));
                                                      } else {
                                                          FriendsMng& friends = DataMng::Get()->friends();
                                                          friends.removeAppl(mUid);
                                                          // The friend may already be in the list by the time
                                                          // the reply arrives; the test keeps the uid from
                                                          // being entered twice.
                                                          if (!friends.isMyFriend(mUid))
                                                              friends.addMyFriend(mUid);
                                                          tip(TextMng::get("AddFriendsSuccess"));
                                                          // The callback is copied to a local because it may
                                                          // reload the list and delete this row, and
                                                          // mOnChanged with it. Calling the member directly
                                                          // could destroy the function while it runs. Nothing
                                                          // after the call may touch the row.
                                                          const auto onChanged = mOnChanged;
                                                          if (onChanged)
                                                              onChanged();
                                                      }
                                                  },
                                                  {.textKey = "PleaseWait"}));
}

void MenuFriendsRow::reject()
{
    ClientHelper::DoRefuseFriend(mUid, awaitReply(this,
                                                  [this](const res_refuse_friend&) {
                                                      // The reply's fields are not read here: its arrival
                                                      // is enough to drop the request from the local data.
                                                      DataMng::Get()->friends().removeAppl(mUid);
                                                      tip(TextMng::get("RefusedRequest"));
                                                      // As in agree(), a local copy keeps the callback
                                                      // alive if it deletes the row, and the call stays
                                                      // last.
                                                      const auto onChanged = mOnChanged;
                                                      if (onChanged)
                                                          onChanged();
                                                  },
                                                  {.textKey = "PleaseWait"}));
}
